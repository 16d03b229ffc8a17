#pragma once
// Files holding the restaurant's data, backups and settings are readable by their owner only.
#include <QString>

namespace qavo {

// Sets the process's file creation mask to owner-only, so whatever the program and the tools it
// starts create (settings, exports, dumps) is private. Called first thing in every program.
void keepNewFilesPrivate();
// Creates path as an empty owner-only file when it does not exist yet (an existing one is left
// as it is); false with *error when it cannot.
bool createPrivateFile(const QString& path, QString* error = nullptr);
// Makes an existing file owner-only.
bool makePrivate(const QString& path, QString* error = nullptr);

} // namespace qavo

#pragma once
// The system panel's full backup asks for its file through a chooser tests can replace.
#include <QString>

#include <functional>

class QWidget;

namespace qavo {

using BackupFileChooser = std::function<QString(QWidget* parent)>;
void setBackupFileChooser(BackupFileChooser chooser);

} // namespace qavo

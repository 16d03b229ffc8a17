#pragma once
// The full backup, installed as the backup an upgrade of the schema writes before its first step.
#include <QString>

#include <functional>

namespace qavo {

// progress receives each step of the upgrade as it starts (the please-wait window, a terminal).
void installUpgradeBackup(const std::function<void(const QString&)>& progress = {});

} // namespace qavo

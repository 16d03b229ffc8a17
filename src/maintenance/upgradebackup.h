#pragma once
// The full backup, installed as the backup an upgrade of the schema writes before its first step.
#include "core/dblocation.h"

#include <QString>

#include <functional>

namespace qavo {

// progress receives each step of the upgrade as it starts (the please-wait window, a terminal).
void installUpgradeBackup(const std::function<void(const QString&)>& progress = {});

// A full backup made by a newer release than this program would leave a database the program
// refuses: the refusal ("数据库版本(N)比程序新(M)，请升级程序。"), else empty. An older one is
// fine: the program upgrades it at its next start.
QString refuseNewerBackup(const DbLocation& target, const QString& file);

} // namespace qavo

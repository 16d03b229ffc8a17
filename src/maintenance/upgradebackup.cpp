#include "upgradebackup.h"

#include "backup.h"
#include "core/migrations.h"

namespace qavo {

void installUpgradeBackup(const std::function<void(const QString&)>& progress)
{
    UpgradeHooks h;
    h.backup = [](const DbLocation& location, const QString& file, QString* error) {
        const BackupResult r = BackupDatabase(location, file);
        if (!r.ok)
            *error = r.message + QLatin1Char(' ') + r.detail;
        return r.ok;
    };
    h.progress = progress;
    setUpgradeHooks(h);
}

} // namespace qavo

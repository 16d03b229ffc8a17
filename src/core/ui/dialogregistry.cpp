#include "dialogregistry.h"

#include "messagebox.h"

#include <QDialog>
#include <QHash>

namespace qavo {
namespace {
QHash<QString, DialogRunner>& registry()
{
    static QHash<QString, DialogRunner> r;
    return r;
}
} // namespace

void registerDialog(const QString& name, DialogRunner runner)
{
    registry().insert(name, std::move(runner));
}

bool isDialogRegistered(const QString& name)
{
    return registry().contains(name);
}

int runDialog(const QString& name, QWidget* parent, const QVariantMap& in, QVariantMap* out)
{
    const auto it = registry().constFind(name);
    if (it == registry().constEnd()) {
        MessageBox::information(parent, QStringLiteral("提示"), QStringLiteral("此功能尚未开放，敬请期待！"));
        return QDialog::Rejected;
    }
    // A copy: the runner may register or replace entries while it runs.
    const DialogRunner runner = *it;
    return runner(parent, in, out);
}

} // namespace qavo

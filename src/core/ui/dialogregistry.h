#pragma once
// Dialogs that windows of other subsystems open by name, so that, say, the customer archive can
// open the consumption history and the history the customer chooser without a link cycle.
// Each subsystem's window library registers its dialogs at start, next to its windows.
#include <QString>
#include <QVariantMap>
#include <QWidget>

#include <functional>

namespace qavo {

// Runs the dialog with the caller's values (for example {"servId": 12}) and puts what the user
// chose into *out (may be null). Returns QDialog::Accepted or QDialog::Rejected.
using DialogRunner = std::function<int(QWidget* parent, const QVariantMap& in, QVariantMap* out)>;

void registerDialog(const QString& name, DialogRunner runner);
bool isDialogRegistered(const QString& name);
// Runs a registered dialog; an unknown name shows "此功能尚未开放，敬请期待！" and gives Rejected.
int runDialog(const QString& name, QWidget* parent, const QVariantMap& in = {}, QVariantMap* out = nullptr);

} // namespace qavo

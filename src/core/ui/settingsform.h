#pragma once
// The settings window of the system menu: database location (tested before it is saved), caller-ID
// sources, receipt printer and PDF folder, daily backups; and the user guide of the help menu.
#include "core/settings.h"

#include <QDialog>
#include <QHash>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace qavo {

class TfrmSettings : public QDialog {
    Q_OBJECT
public:
    static const QString ClassName; // "TfrmSettings", also a registered dialog

    explicit TfrmSettings(QWidget* parent = nullptr);

    // Checks the typed location and shows what was found; true when it can be used.
    bool TestDatabase();
    // Checks everything, a changed location against its database, then writes the settings file.
    // False (with a box) when something is refused; nothing is written then.
    bool Save();

private:
    QString fieldValue(const SettingDef& def) const;
    void load();

    QLineEdit* m_database = nullptr;
    QLabel* m_testResult = nullptr;
    QHash<QString, QWidget*> m_fields; // by key
    QHash<QString, QString> m_loaded;  // the value each field showed when opened
};

// The user guide: the installed one, else the one in the source tree; empty when neither exists.
QString userGuidePath();
// Opens it with the desktop's viewer; a box when there is none.
void openUserGuide(QWidget* parent);

} // namespace qavo

#pragma once
// The program's settings: one file, ~/.config/qavo/qavo.conf (QSettings, organisation and
// application "qavo"), read over /etc/xdg/qavo/qavo.conf, the site-wide default. A value comes
// from the command line, else the environment, else the settings, else its default.
#include "dblocation.h"

#include <QSettings>
#include <QStringList>

namespace qavo {

// The user's settings file, falling back to the site-wide one for keys it does not hold.
class QavoSettings : public QSettings {
public:
    QavoSettings();
};

namespace SettingKey {
inline const QString Database = QStringLiteral("database/location");
inline const QString DirectRead = QStringLiteral("database/directRead");
inline const QString CallerIdLocal = QStringLiteral("callerid/local");
inline const QString CallerIdLocalName = QStringLiteral("callerid/localName");
inline const QString CallerIdModem1 = QStringLiteral("callerid/modem1");
inline const QString CallerIdModem2 = QStringLiteral("callerid/modem2");
inline const QString CallerIdModemBaud = QStringLiteral("callerid/modemBaud");
inline const QString CallerIdModemInit = QStringLiteral("callerid/modemInit");
inline const QString CallerIdNcidHost = QStringLiteral("callerid/ncidHost");
inline const QString CallerIdNcidPort = QStringLiteral("callerid/ncidPort");
inline const QString CallerIdNcidLine2 = QStringLiteral("callerid/ncidLine2");
inline const QString PrintDestination = QStringLiteral("printing/destination");
inline const QString PrintPdfFolder = QStringLiteral("printing/pdfFolder");
inline const QString PrintEscPosTarget = QStringLiteral("printing/escposTarget");
inline const QString PrintEscPosDots = QStringLiteral("printing/escposDots");
inline const QString BackupFolder = QStringLiteral("backup/folder");
inline const QString BackupKeep = QStringLiteral("backup/keep");
inline const QString ServeListen = QStringLiteral("serve/listen");
inline const QString ServeTlsCert = QStringLiteral("serve/tlsCert");
inline const QString ServeTlsKey = QStringLiteral("serve/tlsKey");
} // namespace SettingKey

struct SettingDef {
    enum Type { Text, Location, Bool, Int, Choice };
    QString key;
    Type type = Text;
    QString environment;  // variable that overrides the file, empty for none
    QString defaultValue; // the location's default is the SQLite file in the user's data folder
    QString title;        // what it is, for qavoctl's list
    QStringList choices;  // Choice
    int minimum = 0, maximum = 0; // Int
};

// Every key the program reads, in the order the lists show them.
const QList<SettingDef>& settingDefs();
const SettingDef* findSettingDef(const QString& key);
QString settingDefault(const QString& key);

enum class SettingSource { CommandLine, Environment, UserFile, SiteFile, Default };
QString sourceName(SettingSource source);

struct SettingValue {
    QString value;
    SettingSource source = SettingSource::Default;
};
// The value in force: commandLineValue when not empty, then the key's variable, then the user's
// file, then the site's file, then the default.
SettingValue resolveSetting(const QString& key, const QString& commandLineValue = QString());

// The value as it is stored (booleans as true/false, numbers trimmed); false with *error when the
// key is unknown or the value does not fit it. An empty value is fine: it means the default.
// A database location holding a password is refused: passwords belong in ~/.pgpass or PGPASSWORD.
bool normalizeSetting(const QString& key, QString* value, QString* error);
// Checks every value first, then writes them all into the user's file (an empty value removes the
// key); false with *error and nothing written when one is refused or the file cannot be written.
bool storeSettings(const QList<QPair<QString, QString>>& values, QString* error);

QString userSettingsPath();
QString siteSettingsPath();

// Whether the program could work on a database location, without creating or changing anything:
// the file or its folder for SQLite; the server, the account and the database (or the right to
// create it) for PostgreSQL; and no foreign tables in it.
struct LocationCheck {
    bool ok = false;
    QString text; // what was found, or why it cannot be used (never with a password)
};
LocationCheck checkDatabaseLocation(const DbLocation& location);

} // namespace qavo

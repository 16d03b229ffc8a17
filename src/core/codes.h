#pragma once
// Stored code values. Every table, window and report uses these instead of literals.
#include <QString>
#include <QStringList>
#include <QVector>

namespace qavo {

namespace State {
inline const QString Valid = QStringLiteral("G0A");
inline const QString Invalid = QStringLiteral("G0X");
// Anything but "G0A" reads as invalid.
inline QString words(const QString& code) { return code.trimmed() == Valid ? QStringLiteral("有效") : QStringLiteral("无效"); }
}

namespace PayState {
inline const QString Reserved = QStringLiteral("JF0");
inline const QString Open = QStringLiteral("JF1");
inline const QString Settled = QStringLiteral("JF4");
}

namespace RoomUse {
inline const QString Free = QStringLiteral("0");
inline const QString Held = QStringLiteral("1");
inline const QString Occupied = QStringLiteral("2");
}

namespace DestineFlag {
inline const QString Telephone = QStringLiteral("0");
}

namespace Sex {
inline const QString Male = QStringLiteral("0");
inline const QString Female = QStringLiteral("1");
}

namespace PayType {
inline const QString Charged = QStringLiteral("0");
inline const QString Free = QStringLiteral("1");
inline const QString Refund = QStringLiteral("2");
}

namespace ReadFlag {
inline const QString ReadOnly = QStringLiteral("0");
inline const QString Change = QStringLiteral("1");
}

namespace GroupFlag {
inline const QString Own = QStringLiteral("0");
inline const QString Merged = QStringLiteral("1");
}

namespace CallState {
inline const QString NotHandled = QStringLiteral("0");
}

namespace FeeFlag {
inline const QString Yes = QStringLiteral("是");
inline const QString No = QStringLiteral("否");
}

namespace OperatorType {
inline bool isAdministrator(const QString& type) { return type.contains(QLatin1Char('A')); }
// Refused at login: contains "N" or nothing but blanks.
inline bool isInvalidUser(const QString& type) { return type.contains(QLatin1Char('N')) || type.trimmed().isEmpty(); }
}

// Every caller enciphers passwords with this key.
constexpr quint16 PasswordKey = 9641;
// The administrator seeded on a new database.
inline const QString SeedLogin = QStringLiteral("0");
inline const QString SeedPassword = QStringLiteral("0");
inline const QString RootDepartmentCode = QStringLiteral("000001");

struct FunctionGroup {
    QString caption;
    QStringList names;
};

// The fixed function list that permissions name, in group and item order.
const QVector<FunctionGroup>& functionGroups();
// All names flattened in list order.
QStringList functionNames();
// Name at (group, item), or an empty string when out of range.
QString functionName(int group, int item);

} // namespace qavo

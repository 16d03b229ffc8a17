/*
 * Checks a user name and password against VIP_MANAGER_TAB by enciphering the password with
 * PasswordKey and comparing cipher texts in the WHERE clause. It reports the outcome as a
 * LoginResult whose message() maps each failure to a fixed translatable text.
 */
#include "loginobj.h"

#include "cipher.h"
#include "codes.h"

namespace qavo {

QString LoginResult::message() const
{
    // Success gives an empty message, and so does a value outside the enum.
    switch (outcome) {
    case Success: return {};
    case QuoteRefused: return LoginText::QuoteRefused;
    case QueryFailed: return LoginText::QueryFailed;
    case NotFound: return LoginText::NotFound;
    case InvalidUser: return LoginText::InvalidUser;
    }
    return {};
}

TLoginObj::TLoginObj(DbConnection* connection) : m_runner(connection)
{
    m_runner.setQuiet(true); // a failure is worded as "数据库登录失败"
}

LoginResult TLoginObj::CheckLogin(const QString& user, const QString& password)
{
    LoginResult r;
    const QString name = user.trimmed();
    const QString pass = password.trimmed();
    // The quote test runs on the trimmed texts and before any query, so such input never reaches
    // the database.
    if (name.contains(QLatin1Char('\'')) || pass.contains(QLatin1Char('\''))) {
        r.outcome = LoginResult::QuoteRefused;
        return r;
    }
    // Qt binds a null string as NULL; the empty password must match an empty cipher text.
    QString cipher = Encipher(pass, PasswordKey);
    if (cipher.isNull())
        cipher = QLatin1String("");
    // More than one account can match the pair. ORDER BY puts the lowest id in row 0, and only row
    // 0 is read.
    if (!m_runner.OpenQuery(QStringLiteral("SELECT VIP_MANAGER_ID,VIP_MANAGER_NAME,VIP_MANAGER_TYPE,LEVE_ID FROM VIP_MANAGER_TAB "
                                           "WHERE VIP_MANAGER_USERID=? AND VIP_MANAGER_PASSWORD_CRYPT=? ORDER BY VIP_MANAGER_ID"),
                            {name, cipher})) {
        r.outcome = LoginResult::QueryFailed;
        return r;
    }
    const SqlResult& rows = m_runner.result();
    if (rows.isEmpty()) {
        r.outcome = LoginResult::NotFound;
        return r;
    }
    const QString type = rows.text(0, QStringLiteral("VIP_MANAGER_TYPE"));
    // A matching account of a type that isInvalidUser flags is refused even though its password
    // matched.
    if (OperatorType::isInvalidUser(type)) {
        r.outcome = LoginResult::InvalidUser;
        return r;
    }
    r.outcome = LoginResult::Success;
    r.OperatorId = rows.text(0, QStringLiteral("VIP_MANAGER_ID"));
    r.OperatorName = rows.text(0, QStringLiteral("VIP_MANAGER_NAME"));
    r.OperatorType = type;
    const QVariant level = rows.value(0, QStringLiteral("LEVE_ID"));
    // A null LEVE_ID gives an empty string, not the text of a null value.
    r.OperatorLevel = level.isNull() ? QString() : level.toString();
    return r;
}

} // namespace qavo

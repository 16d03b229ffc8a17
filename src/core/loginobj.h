#pragma once
// The login check: the enciphered password is compared in SQL, never deciphered.
#include "tpublic.h"
#include "trtext.h"

#include <QString>

namespace qavo {

namespace LoginText {
inline constexpr TrText QuoteRefused{"Login", QT_TRANSLATE_NOOP("Login", "用户名或密码中不允许输入单引号,请重新输入!")};
inline constexpr TrText QueryFailed{"Login", QT_TRANSLATE_NOOP("Login", "数据库登录失败")};
inline constexpr TrText NotFound{"Login", QT_TRANSLATE_NOOP("Login", "用户名或密码错误!")};
inline constexpr TrText InvalidUser{"Login", QT_TRANSLATE_NOOP("Login", "用户为无效用户!")};
}

struct LoginResult {
    enum Outcome { Success, QuoteRefused, QueryFailed, NotFound, InvalidUser } outcome = QueryFailed;
    // The operator's texts, filled on success.
    QString OperatorId;
    QString OperatorName;
    QString OperatorType;
    QString OperatorLevel; // empty when the level is not set

    bool ok() const { return outcome == Success; }
    // The fixed message for a failure; empty on success.
    QString message() const;
};

class TLoginObj {
public:
    explicit TLoginObj(DbConnection* connection = nullptr);
    // Trims both texts, refuses single quotes, then looks up the pair.
    LoginResult CheckLogin(const QString& user, const QString& password);

private:
    TPublic m_runner;
};

} // namespace qavo

#pragma once
// The phones' sessions and the login throttle, kept in the database (WEB_SESSION,
// WEB_LOGIN_FAILURE) so that every server process on one database agrees on both.
#include "core/result.h"
#include "core/tpublic.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace qavo {

struct WebSession {
    qint64 staffId = 0;
    QString csrf;
    QDateTime expires;
};

struct NewWebSession {
    QString token; // for the cookie only: the database holds its hash
    QString csrf;
    QDateTime expires;
};

class WebSessionObj {
public:
    static constexpr int LifetimeSeconds = 12 * 3600;
    static constexpr int MaxFailures = 5;
    static constexpr int FailureWindowSeconds = 5 * 60;
    static constexpr int LockSeconds = 5 * 60;
    static constexpr int TokenHexLength = 32; // 128 bits

    // Records the session of a staff member who just logged in, forgets the login's failures (and
    // everybody's that can no longer lock) and drops expired sessions, in one transaction.
    Result<NewWebSession> Create(qint64 staffId, const QString& login, const QDateTime& now = QDateTime::currentDateTime());
    // The live session of a cookie's token; nothing for an unknown, malformed or expired one.
    Result<std::optional<WebSession>> Find(const QString& token, const QDateTime& now = QDateTime::currentDateTime());
    bool Delete(const QString& token);

    // Whether the login is locked out now: its last five failures fell within five minutes and the
    // last of them is less than five minutes old.
    Result<bool> IsLocked(const QString& login, const QDateTime& now = QDateTime::currentDateTime());
    bool RecordFailure(const QString& login, const QDateTime& now = QDateTime::currentDateTime());

    static QString hashToken(const QString& token);
    static bool wellFormedToken(const QString& token);
    // The key failures are counted under: the login as the login check reads it.
    static QString loginKey(const QString& login);

private:
    TPublic m_query;
};

} // namespace qavo

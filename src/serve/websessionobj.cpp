/*
 * Keeps the phones' login sessions and failed-login counts in database tables. A cookie carries a
 * random token, and only its SHA-256 hash is stored, so Find and Delete hash the token before
 * every lookup. A malformed token never reaches the query. Create also clears the login's failures
 * and prunes stale rows in one transaction. IsLocked reads the failures that RecordFailure writes,
 * both keyed by loginKey, so a login counts the same wherever it is typed.
 */
#include "websessionobj.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace qavo {

namespace {

QString randomHex()
{
    // Four 32-bit words give 16 bytes, which hex-encode to 32 characters and match TokenHexLength.
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    return QString::fromLatin1(QByteArray(reinterpret_cast<const char*>(words), sizeof words).toHex());
}

} // namespace

QString WebSessionObj::hashToken(const QString& token)
{
    // The digest is stored as 64 lowercase hex characters; a well-formed token is plain ASCII, so
    // the Latin-1 conversion loses nothing.
    return QString::fromLatin1(QCryptographicHash::hash(token.toLatin1(), QCryptographicHash::Sha256).toHex());
}

bool WebSessionObj::wellFormedToken(const QString& token)
{
    // Only lowercase hex passes, so a token typed in uppercase is treated as unknown.
    if (token.size() != TokenHexLength)
        return false;
    for (QChar c : token)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    return true;
}

QString WebSessionObj::loginKey(const QString& login)
{
    // The column holds 50; a longer login is no staff member's anyway.
    return login.trimmed().left(50);
}

Result<NewWebSession> WebSessionObj::Create(qint64 staffId, const QString& login, const QDateTime& now)
{
    // The token and the CSRF value are drawn independently; only the token is hashed before
    // storing.
    NewWebSession s{randomHex(), randomHex(), now.addSecs(LifetimeSeconds)};
    Transaction tx;
    if (!tx.started())
        return Result<NewWebSession>::failure(tx.error());
    // Failures too old to lock anybody go as well, whoever made them.
    const bool ok = m_query.ExecSql(QStringLiteral("DELETE FROM WEB_LOGIN_FAILURE WHERE LOGIN = ? OR FAIL_DATE < ?"),
                                    {loginKey(login), now.addSecs(-(FailureWindowSeconds + LockSeconds))})
                    && m_query.ExecSql(QStringLiteral("DELETE FROM WEB_SESSION WHERE EXPIRES <= ?"), {now})
                    && m_query.ExecSql(QStringLiteral("INSERT INTO WEB_SESSION (TOKEN_HASH, VIP_MANAGER_ID, CSRF_TOKEN, CREATE_DATE, EXPIRES) "
                                                      "VALUES (?, ?, ?, ?, ?)"),
                                       {hashToken(s.token), staffId, s.csrf, now, s.expires});
    if (!ok)
        return Result<NewWebSession>::failure(failureText(m_query));
    if (!tx.commit())
        return Result<NewWebSession>::failure(tx.error());
    return Result<NewWebSession>::of(s);
}

Result<std::optional<WebSession>> WebSessionObj::Find(const QString& token, const QDateTime& now)
{
    using R = Result<std::optional<WebSession>>;
    // A malformed cookie is answered as no session rather than as a failure.
    if (!wellFormedToken(token))
        return R::of(std::nullopt);
    if (!m_query.OpenQuery(QStringLiteral("SELECT VIP_MANAGER_ID, CSRF_TOKEN, EXPIRES FROM WEB_SESSION WHERE TOKEN_HASH = ? AND EXPIRES > ?"),
                           {hashToken(token), now}))
        return R::failure(failureText(m_query));
    if (m_query.RecordCount() == 0)
        return R::of(std::nullopt);
    const SqlResult& r = m_query.result();
    // Row 0 is the only row expected, since the token hash identifies the session; the CSRF text
    // is trimmed of surrounding whitespace before use.
    return R::of(WebSession{r.value(0, 0).toLongLong(), r.value(0, 1).toString().trimmed(), r.dateTime(0, QStringLiteral("EXPIRES"))});
}

bool WebSessionObj::Delete(const QString& token)
{
    // Nothing stored can match a malformed token, so there is nothing to delete and it counts as
    // success.
    if (!wellFormedToken(token))
        return true;
    return m_query.ExecSql(QStringLiteral("DELETE FROM WEB_SESSION WHERE TOKEN_HASH = ?"), {hashToken(token)});
}

Result<bool> WebSessionObj::IsLocked(const QString& login, const QDateTime& now)
{
    // Only failures young enough to matter: the fifth-last may lie one window before the last.
    const QDateTime since = now.addSecs(-(FailureWindowSeconds + LockSeconds));
    // Newest first, with ROW_ID breaking ties between failures of the same second, so row 0 is the
    // last failure.
    if (!m_query.OpenQuery(QStringLiteral("SELECT FAIL_DATE FROM WEB_LOGIN_FAILURE WHERE LOGIN = ? AND FAIL_DATE > ? "
                                          "ORDER BY FAIL_DATE DESC, ROW_ID DESC"),
                           {loginKey(login), since}))
        return Result<bool>::failure(failureText(m_query));
    const SqlResult& r = m_query.result();
    if (r.RecordCount() < MaxFailures)
        return Result<bool>::of(false);
    const QDateTime last = r.dateTime(0, QStringLiteral("FAIL_DATE"));
    const QDateTime fifth = r.dateTime(MaxFailures - 1, QStringLiteral("FAIL_DATE"));
    // Failures at 10:00, 10:01, 10:02, 10:03 and 10:04, checked at 10:06, give fifth-last 10:00
    // and last 10:04; 240 s is within 300 and the last is 120 s old, so the login is locked. The
    // same failures checked at 10:09:01 give 301 s since the last, so it is free.
    return Result<bool>::of(fifth.secsTo(last) <= FailureWindowSeconds && last.secsTo(now) < LockSeconds);
}

bool WebSessionObj::RecordFailure(const QString& login, const QDateTime& now)
{
    // Rows are never pruned here; old failures go when some login succeeds in Create.
    return m_query.ExecSql(QStringLiteral("INSERT INTO WEB_LOGIN_FAILURE (LOGIN, FAIL_DATE) VALUES (?, ?)"), {loginKey(login), now});
}

} // namespace qavo

#pragma once
// What a data-layer look-up that can fail hands back: the value, or the failure with its message.
// "Nothing found" is a value (an empty list, a null id, std::nullopt inside), never a failure, so a
// caller cannot read a failed look-up as "none". The SQL runner has shown the failure already;
// the message is for the callers that show or log it themselves.
#include "sqlerror.h"
#include "tpublic.h"

#include <QString>

#include <utility>

namespace qavo {

template <class T>
class Result {
public:
    static Result of(T value) { return Result(std::move(value), {}, true); }
    static Result failure(QString message) { return Result(T{}, std::move(message), false); }

    bool ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    // The value; a default value after a failure. Taken from a temporary result it is moved out,
    // so a loop over f().value() never runs over a destroyed result.
    const T& value() const& { return m_value; }
    T value() && { return std::move(m_value); }
    const T& operator*() const& { return m_value; }
    T operator*() && { return std::move(m_value); }
    const T* operator->() const { return &m_value; }
    T valueOr(T fallback) const { return m_ok ? m_value : std::move(fallback); }
    // Empty when ok.
    const QString& error() const { return m_error; }

    // The same failure for a look-up of another type, to pass one up.
    template <class U>
    Result<U> failedAs() const { return Result<U>::failure(m_error); }

private:
    Result(T value, QString error, bool ok) : m_value(std::move(value)), m_error(std::move(error)), m_ok(ok) {}
    T m_value;
    QString m_error;
    bool m_ok;
};

// The runner's last statement failed: its error as the failure's message.
inline QString failureText(const TPublic& runner)
{
    const QSqlError& e = runner.lastError();
    const QString cause = sqlFailureCause(e);
    return cause.isEmpty() ? e.text() : cause;
}

// The value when the runner's last statement went through, else its failure.
template <class T>
Result<T> resultOf(const TPublic& runner, bool ok, T value)
{
    return ok ? Result<T>::of(std::move(value)) : Result<T>::failure(failureText(runner));
}

} // namespace qavo

#pragma once
// A fixed text people read, kept as its source and translated each time it is used: constants are
// made before main() installs the translator, so a QString constant would stay in the source language.
#include <QCoreApplication>
#include <QDebug>
#include <QString>

namespace qavo {

class TrText {
public:
    constexpr TrText(const char* context, const char* source) : m_context(context), m_source(source) {}

    QString text() const { return QCoreApplication::translate(m_context, m_source); }
    operator QString() const { return text(); }
    QString arg(const QString& a) const { return text().arg(a); }
    // Log lines stay in the source language.
    QString sourceText() const { return QString::fromUtf8(m_source); }
    const char* context() const { return m_context; }
    const char* source() const { return m_source; }

    friend QString operator+(const TrText& a, const QString& b) { return a.text() + b; }
    friend QString operator+(const QString& a, const TrText& b) { return a + b.text(); }
    friend QString operator+(const TrText& a, QChar b) { return a.text() + b; }
    friend QString operator+(QChar a, const TrText& b) { return a + b.text(); }
    friend bool operator==(const TrText& a, const QString& b) { return a.text() == b; }
    friend bool operator==(const QString& a, const TrText& b) { return a == b.text(); }
    friend bool operator!=(const TrText& a, const QString& b) { return a.text() != b; }
    friend bool operator!=(const QString& a, const TrText& b) { return a != b.text(); }
    friend QDebug operator<<(QDebug d, const TrText& t) { return d << t.text(); }

private:
    const char* m_context;
    const char* m_source;
};

} // namespace qavo

#pragma once
// Catalogues for tests of the translated program: the real English one, and one that marks every
// text it translates (as any other language would change them all).
#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>
#include <QTranslator>

namespace qavo::test {

// The program's English catalogue, installed for as long as the object lives.
class English {
public:
    English()
    {
        loaded = m_translator.load(QStringLiteral(":/i18n/qavo_en.qm"));
        if (loaded)
            QCoreApplication::installTranslator(&m_translator);
    }
    ~English() { QCoreApplication::removeTranslator(&m_translator); }
    English(const English&) = delete;
    English& operator=(const English&) = delete;
    bool loaded = false;

private:
    QTranslator m_translator;
};

// Marks every text it translates: «text».
class MarkingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char* = nullptr, int = -1) const override
    {
        const QString s = QString::fromUtf8(source);
        return s.isEmpty() ? QString() : QStringLiteral("«%1»").arg(s);
    }
};

inline bool hasChinese(const QString& text)
{
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    return text.contains(han);
}

} // namespace qavo::test

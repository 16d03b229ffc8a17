// The phone page as compiled into the program: every file it loads is there, and every text it
// shows comes from texts.js.
#include "webpage.h"
#include "serve/webtexts.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

using namespace qavo;

namespace {

QString resource(const QString& name)
{
    QFile f(webPageRoot() + name);
    // A missing resource gives an empty text, so the checks fail on content instead of stopping.
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QStringList pageFiles(const QString& dir)
{
    QStringList names = QDir(dir).entryList({QStringLiteral("*.html"), QStringLiteral("*.css"), QStringLiteral("*.js")}, QDir::Files);
    // Sorted, so the compiled list and the source folder compare as plain lists.
    names.sort();
    return names;
}

QSet<QString> captures(const QString& text, const QString& pattern)
{
    QSet<QString> found;
    // Only the first capture group of each match is kept, and duplicates merge in the set.
    QRegularExpressionMatchIterator it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext())
        found.insert(it.next().captured(1));
    return found;
}

// Comments may name things in Chinese; only code and markup count.
QString withoutComments(QString text, const QString& name)
{
    // Non-greedy matching ends each comment at its first closer, so code between two comments is
    // kept.
    text.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
    text.remove(QRegularExpression(QStringLiteral("<!--.*?-->"), QRegularExpression::DotMatchesEverythingOption));
    if (name.endsWith(QLatin1String(".js")))
        text.remove(QRegularExpression(QStringLiteral("(^|\\s)//[^\\n]*")));
    return text;
}

} // namespace

class TestWebPage : public QObject {
    Q_OBJECT
private slots:
    void everyFileOfTheFolderIsCompiledIn()
    {
        const QStringList compiled = pageFiles(webPageRoot());
        QVERIFY(compiled.contains(QStringLiteral("index.html")));
        // The compiled resources must hold exactly the source folder's page files, no more and no
        // fewer.
        QCOMPARE(compiled, pageFiles(QStringLiteral(QAVO_WEB_SOURCE_DIR)));
    }

    void everyFileThePageLoadsIsThere()
    {
        // What the page loads: src and href in index.html, plus each './' import, static or
        // dynamic, in every JS file.
        QSet<QString> wanted = captures(resource(QStringLiteral("index.html")), QStringLiteral("(?:src|href)=\"([^\"]+)\""));
        for (const QString& name : pageFiles(webPageRoot()))
            if (name.endsWith(QLatin1String(".js")))
                wanted += captures(resource(name), QStringLiteral("(?:from\\s+|import\\s*\\(\\s*)'\\./([^']+)'"));
        // More than three names guards against patterns that silently match nothing.
        QVERIFY(wanted.size() > 3);
        for (const QString& name : wanted) {
            if (name.contains(QLatin1Char(':'))) // data: and other inline addresses
                continue;
            QVERIFY2(QFile::exists(webPageRoot() + name), qPrintable(name + QStringLiteral(" is loaded but not compiled in")));
        }
    }

    void everyTextComesFromTheTexts()
    {
        const QString texts = resource(QStringLiteral("texts.js"));
        // Keys are indented names before a colon, one at the start of each line of the texts
        // object.
        const QSet<QString> keys = captures(texts, QStringLiteral("\\n\\s+(\\w+):"));
        QVERIFY(keys.contains(QStringLiteral("signIn")));

        const QString html = resource(QStringLiteral("index.html"));
        QSet<QString> used = captures(html, QStringLiteral("data-t(?:-placeholder|-label)?=\"(\\w+)\""));
        // CJK punctuation through the unified ideographs, plus full-width forms.
        const QRegularExpression chinese(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
        for (const QString& name : pageFiles(webPageRoot())) {
            if (name == QLatin1String("texts.js"))
                continue;
            const QString code = withoutComments(resource(name), name);
            const QRegularExpressionMatch m = chinese.match(code);
            QVERIFY2(!m.hasMatch(), qPrintable(QStringLiteral("%1 holds a text of its own: %2").arg(name, code.mid(qMax(0, m.capturedStart() - 20), 40))));
            if (name.endsWith(QLatin1String(".js")))
                used += captures(code, QStringLiteral("(?<![\\w/.])texts\\.(\\w+)"));
        }
        for (const QString& key : used)
            QVERIFY2(keys.contains(key), qPrintable(key + QStringLiteral(" is used but not in texts.js")));
    }

    // The server translates texts.js by the list the catalogues are made from: a text missing from
    // it would stay Chinese in every language.
    void everyTextIsInTheCataloguesList()
    {
        const QString code = withoutComments(resource(QStringLiteral("texts.js")), QStringLiteral("texts.js"));
        QSet<QString> quoted;
        // Single-quoted strings, escapes included; only those with Chinese in them must be
        // translated.
        for (const QString& t : captures(code, QStringLiteral("'((?:[^'\\\\\\n]|\\\\.)*)'")))
            if (t.contains(QRegularExpression(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"))))
                quoted.insert(t);
        QVERIFY(quoted.contains(QStringLiteral("登录名")));
        const QStringList listed = webPageTexts();
        // The sets must be equal both ways: no quoted text left off the list, and no listed text
        // that the file no longer has.
        QCOMPARE(quoted, QSet<QString>(listed.cbegin(), listed.cend()));
        for (const QString& t : captures(code, QStringLiteral("`([^`]*)`")))
            QVERIFY2(!t.contains(QRegularExpression(QStringLiteral("[\\x{3000}-\\x{9fff}\\x{ff00}-\\x{ffef}]"))),
                     qPrintable(t + QStringLiteral(": a template literal is not translated")));
    }
};

QTEST_GUILESS_MAIN(TestWebPage)
#include "test_webpage.moc"

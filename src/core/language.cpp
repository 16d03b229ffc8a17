/*
 * Works out which interface language a program speaks and installs the catalogues for it. choose()
 * takes the first usable value from the command line, the setting, QAVO_LANG and finally the
 * locale, and setUp() feeds --lang into it before calling installTranslations(). The installed
 * translators sit in function-local statics and are replaced as a pair. The current language
 * shares one mutex with translatorFor()'s cache, which holds catalogues that translateTo() uses
 * for one-off texts in another language without installing them.
 */
#include "language.h"

#include "settings.h"

#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QMutex>
#include <QRegularExpression>
#include <QTranslator>

#include <algorithm>
#include <cstdio>

namespace qavo {

namespace {

// One lock guards both the current language and translatorFor's cache of catalogues.
QMutex& cacheLock()
{
    static QMutex lock;
    return lock;
}

QString& currentLanguage()
{
    // Reported by current() until installTranslations() is first given a language that normalizes.
    static QString lang = Lang::Simplified;
    return lang;
}

QString& commandLineLanguage()
{
    // Written by setUp() and read without the lock by fromCommandLine() and passOn().
    static QString lang;
    return lang;
}

// Installed by installTranslations; replaced as a pair.
QTranslator*& installedOwn()
{
    static QTranslator* t = nullptr;
    return t;
}

QTranslator*& installedQt()
{
    static QTranslator* t = nullptr;
    return t;
}

// Null when the resource for that language is absent; the caller owns the translator it gets.
QTranslator* loadOwn(const QString& lang)
{
    auto* t = new QTranslator;
    if (!t->load(QStringLiteral(":/i18n/qavo_%1.qm").arg(lang))) {
        delete t;
        return nullptr;
    }
    return t;
}

} // namespace

const QStringList& Language::supported()
{
    static const QStringList langs{Lang::Simplified, Lang::Traditional, Lang::English};
    return langs;
}

QString Language::normalize(const QString& code)
{
    // Trimming, '-' to '_' and a case-blind compare make "ZH-tw " give "zh_TW"; anything not in
    // supported() gives empty.
    QString c = code.trimmed();
    c.replace(QLatin1Char('-'), QLatin1Char('_'));
    for (const QString& l : supported())
        if (l.compare(c, Qt::CaseInsensitive) == 0)
            return l;
    return QString();
}

QString Language::ofLocale(const QString& localeName)
{
    // language[_territory][.codeset][@modifier]; BCP 47 spellings (zh-Hant-HK) as well.
    const QString name = localeName.trimmed().section(QLatin1Char('@'), 0, 0).section(QLatin1Char('.'), 0, 0);
    // Example: "zh_HK.UTF-8" loses ".UTF-8" and splits into ["zh", "HK"], giving Traditional;
    // "zh-Hant-HK" splits into three parts, "Hant" among them.
    const QStringList parts = name.split(QRegularExpression(QStringLiteral("[_-]")), Qt::SkipEmptyParts);
    const QString language = parts.value(0).toLower();
    if (language.isEmpty() || language == QLatin1String("c") || language == QLatin1String("posix"))
        return Lang::Simplified;
    if (language != QLatin1String("zh"))
        return Lang::English;
    // A script named outright decides; else the region.
    const QStringList rest = parts.mid(1);
    const auto has = [&rest](const char* part) {
        return std::any_of(rest.cbegin(), rest.cend(), [part](const QString& p) { return p.compare(QLatin1String(part), Qt::CaseInsensitive) == 0; });
    };
    // Hans is tested before the regions, so "zh_Hans_HK" gives Simplified.
    if (has("Hans"))
        return Lang::Simplified;
    if (has("Hant") || has("TW") || has("HK") || has("MO"))
        return Lang::Traditional;
    return Lang::Simplified;
}

QString Language::ofAcceptLanguage(const QString& header)
{
    QString best;
    double bestWeight = 0;
    // Example: "fr;q=0.5, zh-TW;q=0.8" keeps zh-TW at 0.8 and gives Traditional. A weight of 0 or
    // an unreadable q never wins because the comparison is strict, and no winner leaves best
    // empty, which ofLocale turns into Simplified.
    for (const QString& item : header.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList parts = item.split(QLatin1Char(';'));
        const QString tag = parts.first().trimmed();
        double weight = 1;
        for (const QString& p : parts.mid(1))
            if (p.trimmed().startsWith(QLatin1String("q=")))
                weight = p.trimmed().mid(2).toDouble();
        // The first of equal weights wins, as the browser lists them by preference.
        if (!tag.isEmpty() && tag != QLatin1String("*") && weight > bestWeight) {
            best = tag;
            bestWeight = weight;
        }
    }
    return ofLocale(best);
}

QString Language::choose(const QString& commandLine, const QString& setting, const QString& environment, const QString& localeName)
{
    // normalize() empties "system", typos and unset values, so each of them passes to the next
    // source.
    for (const QString& given : {commandLine, setting, environment}) {
        const QString lang = normalize(given);
        if (!lang.isEmpty())
            return lang;
    }
    return ofLocale(localeName);
}

QString Language::systemLocaleName()
{
    // A variable that is set but empty counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return value;
    }
    return QString();
}

QString Language::inForce(const QString& commandLine)
{
    // resolveSetting would rank the variable over the file; here the file's choice wins.
    QavoSettings settings;
    // The setting is passed ahead of QAVO_LANG, so the file's choice wins over the variable.
    return choose(commandLine, settings.value(SettingKey::Language).toString(), qEnvironmentVariable("QAVO_LANG"),
                  systemLocaleName());
}

QString Language::fromArguments(const QStringList& arguments, QString* error)
{
    QString value;
    bool given = false;
    // A later --lang replaces an earlier one. A trailing "--lang" reads past the end through
    // value(), which gives empty, so the empty-value error follows.
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--"))
            break;
        if (a == QLatin1String("--lang")) {
            given = true;
            value = arguments.value(++i);
        } else if (a.startsWith(QLatin1String("--lang="))) {
            given = true;
            value = a.mid(7);
        }
    }
    if (!given)
        return QString();
    const QString lang = normalize(value);
    // Only a value that fails to normalize sets the error; an empty value picks unknownText's
    // "missing" message.
    if (lang.isEmpty() && error)
        *error = unknownText(value);
    return lang;
}

QString Language::fromArguments(int argc, char** argv, QString* error)
{
    QStringList args;
    // argv[0] is skipped, and the arguments are decoded with the local 8-bit codec.
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return fromArguments(args, error);
}

QString Language::unknownText(const QString& value)
{
    return value.isEmpty() ? tr("--lang 后面缺少语言（可选: %1）").arg(supported().join(QStringLiteral(", ")))
                           : tr("不支持的语言: %1（可选: %2）").arg(value, supported().join(QStringLiteral(", ")));
}

QString Language::optionHelp()
{
    return tr("界面语言: zh_CN 简体中文, zh_TW 繁體中文, en English（缺省取设置 ui/language，再取环境变量 QAVO_LANG，再取系统区域设置）");
}

bool Language::setUp(int argc, char** argv)
{
    QString error;
    const QString given = fromArguments(argc, argv, &error);
    // given is already normalized, empty for a bad value, so passOn() hands a child only a
    // supported language.
    commandLineLanguage() = given;
    const QString lang = inForce(given);
    // Qt's own catalogue is missing for zh_CN on a machine without qt6-translations-l10n: its
    // buttons then stay English, as they always did there.
    if (!installTranslations(lang) && lang != Lang::Simplified)
        std::fprintf(stderr, "%s\n", qPrintable(tr("%1 的翻译没有全部找到，部分文字保持原样").arg(lang)));
    if (error.isEmpty())
        return true;
    fromArguments(argc, argv, &error); // again, now in the language installed
    std::fprintf(stderr, "%s\n", qPrintable(error));
    return false;
}

QString Language::current()
{
    QMutexLocker lock(&cacheLock());
    return currentLanguage();
}

QString Language::fromCommandLine()
{
    return commandLineLanguage();
}

QStringList Language::passOn()
{
    const QString given = commandLineLanguage();
    return given.isEmpty() ? QStringList() : QStringList{QStringLiteral("--lang"), given};
}

QString captionText(const QString& columnName)
{
    // The UTF-8 of the name is the source text; translate() gives it back unchanged when the
    // catalogue lacks it.
    return columnName.isEmpty() ? columnName : QCoreApplication::translate("Caption", columnName.toUtf8().constData());
}

bool installTranslations(const QString& lang)
{
    const QString l = Language::normalize(lang);
    if (l.isEmpty())
        return false;
    // The old pair is removed and deleted before anything loads, so a failed load leaves neither
    // old translator installed.
    for (QTranslator** t : {&installedOwn(), &installedQt()}) {
        if (*t) {
            QCoreApplication::removeTranslator(*t);
            delete *t;
            *t = nullptr;
        }
    }
    {
        QMutexLocker lock(&cacheLock());
        // Set before loading, so current() names the language even when its catalogues are
        // missing.
        currentLanguage() = l;
    }
    bool ok = true;
    // Qt's own buttons and dialogs ("Cancel", "Look in") in the same language.
    auto* qt = new QTranslator;
    if (qt->load(QLocale(l), QStringLiteral("qtbase"), QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        installedQt() = qt;
    } else {
        delete qt;
        ok = false;
    }
    // For zh_CN the result reports only Qt's catalogue, since the sources are the texts.
    if (l == Lang::Simplified)
        return ok;
    if (QTranslator* own = loadOwn(l)) {
        QCoreApplication::installTranslator(own);
        installedOwn() = own;
    } else {
        ok = false;
    }
    return ok;
}

const QTranslator* translatorFor(const QString& lang)
{
    const QString l = Language::normalize(lang);
    if (l.isEmpty() || l == Lang::Simplified)
        return nullptr;
    QMutexLocker lock(&cacheLock());
    // Kept for the program's life, never destroyed (no translator goes away under a thread still
    // serving a page at exit): pages in several languages are served from many threads.
    static auto* const loaded = new QHash<QString, QTranslator*>;
    auto it = loaded->find(l);
    // A failed load caches null as well, so a missing catalogue is looked for once per language,
    // not on every call.
    if (it == loaded->end())
        it = loaded->insert(l, loadOwn(l));
    return *it;
}

QString translateTo(const QString& lang, const char* context, const char* source, const char* disambiguation, int n)
{
    QString text;
    if (const QTranslator* t = translatorFor(lang))
        text = t->translate(context, source, disambiguation, n);
    // Both no translator and an empty translation fall back to the source text.
    if (text.isEmpty())
        text = QString::fromUtf8(source);
    // The default n of -1 leaves "%n" untouched; n = 3 turns "%n rows" into "3 rows".
    if (n >= 0)
        text.replace(QLatin1String("%n"), QString::number(n));
    return text;
}

} // namespace qavo

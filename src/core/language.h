#pragma once
// The language the programs speak and its catalogues. Simplified Chinese is what the sources are
// written in: for it only Qt's own catalogue is loaded. Qt Core only, so the tools share it.
#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QTranslator;

namespace qavo {

namespace Lang {
inline const QString Simplified = QStringLiteral("zh_CN");
inline const QString Traditional = QStringLiteral("zh_TW");
inline const QString English = QStringLiteral("en");
// The setting's value for "whatever the machine says".
inline const QString System = QStringLiteral("system");
} // namespace Lang

class Language {
    Q_DECLARE_TR_FUNCTIONS(Language)
public:
    // zh_CN, zh_TW, en.
    static const QStringList& supported();
    // The supported language a code names, in its own spelling ("ZH-tw" gives "zh_TW"); empty
    // when it names none.
    static QString normalize(const QString& code);
    // The language for a locale name as the C library takes it ("zh_HK.UTF-8", "en_US@euro",
    // "zh_Hant", "C", ""): Traditional for Taiwan, Hong Kong, Macao and the Hant script,
    // Simplified for other Chinese and for the C locale or none, English for anything else.
    static QString ofLocale(const QString& localeName);
    // The first of: the command line, the setting ui/language, the variable QAVO_LANG, the
    // locale. A setting or variable that names no language ("system", a typo) is passed over.
    static QString choose(const QString& commandLine, const QString& setting, const QString& environment,
                          const QString& localeName);
    // The locale the machine's messages follow: LC_ALL, else LC_MESSAGES, else LANG.
    static QString systemLocaleName();
    // choose() with the settings file, the environment and the machine's locale.
    static QString inForce(const QString& commandLine = QString());

    // The value of --lang VALUE or --lang=VALUE among the arguments (argv[0] not included);
    // empty when absent. *error is set when it is given without a value or with one that is not
    // a supported language.
    static QString fromArguments(const QStringList& arguments, QString* error);
    static QString fromArguments(int argc, char** argv, QString* error);
    // The message for --lang with an unknown value, in the language in force.
    static QString unknownText(const QString& value);
    // The line of --help describing --lang.
    static QString optionHelp();

    // For a program's main(), once its application object exists: installs the language in
    // force, --lang among the arguments first. False, with the reason on the standard error, when
    // --lang names no language (the error speaks the language the program would have had).
    static bool setUp(int argc, char** argv);

    // The language installed last; zh_CN before any.
    static QString current();
    // The --lang value setUp took, empty when none: a program it starts is handed the same.
    static QString fromCommandLine();
    // "--lang VALUE" for a program this one starts, empty when this one was given none.
    static QStringList passOn();
};

// A query's column name as a title on screen, in exports and on paper: SQL aliases are the
// captions' source texts, translated in the context "Caption".
QString captionText(const QString& columnName);

// Installs the program's catalogue and Qt's own for the language, replacing any installed
// before. False when one of them is missing (the texts stay in the source language, Qt's in
// English).
bool installTranslations(const QString& lang);
// The program's catalogue for a language, loaded once and kept, never installed: for texts served
// per request in another language than the program's. Null for zh_CN (the sources are the
// texts) and unknown languages. translate() gives an empty string for a text it lacks.
const QTranslator* translatorFor(const QString& lang);
// A text in the given language: its translation, else the source.
QString translateTo(const QString& lang, const char* context, const char* source, const char* disambiguation = nullptr,
                    int n = -1);

} // namespace qavo

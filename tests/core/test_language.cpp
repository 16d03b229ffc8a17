// Languages: which one a program speaks, its catalogues and Qt's own, and --lang on the tools.
#include "core/language.h"
#include "core/settings.h"
#include "core/ui/languagefonts.h"
#include "core/ui/settingsform.h"
#include "core/ui/sumgrid.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <atomic>
#include <thread>
#include <vector>

using namespace qavo;

namespace {

// Outcome of one qavoctl run: the exit code, or -1 when the process did not end normally, and its
// standard output and error decoded as UTF-8.
struct Run {
    int code;
    QString out;
    QString err;
};

// Stands in for a catalogue with one caption; no other text is touched.
class CaptionTranslator : public QTranslator {
public:
    // Answers only the context "Caption" with its one source caption. An empty result means "no
    // entry", so Qt falls through to the other installed translators and finally to the source
    // text. Every other string therefore stays as the installed catalogue has it.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (qstrcmp(context, "Caption") == 0 && QString::fromUtf8(source) == QStringLiteral("客房名称"))
            return QStringLiteral("Room name");
        return QString();
    }
    // The base class reports a translator that loaded no file as empty; this one loads nothing, so
    // it answers false to count as holding entries.
    bool isEmpty() const override { return false; }
};

// Reads the Cancel label as Qt's own catalogue gives it in the language now installed. Mnemonic
// ampersands are stripped so that "&Cancel" compares as "Cancel". The box is built but never
// shown.
QString cancelButtonText()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("提示"), QStringLiteral("确定吗？"), QMessageBox::Ok | QMessageBox::Cancel);
    return box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&'));
}

} // namespace

// m_tmp lives as long as the test object, so the settings folders pointed into it in initTestCase
// stay valid for every test and for every qavoctl child.
class TestLanguage : public QObject {
    Q_OBJECT
    QTemporaryDir m_tmp;

    // Starts qavoctl with the system environment, its XDG homes moved into m_tmp. XDG_CONFIG_HOME
    // is the same "user" folder that initTestCase gives QSettings for the user scope, so the child
    // sees what this process stores. The entries of env are inserted last and so override anything
    // already set, e.g. QAVO_LANG.
    Run qavoctl(const QStringList& args, const QMap<QString, QString>& env)
    {
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("XDG_CONFIG_HOME"), m_tmp.filePath(QStringLiteral("user")));
        e.insert(QStringLiteral("XDG_DATA_HOME"), m_tmp.filePath(QStringLiteral("data")));
        for (auto it = env.cbegin(); it != env.cend(); ++it)
            e.insert(it.key(), it.value());
        p.setProcessEnvironment(e);
        p.start(QStringLiteral(QAVOCTL_PATH), args);
        p.waitForFinished(60000);
        // The exit code counts only after a normal exit; a crash yields -1, so it can never pass a
        // check for 0 or 2.
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

private slots:
    void initTestCase()
    {
        // Without the temporary folder every path below would point nowhere useful.
        QVERIFY(m_tmp.isValid());
        // Both scopes are redirected so that storeSettings in these tests never writes to the
        // machine's real settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_tmp.filePath(QStringLiteral("user")));
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_tmp.filePath(QStringLiteral("site")));
    }

    // Runs after every test function and every data row. It puts Simplified Chinese back, so a row
    // that installs English or Traditional does not change what the next row or test starts from.
    void cleanup() { installTranslations(Lang::Simplified); }

    // --lang, then the setting, then QAVO_LANG, then the locale; what names no language is passed over.
    void choose_data()
    {
        QTest::addColumn<QString>("commandLine");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("environment");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        QTest::newRow("command line over all") << "en" << "zh_TW" << "zh_CN" << "zh_HK.UTF-8" << "en";
        QTest::newRow("setting over variable") << "" << "zh_TW" << "en" << "en_US.UTF-8" << "zh_TW";
        // "system" names no language, so it is passed over: the variable's "en" decides although
        // the locale is zh_CN.
        QTest::newRow("setting system passes on") << "" << "system" << "en" << "zh_CN.UTF-8" << "en";
        // "fr" is not one of the three, so the setting is skipped and, with no variable, the
        // locale decides.
        QTest::newRow("setting not a language passes on") << "" << "fr" << "" << "zh_TW.UTF-8" << "zh_TW";
        QTest::newRow("variable over locale") << "" << "" << "zh_TW" << "en_US.UTF-8" << "zh_TW";
        // Case and separator do not matter: "ZH-tw" is read as zh_TW.
        QTest::newRow("any spelling") << "ZH-tw" << "" << "" << "" << "zh_TW";
        QTest::newRow("Taiwan") << "" << "" << "" << "zh_TW.UTF-8" << "zh_TW";
        // Hong Kong and Macao regions and the Hant script all choose Traditional Chinese.
        QTest::newRow("Hong Kong") << "" << "" << "" << "zh_HK.UTF-8" << "zh_TW";
        QTest::newRow("Macao") << "" << "" << "" << "zh_MO" << "zh_TW";
        QTest::newRow("Hant script") << "" << "" << "" << "zh_Hant" << "zh_TW";
        QTest::newRow("Hant script, BCP 47") << "" << "" << "" << "zh-Hant-SG" << "zh_TW";
        // The script outranks the region: Hans in Hong Kong gives zh_CN.
        QTest::newRow("Hans script in Hong Kong") << "" << "" << "" << "zh_Hans_HK" << "zh_CN";
        QTest::newRow("mainland") << "" << "" << "" << "zh_CN.GB18030" << "zh_CN";
        QTest::newRow("Singapore") << "" << "" << "" << "zh_SG.UTF-8" << "zh_CN";
        QTest::newRow("Chinese without region") << "" << "" << "" << "zh" << "zh_CN";
        // C, POSIX and an empty locale name no language and end at zh_CN.
        QTest::newRow("C") << "" << "" << "" << "C" << "zh_CN";
        QTest::newRow("C.UTF-8") << "" << "" << "" << "C.UTF-8" << "zh_CN";
        QTest::newRow("POSIX") << "" << "" << "" << "POSIX" << "zh_CN";
        QTest::newRow("no locale") << "" << "" << "" << "" << "zh_CN";
        QTest::newRow("English") << "" << "" << "" << "en_US.UTF-8" << "en";
        // Any other language, with or without a modifier such as "@euro", falls to English.
        QTest::newRow("other language") << "" << "" << "" << "de_DE@euro" << "en";
        QTest::newRow("Japanese") << "" << "" << "" << "ja_JP.UTF-8" << "en";
    }
    // choose takes the four sources as plain strings, so precedence is checked here without
    // touching the environment or the settings.
    void choose()
    {
        QFETCH(QString, commandLine);
        QFETCH(QString, setting);
        QFETCH(QString, environment);
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        QCOMPARE(Language::choose(commandLine, setting, environment, locale), expected);
    }

    void arguments_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        // When not empty, the error text must contain this, and it must also list zh_TW among the
        // choices.
        QTest::addColumn<QString>("refused"); // what the message names, empty when accepted
        // Without --lang the result is empty and no error is set.
        QTest::newRow("none") << QStringList{QStringLiteral("--database"), QStringLiteral("x.db")} << "" << "";
        QTest::newRow("separate value") << QStringList{QStringLiteral("--lang"), QStringLiteral("en")} << "en" << "";
        QTest::newRow("joined value") << QStringList{QStringLiteral("--lang=zh_TW")} << "zh_TW" << "";
        QTest::newRow("after another option") << QStringList{QStringLiteral("--database"), QStringLiteral("x.db"), QStringLiteral("--lang"),
                                                             QStringLiteral("zh-cn")}
                                              << "zh_CN" << "";
        QTest::newRow("unknown") << QStringList{QStringLiteral("--lang"), QStringLiteral("fr")} << "" << "fr";
        // "system" is an accepted setting value, but on the command line it is refused.
        QTest::newRow("system is no language here") << QStringList{QStringLiteral("--lang=system")} << "" << "system";
        // --lang as the last argument has no value, and the error names the option itself.
        QTest::newRow("missing value") << QStringList{QStringLiteral("--lang")} << "" << "--lang";
        // Everything after "--" is left alone, so "fr" is neither taken nor refused.
        QTest::newRow("after --") << QStringList{QStringLiteral("--"), QStringLiteral("--lang"), QStringLiteral("fr")} << "" << "";
    }
    void arguments()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        QFETCH(QString, refused);
        QString error;
        QCOMPARE(Language::fromArguments(args, &error), expected);
        // An error is set exactly when the row expects a refusal.
        QCOMPARE(error.isEmpty(), refused.isEmpty());
        // For accepted rows refused is empty, so contains("") holds trivially and only the refusal
        // rows check for the list of choices.
        QVERIFY2(error.contains(refused) && (refused.isEmpty() || error.contains(QLatin1String("zh_TW"))), qPrintable(error));
    }

    // The settings file, the variable and the locale as the programs read them.
    void inForceReadsTheMachine()
    {
        // Keeps both variables so they can be put back at the end of the test.
        const QByteArray lcAll = qgetenv("LC_ALL"), lang = qgetenv("QAVO_LANG");
        // With LC_ALL set, the locale votes en, so each step shows which higher source wins over
        // it.
        qputenv("LC_ALL", "en_US.UTF-8");
        qputenv("QAVO_LANG", "zh_CN");
        QString error;
        // storeSettings normalises the spelling, as the stored value checked next shows: "ZH_tw"
        // is stored as zh_TW.
        QVERIFY2(storeSettings({{SettingKey::Language, QStringLiteral("ZH_tw")}}, &error), qPrintable(error));
        QCOMPARE(QavoSettings().value(SettingKey::Language).toString(), QStringLiteral("zh_TW"));
        // With no argument, the setting wins over both QAVO_LANG (zh_CN) and the locale (en).
        QCOMPARE(Language::inForce(), QStringLiteral("zh_TW"));
        // An argument handed to inForce outranks the stored setting.
        QCOMPARE(Language::inForce(QStringLiteral("en")), QStringLiteral("en"));
        QVERIFY(storeSettings({{SettingKey::Language, QStringLiteral("system")}}, &error));
        // With the setting at "system", the variable decides.
        QCOMPARE(Language::inForce(), QStringLiteral("zh_CN"));
        qunsetenv("QAVO_LANG");
        // With no variable left, the en_US locale decides.
        QCOMPARE(Language::inForce(), QStringLiteral("en"));
        // A language outside the three is refused by storeSettings itself.
        QVERIFY(!storeSettings({{SettingKey::Language, QStringLiteral("fr")}}, &error));
        // An empty value is accepted.
        QVERIFY(storeSettings({{SettingKey::Language, QString()}}, &error));
        qputenv("LC_ALL", lcAll);
        qputenv("QAVO_LANG", lang);
    }

    // Each catalogue is embedded and speaks its language, Qt's own buttons with it; back to the
    // source language nothing of it stays.
    void catalogues_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("rowNumber");
        QTest::addColumn<QString>("cancel");
        QTest::newRow("English") << "en" << "Unsupported language: fr (choose zh_CN, zh_TW, en)" << "Applies at the next start"
                                 << "No." << "Cancel";
        QTest::newRow("Traditional Chinese") << "zh_TW" << "不支援的語言: fr（可選: zh_CN, zh_TW, en）" << "下次啟動時生效"
                                             << "序號" << "取消";
        QTest::newRow("Simplified Chinese") << "zh_CN" << "不支持的语言: fr（可选: zh_CN, zh_TW, en）" << "下次启动时生效"
                                            << "序号" << "取消";
    }
    void catalogues()
    {
        QFETCH(QString, lang);
        QFETCH(QString, refusal);
        QFETCH(QString, hint);
        QFETCH(QString, rowNumber);
        QFETCH(QString, cancel);
        // Installing English first makes the next install a switch from another language, so
        // anything left behind by the previous catalogue would show up. For the zh_CN row this
        // checks that returning to the source leaves no English behind.
        QVERIFY(installTranslations(Lang::English));
        // installTranslations fails when either the program's catalogue or Qt's own for that
        // language cannot be found.
        QVERIFY2(installTranslations(lang), "a catalogue is missing: the build embeds translations/, qt6-translations-l10n has Qt's");
        QCOMPARE(Language::current(), lang);
        // The refusal lists the three choices in the installed language.
        QCOMPARE(Language::unknownText(QStringLiteral("fr")), refusal);
        // The form is built after the install, so its hint label reads the catalogue now in force.
        TfrmSettings form;
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("lblLanguageHint"))->text(), hint);
        TSumGrid grid;
        SqlResult r;
        r.fields = {QStringLiteral("客房名称")};
        r.rows = {{QStringLiteral("牡丹厅")}};
        grid.LoadData(r);
        // The first header is expected to carry the row-number caption in the installed language.
        QCOMPARE(grid.model()->headerData(0, Qt::Horizontal).toString(), rowNumber);
        // Qt's own dialog button follows the same language as the program's texts.
        QCOMPARE(cancelButtonText(), cancel);
    }

    // A page served in the browser's language: the catalogue is read, never installed.
    void translatorForAnotherLanguage()
    {
        // Puts the application in Simplified Chinese, so any English or Traditional text returned
        // below can only come from translateTo.
        QVERIFY(installTranslations(Lang::Simplified));
        // The source language has no catalogue to return.
        QVERIFY(!translatorFor(Lang::Simplified));
        // A language outside the three has none either.
        QVERIFY(!translatorFor(QStringLiteral("fr")));
        // The spelling is normalised here too: "EN" finds the English catalogue.
        const QTranslator* en = translatorFor(QStringLiteral("EN"));
        QVERIFY(en);
        // A second lookup returns the same object, so the catalogue is kept rather than read
        // again.
        QCOMPARE(translatorFor(Lang::English), en);
        QCOMPARE(translateTo(Lang::English, "qavo::TfrmSettings", "下次启动时生效"), QStringLiteral("Applies at the next start"));
        QCOMPARE(translateTo(Lang::Traditional, "qavo::TfrmSettings", "下次启动时生效"), QStringLiteral("下次啟動時生效"));
        // A text missing from the catalogue comes back as its source.
        QCOMPARE(translateTo(Lang::English, "qavo::TfrmSettings", "没有这句"), QStringLiteral("没有这句"));
        // Asking for the source language returns the text unchanged.
        QCOMPARE(translateTo(Lang::Simplified, "qavo::TfrmSettings", "下次启动时生效"), QStringLiteral("下次启动时生效"));
        // The application's own translation is still Simplified, so translateTo did not install
        // what it read.
        QCOMPARE(QCoreApplication::translate("qavo::TfrmSettings", "下次启动时生效"), QStringLiteral("下次启动时生效"));

        // Requests on many threads load each catalogue once.
        std::atomic<int> wrong{0};
        // Eight threads with 200 lookups each make 1600 calls. Any call answered with the
        // untranslated source, as a catalogue read half-loaded would give, counts as wrong.
        std::vector<std::thread> threads;
        for (int i = 0; i < 8; ++i)
            threads.emplace_back([&wrong, i] {
                // Odd threads ask for Traditional and even ones for English, so both catalogues
                // are first requested from several threads at once.
                const QString lang = i % 2 ? Lang::Traditional : Lang::English;
                for (int n = 0; n < 200; ++n)
                    if (translateTo(lang, "qavo::TfrmSettings", "下次启动时生效") == QStringLiteral("下次启动时生效"))
                        ++wrong;
            });
        for (auto& t : threads)
            t.join();
        QCOMPARE(wrong.load(), 0);
    }

    // Columns come titled by their SQL aliases: shown, exported and found translated, still
    // found by their source caption.
    void gridCaptionsTranslated()
    {
        // The English catalogue is installed first; the caption translator installed after it is
        // consulted before it, as Qt asks translators in reverse order of installation.
        QVERIFY(installTranslations(Lang::English));
        CaptionTranslator captions;
        QCoreApplication::installTranslator(&captions);
        SqlResult r;
        // Three columns: a key, a caption the translator knows, and one it does not, which must
        // keep its source text.
        r.fields = {QStringLiteral("ROOM_ID"), QStringLiteral("客房名称"), QStringLiteral("未译列")};
        r.rows = {{qint64(7), QStringLiteral("牡丹厅"), QStringLiteral("x")}};
        TSumGrid grid;
        grid.resize(600, 200);
        grid.LoadData(r, TSumGrid::AllRows, {}, {1});
        QCOMPARE(grid.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Room name"));
        // The title read through Cells is the translated one.
        QCOMPARE(grid.Cells(1, 0), QStringLiteral("Room name")); // what exports and printouts take
        QCOMPARE(grid.Cells(2, 0), QStringLiteral("未译列"));
        // Columns are found by the source caption and by the translated one, case-insensitively:
        // "room name" finds "Room name".
        QCOMPARE(grid.ColumnOf(QStringLiteral("客房名称")), 1);
        QCOMPARE(grid.ColumnOf(QStringLiteral("room name")), 1);
        // Cells are read by the source caption even while the title shows a translation.
        QCOMPARE(grid.GetCellText(1, QStringLiteral("客房名称")), QStringLiteral("牡丹厅"));
        // The integer key 7 comes back as the text "7".
        QCOMPARE(grid.GetKeyValue(QStringLiteral("ROOM_ID"), 1), QStringLiteral("7"));
        // The title fits its column.
        QVERIFY(grid.columnWidth(1) >= grid.horizontalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("Room name")));
        QCoreApplication::removeTranslator(&captions);
        // Once the translator is removed, the same title reads as the source caption without
        // reloading the grid.
        QCOMPARE(grid.Cells(1, 0), QStringLiteral("客房名称"));
    }

    // "宋体" is drawn with the Traditional cut in Traditional Chinese, a sans in English; printouts
    // keep fonts of SimSun's width in every language.
    void fontsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("drawnWith");
        QTest::newRow("Simplified Chinese") << "zh_CN" << "Noto Serif CJK SC";
        QTest::newRow("Traditional Chinese") << "zh_TW" << "Noto Serif CJK TC";
        // An empty family means no particular family is expected, only one that is not a CJK or
        // UMing face.
        QTest::newRow("English") << "en" << "";
    }
    void fontsFollowTheLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(QString, drawnWith);
        // The application font keeps the family name "宋体" in every language; only the face it
        // resolves to changes.
        applyLanguageFonts(lang);
        QCOMPARE(QApplication::font().family(), QStringLiteral("宋体"));
        // QFontInfo reports the family actually matched on this machine, not the one asked for.
        const QString family = QFontInfo(QFont(QStringLiteral("宋体"))).family();
        if (drawnWith.isEmpty())
            QVERIFY2(!family.contains(QLatin1String("CJK")) && !family.contains(QLatin1String("UMing")), qPrintable(family));
        else
            QCOMPARE(family, drawnWith);
        // Traditional Chinese prints with the TW UMing face, and every other language with the CN
        // one.
        QVERIFY(printFamilies(lang).contains(lang == Lang::Traditional ? QStringLiteral("AR PL UMing TW") : QStringLiteral("AR PL UMing CN")));
        // Puts the Simplified fonts back, since cleanup restores only the translations.
        applyLanguageFonts(Lang::Simplified);
    }

    // qavoctl takes --lang before its command, refuses an unknown one in the language in force,
    // and leaves a command's own arguments alone.
    void qavoctlLang()
    {
        // QAVO_LANG=en makes the refusal English. An unknown --lang exits with 2 before "info"
        // runs.
        Run r = qavoctl({QStringLiteral("--lang"), QStringLiteral("fr"), QStringLiteral("info")}, {{QStringLiteral("QAVO_LANG"), QStringLiteral("en")}});
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains(QStringLiteral("Unsupported language: fr")), qPrintable(r.err));
        // The joined form is refused the same way, in Simplified Chinese here.
        r = qavoctl({QStringLiteral("--lang=xx")}, {{QStringLiteral("QAVO_LANG"), QStringLiteral("zh_CN")}});
        QCOMPARE(r.code, 2);
        QVERIFY2(r.err.contains(QStringLiteral("不支持的语言: xx")), qPrintable(r.err));
        // A valid --lang before --help is taken, and the help text comes out in English with exit
        // code 0.
        r = qavoctl({QStringLiteral("--lang"), QStringLiteral("en"), QStringLiteral("--help")}, {});
        QCOMPARE(r.code, 0);
        QVERIFY2(r.out.contains(QStringLiteral("--lang: Language of the program")), qPrintable(r.out));
        // Written to the shared temporary settings. The value "EN" is read back as "en", so the
        // spelling is normalised on the way in.
        r = qavoctl({QStringLiteral("config"), QStringLiteral("set"), SettingKey::Language, QStringLiteral("EN")}, {});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        r = qavoctl({QStringLiteral("config"), QStringLiteral("get"), SettingKey::Language}, {});
        QCOMPARE(r.out, QStringLiteral("en\n"));
        // "--lang" after the command is the command's: here a key that does not exist.
        r = qavoctl({QStringLiteral("config"), QStringLiteral("get"), QStringLiteral("--lang")}, {});
        QCOMPARE(r.code, 2);
        QVERIFY2(!r.err.contains(QStringLiteral("--lang needs")) && !r.err.contains(QStringLiteral("缺少语言")), qPrintable(r.err));
    }
};

// QTEST_MAIN creates a full QApplication, which the form, grid, message box and font checks need.
QTEST_MAIN(TestLanguage)
#include "test_language.moc"

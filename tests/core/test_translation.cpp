// Texts of the data layer in the language in force: constants made before main() installs the
// translator still follow it, the values the program stores and compares never do, and texts that
// are written and read back (leaf markers, the lost-connection error) still match when translated.
#include "core/codes.h"
#include "core/connection.h"
#include "core/loginobj.h"
#include "core/lookups.h"
#include "core/migrations.h"
#include "core/pfunctioninfoobj.h"
#include "core/provisioning.h"
#include "core/settings.h"
#include "core/sqlerror.h"
#include "core/tpublic.h"
#include "support/testdb.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

using namespace qavo;

namespace {

// Every text comes back as "[context] source", so a test sees both that it was translated and
// under which context it was looked up.
class MarkingTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr, int = -1) const override
    {
        return QStringLiteral("[%1] %2").arg(QString::fromUtf8(context), QString::fromUtf8(source));
    }
};

QString marked(const char* context, const QString& source)
{
    return QStringLiteral("[%1] %2").arg(QString::fromUtf8(context), source);
}

// Installed for one test function only: the others run in the source language.
class Translated {
public:
    Translated() { QCoreApplication::installTranslator(&m_translator); }
    ~Translated() { QCoreApplication::removeTranslator(&m_translator); }

private:
    MarkingTranslator m_translator;
};

} // namespace

class TestTranslation : public QObject {
    Q_OBJECT

private slots:
    void constantsFollowTheTranslatorInstalledLater_data()
    {
        QTest::addColumn<QString>("shown");    // read while the translator is installed
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        Translated t;
        const auto row = [](const char* name, const TrText& text) {
            QTest::newRow(name) << QString(text) << QString::fromUtf8(text.context()) << text.sourceText();
        };
        row("login refused", LoginText::NotFound);
        row("upgrade backup", UpgradeText::BackupFailed);
        row("file missing", ProvisionText::FileMissing);
        row("disk full", SqlCause::DiskFull);
        row("connection lost", DbConnection::LostText);
        row("statement failed", TPublic::ExecErrorText);
        row("no permission", TPFunctionInfoObj::NoPermissionText);
    }
    void constantsFollowTheTranslatorInstalledLater()
    {
        QFETCH(QString, shown);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QCOMPARE(shown, marked(context.toUtf8().constData(), source));
    }

    void sourceLanguageWithoutTranslator()
    {
        QCOMPARE(QString(LoginText::NotFound), QStringLiteral("用户名或密码错误!"));
        QCOMPARE(UpgradeText::newerDatabase(5, 4), QStringLiteral("数据库版本(5)比程序新(4)，请升级程序。"));
        LoginResult r;
        r.outcome = LoginResult::NotFound;
        QCOMPARE(r.message(), QStringLiteral("用户名或密码错误!"));
    }

    void messagesAndFormattedTextsTranslated()
    {
        Translated t;
        LoginResult r;
        r.outcome = LoginResult::InvalidUser;
        QCOMPARE(r.message(), marked("Login", QStringLiteral("用户为无效用户!")));
        // The numbers go into the translated text, not next to the source.
        QCOMPARE(UpgradeText::newerDatabase(5, 4), marked("Upgrade", QStringLiteral("数据库版本(5)比程序新(4)，请升级程序。")));
        QCOMPARE(State::words(State::Valid), marked("State", QStringLiteral("有效")));
    }

    // The status bar tells a lost connection from other failures by its text.
    void lostConnectionRecognisedWhenTranslated()
    {
        Translated t;
        const QSqlError lost = DbConnection::lostError();
        QVERIFY(lost.databaseText().startsWith(QStringLiteral("[DbConnection] ")));
        QVERIFY(DbConnection::isLostError(lost));
        QVERIFY(!DbConnection::isLostError(QSqlError(QStringLiteral("x"), QStringLiteral("x"), QSqlError::ConnectionError)));
    }

    // A dish's tree entry carries its number behind a marker that is translated too.
    void leafNumberReadBackInEveryLanguage()
    {
        const QString name = QStringLiteral("鲈鱼[特价]");
        QCOMPARE(resourceIdOfLeaf(resourceLeafText(name, 42)), 42);
        Translated t;
        const QString leaf = resourceLeafText(name, 7);
        QVERIFY2(leaf.contains(QStringLiteral("[Lookups]")), qPrintable(leaf));
        QCOMPARE(resourceIdOfLeaf(leaf), 7);
    }

    void storedNamesStayWhileCaptionsTranslate()
    {
        Translated t;
        QCOMPARE(functionName(Function::Checkout), QStringLiteral("结帐"));
        QVERIFY(functionNames().contains(QStringLiteral("数据全还原")));
        QCOMPARE(functionCaption(functionName(Function::Checkout)), marked("Function", QStringLiteral("结帐")));
        const SettingDef* def = findSettingDef(SettingKey::BackupKeep);
        QVERIFY(def);
        QCOMPARE(def->title, QStringLiteral("自动备份保留的份数"));
        QCOMPARE(settingTitle(*def), marked("Settings", def->title));
        QCOMPARE(sourceName(SettingSource::Default), marked("Settings", QStringLiteral("默认值")));
        // A setting's value is refused in the language in force, naming the key as stored.
        QString value = QStringLiteral("abc");
        QString error;
        QVERIFY(!normalizeSetting(SettingKey::BackupKeep, &value, &error));
        QVERIFY2(error.startsWith(QStringLiteral("[Settings] 设置项 backup/keep 的值无效: abc")), qPrintable(error));
    }

    // The permission list shows its words translated; the stored flags and names decide as before.
    void permissionWordsFollowLanguage_data() { test::addBackendColumn(); }
    void permissionWordsFollowLanguage()
    {
        QAVO_OPEN_FRESH_DB();
        TPFunctionInfoObj obj;
        const qint64 op = test::scalar(QStringLiteral("SELECT MIN(VIP_MANAGER_ID) FROM VIP_MANAGER_TAB")).toLongLong();
        QVERIFY(op > 0);
        TPFunction f;
        f.OperatorId = op;
        f.FunctionName = functionName(Function::Checkout);
        f.ReadFlag = ReadFlag::ReadOnly;
        QVERIFY(obj.SetReadFlag(f));
        Translated t;
        SqlResult rows;
        QVERIFY(obj.QueryFunctions(op, &rows));
        int readOnly = -1;
        for (int i = 0; i < rows.RecordCount(); ++i)
            if (rows.text(i, QStringLiteral("功能名称")) == functionName(Function::Checkout))
                readOnly = i;
        QVERIFY(readOnly >= 0);
        QCOMPARE(rows.text(readOnly, QStringLiteral("操作权限")), marked("TPFunctionInfoObj", QStringLiteral("只读")));
        QCOMPARE(rows.text(readOnly, QStringLiteral("状态")), marked("State", QStringLiteral("有效")));
        QCOMPARE(obj.CheckFunction(op, functionName(Function::Checkout)), TPFunctionInfoObj::Access::Granted);
    }
};

QTEST_GUILESS_MAIN(TestTranslation)
#include "test_translation.moc"

// The login window against real operator rows, on both databases.
#include "core/cipher.h"
#include "core/ui/loginform.h"
#include "core/ui/messagebox.h"
#include "support/testdb.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace qavo;

namespace {

// Adds one operator; a null password or type is stored as NULL.
void addOperator(const QString& login, const QString& name, const QVariant& type, const QVariant& password)
{
    TPublic run;
    QString cipher = Encipher(password.toString());
    if (cipher.isNull())
        cipher = QLatin1String(""); // stored empty, not NULL
    // A typed null QString binds SQL NULL, while an empty password binds the cipher string. The
    // "empty password" row logs in and the "null password" row is refused, so the two cases must
    // stay distinct in the table.
    const QVariant crypt = password.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(cipher);
    QVERIFY(run.ExecSql(QStringLiteral("INSERT INTO VIP_MANAGER_TAB(VIP_MANAGER_USERID,VIP_MANAGER_NAME,VIP_MANAGER_TYPE,"
                                       "VIP_MANAGER_PASSWORD_CRYPT) VALUES(?,?,?,?)"),
                        {login, name, type, crypt}));
}

// Typed as QString so the bound parameter is a string-typed NULL; addOperator uses it both for a
// missing type and for a missing password.
const QVariant Null = QVariant(QMetaType::fromType<QString>());

} // namespace

// Keeps one operator fixture per backend in m_fixtureBackend; every test that opens its own fresh
// database sets it back to -1 so the next login row rebuilds the fixture instead of trusting stale
// rows.
class TestLogin : public QObject {
    Q_OBJECT
    int m_fixtureBackend = -1;

    // One database per backend holds every operator the cases need.
    void openFixture(int backend)
    {
        // login_data adds all rows of one backend before the next, so the fixture is built once
        // per backend and reused by the following rows.
        if (m_fixtureBackend == backend)
            return;
        QString error;
        // If opening fails, QVERIFY2 returns before m_fixtureBackend is set, so the next row tries
        // again.
        QVERIFY2(test::openFresh(Dialect(backend), &error), qPrintable(error));
        // Each operator here backs one or more rows of login_data: for example "b"/"b1" must log
        // in with the name 收银员, while "n" with type BN must be reported as invalid.
        addOperator(QStringLiteral("b"), QStringLiteral("收银员"), QStringLiteral("B"), QStringLiteral("b1"));
        addOperator(QStringLiteral("n"), QStringLiteral("停用"), QStringLiteral("BN"), QStringLiteral("n1"));
        addOperator(QStringLiteral("blank"), QStringLiteral("空类型"), QStringLiteral("  "), QStringLiteral("x"));
        addOperator(QStringLiteral("null"), QStringLiteral("无类型"), Null, QStringLiteral("x"));
        addOperator(QStringLiteral("Admin"), QStringLiteral("大写"), QStringLiteral("A"), QStringLiteral("a"));
        // Stored as typed in the staff window, blanks included: never matched at login.
        addOperator(QStringLiteral("padded"), QStringLiteral("空格"), QStringLiteral("B"), QStringLiteral(" 7"));
        addOperator(QStringLiteral("empty"), QStringLiteral("空密码"), QStringLiteral("B"), QStringLiteral(""));
        addOperator(QStringLiteral("nullpw"), QStringLiteral("无密码"), QStringLiteral("B"), Null);
        // Recorded only after the inserts have run, so a database that failed to open is never
        // taken as ready.
        m_fixtureBackend = backend;
    }

private slots:
    // Runs before each test function; the checks below read the recorded boxes through
    // MessageBox::shown() and lastText().
    void init() { MessageBox::setTestMode(true); }

    void login_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message"); // empty: logged in
        QTest::addColumn<QString>("name");
        const QString wrong = QStringLiteral("用户名或密码错误!");
        const QString invalid = QStringLiteral("用户为无效用户!");
        const QString quote = QStringLiteral("用户名或密码中不允许输入单引号,请重新输入!");
        for (const auto& [b, d] : test::backends()) {
            const int be = int(d);
            // Names each row "<backend> <case>" and streams the backend column first; the returned
            // pointer lets each line stream the remaining four columns with *row(...) <<.
            auto row = [&](const char* name) { return &(QTest::addRow("%s %s", b.constData(), name) << be); };
            *row("seeded administrator") << QStringLiteral("0") << QStringLiteral("0") << QString() << QStringLiteral("0");
            *row("type B") << QStringLiteral("b") << QStringLiteral("b1") << QString() << QStringLiteral("收银员");
            *row("input trimmed") << QStringLiteral(" 0 ") << QStringLiteral("  0  ") << QString() << QStringLiteral("0");
            *row("wrong password") << QStringLiteral("0") << QStringLiteral("1") << wrong << QString();
            *row("unknown user") << QStringLiteral("nobody") << QStringLiteral("0") << wrong << QString();
            *row("name case counts") << QStringLiteral("admin") << QStringLiteral("a") << wrong << QString();
            *row("stored with blanks") << QStringLiteral("padded") << QStringLiteral(" 7") << wrong << QString();
            *row("empty password") << QStringLiteral("empty") << QString() << QString() << QStringLiteral("空密码");
            *row("null password") << QStringLiteral("nullpw") << QString() << wrong << QString();
            *row("type with N") << QStringLiteral("n") << QStringLiteral("n1") << invalid << QString();
            *row("blank type") << QStringLiteral("blank") << QStringLiteral("x") << invalid << QString();
            *row("null type") << QStringLiteral("null") << QStringLiteral("x") << invalid << QString();
            *row("quote in name") << QStringLiteral("0' OR '1'='1") << QStringLiteral("0") << quote << QString();
            *row("quote in password") << QStringLiteral("0") << QStringLiteral("' OR ''='") << quote << QString();
        }
    }
    void login()
    {
        QFETCH(int, backend);
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, message);
        QFETCH(QString, name);
        // Postgres rows are skipped when no server is reachable, unless postgresRequired() makes a
        // missing server a failure.
        if (Dialect(backend) == Dialect::Postgres && !test::postgresAvailable()) {
            if (test::postgresRequired())
                QFAIL("QAVO_TEST_PG is not set");
            QSKIP("no PostgreSQL server");
        }
        openFixture(backend);
        test::ReportedErrors errors;

        TFormLogin form;
        form.EditUser->setText(user);
        form.EditPassword->setText(password);
        form.SB_In->click();

        // An empty message means success: "empty password" logs in as 空密码, while "null password"
        // gets the wrong-password text.
        QCOMPARE(form.LoggedIn(), message.isEmpty());
        if (message.isEmpty()) {
            QVERIFY(MessageBox::shown().isEmpty());
            QCOMPARE(form.Result().OperatorName, name);
            QCOMPARE(form.result(), int(QDialog::Accepted));
        } else {
            // A failure shows exactly one box, with the Information icon and the row's text.
            QCOMPARE(MessageBox::shown().size(), 1);
            QCOMPARE(MessageBox::shown().first().text, message);
            QCOMPARE(MessageBox::shown().first().icon, QMessageBox::Information);
        }
        QVERIFY(errors.reports.isEmpty());
    }

    // The seeded administrator's four texts, as the main window receives them.
    void operatorTexts_data() { test::addBackendColumn(); }
    void operatorTexts()
    {
        QAVO_OPEN_FRESH_DB();
        // QAVO_OPEN_FRESH_DB replaced the database, so the cached login fixture no longer exists.
        m_fixtureBackend = -1;
        addOperator(QStringLiteral("b"), QStringLiteral("收银员"), QStringLiteral("B"), QStringLiteral("b1"));
        TLoginObj check;
        LoginResult admin = check.CheckLogin(QStringLiteral("0"), QStringLiteral("0"));
        QVERIFY(admin.ok());
        // The seeded administrator holds id 1, so "b", the first operator added, is expected to
        // get id 2.
        QCOMPARE(admin.OperatorId, QStringLiteral("1"));
        QCOMPARE(admin.OperatorType, QStringLiteral("A"));
        QCOMPARE(admin.OperatorLevel, QStringLiteral("0"));
        LoginResult b = check.CheckLogin(QStringLiteral("b"), QStringLiteral("b1"));
        QVERIFY(b.ok());
        QCOMPARE(b.OperatorId, QStringLiteral("2"));
        QCOMPARE(b.OperatorLevel, QString()); // no level set
    }

    void missingTableIsLoginFailure_data() { test::addBackendColumn(); }
    void missingTableIsLoginFailure()
    {
        QAVO_OPEN_FRESH_DB();
        m_fixtureBackend = -1;
        TPublic run;
        // With the operator table gone, the login query itself fails.
        QVERIFY(run.ExecSql(QStringLiteral("DROP TABLE VIP_MANAGER_TAB")));
        test::ReportedErrors errors;
        TFormLogin form;
        form.EditUser->setText(QStringLiteral("0"));
        form.EditPassword->setText(QStringLiteral("0"));
        form.SB_In->click();
        QVERIFY(!form.LoggedIn());
        // The failure must show the database message rather than the wrong-password text.
        QCOMPARE(MessageBox::lastText(), QStringLiteral("数据库登录失败"));
        QVERIFY(errors.reports.isEmpty()); // one box, not two
    }

    // Enter moves from the name to the password and logs in from there; a failure sends the
    // focus back to the name; Escape does not leave.
    void keyboard()
    {
        QString error;
        QVERIFY2(test::openFresh(Dialect::Sqlite, &error), qPrintable(error));
        // This fresh SQLite database lacks the login fixture, so the cache is cleared.
        m_fixtureBackend = -1;
        TFormLogin form;
        form.show();
        // Key clicks only reach focus-dependent handlers once the form is the active window.
        QApplication::setActiveWindow(&form);
        QVERIFY(QTest::qWaitForWindowActive(&form));
        form.EditUser->setFocus();
        QTest::keyClicks(form.EditUser, QStringLiteral("0"));
        QTest::keyClick(form.EditUser, Qt::Key_Return);
        QVERIFY(form.EditPassword->hasFocus());
        QTest::keyClicks(form.EditPassword, QStringLiteral("9"));
        // Password "9" is wrong for user "0", so focus must return to the name field.
        QTest::keyClick(form.EditPassword, Qt::Key_Return);
        QCOMPARE(MessageBox::lastText(), QStringLiteral("用户名或密码错误!"));
        QVERIFY(form.EditUser->hasFocus());
        QVERIFY(form.isVisible());
        // Escape must not close the login window.
        QTest::keyClick(&form, Qt::Key_Escape);
        QVERIFY(form.isVisible());
        form.EditPassword->setText(QStringLiteral("0"));
        form.EditPassword->setFocus();
        // Key_Enter, the keypad key, must log in just as Key_Return does.
        QTest::keyClick(form.EditPassword, Qt::Key_Enter);
        QVERIFY(form.LoggedIn());
        QVERIFY(!form.isVisible());
    }

    // No database is opened here; leaving through LogoutBtn must reject the dialog without logging
    // in.
    void leaving()
    {
        TFormLogin form;
        form.show();
        form.LogoutBtn->click();
        QVERIFY(!form.isVisible());
        QVERIFY(!form.LoggedIn());
        QCOMPARE(form.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestLogin)
#include "test_login.moc"

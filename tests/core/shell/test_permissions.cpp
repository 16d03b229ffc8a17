// The permission store and the main window's guard, on both databases.
#include "core/codes.h"
#include "core/pfunctioninfoobj.h"
#include "core/ui/mainwindow.h"
#include "core/ui/messagebox.h"
#include "core/ui/windowregistry.h"
#include "support/testdb.h"

#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>

using namespace qavo;
using qavo::test::scalar;

namespace {

// Compared character for character by noPermissionBoxes.
const QString NoPermission = QStringLiteral("您无权限操作,请与管理员联系！");
const QString Booking = QStringLiteral("来电预定"); // function (0,0)

// Inserts an operator whose user id and name are built from its type, with an empty password hash,
// and returns the generated VIP_MANAGER_ID; two operators of the same type would share a user id.
qint64 addOperator(const QString& type)
{
    TPublic run;
    return run.InsertReturning(QStringLiteral("INSERT INTO VIP_MANAGER_TAB(VIP_MANAGER_USERID,VIP_MANAGER_NAME,VIP_MANAGER_TYPE,"
                                              "VIP_MANAGER_PASSWORD_CRYPT) VALUES(?,?,?,?)"),
                               {QStringLiteral("u") + type, QStringLiteral("员工") + type, type, QString()},
                               QStringLiteral("VIP_MANAGER_ID"));
}

// Builds a permission row; the store calls read only the fields they need, and the read flag
// defaults to ReadFlag::Change.
TPFunction row(qint64 op, const QString& name, const QString& state, const QString& readFlag = ReadFlag::Change)
{
    TPFunction f;
    f.OperatorId = op;
    f.FunctionName = name;
    f.ReadFlag = readFlag;
    f.State = state;
    return f;
}

// Counts only boxes with the exact refusal text, title and warning icon, so other boxes such as
// SQL error reports are not counted.
int noPermissionBoxes()
{
    int n = 0;
    for (const auto& b : MessageBox::shown())
        if (b.text == NoPermission && b.title == QStringLiteral("提示") && b.icon == QMessageBox::Warning)
            ++n;
    return n;
}

} // namespace

// Tests with a _data slot run once per database backend given by addBackendColumn, each on a
// freshly opened database.
class TestPermissions : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // TfrmDestine is a plain widget built with whatever parent the main window passes.
        registerWindowClass(QStringLiteral("TfrmDestine"), [](QWidget* parent) { return new QWidget(parent); });
    }
    void init() { MessageBox::setTestMode(true); }

    void administratorNeverTested_data() { test::addBackendColumn(); }
    // Type "AB" skips the permission test: CheckFunction grants even with no row and reports
    // through tested that no test ran.
    void administratorNeverTested()
    {
        QAVO_OPEN_FRESH_DB();
        const qint64 admin = addOperator(QStringLiteral("AB"));
        TfrmMain main;
        main.SetOperator(QString::number(admin), QStringLiteral("管理员"), QStringLiteral("AB"), QString());
        // Preset to true so the check must write false for the test to pass.
        bool tested = true;
        QVERIFY(main.CheckFunction(7, 5, &tested)); // no row at all
        QVERIFY(!tested);
        main.findChild<QToolButton*>(QStringLiteral("b24"))->click();
        QCOMPARE(main.CurrentWindowClass(), QStringLiteral("TfrmDestine"));
        QVERIFY(MessageBox::shown().isEmpty());
    }

    // Type "B": refused with the box until an active row exists; a deactivated row refuses
    // again and reactivating grants, all without a restart.
    void operatorNeedsActiveRow_data() { test::addBackendColumn(); }
    void operatorNeedsActiveRow()
    {
        QAVO_OPEN_FRESH_DB();
        const qint64 op = addOperator(QStringLiteral("B"));
        TfrmMain main;
        main.SetOperator(QString::number(op), QStringLiteral("员工B"), QStringLiteral("B"), QString());
        // b24 opens TfrmDestine and is guarded by function (0,0).
        QToolButton* b24 = main.findChild<QToolButton*>(QStringLiteral("b24"));

        // Type "B" with no row is refused with one box and no window opens.
        b24->click();
        QCOMPARE(noPermissionBoxes(), 1);
        QVERIFY(!main.CurrentWindow());
        // Menu commands open their windows without the test.
        for (QAction* top : main.menuBar()->actions())
            if (top->menu() && top->text() == QStringLiteral("来电管理"))
                top->menu()->actions().first()->trigger();
        QCOMPARE(main.CurrentWindowClass(), QStringLiteral("TfrmDestine"));
        QCOMPARE(noPermissionBoxes(), 1);
        // Closed so the next click can open TfrmDestine again; asking for the class already shown
        // would do nothing.
        main.CloseCurrentWindow();

        TPFunctionInfoObj store;
        // The grant is read from the database on the next check, so it takes effect without a new
        // main window.
        QVERIFY(store.AddFunction(row(op, Booking, State::Valid, ReadFlag::ReadOnly))); // read-only still grants
        b24->click();
        QCOMPARE(main.CurrentWindowClass(), QStringLiteral("TfrmDestine"));
        QCOMPARE(noPermissionBoxes(), 1);

        QVERIFY(store.SetState(row(op, Booking, State::Invalid)));
        // CheckFunction shows the refusal box itself, raising the count to two.
        QVERIFY(!main.CheckFunction(0, 0));
        QCOMPARE(noPermissionBoxes(), 2);
        QVERIFY(store.SetState(row(op, Booking, State::Valid)));
        QVERIFY(main.CheckFunction(0, 0));
        QCOMPARE(noPermissionBoxes(), 2);

        // Another operator's grant does not count.
        const qint64 other = addOperator(QStringLiteral("C"));
        // The grant belongs to the other operator, so op is still refused for (0,2).
        QVERIFY(store.AddFunction(row(other, functionName(0, 2), State::Valid)));
        QVERIFY(!main.CheckFunction(0, 2));
    }

    void activeAndInactiveRows_data() { test::addBackendColumn(); }
    void activeAndInactiveRows()
    {
        QAVO_OPEN_FRESH_DB();
        const qint64 op = addOperator(QStringLiteral("B"));
        TPFunctionInfoObj store;
        // A valid and an invalid row for the same name: one valid row is enough for HasFunction.
        QVERIFY(store.AddFunction(row(op, Booking, State::Valid)));
        QVERIFY(store.AddFunction(row(op, Booking, State::Invalid)));
        QVERIFY(store.HasFunction(op, Booking));
        // Names are compared exactly.
        QVERIFY(!store.HasFunction(op, Booking + QLatin1Char(' ')));
    }

    // The listing the permission window shows, and the edits it makes.
    void listingAndEdits_data() { test::addBackendColumn(); }
    void listingAndEdits()
    {
        QAVO_OPEN_FRESH_DB();
        const qint64 op = addOperator(QStringLiteral("B"));
        TPFunctionInfoObj store;
        QVERIFY(store.AddFunction(row(op, Booking, State::Valid, ReadFlag::ReadOnly)));
        QVERIFY(store.AddFunction(row(op, functionName(2, 0), State::Valid)));
        // An unknown state "XXX" and read flag "9" are stored as given.
        QVERIFY(store.AddFunction(row(op, functionName(2, 1), QStringLiteral("XXX"), QStringLiteral("9"))));
        // SetReadFlag uses the read flag only, SetState the state only, so each edit leaves the
        // other field as it was.
        QVERIFY(store.SetReadFlag(row(op, functionName(2, 0), QString(), ReadFlag::ReadOnly)));
        QVERIFY(store.SetState(row(op, functionName(2, 0), State::Invalid)));

        SqlResult r;
        QVERIFY(store.QueryFunctions(op, &r));
        // Columns from index 2 on carry the display captions; the first two are not compared.
        QCOMPARE(r.fields.mid(2), (QStringList{QStringLiteral("功能名称"), QStringLiteral("操作权限"), QStringLiteral("状态")}));
        QCOMPARE(r.RecordCount(), 3);
        // The unknown read flag lists as 未知 and the unknown state as 无效, like an invalid row.
        const QStringList expected[] = {{Booking, QStringLiteral("只读"), QStringLiteral("有效")},
                                        {functionName(2, 0), QStringLiteral("只读"), QStringLiteral("无效")},
                                        {functionName(2, 1), QStringLiteral("未知"), QStringLiteral("无效")}};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(r.integer(i, QStringLiteral("VIP_MANAGER_ID")), op);
            QCOMPARE((QStringList{r.text(i, QStringLiteral("功能名称")), r.text(i, QStringLiteral("操作权限")), r.text(i, QStringLiteral("状态"))}),
                     expected[i]);
        }

        // Deletes by operator and name; the state field is not needed, and the other two rows
        // remain.
        QVERIFY(store.DeleteFunction(row(op, Booking, QString())));
        QVERIFY(!store.HasFunction(op, Booking));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM VIP_MANAGER_FUNCTION WHERE VIP_MANAGER_ID=?"), {op}).toInt(), 2);
        // The seed granted the administrator every function, in list order.
        QVERIFY(store.QueryFunctions(1, &r));
        QStringList seeded;
        for (int i = 0; i < r.RecordCount(); ++i)
            seeded << r.text(i, QStringLiteral("功能名称"));
        QCOMPARE(seeded, functionNames());
    }

    // A failed test query is reported once as an SQL error, not as a missing permission.
    void failedQueryIsNoRefusal_data() { test::addBackendColumn(); }
    void failedQueryIsNoRefusal()
    {
        QAVO_OPEN_FRESH_DB();
        const qint64 op = addOperator(QStringLiteral("B"));
        TPublic run;
        // Without the table the permission query fails.
        QVERIFY(run.ExecSql(QStringLiteral("DROP TABLE VIP_MANAGER_FUNCTION")));
        // Collects error reports made while it is alive, so it is built before the main window
        // that reports.
        test::ReportedErrors errors;
        TfrmMain main;
        main.SetOperator(QString::number(op), QStringLiteral("员工B"), QStringLiteral("B"), QString());
        // The failed query refuses the function and is reported once as an error, with no refusal
        // box.
        QVERIFY(!main.CheckFunction(0, 0));
        QCOMPARE(errors.reports.size(), 1);
        QCOMPARE(noPermissionBoxes(), 0);
    }
};

QTEST_MAIN(TestPermissions)
#include "test_permissions.moc"

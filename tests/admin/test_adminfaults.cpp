// The administration changes that write several rows, with each of their statements failing in
// turn: the tables are as before and the failure is reported.
#include "admin/demodata.h"
#include "admin/functionadminobj.h"
#include "admin/referenceobjs.h"
#include "admin/staffobjs.h"
#include "core/codes.h"
#include "core/schema.h"
#include "support/faultsweep.h"
#include "support/testdb.h"

#include <QTest>

using namespace qavo;
using test::ActionOutcome;
using test::scalar;

namespace {

// The tables whose contents must be unchanged after each failed statement; the room-type deletion
// checks RoomTables instead.
const QStringList StaffTables = {QStringLiteral("VIP_MANAGER_TAB"), QStringLiteral("VIP_MANAGER_FUNCTION"),
                                 QStringLiteral("VIP_DEPARTMENT")};
const QStringList RoomTables = {QStringLiteral("ROOM_TYPE"), QStringLiteral("ROOM"), QStringLiteral("DESTINE")};

const QStringList Grants = {QStringLiteral("来电预定"), QStringLiteral("点单"), QStringLiteral("结帐")};

// Saves the staff member, then assigns them to the department. It returns 0 if either step fails,
// and otherwise the key taken as the MAX id.
qint64 addStaff(const QString& login, const QString& dept)
{
    TManager m;
    m.userId = login;
    m.name = QStringLiteral("员工") + login;
    m.type = QStringLiteral("B");
    m.password = QStringLiteral("1234");
    TManagerInfoObj staff;
    if (!staff.Save(m).ok)
        return 0;
    const qint64 id = scalar(QStringLiteral("SELECT MAX(VIP_MANAGER_ID) FROM VIP_MANAGER_TAB")).toLongLong();
    return staff.Assign({id}, dept) ? id : 0;
}

qint64 addRoomType(const QString& name)
{
    if (!TRoomTypeInfoObj().Add(name, State::Valid).ok)
        return 0;
    return scalar(QStringLiteral("SELECT MAX(ROOM_TYPE_ID) FROM ROOM_TYPE")).toLongLong();
}

// These helpers turn each action's own result into what runFaultSweep takes. For a deletion, only
// Deleted counts as success; Referenced is a failure.
ActionOutcome flag(bool ok)
{
    return {ok, QString()};
}

ActionOutcome deleted(const DeleteResult& r)
{
    return {r.outcome == DeleteResult::Deleted, QString()};
}

} // namespace

class TestAdminFaults : public QObject {
    Q_OBJECT
private slots:
    // Each backend is combined with all eight actions.
    void sweep_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("action");
        const QStringList actions = {QStringLiteral("grant"),         QStringLiteral("revoke"),
                                     QStringLiteral("deactivate"),    QStringLiteral("read flag"),
                                     QStringLiteral("department"),    QStringLiteral("room types"),
                                     QStringLiteral("staff"),         QStringLiteral("demo")};
        for (const auto& [name, dialect] : test::backends())
            for (const QString& a : actions)
                QTest::addRow("%s %s", name.constData(), qPrintable(a)) << int(dialect) << a;
    }
    void sweep()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, action);
        if (action == QLatin1String("demo")) {
            // The demo restaurant goes only into a database as provisioning left it.
            const QString finding = test::runFaultSweep(tableNames(), [] {
                const DemoResult r = fillDemoData();
                const bool ok = r.outcome == DemoResult::Filled;
                return ActionOutcome{ok, ok ? QString() : r.message};
            });
            QVERIFY2(finding.isEmpty(), qPrintable(finding));
            return;
        }
        // Fixture: one department holding two staff members, and three grant rows prepared for the
        // waiter.
        QVERIFY(TDeptInfoObj().Add(QStringLiteral("01"), QStringLiteral("前厅部"), RootDepartmentCode).ok);
        const qint64 waiter = addStaff(QStringLiteral("11"), QStringLiteral("01"));
        const qint64 cashier = addStaff(QStringLiteral("12"), QStringLiteral("01"));
        QVERIFY(waiter && cashier);
        TFunctionAdminObj functions;
        QList<TFunctionRow> rows;
        for (const QString& f : Grants)
            rows.append({waiter, f});

        QStringList tables = StaffTables;
        // atLeast is handed to runFaultSweep; the staff deletion lowers it to 1 because its keys
        // share one statement.
        int atLeast = 2;
        std::function<ActionOutcome()> run;
        if (action == QLatin1String("grant")) {
            // These lambdas capture functions, waiter and rows by reference; all live until the
            // sweep returns below.
            run = [&] { return flag(functions.Grant(waiter, Grants, ReadFlag::Change)); };
        } else if (action == QLatin1String("revoke")) {
            // Revoke, deactivate and read flag need the grants in place before the sweep starts.
            QVERIFY(functions.Grant(waiter, Grants, ReadFlag::Change));
            run = [&] { return flag(functions.Revoke(rows)); };
        } else if (action == QLatin1String("deactivate")) {
            QVERIFY(functions.Grant(waiter, Grants, ReadFlag::Change));
            run = [&] { return flag(functions.SetState(rows, State::Invalid)); };
        } else if (action == QLatin1String("read flag")) {
            QVERIFY(functions.Grant(waiter, Grants, ReadFlag::Change));
            run = [&] { return flag(functions.SetReadFlag(rows, ReadFlag::ReadOnly)); };
        } else if (action == QLatin1String("department")) {
            run = [&] { return flag(TDeptInfoObj().Delete(QStringLiteral("01"))); };
        } else if (action == QLatin1String("room types")) {
            const QList<qint64> keys = {addRoomType(QStringLiteral("大厅")), addRoomType(QStringLiteral("包厢"))};
            QVERIFY(keys[0] && keys[1]);
            tables = RoomTables;
            // keys is captured by copy because it is declared inside this branch, and the lambda
            // runs after the branch has ended.
            run = [&, keys] { return deleted(TRoomTypeInfoObj().Delete(keys)); };
        } else if (action == QLatin1String("staff")) {
            // One statement for all the keys.
            atLeast = 1;
            run = [&] { return flag(TManagerInfoObj().Delete({waiter, cashier})); };
        }
        // An action name that no branch handles leaves run empty and fails here.
        QVERIFY(run);
        const QString finding = test::runFaultSweep(tables, run, atLeast);
        QVERIFY2(finding.isEmpty(), qPrintable(finding));
    }
};

QTEST_GUILESS_MAIN(TestAdminFaults)
#include "test_adminfaults.moc"

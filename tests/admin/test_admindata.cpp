// Data objects of the administration windows: what the windows cannot show directly.
#include "admin/demodata.h"
#include "admin/referenceobjs.h"
#include "admin/resourceobjs.h"
#include "admin/staffobjs.h"
#include "core/cipher.h"
#include "support/testdb.h"

#include <QTest>

using namespace qavo;
using qavo::test::scalar;

namespace {

// Creates a first-level group "中厨" and a sub-group with the given name under it. It returns the
// sub-group's key, or 0 if either Add fails. Each call adds another first-level group of the same
// name.
qint64 addSubGroup(const QString& name)
{
    TResourceGroupInfoObj groups;
    if (!groups.Add(QStringLiteral("中厨"), State::Valid).ok)
        return 0;
    // The newest row is taken as the MAX key, which holds because each test opens a fresh database
    // and nothing else writes to it.
    const qint64 group = scalar(QStringLiteral("SELECT MAX(RESOURCE_GROUP_ID) FROM RESOURCE_GROUP")).toLongLong();
    TResourceGroupNextInfoObj subs;
    if (!subs.Add(group, name, State::Valid).ok)
        return 0;
    return scalar(QStringLiteral("SELECT MAX(RESOURCE_GROUP_NEXT_ID) FROM RESOUCE_GROUP_NEXT")).toLongLong();
}

// Builds an item that passes Add, with FeeFlag::Yes and a default price of 38. The tests vary only
// the sub-group, name, key and price.
TResource item(qint64 sub, const QString& name, const QString& key, double price = 38)
{
    TResource r;
    r.groupNextId = sub;
    r.name = name;
    r.unit = QStringLiteral("例");
    r.unitCharge = price;
    r.cbCharge = 16;
    r.state = State::Valid;
    r.feeFlag = FeeFlag::Yes;
    r.quickKey = key;
    return r;
}

} // namespace

class TestAdminData : public QObject {
    Q_OBJECT
private slots:
    // The test bodies never fetch the backend column; QAVO_OPEN_FRESH_DB is left to read it.
    void quickKeys_data() { test::addBackendColumn(); }
    void quickKeys()
    {
        QAVO_OPEN_FRESH_DB();
        const qint64 sub = addSubGroup(QStringLiteral("卤水类"));
        QVERIFY(sub > 0);
        TResourceInfoObj items;
        QVERIFY(items.Add(item(sub, QStringLiteral("卤水拼盘"), QStringLiteral("LSPP"))).ok);
        // The first item's key is kept so that later Modify and lookup calls address it.
        const qint64 first = scalar(QStringLiteral("SELECT MAX(RESOURCE_ID) FROM RESOURCE")).toLongLong();

        // Another item may not take the key in any letter case, nor pad it with blanks.
        for (const QString& k : {QStringLiteral("lspp"), QStringLiteral("LsPp "), QStringLiteral("LSPP")}) {
            // All three spellings are refused with QuickKeyUsedText: lower case, mixed case with a
            // trailing blank, and the exact key.
            const WriteResult r = items.Add(item(sub, QStringLiteral("卤水拼盘二"), k));
            QVERIFY(!r.ok);
            QCOMPARE(r.refusal, TResourceInfoObj::QuickKeyUsedText);
        }
        // Any number of items may have none.
        QVERIFY(items.Add(item(sub, QStringLiteral("白米饭"), QString())).ok);
        // A second item with an empty key is also accepted, so empty keys are left out of the
        // uniqueness check.
        QVERIFY(items.Add(item(sub, QStringLiteral("馒头"), QString())).ok);
        // The item keeps its own key when only its price changes.
        QVERIFY(items.Modify(first, item(sub, QStringLiteral("卤水拼盘"), QStringLiteral("LSPP"), 42)).ok);
        // The key is bound through the "?" placeholder. Reading the column back shows the new
        // price of 42 reached the row, not just the object.
        QCOMPARE(scalar(QStringLiteral("SELECT UNIT_CHARGE FROM RESOURCE WHERE RESOURCE_ID = ?"), {first}).toDouble(), 42.0);

        TRecourceInfoObj lookups;
        // Lookups ignore letter case, so "lspp" finds "LSPP". Only the whole key counts as used,
        // so the prefix "LSP" is not.
        QVERIFY(lookups.IsQuickKeyUsed(QStringLiteral("lspp")));
        QVERIFY(!lookups.IsQuickKeyUsed(QStringLiteral("LSP")));
        QCOMPARE(lookups.GetUnitCharge(first), 42.0);
        QCOMPARE(lookups.GetResourceGroup(first), sub);
        QCOMPARE(lookups.GetQuickKey(first), QStringLiteral("LSPP"));
        // An unknown key yields 0 instead of failing.
        QCOMPARE(lookups.GetResourceGroup(999999), qint64(0));
        // The prefix "ls" matches only the first item, because the other two have no key. Were
        // "_S" read as a LIKE pattern, it would match "LSPP" too, and the check below would count
        // 1 instead of 0.
        const SqlResult found = lookups.QueryByQuickKey(QStringLiteral("ls"));
        QCOMPARE(found.RecordCount(), 1);
        QCOMPARE(found.text(0, QStringLiteral("名称")), QStringLiteral("卤水拼盘"));
        // "%" and "_" in a typed prefix are letters, not patterns.
        QCOMPARE(lookups.QueryByQuickKey(QStringLiteral("_S")).RecordCount(), 0);
    }

    void discountable_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("expected");
        // Each backend gets three rows: Yes, No, and an empty flag. Only Yes counts as
        // discountable.
        for (const auto& [name, dialect] : test::backends()) {
            QTest::addRow("%s yes", name.constData()) << int(dialect) << FeeFlag::Yes << true;
            QTest::addRow("%s no", name.constData()) << int(dialect) << FeeFlag::No << false;
            QTest::addRow("%s empty", name.constData()) << int(dialect) << QString() << false;
        }
    }
    void discountable()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, flag);
        QFETCH(bool, expected);
        // The empty quick key avoids clashes, and the flag set by item() is overwritten with the
        // row's value before Add.
        TResource r = item(addSubGroup(QStringLiteral("酒水类")), QStringLiteral("茅台"), QString());
        r.feeFlag = flag;
        QVERIFY(TResourceInfoObj().Add(r).ok);
        QCOMPARE(TRecourceInfoObj().IsDiscountable(scalar(QStringLiteral("SELECT MAX(RESOURCE_ID) FROM RESOURCE")).toLongLong()), expected);
    }

    // Texts reach the database as typed, or are refused whole before anything is written.
    void texts_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        for (const auto& [name, dialect] : test::backends()) {
            QTest::addRow("%s quotes", name.constData()) << int(dialect) << QStringLiteral("O'Neil's \"厅\"") << true;
            // The rows agree with a 30-unit limit in which each of these Chinese characters counts
            // two: 15 give 30 and fit, 16 give 32 and do not, and 31 letters exceed 30.
            QTest::addRow("%s fifteen chinese fit", name.constData()) << int(dialect) << QString(15, QChar(0x5385)) << true;
            QTest::addRow("%s sixteen chinese too wide", name.constData()) << int(dialect) << QString(16, QChar(0x5385)) << false;
            QTest::addRow("%s thirty-one letters too wide", name.constData()) << int(dialect) << QString(31, QLatin1Char('a')) << false;
        }
    }
    void texts()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        // An empty errors.reports proves that the refusal came back as a WriteResult, not as a
        // reported database failure.
        test::ReportedErrors errors;
        TRoomTypeInfoObj types;
        const WriteResult r = types.Add(name, State::Valid);
        QCOMPARE(r.ok, accepted);
        QVERIFY(errors.reports.isEmpty());
        // A count of 0 after a refusal shows that nothing partial was written.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM ROOM_TYPE")).toInt(), accepted ? 1 : 0);
        if (accepted) {
            QCOMPARE(scalar(QStringLiteral("SELECT ROOM_TYPE_NAME FROM ROOM_TYPE")).toString(), name);
        } else {
            QVERIFY(r.refusal.contains(QStringLiteral("房台大类名称")));
            QVERIFY(r.refusal.contains(QStringLiteral("30")));
        }
    }

    // A probe hit on any marked key leaves every key in place.
    void deleteRefusedWhole_data() { test::addBackendColumn(); }
    void deleteRefusedWhole()
    {
        QAVO_OPEN_FRESH_DB();
        TRoomTypeInfoObj types;
        for (const char* n : {"大厅", "包房", "宴会厅"})
            QVERIFY(types.Add(QString::fromUtf8(n), State::Valid).ok);
        // The keys are assumed to be consecutive in insertion order, so the list is second-1,
        // second and second+1. referencedIndex 1 is the position of the referenced key in that
        // list.
        const qint64 second = scalar(QStringLiteral("SELECT ROOM_TYPE_ID FROM ROOM_TYPE WHERE ROOM_TYPE_NAME = ?"), {QStringLiteral("包房")}).toLongLong();
        TRoomSetupObj rooms;
        QVERIFY(rooms.Add({QStringLiteral("牡丹厅"), second, 10, State::Valid}).ok);
        const QList<qint64> all{second - 1, second, second + 1};
        DeleteResult r = types.Delete(all);
        QCOMPARE(r.outcome, DeleteResult::Referenced);
        QCOMPARE(r.referencedIndex, 1);
        // All three types remain after the refusal, including the two that nobody references.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM ROOM_TYPE")).toInt(), 3);
        QCOMPARE(rooms.Delete({scalar(QStringLiteral("SELECT ROOM_ID FROM ROOM")).toLongLong()}).outcome, DeleteResult::Deleted);
        // Once the room is gone, the same list deletes whole.
        QCOMPARE(types.Delete(all).outcome, DeleteResult::Deleted);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM ROOM_TYPE")).toInt(), 0);
    }

    void staffPassword_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("accepted");
        for (const auto& [name, dialect] : test::backends()) {
            // The limit is 9, as the refusal text shows. The rows sit on either side of it: nine
            // digits fit and ten do not, three Chinese characters fit and five do not.
            QTest::addRow("%s nine bytes", name.constData()) << int(dialect) << QStringLiteral("123456789") << true;
            QTest::addRow("%s chinese", name.constData()) << int(dialect) << QStringLiteral("王小明") << true;
            QTest::addRow("%s quote", name.constData()) << int(dialect) << QStringLiteral("a'b") << true;
            QTest::addRow("%s ten bytes", name.constData()) << int(dialect) << QStringLiteral("1234567890") << false;
            QTest::addRow("%s five chinese", name.constData()) << int(dialect) << QStringLiteral("一二三四五") << false;
        }
    }
    void staffPassword()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, password);
        QFETCH(bool, accepted);
        test::ReportedErrors errors;
        TManager m;
        m.userId = QStringLiteral("xm");
        m.name = QStringLiteral("小明");
        m.type = QStringLiteral("B");
        m.password = password;
        const WriteResult r = TManagerInfoObj().Save(m);
        QCOMPARE(r.ok, accepted);
        QVERIFY(errors.reports.isEmpty());
        // An invalid QVariant here means no row for "xm" was written at all.
        const QVariant stored = scalar(QStringLiteral("SELECT VIP_MANAGER_PASSWORD_CRYPT FROM VIP_MANAGER_TAB WHERE VIP_MANAGER_USERID = 'xm'"));
        if (accepted) {
            // The stored text must equal Encipher's output with PasswordKey and decipher back to
            // the typed password.
            QCOMPARE(stored.toString(), Encipher(password, PasswordKey));
            QCOMPARE(Decipher(stored.toString(), PasswordKey), password);
        } else {
            QVERIFY(!stored.isValid());
            QVERIFY(r.refusal.contains(QStringLiteral("9")));
        }
    }

    void departments_data() { test::addBackendColumn(); }
    void departments()
    {
        QAVO_OPEN_FRESH_DB();
        TDeptInfoObj depts;
        QVERIFY(depts.Add(QStringLiteral("01"), QStringLiteral("前厅部"), RootDepartmentCode).ok);
        // The staff column holds ten bytes of a department's code.
        const WriteResult wide = depts.Add(QStringLiteral("01234567890"), QStringLiteral("厨房"), RootDepartmentCode);
        QVERIFY(!wide.ok);
        // The refusal names the 10-byte limit, and the valid "01" department is still there
        // afterwards.
        QVERIFY(wide.refusal.contains(QStringLiteral("10")));
        QVERIFY(depts.CodeExists(QStringLiteral("01")));

        TManagerInfoObj staff;
        TManager m{0, QStringLiteral("zl"), QStringLiteral("张丽"), QStringLiteral("B"), QStringLiteral("1"), 0, 1};
        QVERIFY(staff.Save(m).ok);
        const qint64 id = scalar(QStringLiteral("SELECT MAX(VIP_MANAGER_ID) FROM VIP_MANAGER_TAB")).toLongLong();
        // Staff saved without a department count as unassigned until Assign places them.
        QCOMPARE(staff.UnassignedStaff().RecordCount(), 1);
        QVERIFY(staff.Assign({id}, QStringLiteral("01")));
        const SqlResult inDept = staff.DepartmentStaff(QStringLiteral("01"));
        QCOMPARE(inDept.RecordCount(), 1);
        QCOMPARE(inDept.text(0, QStringLiteral("本级负责人")), QStringLiteral("本级负责人"));
        // Deleting the department returns its staff to the unassigned list and removes the code.
        QVERIFY(depts.Delete(QStringLiteral("01")));
        QCOMPARE(staff.UnassignedStaff().RecordCount(), 1);
        QVERIFY(!depts.CodeExists(QStringLiteral("01")));
    }

    void demo_data() { test::addBackendColumn(); }
    void demo()
    {
        QAVO_OPEN_FRESH_DB();
        DemoResult r = fillDemoData();
        QVERIFY2(r.outcome == DemoResult::Filled, qPrintable(r.message));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM ROOM")).toInt(), 20);
        QVERIFY(scalar(QStringLiteral("SELECT COUNT(*) FROM RESOURCE")).toInt() >= 55);
        // Every demo item gets a quick key; none is NULL or blank.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM RESOURCE WHERE QUICK_KEY IS NULL OR QUICK_KEY = ''")).toInt(), 0);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(DISTINCT PAY_TYPE) FROM DO_METHOD")).toInt(), 3);
        // Every item sits in a sub-group of a first-level group, so the menu tree shows it.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM RESOURCE A JOIN RESOUCE_GROUP_NEXT B ON A.RESOURCE_GROUP_ID = B.RESOURCE_GROUP_NEXT_ID "
                                       "JOIN RESOURCE_GROUP C ON B.RESOURCE_GROUP_ID = C.RESOURCE_GROUP_ID"))
                     .toInt(),
                 scalar(QStringLiteral("SELECT COUNT(*) FROM RESOURCE")).toInt());
        // The staff can log in with the password they were given.
        QCOMPARE(Decipher(scalar(QStringLiteral("SELECT VIP_MANAGER_PASSWORD_CRYPT FROM VIP_MANAGER_TAB WHERE VIP_MANAGER_USERID = 'lina'")).toString(),
                          PasswordKey),
                 QStringLiteral("1234"));
        QVERIFY(scalar(QStringLiteral("SELECT COUNT(*) FROM VIP_MANAGER_FUNCTION F JOIN VIP_MANAGER_TAB M ON F.VIP_MANAGER_ID = M.VIP_MANAGER_ID "
                                      "WHERE M.VIP_MANAGER_TYPE = 'B'"))
                    .toInt()
                > 0);

        const int rooms = scalar(QStringLiteral("SELECT COUNT(*) FROM ROOM")).toInt();
        // A second fill on a database that is no longer empty is refused with NotEmpty and adds no
        // rooms.
        r = fillDemoData();
        QCOMPARE(r.outcome, DemoResult::NotEmpty);
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM ROOM")).toInt(), rooms);
    }
};

QTEST_GUILESS_MAIN(TestAdminData)
#include "test_admindata.moc"

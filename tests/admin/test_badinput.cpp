// What an administrator may type into the reference windows: over-long names, quotes and SQL,
// huge prices and capacities. A refusal is told in a box and leaves the database as it was;
// accepted text is stored as typed, never run.
#include "admin/ui/adminwindows.h"
#include "core/currentoperator.h"
#include "core/schema.h"
#include "core/ui/keyedcontrols.h"
#include "core/ui/messagebox.h"
#include "core/ui/windowregistry.h"
#include "support/faultsweep.h"
#include "support/testdb.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace qavo;
using qavo::test::scalar;

namespace {

// Types key by key, so the fields' own filters and caps apply.
void type(QLineEdit* edit, const QString& text)
{
    // Clearing first makes the typed text replace the field's earlier value rather than being
    // appended to it.
    edit->clear();
    // Key events go to the widget with focus, so the edit takes focus before any character is
    // sent.
    edit->setFocus(Qt::OtherFocusReason);
    for (const QChar c : text) {
        // Characters below 0x80 go through keyClicks; any other character is sent as a click with
        // Qt::Key_unknown that carries only the text, so the edit still receives it as typed
        // input.
        if (c.unicode() < 0x80)
            QTest::keyClicks(edit, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void choose(QWidget* w, const char* box, const QString& text)
{
    auto* b = w->findChild<TComboKeyBox*>(QString::fromLatin1(box));
    // The index is -1 when no box of that name exists or the box lacks the text, and the QVERIFY2
    // below then fails with the box's name as its message.
    const int i = b ? b->findText(text) : -1;
    QVERIFY2(i >= 0, box);
    b->setCurrentIndex(i);
    // setCurrentIndex alone does not emit activated, which Qt raises only on a user's pick, so it
    // is emitted by hand for the window's handlers to react as if the clerk had chosen the entry.
    emit b->activated(i);
}

} // namespace

class TestAdminBadInput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // add and staff read the boxes that were raised from MessageBox::shown() and
        // MessageBox::lastText().
        MessageBox::setTestMode(true);
        // Registration lets createWindowByClassName build TfrmResource, TfrmRoom, TfrmRoomType and
        // TDeptForm by class name.
        registerAdminWindows();
        CurrentOperator admin;
        admin.OperatorId = 1;
        admin.OperatorName = QStringLiteral("0");
        admin.OperatorType = QStringLiteral("A");
        setCurrentOperator(admin);
    }

    // A new row with every field filled as usual, then one field typed over.
    void add_data()
    {
        // backend is not fetched in add; each row below is repeated once for every entry of
        // test::backends().
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: no box, the row is added
        // A query whose first row is the newest record; its first column is compared with stored.
        // Refused rows leave both columns null because add returns before reading them.
        QTest::addColumn<QString>("storedSql");
        QTest::addColumn<QString>("stored");
        // The quote closes a string literal if the text were spliced into SQL, so the row shows it
        // is stored verbatim instead.
        const QString sql = QStringLiteral("x'); DROP TABLE RESOURCE; --");
        const QString item = QStringLiteral("SELECT %1 FROM RESOURCE ORDER BY RESOURCE_ID DESC");
        for (const auto& [name, dialect] : test::backends()) {
            const int b = int(dialect);
            // Returns a pointer to the new row so the lines below can write *row(...) << values;
            // the row is named after the backend and the case. The limits are worked in the
            // messages: 40 two-byte characters are 80 bytes against a cap of 50 (or 30 for a room
            // type), 10000000 is 0.01 over 9999999.99, and 9999999.99 itself is accepted.
            const auto row = [&](const char* what) { return &QTest::addRow("%s %s", name.constData(), what); };
            *row("item: SQL in the name") << b << "TfrmResource" << "ed_ResourceName" << sql << "" << item.arg(QStringLiteral("RESOURCE_NAME"))
                                          << sql;
            *row("item: quote in the quick key") << b << "TfrmResource" << "ed_QuickKey" << "o'k" << "" << item.arg(QStringLiteral("QUICK_KEY"))
                                                 << "o'k";
            *row("item: over-long name") << b << "TfrmResource" << "ed_ResourceName" << QString(40, QChar(0x83DC))
                                         << "酒菜名称太长：最多 50 个字节（一个汉字占两个字节），现在是 80 个字节。" << QString()
                                         << QString();
            *row("item: huge price") << b << "TfrmResource" << "ed_UnitCharge" << "99999999999" << "酒菜价格不能超过9999999.99！"
                                     << QString() << QString();
            *row("item: huge cost") << b << "TfrmResource" << "ed_CbCharge" << "10000000" << "酒菜成本价不能超过9999999.99！" << QString()
                                    << QString();
            *row("item: price at the limit") << b << "TfrmResource" << "ed_UnitCharge" << "9999999.99" << ""
                                             << item.arg(QStringLiteral("UNIT_CHARGE")) << "9999999.99";
            *row("room: huge capacity") << b << "TfrmRoom" << "ed_Compacity" << "99999999999" << "房台容量不能超过999！" << QString()
                                        << QString();
            *row("room: SQL in the name") << b << "TfrmRoom" << "ed_RoomName" << "1'; DELETE FROM ROOM; --" << ""
                                          << "SELECT ROOM_NAME FROM ROOM ORDER BY ROOM_ID DESC" << "1'; DELETE FROM ROOM; --";
            *row("room type: quotes in the name") << b << "TfrmRoomType" << "ed_type" << "\"贵宾\"' OR 1=1" << ""
                                                  << "SELECT ROOM_TYPE_NAME FROM ROOM_TYPE ORDER BY ROOM_TYPE_ID DESC" << "\"贵宾\"' OR 1=1";
            *row("room type: over-long name") << b << "TfrmRoomType" << "ed_type" << QString(40, QChar(0x83DC))
                                              << "房台大类名称太长：最多 30 个字节（一个汉字占两个字节），现在是 80 个字节。" << QString()
                                              << QString();
        }
    }
    void add()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, window);
        QFETCH(QString, fieldName);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, storedSql);
        QFETCH(QString, stored);
        TPublic q;
        // A fixed CREATE_DATE keeps the seeded rows the same on every backend.
        const QString day = QStringLiteral("2026-01-01 00:00:00");
        // The room type, the resource group and its sub-group give CKB_RoomType and
        // CKB_ResourceType the entries that choose() picks below.
        QVERIFY(q.ExecSql(QStringLiteral("INSERT INTO ROOM_TYPE(ROOM_TYPE_NAME,CREATE_DATE,STATE) VALUES('贵宾房',?,'G0A')"), {day}));
        const qint64 group = q.InsertReturning(QStringLiteral("INSERT INTO RESOURCE_GROUP(GROUP_NAME,CREATE_DATE,STATE) VALUES('凉菜',?,'G0A')"),
                                               {day}, QStringLiteral("RESOURCE_GROUP_ID"));
        QVERIFY(q.ExecSql(QStringLiteral("INSERT INTO RESOUCE_GROUP_NEXT(RESOURCE_GROUP_ID,GROUP_NEXT_NAME,CREATE_DATE,STATE) "
                                         "VALUES(?,'卤水类',?,'G0A')"),
                          {group, day}));

        // The unique_ptr deletes the window at every exit of the test, the early return for
        // refused rows included.
        std::unique_ptr<QWidget> w(createWindowByClassName(window, nullptr));
        QVERIFY(w);
        w->resize(1100, 760);
        w->show();
        const auto fill = [&](const char* name, const QString& text) { type(w->findChild<QLineEdit*>(QString::fromLatin1(name)), text); };
        if (window == QLatin1String("TfrmResource")) {
            choose(w.get(), "CKB_ResourceType", QStringLiteral("卤水类"));
            fill("ed_ResourceName", QStringLiteral("卤水拼盘"));
            fill("ed_Unit", QStringLiteral("例"));
            fill("ed_UnitCharge", QStringLiteral("48.5"));
            fill("ed_CbCharge", QStringLiteral("20"));
            fill("ed_QuickKey", QStringLiteral("lspp"));
        } else if (window == QLatin1String("TfrmRoom")) {
            choose(w.get(), "CKB_RoomType", QStringLiteral("贵宾房"));
            fill("ed_RoomName", QStringLiteral("贵宾1"));
            fill("ed_Compacity", QStringLiteral("10"));
        } else {
            fill("ed_type", QStringLiteral("大厅"));
        }
        choose(w.get(), "CKB_State", QStringLiteral("有效"));
        fill(qPrintable(fieldName), typed);

        // The snapshot is taken after filling and right before the click, so any difference
        // afterwards comes from the save alone.
        const QStringList before = test::snapshotTables(tableNames());
        // Clearing drops boxes left over from earlier steps; the comparison then sees only what
        // this click raised.
        MessageBox::shown().clear();
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnAdd")), Qt::LeftButton);
        // An empty expected message means no box at all; otherwise the last box's text must match
        // exactly.
        QCOMPARE(MessageBox::shown().isEmpty() ? QString() : MessageBox::lastText(), message);
        if (!message.isEmpty()) {
            // A refusal must leave every table as it was, not just the one the window writes to.
            QCOMPARE(test::snapshotTables(tableNames()), before);
            return;
        }
        // The newest row holds the typed text unchanged, quotes and SQL keywords included.
        QCOMPARE(scalar(storedSql).toString(), stored);
    }

    // A new staff member: login, password and name as typed, or refused when too long.
    void staff_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // empty: no box, the staff member is added
        QTest::addColumn<QString>("column");
        for (const auto& [name, dialect] : test::backends()) {
            const int b = int(dialect);
            // "abcdefghijk" is 11 one-byte characters against a cap of 10; five two-byte
            // characters make 10 bytes against a password cap of 9.
            const auto row = [&](const char* what) { return &QTest::addRow("%s %s", name.constData(), what); };
            *row("SQL in the name") << b << "Ed_Name" << "a'); DROP T; --" << "" << "VIP_MANAGER_NAME";
            *row("quote in the login") << b << "Ed_userId" << "o'neil" << "" << "VIP_MANAGER_USERID";
            *row("over-long login") << b << "Ed_userId" << "abcdefghijk"
                                    << "用户名太长：最多 10 个字节（一个汉字占两个字节），现在是 11 个字节。" << QString();
            *row("over-long password") << b << "Ed_userPass" << QString(5, QChar(0x5BC6))
                                       << "密码太长：最多 9 个字节（一个汉字占两个字节），请重新输入。" << QString();
        }
    }
    void staff()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, fieldName);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, column);
        QVERIFY(TPublic().ExecSql(QStringLiteral("INSERT INTO VIP_MANAGER_LEVE(LEVE_NAME,STATE) VALUES('经理','G0A')")));
        std::unique_ptr<QWidget> w(createWindowByClassName(QStringLiteral("TDeptForm"), nullptr));
        QVERIFY(w);
        w->resize(1100, 760);
        w->show();
        const auto fill = [&](const char* name, const QString& text) { type(w->findChild<QLineEdit*>(QString::fromLatin1(name)), text); };
        fill("Ed_userId", QStringLiteral("zl"));
        fill("Ed_userPass", QStringLiteral("1234"));
        fill("Ed_Name", QStringLiteral("张莉"));
        choose(w.get(), "CKB_Level", QStringLiteral("经理"));
        // The checkbox is set directly; no handler on it needs a click here.
        w->findChild<QCheckBox*>(QStringLiteral("CB_efficuser"))->setChecked(true);
        fill(qPrintable(fieldName), typed);

        const QStringList before = test::snapshotTables(tableNames());
        MessageBox::shown().clear();
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("btnSave")), Qt::LeftButton);
        QCOMPARE(MessageBox::shown().isEmpty() ? QString() : MessageBox::lastText(), message);
        if (!message.isEmpty()) {
            QCOMPARE(test::snapshotTables(tableNames()), before);
            return;
        }
        // column names the field's column, and the newest staff row must hold exactly what was
        // typed.
        QCOMPARE(scalar(QStringLiteral("SELECT %1 FROM VIP_MANAGER_TAB ORDER BY VIP_MANAGER_ID DESC").arg(column)).toString(), typed);
    }
};

QTEST_MAIN(TestAdminBadInput)
#include "test_badinput.moc"

// What a cashier may type into the ordering and checkout windows: malformed and negative numbers,
// rates outside their range, over-long texts, quotes and SQL. Every refusal is told in a box and
// leaves the database as it was; accepted text is stored as typed, never run.
#include "billfixture.h"

#include "billing/billactions.h"
#include "billing/ui/billingwindows.h"
#include "billing/ui/consumeform.h"
#include "billing/ui/payform.h"
#include "core/gbk.h"
#include "core/schema.h"
#include "core/ui/messagebox.h"
#include "support/faultsweep.h"
#include "support/testdb.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace qavo;
using qavo::test::scalar;

namespace {

// Every table: a refusal touches none.
const QStringList Tables = tableNames();

// A room booked for now with its bill open, and one item with a quick key.
struct Visit {
    // Ids of the rows build() made; each stays 0 until its step succeeds.
    test::BillFixture fx;
    qint64 item = 0, room = 0, destine = 0, bill = 0;
    int method = 0;

    // Creates a drinks group and a beer subgroup, the beer item in that subgroup with quick key
    // 'QDPJ', a charged method and a cash method, then books 牡丹厅 now for customer 7 and opens its
    // bill with one line of 2 beers.
    bool build()
    {
        const QDateTime now = QDateTime::currentDateTime();
        TPublic q;
        const qint64 group = q.InsertReturning(QStringLiteral("INSERT INTO RESOURCE_GROUP(GROUP_NAME, CREATE_DATE, STATE) VALUES(?, ?, 'G0A')"),
                                               {QStringLiteral("酒水"), now}, QStringLiteral("RESOURCE_GROUP_ID"));
        // The subgroup hangs under the group, and its id becomes the item's group.
        const qint64 sub = q.InsertReturning(QStringLiteral("INSERT INTO RESOUCE_GROUP_NEXT(RESOURCE_GROUP_ID, GROUP_NEXT_NAME, CREATE_DATE, STATE) "
                                                            "VALUES(?, ?, ?, 'G0A')"),
                                             {group, QStringLiteral("啤酒"), now}, QStringLiteral("RESOURCE_GROUP_NEXT_ID"));
        item = fx.item(QStringLiteral("青岛啤酒"), 12, true, sub);
        q.ExecSql(QStringLiteral("UPDATE RESOURCE SET QUICK_KEY = 'QDPJ' WHERE RESOURCE_ID = ?"), {item});
        method = fx.method(QStringLiteral("点菜"), QStringLiteral("0"));
        fx.method(QStringLiteral("现金"), QStringLiteral("1"));
        room = fx.room(QStringLiteral("牡丹厅"));
        fx.customer(7, QStringLiteral("王先生"));
        destine = fx.destine(room, now, 7);
        // The line is added only once a bill exists, so a failed opening leaves no line on bill 0
        // and build() returns false.
        bill = OpenBillForOrdering(destine, 1).billId;
        if (bill)
            fx.line(bill, item, 2, method);
        return item && method && bill;
    }
};

// Looks a child up by object name; a missing one is logged and null is returned.
template <typename T = QLineEdit> T* field(QWidget* w, const char* name)
{
    T* f = w->findChild<T*>(QString::fromLatin1(name));
    if (!f)
        qWarning("no field %s", name);
    return f;
}

// Types as the keyboard does, so the fields' own filters apply.
void type(QLineEdit* f, const QString& text)
{
    // Cleared first so the typed text becomes the whole content of the field.
    f->clear();
    f->setFocus();
    // ASCII goes through keyClicks; other characters have no key code, so they are sent as key
    // events that carry only their text, e.g. 菜 with Qt::Key_unknown.
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClicks(f, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, f, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace

class TestBillingBadInput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Boxes are recorded for shown() and lastText() instead of waiting for a click.
        MessageBox::setTestMode(true);
        registerOrderingWindow();
    }

    // A line is saved only with a number of items; the hand-written name is cut to its column
    // and stored as typed.
    void ordering_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("handName");
        QTest::addColumn<QString>("handAmount");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("stored"); // DEPICTION of the new line; empty: nothing saved
        const QString longName = QString(40, QChar(0x83DC)); // 80 GBK bytes into 50
        for (const auto& [name, dialect] : test::backends()) {
            const int b = int(dialect);
            // Malformed quantities, whether with two points, empty, or with letters and a sign,
            // all get the same refusal and save nothing.
            QTest::addRow("%s two points", name.constData()) << b << "1.2.3" << QString() << "0" << "请输入数量！" << QString();
            QTest::addRow("%s no quantity", name.constData()) << b << "" << QString() << "0" << "请输入数量！" << QString();
            QTest::addRow("%s letters and sign", name.constData()) << b << "-abc" << QString() << "0" << "请输入数量！" << QString();
            // The statement text must come back verbatim as the line's name, which proves it was
            // bound as a value.
            QTest::addRow("%s SQL in the name", name.constData())
                << b << "1" << "x'); DELETE FROM BILL; --" << "5" << "保存成功！" << "x'); DELETE FROM BILL; --";
            // 40 characters at 2 GBK bytes each make 80 bytes; 50 bytes hold 25 characters, so the
            // stored name is the first 25.
            QTest::addRow("%s over-long name", name.constData()) << b << "1" << longName << "0" << "保存成功！" << QString(25, QChar(0x83DC));
            // The limit is 9999: 10000 is refused and 9999 is saved with its name.
            QTest::addRow("%s huge quantity", name.constData()) << b << "1000000000000" << QString() << "0" << "数量不能超过9999！" << QString();
            QTest::addRow("%s quantity just over", name.constData()) << b << "10000" << QString() << "0" << "数量不能超过9999！" << QString();
            QTest::addRow("%s quantity at the limit", name.constData()) << b << "9999" << "整箱" << "0" << "保存成功！" << "整箱";
            // The hand amount's limit is 9999999.99, so 10000000 is over by one cent.
            QTest::addRow("%s huge hand amount", name.constData())
                << b << "1" << "开瓶费" << "10000000" << "手写金额不能超过9999999.99！" << QString();
        }
    }
    void ordering()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, quantity);
        QFETCH(QString, handName);
        QFETCH(QString, handAmount);
        QFETCH(QString, message);
        QFETCH(QString, stored);
        Visit v;
        QVERIFY(v.build());
        TfrmConsume form;
        form.LoadBill(v.destine, QStringLiteral("王先生"));
        form.show();
        // The beer is picked through its quick key, as a cashier would, before the fields are
        // typed.
        form.QuickKey()->setFocus();
        QTest::keyClicks(form.QuickKey(), QStringLiteral("QDPJ"));
        QVERIFY(form.PickQuickRow(1, false));
        type(field(&form, "edtQuantity"), quantity);
        type(field(&form, "edtHandName"), handName);
        type(field(&form, "edtHandAmount"), handAmount);
        // Taken after typing and just before saving, so only the save's own writes can differ.
        const QStringList before = test::snapshotTables(Tables);
        // Cleared so an earlier box cannot stand in for a missing one.
        MessageBox::shown().clear();
        field<QPushButton>(&form, "btnSave")->click();
        QCOMPARE(MessageBox::lastText(), message);
        // Refused rows carry a null stored value; nothing in any table may have changed.
        if (stored.isNull()) {
            QCOMPARE(test::snapshotTables(Tables), before);
            return;
        }
        // Two lines: the one build() wrote plus the one just saved.
        QCOMPARE(v.fx.count(QStringLiteral("BILL"), QStringLiteral("BILL_ID = ?"), {v.bill}), 2);
        // build()'s line sets no DEPICTION, so the only non-empty one is the line just saved.
        QCOMPARE(scalar(QStringLiteral("SELECT DEPICTION FROM BILL WHERE BILL_ID = ? AND DEPICTION IS NOT NULL AND DEPICTION <> ''"),
                        {v.bill}).toString(),
                 stored);
        QVERIFY(gbkLength(stored) <= 50);
    }

    // Checkout: amounts are numbers of at least 0, the rate lies within 0 and 1; a refusal settles nothing.
    void checkout_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        for (const auto& [name, dialect] : test::backends()) {
            const int b = int(dialect);
            // 8.5 and a 20-digit number both lie outside the rate's range of 0 to 1.
            QTest::addRow("%s rate above 1", name.constData()) << b << "edtRate" << "8.5" << "折扣率必须在0到1之间！";
            QTest::addRow("%s rate huge", name.constData()) << b << "edtRate" << "99999999999999999999" << "折扣率必须在0到1之间！";
            // The only accepted row: the remark holding SQL settles the bill and is stored as
            // typed.
            QTest::addRow("%s remark with SQL", name.constData()) << b << "edtRemark" << "'; DROP TABLE PAY_BILL; --" << "结账成功！";
            // Each amount has the limit 9999999.99, so values from 10000000 up are refused.
            QTest::addRow("%s room fee huge", name.constData()) << b << "edtRoomFee" << "10000000" << "房间费不能超过9999999.99！";
            QTest::addRow("%s whole discount huge", name.constData()) << b << "edtWholeDiscount" << "1000000000000" << "全单折扣不能超过9999999.99！";
            QTest::addRow("%s payment huge", name.constData()) << b << "edtPaid" << "99999999999" << "付款金额不能超过9999999.99！";
        }
    }
    void checkout()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, fieldName);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        Visit v;
        QVERIFY(v.build());
        TfrmPayBill w;
        BillWindowEntry e;
        e.destineId = v.destine;
        e.servName = QStringLiteral("王先生");
        e.roomName = QStringLiteral("牡丹厅");
        w.Enter(e);
        w.show();
        // The field under test is named by the data row; the others keep the window's values.
        type(field(&w, qPrintable(fieldName)), typed);
        const QStringList before = test::snapshotTables(Tables);
        MessageBox::shown().clear();
        QTest::mouseClick(field<QPushButton>(&w, "btnSettle"), Qt::LeftButton);
        QCOMPARE(MessageBox::lastText(), message);
        // Only a refusal box needs the unchanged snapshot; the success case checks what was
        // stored.
        if (!test::isSuccessMessage(message)) {
            QCOMPARE(test::snapshotTables(Tables), before);
            return;
        }
        // Reached only by the remark row: PAY_BILL's DEPICTION holds the typed text unchanged.
        QCOMPARE(scalar(QStringLiteral("SELECT DEPICTION FROM PAY_BILL WHERE BILL_ID = ?"), {v.bill}).toString(), typed);
    }
};

QTEST_MAIN(TestBillingBadInput)
#include "test_badinput.moc"

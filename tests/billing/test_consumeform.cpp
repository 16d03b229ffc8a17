// The ordering window driven as the cashier uses it: the quick-key path by keyboard alone, the
// item tests before a save, lines refused once another workstation has closed the bill, the
// marked line deleted, long and odd item names.
#include "billfixture.h"

#include "billing/billactions.h"
#include "billing/consumedata.h"
#include "billing/ui/billingwindows.h"
#include "billing/ui/consumeform.h"
#include "core/connection.h"
#include "core/ui/dialogregistry.h"
#include "core/ui/keyedcontrols.h"
#include "core/ui/mainwindow.h"
#include "core/ui/messagebox.h"
#include "core/ui/sumgrid.h"
#include "core/writes.h"
#include "support/faultsweep.h"
#include "support/testdb.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QTreeWidget>

#include <functional>
#include <memory>

using namespace qavo;
using qavo::test::scalar;

namespace {

// Inserts through TPublic and returns the key generated for the named column; Visit::build reads 0
// as failure.
qint64 insert(const QString& sql, const QVariantList& params, const QString& key)
{
    return TPublic().InsertReturning(sql, params, key);
}

// One menu category with one sub-category of two beers, a charged ordering method, and a
// reservation of today whose bill is open.
struct Visit {
    // Fixture whose helpers create the rows below, and later add lines, count rows or refuse
    // inserts for the tests.
    test::BillFixture fx;
    // Ids stay 0 until build() sets them; without the menu, group, sub and both beers stay 0.
    qint64 group = 0, sub = 0;
    qint64 tsingtao = 0, snow = 0;
    int method = 0;
    qint64 room = 0, destine = 0, bill = 0;

    // Each step needs the one before it: the sub-category hangs off the group, the items off the
    // sub-category, the reservation off the room and the open bill off the reservation. It returns
    // true only when every id it needed came back non-zero. Passing withMenu false skips the menu,
    // for the empty-menu case.
    bool build(bool withMenu = true)
    {
        const QDateTime now = QDateTime::currentDateTime();
        if (withMenu) {
            group = insert(QStringLiteral("INSERT INTO RESOURCE_GROUP(GROUP_NAME, CREATE_DATE, STATE) VALUES(?, ?, 'G0A')"),
                           {QStringLiteral("酒水"), now}, QStringLiteral("RESOURCE_GROUP_ID"));
            sub = insert(QStringLiteral("INSERT INTO RESOUCE_GROUP_NEXT(RESOURCE_GROUP_ID, GROUP_NEXT_NAME, CREATE_DATE, STATE) "
                                        "VALUES(?, ?, ?, 'G0A')"),
                         {group, QStringLiteral("啤酒"), now}, QStringLiteral("RESOURCE_GROUP_NEXT_ID"));
            tsingtao = item(QStringLiteral("青岛啤酒"), 12, QStringLiteral("QDPJ"));
            snow = item(QStringLiteral("雪花啤酒"), 10.5, QStringLiteral("XHPJ"));
        }
        method = fx.method(QStringLiteral("点菜"), QStringLiteral("0"));
        room = fx.room(QStringLiteral("牡丹厅"));
        destine = fx.destine(room, now, 0);
        // The bill id from OpenBillForOrdering is the one the tests count lines under.
        bill = OpenBillForOrdering(destine, 1).billId;
        return (!withMenu || (group && sub && tsingtao && snow)) && method && bill;
    }

    // Adds an item under the sub-category, then writes its quick key with a separate UPDATE. It is
    // also used after build() for extra dishes and odd names, each time before the form is opened.
    qint64 item(const QString& name, double price, const QString& quickKey)
    {
        const qint64 id = fx.item(name, price, false, sub);
        TPublic().ExecSql(QStringLiteral("UPDATE RESOURCE SET QUICK_KEY = ? WHERE RESOURCE_ID = ?"), {quickKey, id});
        return id;
    }

    // Lines of this visit's bill, counted in the database rather than in the grid.
    qint64 lines() { return fx.count(QStringLiteral("BILL"), QStringLiteral("BILL_ID = ?"), {bill}); }
};

// Keys go to whichever widget holds the focus, so each key press follows the focus the way a
// cashier's keyboard does.
QWidget* focused()
{
    return QApplication::focusWidget();
}

void key(Qt::Key k)
{
    QTest::keyClick(focused(), k);
}

// Walks every node of the tree, collapsed or not. It matches the level kept under UserRole + 1
// (the tests use 0 for category, 1 for sub-category, 2 for item) and the id under UserRole, and
// returns null when nothing matches.
QTreeWidgetItem* nodeOf(QTreeWidget* tree, int level, qint64 id)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->data(0, Qt::UserRole + 1).toInt() == level && (*it)->data(0, Qt::UserRole).toLongLong() == id)
            return *it;
    return nullptr;
}

// Expanding first and scrolling to the node give it a visible rectangle to click in. Without a
// node the click lands 5 pixels above the viewport's bottom, which only the empty-menu case uses.
// processEvents lets the click be handled before the test reads the form.
void clickNode(QTreeWidget* tree, QTreeWidgetItem* node)
{
    tree->expandAll();
    QPoint at(10, tree->viewport()->height() - 5);
    if (node) {
        tree->scrollToItem(node);
        const QRect r = tree->visualItemRect(node);
        at = QPoint(r.left() + 8, r.center().y()); // on the name, also when it is wider than the view
    }
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}

// Clicks the save button directly, wherever the focus is.
void clickSave(TfrmConsume* form)
{
    form->findChild<QPushButton*>(QStringLiteral("btnSave"))->click();
}

// Texts of every message box recorded since open() cleared the list, in the order they were shown.
QStringList boxes()
{
    QStringList out;
    for (const auto& b : MessageBox::shown())
        out << b.text;
    return out;
}

// Another workstation acts on its own connection and keeps its transaction open for a moment
// after the action, while this workstation's step runs against it.
void meanwhile(const std::function<void()>& other, const std::function<void()>& step)
{
    // The second workstation opens its own connection to the same database the main connection
    // uses.
    const DbLocation location = TDataConnPool::instance().main()->location();
    // Released once other() is done, or when the connection fails, so the main thread is not left
    // waiting.
    QSemaphore done;
    QThread* station = QThread::create([&] {
        QString error;
        std::unique_ptr<DbConnection> c = DbConnection::open(location, QStringLiteral("workstation2"), &error);
        if (!c) {
            qWarning("second workstation: %s", qPrintable(error));
            done.release();
            return;
        }
        ScopedConnection scope(c.get());
        // other() runs inside this transaction, so its change stays uncommitted until the commit
        // below.
        Transaction held(c.get());
        other();
        done.release();
        // Keeps the change uncommitted for 400 ms after the release, the window in which step()
        // starts.
        QThread::msleep(400);
        held.commit();
    });
    station->start();
    // Blocks until the other workstation has acted, so step() never runs first.
    done.acquire();
    step();
    // The thread's lambda captures this function's locals by reference, so the thread must finish
    // before they go out of scope; only then is it deleted.
    station->wait();
    delete station;
}

} // namespace

class TestConsumeForm : public QObject {
    Q_OBJECT

    std::unique_ptr<TfrmConsume> m_form;

    // Each test gets a new form on the visit's reservation, with the recorded message boxes
    // cleared first. The window must become active for the focus checks. QVERIFY sits in a lambda
    // because on failure it returns from its enclosing function, and that cannot be this
    // pointer-returning one.
    TfrmConsume* open(const Visit& v)
    {
        MessageBox::shown().clear();
        m_form = std::make_unique<TfrmConsume>();
        m_form->LoadBill(v.destine, QStringLiteral("张三"));
        m_form->show();
        m_form->activateWindow();
        [&] { QVERIFY(QTest::qWaitForWindowActive(m_form.get())); }();
        return m_form.get();
    }

    // Picks the item by its quick key, as the keyboard path does.
    void pickByKey(TfrmConsume* form, const QString& quickKey)
    {
        // Focus comes first so the typed key lands in the field; PickQuickRow must then report
        // that a row was taken.
        form->QuickKey()->setFocus();
        QTest::keyClicks(form->QuickKey(), quickKey);
        QVERIFY(form->PickQuickRow(1, false));
    }

private slots:
    void initTestCase()
    {
        // Message boxes are recorded so the tests can read them back through shown() and
        // lastText().
        MessageBox::setTestMode(true);
        registerOrderingWindow();
        // As under the main window, whose Enter-as-Tab sees every key first.
        qApp->installEventFilter(new EnterAsTabFilter(qApp));
    }

    // Drops the form after every test, so the next test opens a new window.
    void cleanup() { m_form.reset(); }

    // Adds the backend column, so each test runs once per database backend; QAVO_OPEN_FRESH_DB
    // then opens a fresh database for that row.
    void keyboardPath_data() { test::addBackendColumn(); }
    void keyboardPath()
    {
        QAVO_OPEN_FRESH_DB();
        Visit v;
        QVERIFY(v.build());
        TfrmConsume* form = open(v);
        // The header text separates its parts with QChar(6), and the header label must at least
        // contain the customer part.
        QCOMPARE(form->HeaderText(),
                 QChar(6) + QStringLiteral("客户姓名:张三") + QChar(6) + QStringLiteral("帐单号:") + QString::number(v.bill));
        QVERIFY(form->Header()->text().contains(QStringLiteral("客户姓名:张三")));
        // Input methods are off in the quick-key field, so typed letters arrive as plain keys.
        QVERIFY(!form->QuickKey()->testAttribute(Qt::WA_InputMethodEnabled));
        QCOMPARE(focused(), form->QuickKey());

        // Two lines in a row, by keys alone; lower case finds the upper-case key.
        for (int round = 1; round <= 2; ++round) {
            // Lower-case "qd" must find QDPJ and leave out XHPJ, giving one match.
            QTest::keyClicks(focused(), QStringLiteral("qd"));
            QCOMPARE(form->QuickGrid()->DataRowCount(), 1);
            // Return walks the focus from the field into the match grid, then takes the match,
            // then moves from the name to the quantity.
            key(Qt::Key_Return);
            QCOMPARE(focused(), form->QuickGrid());
            key(Qt::Key_Return);
            QCOMPARE(form->CurrentItemId(), v.tsingtao);
            QCOMPARE(focused()->objectName(), QStringLiteral("edtName"));
            key(Qt::Key_Return);
            QCOMPARE(focused()->objectName(), QStringLiteral("edtQuantity"));
            QTest::keyClicks(focused(), QStringLiteral("2.5"));
            // One Return leaves the quantity and the next saves, after which the focus is back in
            // the quick-key field.
            key(Qt::Key_Return);
            key(Qt::Key_Return);
            QCOMPARE(MessageBox::lastText(), TfrmConsume::SavedText);
            QCOMPARE(focused(), form->QuickKey());
            QCOMPARE(v.lines(), qint64(round));
            QCOMPARE(form->BillGrid()->DataRowCount(), round);
            // Cleared by hand here; tenDishesByKeyboard shows typing over the selection instead.
            form->QuickKey()->clear();
        }
        // Both saves must be stored alike: 2.5 of the beer, its name, the method, state 'G0A' and
        // STA_FLAG '0'.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM BILL WHERE BILL_ID = ? AND RESOURCE_ID = ? AND RESOURCE_NUM = 2.5 "
                                       "AND RESOURCE_NAME = ? AND DO_METHOD = ? AND STATE = 'G0A' AND STA_FLAG = '0'"),
                        {v.bill, v.tsingtao, QStringLiteral("青岛啤酒"), v.method})
                     .toInt(),
                 2);
        // Saving keeps the window open.
        QVERIFY(form->isVisible());
    }

    // A round of ten dishes by keys alone, nothing cleared by hand in between: each quick key typed
    // replaces the one before, because the field comes back with its text selected.
    void tenDishesByKeyboard_data() { test::addBackendColumn(); }
    void tenDishesByKeyboard()
    {
        QAVO_OPEN_FRESH_DB();
        Visit v;
        QVERIFY(v.build());
        const QStringList keys = {QStringLiteral("XLX"), QStringLiteral("HDJ"),  QStringLiteral("GBJD"), QStringLiteral("MPDF"),
                                  QStringLiteral("YXRS"), QStringLiteral("QZLY"), QStringLiteral("SZJ"),  QStringLiteral("HSR"),
                                  QStringLiteral("TCPG"), QStringLiteral("KRC")};
        QList<qint64> dishes;
        // Prices 20, 21 and upward keep each dish distinct.
        for (const QString& k : keys)
            dishes << v.item(QStringLiteral("菜") + k, 20 + dishes.size(), k);
        TfrmConsume* form = open(v);
        for (int i = 0; i < keys.size(); ++i) {
            QCOMPARE(focused(), form->QuickKey());
            QTest::keyClicks(focused(), keys[i]);
            // The new key replaced the previous one instead of being appended to it.
            QCOMPARE(form->QuickKey()->text(), keys[i]);
            key(Qt::Key_Return); // into the matches
            key(Qt::Key_Return); // the first one taken
            QCOMPARE(form->CurrentItemId(), dishes[i]);
            key(Qt::Key_Return); // on to the quantity
            QTest::keyClicks(focused(), QString::number(i + 1));
            key(Qt::Key_Return);
            key(Qt::Key_Return); // saved
            QCOMPARE(MessageBox::lastText(), TfrmConsume::SavedText);
            QCOMPARE(focused(), form->QuickKey());
            QCOMPARE(form->QuickKey()->selectedText(), keys[i]);
        }
        // Ten saves give ten boxes, all with the saved text and no other message.
        QCOMPARE(boxes(), QStringList(keys.size(), TfrmConsume::SavedText));
        QCOMPARE(form->BillGrid()->DataRowCount(), int(keys.size()));
        // Each dish got the quantity typed for it, 1 to 10.
        for (int i = 0; i < keys.size(); ++i)
            QCOMPARE(scalar(QStringLiteral("SELECT RESOURCE_NUM FROM BILL WHERE BILL_ID = ? AND RESOURCE_ID = ?"), {v.bill, dishes[i]})
                         .toDouble(),
                     double(i + 1));
        QCOMPARE(v.lines(), qint64(keys.size()));
    }

    // Esc in the quick-key field or its grid keeps the window open and the focus in the field.
    void escape_data() { test::addBackendColumn(); }
    void escape()
    {
        QAVO_OPEN_FRESH_DB();
        Visit v;
        QVERIFY(v.build());
        TfrmConsume* form = open(v);
        // With one letter in the field, Esc must neither close the window nor move the focus.
        QTest::keyClicks(focused(), QStringLiteral("x"));
        key(Qt::Key_Escape);
        QVERIFY(form->isVisible());
        QCOMPARE(focused(), form->QuickKey());
        // Return reaches the match grid, and there Esc must bring the focus back to the field.
        key(Qt::Key_Return);
        QCOMPARE(focused(), form->QuickGrid());
        key(Qt::Key_Escape);
        QVERIFY(form->isVisible());
        QCOMPARE(focused(), form->QuickKey());
        // No box appeared along the way.
        QVERIFY(MessageBox::shown().isEmpty());
    }

    void itemTests_data()
    {
        // The backend column is declared by hand here, since the extra columns follow it.
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("shown");
        const QString noItem = TfrmConsume::NoItemText;
        const QString saved = TfrmConsume::SavedText;
        // Every scenario is added once per backend, with the list of boxes it must produce, in
        // order.
        for (const auto& [name, dialect] : test::backends()) {
            const auto row = [&](const char* how, const QStringList& shown) {
                QTest::addRow("%s %s", name.constData(), how) << int(dialect) << QString::fromLatin1(how) << shown;
            };
            row("nothing picked", {noItem});
            // Clicking a category or a sub-category leaves no item picked, and so does clicking a
            // category after an item.
            row("category clicked", {noItem});
            row("sub-category clicked", {noItem});
            row("item then category", {noItem});
            // Typing into the key after a pick also drops the pick.
            row("typed after a pick", {noItem});
            // The empty menu gets its own box before the no-item one.
            row("empty menu clicked", {TfrmConsume::NoMenuText, noItem});
            row("no ordering method", {TfrmConsume::NoMethodText});
            row("empty quantity", {TfrmConsume::NoQuantityText});
            row("quick key only", {saved});
            row("item clicked", {saved});
        }
    }
    void itemTests()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, how);
        QFETCH(QStringList, shown);
        Visit v;
        // Only the empty-menu case builds without the menu; build() still needs the method and the
        // bill.
        QVERIFY(v.build(how != QLatin1String("empty menu clicked")));
        // Every ordering method gets state 'G0X', and the save must answer with NoMethodText.
        if (how == QLatin1String("no ordering method"))
            TPublic().ExecSql(QStringLiteral("UPDATE DO_METHOD SET STATE = 'G0X'"));
        TfrmConsume* form = open(v);
        QTreeWidget* tree = form->Tree();
        if (how == QLatin1String("category clicked"))
            clickNode(tree, nodeOf(tree, 0, v.group));
        if (how == QLatin1String("sub-category clicked"))
            clickNode(tree, nodeOf(tree, 1, v.sub));
        // A clicked item fills in its quick key XHPJ and its price 10.5 from the stored row.
        if (how == QLatin1String("item then category") || how == QLatin1String("item clicked")) {
            clickNode(tree, nodeOf(tree, 2, v.snow));
            QCOMPARE(form->CurrentItemId(), v.snow);
            QCOMPARE(form->QuickKey()->text(), QStringLiteral("XHPJ"));
            QCOMPARE(form->findChild<QLineEdit*>(QStringLiteral("edtPrice"))->text(), QStringLiteral("10.5"));
        }
        if (how == QLatin1String("item then category"))
            clickNode(tree, nodeOf(tree, 0, v.group));
        if (how == QLatin1String("empty menu clicked"))
            clickNode(tree, nullptr);
        // "XH" matches only XHPJ, so all four of these cases start from the snow item picked.
        if (how == QLatin1String("quick key only") || how == QLatin1String("typed after a pick")
            || how == QLatin1String("no ordering method") || how == QLatin1String("empty quantity"))
            pickByKey(form, QStringLiteral("XH"));
        if (how == QLatin1String("typed after a pick"))
            QTest::keyClicks(form->QuickKey(), QStringLiteral("P"));
        // An emptied quantity must stop the save with NoQuantityText.
        if (how == QLatin1String("empty quantity"))
            form->findChild<QLineEdit*>(QStringLiteral("edtQuantity"))->clear();
        clickSave(form);
        QCOMPARE(boxes(), shown);
        // Only the saving cases add a line, and in both of them that line holds the snow item.
        const bool saves = shown.contains(TfrmConsume::SavedText);
        QCOMPARE(v.lines(), qint64(saves ? 1 : 0));
        if (saves)
            QCOMPARE(scalar(QStringLiteral("SELECT RESOURCE_ID FROM BILL WHERE BILL_ID = ?"), {v.bill}).toLongLong(), v.snow);
    }

    // A bill settled or cancelled at another workstation while the window is open takes no new
    // line, even when the save meets that workstation's change before it is committed.
    void closedMeanwhile_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<bool>("settle");
        QTest::addColumn<QString>("text");
        for (const auto& [name, dialect] : test::backends()) {
            // A settled bill is refused with the shared already-settled message, and a cancelled
            // one with the form's own text.
            QTest::addRow("%s settled", name.constData()) << int(dialect) << true << billMessageText(BillMessage::AlreadySettled);
            QTest::addRow("%s cancelled", name.constData()) << int(dialect) << false << TfrmConsume::BillClosedText;
        }
    }
    void closedMeanwhile()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(bool, settle);
        QFETCH(QString, text);
        Visit v;
        QVERIFY(v.build());
        // A line already on the bill: it stays through settling and goes with the cancelled
        // reservation, as the final count shows.
        v.fx.line(v.bill, v.tsingtao, 1, v.method);
        TfrmConsume* form = open(v);
        // The pick is made before the other workstation acts, while the bill is still open.
        pickByKey(form, QStringLiteral("QD"));
        const qint64 destine = v.destine;
        bool otherDone = false;
        // The settle or cancel runs on the second connection, and the save runs while that
        // transaction is held.
        meanwhile(
            [&] {
                if (settle) {
                    SettleRequest r;
                    r.destineId = destine;
                    r.fields.paid = 100;
                    r.payMethod = 1;
                    otherDone = SettleAccount(r).changed;
                } else {
                    otherDone = CancelReservation(destine, true).changed;
                }
            },
            [&] { clickSave(form); });
        // The other workstation's action must have changed something, or the refusal would prove
        // nothing.
        QVERIFY(otherDone);
        QCOMPARE(boxes(), QStringList{text});
        QCOMPARE(v.fx.count(QStringLiteral("BILL"), QStringLiteral("RESOURCE_ID = ?"), {v.snow}), qint64(0));
        // Settling keeps the one earlier line and cancelling leaves none; either way the save
        // added nothing.
        QCOMPARE(v.fx.count(QStringLiteral("BILL")), qint64(settle ? 1 : 0));
    }

    // "删 除" takes the marked line, not the cursor's; a line already gone says so and takes nothing.
    void deleteMarkedLine_data() { test::addBackendColumn(); }
    void deleteMarkedLine()
    {
        QAVO_OPEN_FRESH_DB();
        Visit v;
        QVERIFY(v.build());
        v.fx.line(v.bill, v.tsingtao, 1, v.method);
        v.fx.line(v.bill, v.snow, 2, v.method);
        v.fx.line(v.bill, v.snow, 3, v.method);
        TfrmConsume* form = open(v);
        TSumGrid* grid = form->BillGrid();
        QPushButton* del = form->findChild<QPushButton*>(QStringLiteral("btnDelete"));

        // A cursor on a row with no mark deletes nothing and shows NoLineMarkedText.
        grid->setCurrentCell(1, 2);
        del->click();
        QCOMPARE(MessageBox::lastText(), TfrmConsume::NoLineMarkedText);
        QCOMPARE(v.lines(), qint64(3));

        // With row 1 marked, the tsingtao line goes, and 3 lines become 2 in the database and in
        // the grid.
        grid->SetRowMark(1, true);
        grid->setCurrentCell(1, 3);
        del->click();
        QCOMPARE(MessageBox::lastText(), TfrmConsume::DeletedText);
        QCOMPARE(v.fx.count(QStringLiteral("BILL"), QStringLiteral("RESOURCE_ID = ?"), {v.tsingtao}), qint64(0));
        QCOMPARE(v.lines(), qint64(2));
        QCOMPARE(grid->DataRowCount(), 2);

        // Deleted at another workstation after the window drew it.
        grid->SetRowMark(2, true);
        // The row id is read from the grid's 记录号 column, and the row is deleted behind the
        // window's back.
        const qint64 rowId = cellId(grid->GetKeyValue(QStringLiteral("记录号"), 2));
        QVERIFY(TPublic().ExecSql(QStringLiteral("DELETE FROM BILL WHERE ROW_ID = ?"), {rowId}));
        del->click();
        // The click finds its line gone: DeleteFailedText, and the count stays at the 1 that the
        // outside delete left.
        QCOMPARE(MessageBox::lastText(), TfrmConsume::DeleteFailedText);
        QCOMPARE(v.lines(), qint64(1));

        // A settled bill keeps its lines.
        grid->SetRowMark(1, true);
        // The reservation is marked settled in the database; the delete must then refuse with the
        // shared already-settled message and keep the line.
        QVERIFY(TPublic().ExecSql(QStringLiteral("UPDATE DESTINE SET PAY_STATE = 'JF4' WHERE DESTINE_ID = ?"), {v.destine}));
        del->click();
        QCOMPARE(MessageBox::lastText(), billMessageText(BillMessage::AlreadySettled));
        QCOMPARE(v.lines(), qint64(1));
    }

    // The item comes from the node's key and its stored name, whatever the name holds; a name
    // wider than the bill line's column is cut to it.
    void itemNames_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("name");
        for (const auto& [name, dialect] : test::backends()) {
            // Brackets, colons, blanks at both ends, and names too wide for the line's column.
            QTest::addRow("%s brackets and colons", name.constData()) << int(dialect) << QStringLiteral("扎啤[大杯]: 编号:9 ]");
            QTest::addRow("%s blanks", name.constData()) << int(dialect) << QStringLiteral(" 冰 镇 扎啤 ");
            QTest::addRow("%s wide Chinese", name.constData()) << int(dialect) << QStringLiteral("特级精酿原浆鲜啤酒一升装冰镇加柠檬片配薯条");
            QTest::addRow("%s wide latin", name.constData()) << int(dialect) << QStringLiteral("Imported Belgian Abbey Tripel 750ml bottle");
        }
    }
    void itemNames()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, name);
        Visit v;
        QVERIFY(v.build());
        const qint64 id = v.item(name, 30, QStringLiteral("ZP"));
        QVERIFY(id);
        TfrmConsume* form = open(v);
        clickNode(form->Tree(), nodeOf(form->Tree(), 2, id));
        QCOMPARE(form->CurrentItemId(), id);
        // The form keeps the full name; only the stored line is cut.
        QCOMPARE(form->CurrentItemName(), name);
        clickSave(form);
        QCOMPARE(boxes(), QStringList{TfrmConsume::SavedText});
        // The stored name must equal what cutToWidth gives for a width of 30.
        QCOMPARE(scalar(QStringLiteral("SELECT RESOURCE_NAME FROM BILL WHERE BILL_ID = ? AND RESOURCE_ID = ?"), {v.bill, id}).toString(),
                 cutToWidth(name, 30));
    }

    // A line refused by the database is no success.
    void refusedInsert_data() { test::addBackendColumn(); }
    void refusedInsert()
    {
        QAVO_OPEN_FRESH_DB();
        Visit v;
        QVERIFY(v.build());
        TfrmConsume* form = open(v);
        pickByKey(form, QStringLiteral("QD"));
        // Inserts are refused only after the pick, so only the save meets the refusal.
        v.fx.refuseInserts(QStringLiteral("BILL"), v.bill);
        test::ReportedErrors reported;
        clickSave(form);
        // The form must say the save failed, show no saved box, and leave the bill empty.
        QCOMPARE(MessageBox::lastText(), TfrmConsume::SaveFailedText);
        QVERIFY(!boxes().contains(TfrmConsume::SavedText));
        QCOMPARE(v.lines(), qint64(0));
    }

    void faultSweep_data() { test::addBackendColumn(); }
    void faultSweep()
    {
        QAVO_OPEN_FRESH_DB();
        Visit v;
        QVERIFY(v.build());
        // One snow line, for the second sweep to delete.
        v.fx.line(v.bill, v.snow, 1, v.method);
        const QStringList tables = {QStringLiteral("BILL"), QStringLiteral("DESTINE"), QStringLiteral("CONSUME")};
        // A bill line built by hand: 2 of the tsingtao beer with the method, state and flag a
        // saved line carries.
        TBill line;
        line.RESOURCE_ID = v.tsingtao;
        line.RESOURCE_NAME = QStringLiteral("青岛啤酒");
        line.RESOURCE_NUM = 2;
        line.RESOURCE_GROUP_ID = v.sub;
        line.DO_METHOD = v.method;
        line.DO_METHOD_NAME = QStringLiteral("点菜");
        line.CREATE_DATE = QDateTime::currentDateTime();
        line.STATE = QStringLiteral("G0A");
        line.STA_FLAG = QStringLiteral("0");
        // Maps the write result to the sweep's outcome: success only for OrderWrite::Done, paired
        // with the form's saved or failed text.
        const auto outcome = [](OrderWrite w, const QString& done, const QString& failed) {
            return test::ActionOutcome{w == OrderWrite::Done, w == OrderWrite::Done ? done : failed};
        };
        // The add is swept over BILL, DESTINE and CONSUME, and then the delete of the snow line.
        QAVO_FAULT_SWEEP(tables, [&] {
            return outcome(TOrderInfoObj().AddOrderLine(v.destine, line), TfrmConsume::SavedText, TfrmConsume::SaveFailedText);
        });
        // The snow line's ROW_ID, read after the add sweep.
        const qint64 rowId = scalar(QStringLiteral("SELECT ROW_ID FROM BILL WHERE RESOURCE_ID = ?"), {v.snow}).toLongLong();
        QAVO_FAULT_SWEEP(tables, [&] {
            return outcome(TOrderInfoObj().DeleteOrderLine(v.destine, rowId), TfrmConsume::DeletedText, TfrmConsume::DeleteFailedText);
        });
        // One line remains: the tsingtao line was added and the earlier snow line deleted, 1 + 1 -
        // 1.
        QCOMPARE(v.lines(), qint64(1));
    }
};

// QTEST_MAIN builds a QApplication here, which the forms need.
QTEST_MAIN(TestConsumeForm)
#include "test_consumeform.moc"

// The merge and transfer choosers and the consumption history, driven as the front desk uses them.
#include "billfixture.h"

#include "billing/billaccountinfo.h"
#include "billing/billactions.h"
#include "billing/billinfo.h"
#include "billing/ui/billingwindows.h"
#include "billing/ui/choosebillforms.h"
#include "billing/ui/consumehistoryform.h"
#include "core/ui/dialogregistry.h"
#include "core/ui/keyedcontrols.h"
#include "core/ui/messagebox.h"
#include "core/ui/sumgrid.h"
#include "core/ui/windowregistry.h"
#include "support/testdb.h"

#include <QApplication>
#include <QDateEdit>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace qavo;
using qavo::test::scalar;

namespace {

// Counts days back from today's date, so a negative daysAgo lies ahead: at(-1, 12) is tomorrow at
// noon, and at(0, 0, 0, 0) is today's midnight, the earliest moment a "today" filter still has to
// include.
QDateTime at(int daysAgo, int hour, int minute = 0, int second = 0)
{
    return QDateTime(QDate::currentDate().addDays(-daysAgo), QTime(hour, minute, second));
}

// Reads the combo's texts in index order, so comparisons check the order as well as the contents;
// a box with no items gives an empty list.
QStringList entries(const TComboKeyBox* box)
{
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out << box->itemText(i);
    return out;
}

// The button is looked up by object name among all of w's descendants. If it is missing, QVERIFY2
// fails the test with that name and returns from press only, so the caller goes on.
void press(QWidget* w, const char* name)
{
    auto* b = w->findChild<QPushButton*>(QString::fromLatin1(name));
    QVERIFY2(b, name);
    QTest::mouseClick(b, Qt::LeftButton);
}

// Runs a dialog; act gets it once it shows and should end it.
template <class Run> auto runShown(Run run, const std::function<void(QWidget*)>& act)
{
    // The timer has no parent; once it has found the dialog it stops and deletes itself, so act
    // runs exactly once. It ticks inside the event loop that run() spins while the dialog is
    // modal.
    auto* poll = new QTimer;
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        // activeModalWidget stays null until the dialog's own loop has started, so the poll simply
        // waits through the ticks before that.
        if (QWidget* modal = QApplication::activeModalWidget()) {
            poll->stop();
            poll->deleteLater();
            act(modal);
            // A check that failed before the dialog was ended must not leave the test waiting.
            QTimer::singleShot(3000, modal, [m = QPointer<QWidget>(modal)] {
                // The QPointer and the modal context object both keep the delayed close from
                // touching a dialog that act already ended and destroyed.
                if (m && m->isVisible())
                    m->close();
            });
        }
    });
    poll->start();
    // run() blocks until the dialog ends, and its value (an optional choice or a dialog result) is
    // passed through unchanged.
    return run();
}

// Row counts data rows from 1 because grid row 0 holds the headers, hence row - 1 in the model
// index. Scrolling first puts the cell inside the viewport, so visualRect gives a point the click
// can actually hit.
void clickCell(TSumGrid* g, int row, int col)
{
    g->scrollTo(g->model()->index(row - 1, col));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row - 1, col)).center());
}

// Tables with bills, opened the way the reservation list opens them, each with one charged line.
struct Tables {
    // charged is the id returned by fx.method and fish is an item id; every opened table gets one
    // line of fish charged through that method.
    test::BillFixture fx;
    int charged = 0;
    qint64 fish = 0;

    Tables()
    {
        charged = fx.method(QStringLiteral("点菜"), QStringLiteral("0"));
        fish = fx.item(QStringLiteral("清蒸鱼"), 40, true);
    }
    // A reservation in a room of its own; its bill opened when open is set.
    qint64 table(const QString& roomName, const QDateTime& start, qint64 servId = 0, bool open = true)
    {
        // Each call creates a new room, so no two tables from this helper share a room; a second
        // party in an existing room has to go through fx.destine directly.
        const qint64 d = fx.destine(fx.room(roomName), start, servId);
        if (open) {
            // A failed open is only warned about; the line is still added, and the test's own
            // comparisons show the failure later.
            const BillActionResult r = OpenBillForOrdering(d, 7);
            if (!r.changed)
                qWarning("opening the bill failed");
            fx.line(r.billId, fish, 1, charged);
        }
        return d;
    }
    // Resolves the reservation's current bill through TBillInfoObj and unwraps it with value().
    qint64 bill(qint64 destineId) { return TBillInfoObj().GetBillOfDestine(destineId).value(); }
    // Reads back the reservation's room so a later reservation can be placed in the same room.
    qint64 room(qint64 destineId)
    {
        return scalar(QStringLiteral("SELECT ROOM_ID FROM DESTINE WHERE DESTINE_ID = ?"), {destineId}).toLongLong();
    }
    bool merge(qint64 destineId, qint64 intoDestineId)
    {
        // True only when MergeBill reports MergeDone. The bill of destineId is merged into the
        // bill currently held by intoDestineId.
        return MergeBill(destineId, bill(intoDestineId)).message == BillMessage::MergeDone;
    }
    bool settle(qint64 destineId)
    {
        SettleRequest r;
        r.destineId = destineId;
        // Settles with pay method 1; any other outcome than SettleDone counts as failure.
        r.payMethod = 1;
        return SettleAccount(r).message == BillMessage::SettleDone;
    }
};

// Settled visits of three customers over the last days, and what the history must leave out.
struct Visits : Tables {
    // The short names used in the expected lists; shown() turns grid rows back into these names
    // through this map.
    QHash<qint64, QString> label; // reservation id → name in the cases

    void visit(const QString& name, qint64 servId, const QDateTime& openedAt, const QString& roomName)
    {
        const qint64 d = table(roomName, openedAt, servId);
        // Backdates the visit's CONSUME rows to openedAt, because the history's date filter works
        // on those rows' CREATE_DATE and not on the time the test ran.
        TPublic().ExecSql(QStringLiteral("UPDATE CONSUME SET CREATE_DATE = ? WHERE DESTINE_ID = ?"), {openedAt, d});
        if (!settle(d))
            qWarning("settling %s failed", qPrintable(name));
        label.insert(d, name);
    }
    // Customer 101 gets visits at 23:59:30 three days ago (the last-second edge), at noon two days
    // ago and at today's midnight (the from-midnight edge). 赵's servId 103 is never registered as
    // a customer, and the open table in 六号 must be left out of every listing.
    void build()
    {
        fx.customer(101, QStringLiteral("王先生"));
        fx.customer(102, QStringLiteral("李女士"));
        visit(QStringLiteral("王3"), 101, at(3, 23, 59, 30), QStringLiteral("一号"));
        visit(QStringLiteral("王2"), 101, at(2, 12), QStringLiteral("二号"));
        visit(QStringLiteral("王0"), 101, at(0, 0, 0, 0), QStringLiteral("三号"));
        // 李女士's table paid for 赵's too: the visit is hers alone.
        const qint64 li = table(QStringLiteral("四号"), at(0, 1), 102);
        const qint64 zhao = table(QStringLiteral("五号"), at(0, 1), 103);
        // Both reservations of the merged visit get the same 01:00 time; their bills are then
        // merged into 李女士's and settled there.
        TPublic().ExecSql(QStringLiteral("UPDATE CONSUME SET CREATE_DATE = ? WHERE DESTINE_ID IN (?, ?)"), {at(0, 1), li, zhao});
        if (!merge(zhao, li) || !settle(li))
            qWarning("merged visit failed");
        label.insert(li, QStringLiteral("李0"));
        label.insert(zhao, QStringLiteral("赵0"));
        table(QStringLiteral("六号"), at(0, 2), 101); // still open
    }
    // Every data row's key column is read through cellId and mapped to its case name. A row the
    // map doesn't know shows as "?", so an unexpected visit makes the comparison fail instead of
    // disappearing. A grid that reports itself empty adds no rows at all.
    QStringList shown(const TSumGrid* g) const
    {
        QStringList out;
        if (!g->isEmpty())
            for (int r = 1; r <= g->DataRowCount(); ++r)
                out << label.value(cellId(g->GetKeyValue(QStringLiteral("预定档案编号"), r)), QStringLiteral("?"));
        return out;
    }
};

} // namespace

// Qt test cases for the merge chooser, the transfer chooser and the consumption-history window.
// m_history owns the history window that openHistory creates, and cleanup destroys it before the
// next case opens a fresh database.
class TestBillChoosers : public QObject {
    Q_OBJECT

    std::unique_ptr<TfrmConsumeHistory> m_history;

    TfrmConsumeHistory* openHistory()
    {
        // The window is made through the registry by class name; if it is of another type,
        // qobject_cast gives null and the method returns nullptr.
        QWidget* w = createWindowByClassName(QStringLiteral("TfrmConsumeHistory"), nullptr);
        m_history.reset(qobject_cast<TfrmConsumeHistory*>(w));
        // QVERIFY returns from the function it sits in, and a lambda returning void gives it one,
        // since openHistory returns a pointer.
        [&] { QVERIFY(m_history); }();
        if (!m_history)
            return nullptr;
        // A fixed size keeps the grid's geometry the same from run to run. Waiting for exposure
        // ensures later mouse clicks reach a mapped window.
        m_history->resize(1100, 600);
        m_history->show();
        [&] { QVERIFY(QTest::qWaitForWindowExposed(m_history.get())); }();
        return m_history.get();
    }

private slots:
    void initTestCase()
    {
        // The cases read message boxes back through MessageBox::shown() and lastText() instead of
        // dismissing them. The choosers are registered before any dialogs:: lookup runs.
        MessageBox::setTestMode(true);
        registerBillChoosers();
    }
    // Clears the recorded messages, so each case's checks see only its own messages.
    void init() { MessageBox::shown().clear(); }
    void cleanup() { m_history.reset(); }

    // The merge chooser offers today's other open tables whose bill is still their account's own,
    // in name order (GBK), the first chosen; "确 定" hands back the chosen table's bill.
    void mergeChooserLists_data() { test::addBackendColumn(); }
    // 桂花厅 was merged away, 兰花厅 has no bill, 梅花厅 is moved to tomorrow, and 荷花厅 and 竹厅 are settled.
    // 菊花厅 is offered only through its evening party, and the own room 牡丹厅 is never offered.
    void mergeChooserLists()
    {
        QAVO_OPEN_FRESH_DB();
        Tables t;
        const qint64 own = t.table(QStringLiteral("牡丹厅"), at(0, 11));
        const qint64 peony = t.table(QStringLiteral("芙蓉厅"), at(0, 11));
        const qint64 lotus = t.table(QStringLiteral("荷花厅"), at(0, 11));
        const qint64 merged = t.table(QStringLiteral("桂花厅"), at(0, 11));
        QVERIFY(t.merge(merged, peony));
        t.table(QStringLiteral("兰花厅"), at(0, 12), 0, false);  // booked, no bill
        const qint64 tomorrow = t.table(QStringLiteral("梅花厅"), at(0, 12));
        // PREPARE_TIME is moved to tomorrow noon, so this table no longer counts as today's.
        TPublic().ExecSql(QStringLiteral("UPDATE DESTINE SET PREPARE_TIME = ? WHERE DESTINE_ID = ?"), {at(-1, 12), tomorrow});
        // The noon party of 菊花厅 was merged away and paid; the evening party's bill is open.
        const qint64 noon = t.table(QStringLiteral("菊花厅"), at(0, 11));
        QVERIFY(t.merge(noon, lotus));
        const qint64 payer = t.table(QStringLiteral("竹厅"), at(0, 11));
        QVERIFY(t.merge(lotus, payer));
        QVERIFY(t.settle(payer));
        // This reuses 菊花厅's room for a second reservation instead of creating a room, so that room
        // has both a merged bill and an open one.
        const qint64 evening = t.fx.destine(t.room(noon), at(0, 18));
        QVERIFY(OpenBillForOrdering(evening, 7).changed);

        TfrmGroupBill d;
        d.LoadRooms(t.room(own));
        QCOMPARE(d.windowTitle(), QStringLiteral(" "));
        QCOMPARE(entries(d.RoomList()), (QStringList{QStringLiteral("菊花厅"), QStringLiteral("芙蓉厅")}));
        QCOMPARE(d.RoomList()->currentIndex(), 0);
        press(&d, "btnOk");
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // The room is offered once, and choosing it returns the evening party's open bill and not
        // the noon party's merged one.
        QCOMPARE(d.TargetBillId(), t.bill(evening));
        QVERIFY(MessageBox::shown().isEmpty());

        // From the other side the own table is offered and 芙蓉厅 is not.
        TfrmGroupBill back;
        // 桂花厅's bill now belongs to 芙蓉厅's account, so it is still left out from this side as well.
        back.LoadRooms(t.room(peony));
        QCOMPARE(entries(back.RoomList()), (QStringList{QStringLiteral("菊花厅"), QStringLiteral("牡丹厅")}));
    }

    // No other table to join: the chooser opens empty, "确 定" says so and it stays; "取 消"
    // ends it without a choice. Through the registry, a choice comes back as targetBillId.
    void mergeChooserByName_data() { test::addBackendColumn(); }
    void mergeChooserByName()
    {
        QAVO_OPEN_FRESH_DB();
        Tables t;
        // Only 芙蓉厅 could be joined, but at 19:00 yesterday it is not one of today's tables, so the
        // first run finds nothing to list.
        const qint64 own = t.table(QStringLiteral("牡丹厅"), at(0, 11));
        const qint64 yesterday = t.table(QStringLiteral("芙蓉厅"), at(1, 19));

        // The same chooser call serves both runs; the result is an optional that stays empty when
        // the dialog is cancelled.
        const auto choose = [&] { return dialogs::mergeTargetChooser().run(nullptr, t.room(own)); };
        std::optional<qint64> out = runShown(choose, [](QWidget* d) {
            QCOMPARE(entries(d->findChild<TComboKeyBox*>()), QStringList());
            press(d, "btnOk");
            QCOMPARE(MessageBox::lastText(), QStringLiteral("无可合并的客房！"));
            QVERIFY(d->isVisible());
            press(d, "btnCancel");
        });
        QVERIFY(!out);

        // Moving the reservation to 11:00 today makes it eligible, and it becomes the only entry,
        // chosen first, so pressing OK alone returns its bill.
        TPublic().ExecSql(QStringLiteral("UPDATE DESTINE SET PREPARE_TIME = ? WHERE DESTINE_ID = ?"), {at(0, 11), yesterday});
        out = runShown(choose, [](QWidget* d) { press(d, "btnOk"); });
        QVERIFY(out);
        QCOMPARE(*out, t.bill(yesterday));
    }

    // The transfer chooser lists the free valid rooms by type, then name; the choice comes back
    // with the name trimmed and the room's type. Without a free room it says so before it
    // opens, and "确 定" says there is nothing to move to.
    void transferChooser_data() { test::addBackendColumn(); }
    void transferChooser()
    {
        QAVO_OPEN_FRESH_DB();
        Tables t;
        // The party's own room is occupied and must not be offered. 兰花厅 is created with the extra
        // argument "1", and 梅花厅 has its STATE changed; neither may be listed.
        const qint64 party = t.table(QStringLiteral("牡丹厅"), at(0, 11));
        t.fx.room(QStringLiteral("兰花厅"), QStringLiteral("1"));
        const qint64 gone = t.fx.room(QStringLiteral("梅花厅"));
        TPublic().ExecSql(QStringLiteral("UPDATE ROOM SET STATE = 'G0X' WHERE ROOM_ID = ?"), {gone});

        const auto choose = [&] { return dialogs::transferRoomChooser().run(nullptr, party); };
        std::optional<ChosenRoom> out = runShown(choose, [](QWidget* d) {
            QCOMPARE(entries(d->findChild<TComboKeyBox*>()), QStringList());
            press(d, "btnOk");
            QVERIFY(d->isVisible());
            press(d, "btnCancel");
        });
        QVERIFY(!out);
        // Two messages: the first is recorded before the dialog shows, the second when OK is
        // pressed on the empty list.
        QCOMPARE(MessageBox::shown().size(), 2);
        QCOMPARE(MessageBox::shown().at(0).text, QStringLiteral("已没有空闲的客房，抱歉！"));
        QCOMPARE(MessageBox::shown().at(1).text, QStringLiteral("无可转换的客房,抱歉！"));

        // The padded name shows that the list keeps the name as stored while the returned choice
        // trims it. Its room type is set to 2, and it is listed after the two rooms of the default
        // type although it would sort first by name.
        const qint64 lotus = t.fx.room(QStringLiteral(" 荷花厅 "));
        t.fx.room(QStringLiteral("芙蓉厅"));
        t.fx.room(QStringLiteral("桂花厅"));
        TPublic().ExecSql(QStringLiteral("UPDATE ROOM SET ROOM_TYPE_ID = 2 WHERE ROOM_ID = ?"), {lotus});
        // The earlier messages are cleared so that the empty check after this run covers this run
        // only.
        MessageBox::shown().clear();
        out = runShown(choose, [](QWidget* d) {
            auto* rooms = d->findChild<TComboKeyBox*>();
            QCOMPARE(entries(rooms), (QStringList{QStringLiteral("桂花厅"), QStringLiteral("芙蓉厅"), QStringLiteral(" 荷花厅 ")}));
            QCOMPARE(rooms->currentIndex(), 0);
            rooms->setCurrentIndex(2);
            press(d, "btnOk");
        });
        QVERIFY(out);
        QVERIFY(MessageBox::shown().isEmpty());
        QCOMPARE(out->roomId, lotus);
        QCOMPARE(out->roomName, QStringLiteral("荷花厅"));
        QCOMPARE(out->roomTypeId, 2);
    }

    // Entry for one customer or for all lists every date; "查 询" lists the days of the pickers,
    // for the customer chosen with "选择客户" or, when none is chosen, for everyone.
    void historyFilters_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("mode");
        // -1 leaves the entry's own listing; 0 queries with the pickers and no chosen customer; a
        // positive value is returned by the stub chooser before the query.
        QTest::addColumn<qint64>("chosen"); // -1: no query, the entry's listing
        QTest::addColumn<int>("fromAgo");
        QTest::addColumn<int>("toAgo");
        QTest::addColumn<QStringList>("expected");
        const QStringList all{QStringLiteral("王3"), QStringLiteral("王2"), QStringLiteral("王0"), QStringLiteral("李0")};
        for (const auto& [name, dialect] : test::backends()) {
            // Each row is named "backend: case", and the backend value is already streamed in, so
            // the calls below add only the remaining columns.
            const auto row = [&](const char* c) -> QTestData& { return QTest::addRow("%s: %s", name.constData(), c) << int(dialect); };
            row("one customer, every date") << QStringLiteral("0") << qint64(-1) << 0 << 0
                                            << QStringList{QStringLiteral("王3"), QStringLiteral("王2"), QStringLiteral("王0")};
            row("everyone, every date") << QStringLiteral("1") << qint64(-1) << 0 << 0 << all;
            // The entry is for customer 101, yet querying without choosing lists every customer's
            // visits from three days ago until today.
            row("entry's customer forgotten by the query") << QStringLiteral("0") << qint64(0) << 3 << 0 << all;
            row("today from midnight") << QStringLiteral("1") << qint64(0) << 0 << 0 << QStringList{QStringLiteral("王0"), QStringLiteral("李0")};
            // From and to on the same day still include the 23:59:30 visit.
            row("a day to its last second") << QStringLiteral("1") << qint64(0) << 3 << 3 << QStringList{QStringLiteral("王3")};
            row("a day with none") << QStringLiteral("1") << qint64(0) << 4 << 4 << QStringList();
            row("chosen customer") << QStringLiteral("1") << qint64(101) << 2 << 0 << QStringList{QStringLiteral("王2"), QStringLiteral("王0")};
            row("other chosen customer") << QStringLiteral("0") << qint64(102) << 3 << 0 << QStringList{QStringLiteral("李0")};
            // A from date later than the to date lists nothing, and no message is shown for it.
            row("days the wrong way round") << QStringLiteral("1") << qint64(0) << 0 << 3 << QStringList();
        }
    }
    void historyFilters()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, mode);
        QFETCH(qint64, chosen);
        QFETCH(int, fromAgo);
        QFETCH(int, toAgo);
        QFETCH(QStringList, expected);
        Visits v;
        v.build();

        TfrmConsumeHistory* w = openHistory();
        QVERIFY(w);
        // Both pickers start at today's date, before any case changes them.
        QCOMPARE(w->FromDate()->date(), QDate::currentDate());
        QCOMPARE(w->ToDate()->date(), QDate::currentDate());
        w->ShowHistory(mode, 101);
        if (chosen > 0) {
            // The stub stands in for the real customer chooser and returns the case's servId under
            // the name "某人", which the window must then show and keep.
            dialogs::customerChooser().provide([chosen](QWidget*) {
                ChosenCustomer c;
                c.servId = chosen;
                c.name = QStringLiteral("某人");
                return std::optional<ChosenCustomer>(c);
            });
            press(w, "btnChoose");
            QCOMPARE(w->NameField()->text(), QStringLiteral("某人"));
            QCOMPARE(w->ChosenServId(), chosen);
        }
        if (chosen >= 0) {
            w->FromDate()->setDate(QDate::currentDate().addDays(-fromAgo));
            w->ToDate()->setDate(QDate::currentDate().addDays(-toAgo));
            press(w, "btnQuery");
        }
        QCOMPARE(v.shown(w->Grid()), expected);
        QVERIFY(MessageBox::shown().isEmpty());
    }

    // The grid shows seven columns, the last a link; a chooser left without a choice forgets the
    // customer and the name, so the next query is everyone's again.
    void historyColumnsAndChooser()
    {
        QString error;
        // Runs on SQLite only, since it has no data column for the backend.
        QVERIFY2(test::openFresh(Dialect::Sqlite, &error), qPrintable(error));
        Visits v;
        v.build();
        TfrmConsumeHistory* w = openHistory();
        QVERIFY(w);
        // The call is made by name through the meta-object, so it fails unless LoadWindow is
        // invokable; a false return fails the test.
        QVERIFY(QMetaObject::invokeMethod(w, "LoadWindow", Q_ARG(QString, QStringLiteral("1"))));
        TSumGrid* g = w->Grid();
        // The grid has eight columns and headers are read from column 1 on, so seven named columns
        // are compared; column 0 is not among them.
        QCOMPARE(g->ColCount(), 8);
        QStringList headers;
        for (int c = 1; c < g->ColCount(); ++c)
            headers << g->Cells(c, 0).trimmed();
        QCOMPARE(headers, (QStringList{QStringLiteral("档案编号"), QStringLiteral("姓名"), QStringLiteral("来电号码"), QStringLiteral("消费时间"),
                                       QStringLiteral("消费金额"), QStringLiteral("付款方式"), QStringLiteral("消费情况")}));
        QVERIFY(g->IsLinkColumn(TfrmConsumeHistory::LinkColumn));
        QCOMPARE(g->Cells(TfrmConsumeHistory::LinkColumn, 1), QStringLiteral("查看消费情况"));

        dialogs::customerChooser().provide([](QWidget*) {
            ChosenCustomer c;
            c.servId = 102;
            c.name = QStringLiteral("李女士");
            return std::optional<ChosenCustomer>(c);
        });
        press(w, "btnChoose");
        QCOMPARE(w->NameField()->text(), QStringLiteral("李女士"));
        // A chooser that returns no choice clears both the name and the chosen servId.
        dialogs::customerChooser().provide([](QWidget*) { return std::optional<ChosenCustomer>(); });
        press(w, "btnChoose");
        QCOMPARE(w->NameField()->text(), QString());
        QCOMPARE(w->ChosenServId(), qint64(0));
        press(w, "btnQuery");
        // The pickers are still at today, so the query lists today's settled visits of everyone:
        // 王0 and 李0, but not the open table in 六号.
        QCOMPARE(v.shown(g), (QStringList{QStringLiteral("王0"), QStringLiteral("李0")}));
    }

    // A click on "查看消费情况" opens the bill viewer with the row's visit; other columns do nothing.
    void historyLinkOpensTheBill_data() { test::addBackendColumn(); }
    void historyLinkOpensTheBill()
    {
        QAVO_OPEN_FRESH_DB();
        Visits v;
        v.build();
        // A room type and a card are added and attached to 李0's reservation, so the viewer's entry
        // must carry their names.
        const qint64 type = TPublic().InsertReturning(
            QStringLiteral("INSERT INTO ROOM_TYPE(ROOM_TYPE_NAME, CREATE_DATE, STATE) VALUES('豪华间', ?, 'G0A')"), {at(0, 0)},
            QStringLiteral("ROOM_TYPE_ID"));
        const qint64 card = TPublic().InsertReturning(
            QStringLiteral("INSERT INTO CARD(CARD_NAME, CREATE_DATE, STATE) VALUES('金卡', ?, 'G0A')"), {at(0, 0)}, QStringLiteral("CARD_ID"));
        const qint64 li = v.label.key(QStringLiteral("李0"));
        TPublic().ExecSql(QStringLiteral("UPDATE DESTINE SET CARD_ID = ?, ROOM_TYPE_ID = ? WHERE DESTINE_ID = ?"), {card, type, li});

        BillWindowEntry asked;
        int opened = 0;
        // The stub records what the viewer is asked to show and returns Rejected, and it counts
        // the calls, so a click that opens nothing can be checked as well.
        dialogs::billViewer().provide([&](QWidget*, const BillWindowEntry& in) {
            asked = in;
            ++opened;
            return int(QDialog::Rejected);
        });
        TfrmConsumeHistory* w = openHistory();
        QVERIFY(w);
        w->ShowHistory(QStringLiteral("1"), 0);
        // shown() indexes from 0 and grid rows from 1. A missing row makes indexOf give -1, so row
        // is 0 and the check below fails.
        const int row = v.shown(w->Grid()).indexOf(QStringLiteral("李0")) + 1;
        QVERIFY(row > 0);

        clickCell(w->Grid(), row, 2);
        QCOMPARE(opened, 0);
        clickCell(w->Grid(), row, TfrmConsumeHistory::LinkColumn);
        QCOMPARE(opened, 1);
        QCOMPARE(asked.destineId, li);
        QCOMPARE(asked.servName, QStringLiteral("客户102"));
        // 李0's bill received 赵's, yet the entry for her own visit is not marked as merged.
        QCOMPARE(asked.merged, false);
        QCOMPARE(asked.cardName, QStringLiteral("金卡"));
        // The start time is compared in the form sqlDateTime produces, not as a QDateTime.
        QCOMPARE(asked.startTime, sqlDateTime(at(0, 1)));
        QCOMPARE(asked.roomName, QStringLiteral("四号"));
        QCOMPARE(asked.roomTypeName, QStringLiteral("豪华间"));
    }

    // Mode "0" opens the history modally for the customer; mode "1" opens beside the caller for
    // everyone and returns at once.
    void historyByName()
    {
        QString error;
        QVERIFY2(test::openFresh(Dialect::Sqlite, &error), qPrintable(error));
        Visits v;
        v.build();
        QStringList seen;
        // Mode "0" runs modally, so the grid is read inside the shown dialog. Closing the dialog
        // ends it with Rejected.
        const int result = runShown([] { return dialogs::consumeHistory().run(nullptr, 101, QStringLiteral("0")); }, [&](QWidget* d) {
            auto* w = d->findChild<TfrmConsumeHistory*>();
            QVERIFY(w);
            seen = v.shown(w->Grid());
            d->close();
        });
        QCOMPARE(result, int(QDialog::Rejected));
        QCOMPARE(seen, (QStringList{QStringLiteral("王3"), QStringLiteral("王2"), QStringLiteral("王0")}));

        QWidget owner;
        // Mode "1" returns Accepted at once. The window is a child of owner but a window of its
        // own, and it is destroyed along with owner when the case ends.
        QCOMPARE(dialogs::consumeHistory().run(&owner, 0, QStringLiteral("1")), int(QDialog::Accepted));
        auto* w = owner.findChild<TfrmConsumeHistory*>();
        QVERIFY(w && w->isVisible() && w->isWindow());
        QCOMPARE(v.shown(w->Grid()).size(), 4);
    }
};

// QTEST_MAIN creates the QApplication and runs the slots. The moc include that follows it is
// needed because the Q_OBJECT class is defined in this file.
QTEST_MAIN(TestBillChoosers)
#include "test_billchoosers.moc"

// The day screens driven offscreen on both databases: the reservation list with its actions,
// the room status board, the reservation calendar, and reloads on another workstation's change.
#include "billing/billactions.h"
#include "core/changenotice.h"
#include "core/currentoperator.h"
#include "core/faultinjection.h"
#include "core/ui/dialogregistry.h"
#include "core/ui/messagebox.h"
#include "core/ui/windowregistry.h"
#include "reservations/daycounts.h"
#include "reservations/ui/calendarpanel.h"
#include "reservations/ui/destinelistform.h"
#include "reservations/ui/reservationswindows.h"
#include "reservations/ui/roomboardform.h"
#include "support/testdb.h"
#include "support/translators.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

#include <memory>

using namespace qavo;
using qavo::test::MarkingTranslator;
using qavo::test::scalar;

namespace {

// A start in the day part running now, as the screens list by default.
QDateTime partStart(const QDate& day = QDate::currentDate())
{
    // Before 16:00 the start is 11:00, and from 16:00 on it is 18:00, so the reservation falls in
    // the day part running now; another day keeps the same part.
    return QDateTime(day, QTime(QTime::currentTime().hour() > 15 ? 18 : 11, 0));
}

void roomType(int id, const QString& name)
{
    // Rows use state 'G0A' and the current time as their creation date.
    TPublic().ExecSql(QStringLiteral("INSERT INTO ROOM_TYPE(ROOM_TYPE_ID, ROOM_TYPE_NAME, CREATE_DATE, STATE) VALUES(?, ?, ?, 'G0A')"),
                      {id, name, QDateTime::currentDateTime()});
}

qint64 room(const QString& name, int type = 1, const QString& use = QStringLiteral("0"))
{
    // Returns the generated ROOM_ID. Every room gets capacity 8 and, unless given, type 1 and use
    // state "0".
    return TPublic().InsertReturning(QStringLiteral("INSERT INTO ROOM(ROOM_NAME, ROOM_TYPE_ID, COMPACITY, CREATE_DATE, STATE, USE_STATE) "
                                                    "VALUES(?, ?, 8, ?, 'G0A', ?)"),
                                     {name, type, QDateTime::currentDateTime(), use}, QStringLiteral("ROOM_ID"));
}

// Inserts a reservation of roomId starting at start, with pay state JF0 unless given, and returns
// the new DESTINE_ID.
qint64 destine(qint64 roomId, const QDateTime& start, const QString& payState = QStringLiteral("JF0"), DbConnection* c = nullptr)
{
    // The optional connection lets a second database connection write the reservation, as another
    // workstation would.
    TPublic q(c);
    // The room's name and type are read first and copied from this query's first row into the
    // reservation row.
    q.OpenQuery(QStringLiteral("SELECT ROOM_NAME, ROOM_TYPE_ID FROM ROOM WHERE ROOM_ID = ?"), {roomId});
    return q.InsertReturning(QStringLiteral("INSERT INTO DESTINE(DESTINE_NBR, PHONE_TIME, PREPARE_TIME, SERV_ID, SERV_NAME, SEX, MANAGER_ID, "
                                            "ROOM_ID, ROOM_NAME, ROOM_TYPE_ID, CREATE_DATE, STATE, DESTINE_FLAG, PAY_STATE) "
                                            "VALUES('88001234', ?, ?, 0, '王先生', '0', 1, ?, ?, ?, ?, 'G0A', '0', ?)"),
                             {QDateTime::currentDateTime(), start, roomId, q.result().value(0, 0), q.result().value(0, 1),
                              QDateTime::currentDateTime(), payState},
                             QStringLiteral("DESTINE_ID"));
}

// n rooms, each with a reservation in the running day part.
QList<qint64> reservations(int n, const QString& payState = QStringLiteral("JF0"))
{
    // Rooms are named 房001, 房002 and so on, padded to three digits so that name order follows
    // creation order and ids[i] is the (i+1)-th reservation listed.
    QList<qint64> ids;
    for (int i = 0; i < n; ++i)
        ids << destine(room(QStringLiteral("房%1").arg(i + 1, 3, 10, QLatin1Char('0'))), partStart(), payState);
    return ids;
}

// The first moment of the day part after the running one.
QDateTime nextPartBegins()
{
    const QDateTime now = QDateTime::currentDateTime();
    // For example, at 09:30 the next part begins at 16:00 today; at 17:00 it begins at midnight
    // tomorrow.
    return now.time().hour() > 15 ? QDateTime(now.date().addDays(1), QTime(0, 0)) : QDateTime(now.date(), QTime(16, 0));
}

// Statements the day screens' data objects run during f.
int statementsDuring(const std::function<void()>& f)
{
    // failStatement(0) comes before f and statementsRun is read right after it, so the count is
    // taken around f alone.
    faults::failStatement(0);
    f();
    return faults::statementsRun();
}

QString text(const QString& sql, const QVariantList& params = {})
{
    // Trimmed, so blanks a column keeps around its value do not affect comparisons.
    return scalar(sql, params).toString().trimmed();
}

qint64 count(const QString& sql, const QVariantList& params = {})
{
    // Also used for single id columns such as ROOM_ID, which are read as numbers.
    return scalar(sql, params).toLongLong();
}

int filledTiles(const std::function<TDayTile*(int)>& tile, int tiles)
{
    int n = 0;
    // Tiles are numbered from 1 to tiles, and every tile that is not empty counts.
    for (int i = 1; i <= tiles; ++i)
        n += tile(i)->isEmptyTile() ? 0 : 1;
    return n;
}

// What the stub dialogs were handed, and what the choosers give back.
struct DialogLog {
    // Class names of the stub dialogs, in the order they were opened.
    QStringList opened;
    // Handed to the ordering window, the bill windows and the transfer chooser.
    qint64 destineId = 0;
    QString servName;
    // Bill windows get the whole entry; the tests read its room name, merged flag and start time.
    BillWindowEntry entry; // the bill windows'
    qint64 roomId = 0;     // the merge chooser's
    // What the choosers give back when they accept.
    ChosenRoom chosenRoom;
    // The bill id the merge chooser returns.
    qint64 targetBillId = 0;
    // When false, both choosers return no value, as a cancelled chooser would.
    bool chooserAccepts = true;
};
// One log serves all stubs, and init resets it before each test.
DialogLog stubs;

void registerStubDialogs()
{
    // Each stub logs what it is given and returns Rejected, so no modal window opens during the
    // tests.
    dialogs::ordering().provide([](QWidget*, qint64 destineId, const QString& servName) {
        stubs.opened << dialogs::ordering().className();
        stubs.destineId = destineId;
        stubs.servName = servName;
        return int(QDialog::Rejected);
    });
    // The checkout and the bill viewer share one stub; capturing the window lets the log tell
    // which of them opened.
    for (auto* window : {&dialogs::checkout(), &dialogs::billViewer()})
        window->provide([window](QWidget*, const BillWindowEntry& entry) {
            stubs.opened << window->className();
            stubs.destineId = entry.destineId;
            stubs.servName = entry.servName;
            stubs.entry = entry;
            return int(QDialog::Rejected);
        });
    // Gives back targetBillId, or nothing when chooserAccepts is false.
    dialogs::mergeTargetChooser().provide([](QWidget*, qint64 roomId) -> std::optional<qint64> {
        stubs.opened << dialogs::mergeTargetChooser().className();
        stubs.roomId = roomId;
        if (!stubs.chooserAccepts)
            return std::nullopt;
        return stubs.targetBillId;
    });
    // Gives back chosenRoom, or nothing when chooserAccepts is false.
    dialogs::transferRoomChooser().provide([](QWidget*, qint64 destineId) -> std::optional<ChosenRoom> {
        stubs.opened << dialogs::transferRoomChooser().className();
        stubs.destineId = destineId;
        if (!stubs.chooserAccepts)
            return std::nullopt;
        return stubs.chosenRoom;
    });
}

} // namespace

// Drives the list, the board and the calendar with stub dialogs in place of the real ones; most
// tests run once per database backend.
class TestDayScreens : public QObject {
    Q_OBJECT

    std::unique_ptr<TfrmDestineList> m_list;
    // The windows under test are owned here and destroyed in cleanup, so each test opens its own.
    std::unique_ptr<TfrmRoomListNew> m_board;

    TfrmDestineList* openList()
    {
        // Created through the window registry by class name; the cast relies on that class being
        // registered under this name.
        m_list.reset(static_cast<TfrmDestineList*>(createWindowByClassName(QStringLiteral("TfrmDestineList"), nullptr)));
        m_list->resize(1200, 760);
        m_list->LoadDestineList(QStringLiteral("1"), QDate());
        m_list->activateWindow();
        // QVERIFY returns from the function it sits in, so it is wrapped in a lambda returning
        // void; a failure still fails the test.
        [&] { QVERIFY(QTest::qWaitForWindowActive(m_list.get())); }();
        return m_list.get();
    }

    TfrmRoomListNew* openBoard()
    {
        // Unlike the list, the board is not waited on for activation, since its tests use no
        // keyboard focus.
        m_board.reset(static_cast<TfrmRoomListNew*>(createWindowByClassName(QStringLiteral("TfrmRoomListNew"), nullptr)));
        m_board->resize(1200, 760);
        m_board->LoadRoomBoard(QStringLiteral("1"), QDate());
        return m_board.get();
    }

    // Focuses the tile of a reservation, as a click does; its details fill in.
    void choose(qint64 destineId)
    {
        // The list takes its choice from the focused tile, so focusing with a mouse reason acts as
        // a click, and the chosen reservation must follow.
        TDayTile* t = m_list->TileOf(destineId);
        QVERIFY(t);
        t->setFocus(Qt::MouseFocusReason);
        QCOMPARE(m_list->ChosenDestine(), destineId);
    }

    static bool shown(const QString& text, const QString& title = QStringLiteral("提示"))
    {
        // Searches every box recorded in test mode, not only the last one, and matches both text
        // and title.
        for (const MessageBox::Shown& s : MessageBox::shown())
            if (s.text == text && s.title == title)
                return true;
        return false;
    }

private slots:
    void initTestCase()
    {
        // In test mode, message boxes are recorded and answered from setNextAnswer instead of
        // waiting for a user.
        MessageBox::setTestMode(true);
        // The day screens and the stub dialogs must be registered before any window is created by
        // name.
        registerDayScreens();
        registerStubDialogs();
        CurrentOperator op;
        // Operator 7 is the one the tests pass when they open bills themselves.
        op.OperatorId = 7;
        op.OperatorName = QStringLiteral("收银员");
        op.OperatorType = QStringLiteral("A");
        setCurrentOperator(op);
    }

    void init()
    {
        // Each test sees only its own message boxes and dialog calls.
        MessageBox::shown().clear();
        stubs = DialogLog();
    }

    void cleanup()
    {
        // The windows are destroyed before the next test opens a fresh database.
        m_list.reset();
        m_board.reset();
    }

    // ---- pure rules ----

    void clockAndTitle()
    {
        // A twelve-hour clock with an AM or PM prefix: 00:05 shows as 12, 12:30 is PM:12 and 13:00
        // is PM:01.
        QCOMPARE(TfrmDestineList::clockText(QTime(0, 5, 9)), QStringLiteral("AM:12:05:09"));
        QCOMPARE(TfrmDestineList::clockText(QTime(11, 59, 59)), QStringLiteral("AM:11:59:59"));
        QCOMPARE(TfrmDestineList::clockText(QTime(12, 30, 0)), QStringLiteral("PM:12:30:00"));
        QCOMPARE(TfrmDestineList::clockText(QTime(13, 0, 0)), QStringLiteral("PM:01:00:00"));
        // The title ends with the weekday: 11 February 2024 is a Sunday and 17 February a
        // Saturday.
        QCOMPARE(TfrmRoomListNew::titleText(QDate(2024, 2, 11)), QStringLiteral("餐厅名称   2024.02.11   星期日"));
        QCOMPARE(TfrmRoomListNew::titleText(QDate(2024, 2, 17)), QStringLiteral("餐厅名称   2024.02.17   星期六"));
    }

    void dayCountTexts_data()
    {
        // Each row is a day of March 2024, a pay state and its count.
        QTest::addColumn<QList<QStringList>>("rows"); // day, state, count
        QTest::addColumn<QString>("day5");
        const QString sep = DayTextSeparator;
        const QString all = QStringLiteral("预定数:2") + sep + QStringLiteral("消费数:1") + sep + QStringLiteral("结帐数:3");
        // Whatever the row order, day 5 reads the JF0 count, then the JF1 count, then the JF4
        // count.
        QTest::newRow("waiting first") << QList<QStringList>{{"5", "JF0", "2"}, {"5", "JF1", "1"}, {"5", "JF4", "3"}} << all;
        QTest::newRow("waiting last") << QList<QStringList>{{"5", "JF4", "3"}, {"5", "JF1", "1"}, {"5", "JF0", "2"}} << all;
        // A state that is neither JF1 nor JF4 counts with JF0: the empty state's 1 plus JF0's 1
        // give 2.
        QTest::newRow("unknown state waits too")
            << QList<QStringList>{{"5", "JF4", "3"}, {"5", "", "1"}, {"5", "JF1", "1"}, {"5", "JF0", "1"}} << all;
        // The JF0 part has no separator in front, while the others each bring one, so a day with
        // only JF4 rows starts with the separator. The day-6 row does not touch day 5.
        QTest::newRow("only settled") << QList<QStringList>{{"5", "JF4", "3"}, {"6", "JF0", "4"}} << sep + QStringLiteral("结帐数:3");
        // A day without rows gets an empty text.
        QTest::newRow("other days only") << QList<QStringList>{{"4", "JF0", "1"}, {"31", "JF1", "2"}} << QString();
    }
    void dayCountTexts()
    {
        QFETCH(QList<QStringList>, rows);
        QFETCH(QString, day5);
        QVector<DayStateCount> counts;
        for (const QStringList& r : rows)
            counts.append({QDate(2024, 3, r[0].toInt()), r[1], r[2].toLongLong()});
        const QStringList texts = qavo::dayCountTexts(counts);
        // One text per day of the month, so index 4 is day 5.
        QCOMPARE(texts.size(), 31);
        QCOMPARE(texts[4], day5);
        // For display, each separator becomes a line break.
        QCOMPARE(TDayPanel::displayText(QStringLiteral("预定数:2") + DayTextSeparator + QStringLiteral("消费数:1")),
                 QStringLiteral("预定数:2\n消费数:1"));
    }

    // ---- reservation list ----

    void listPages_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("pages");
        // Row counts around the page size: 20 fit on one page, 21 need two and 41 need three,
        // while an empty list still has one page.
        for (const auto& [name, dialect] : test::backends())
            for (const auto& [rows, pages] : {std::pair{0, 1}, {20, 1}, {21, 2}, {25, 2}, {40, 2}, {41, 3}})
                QTest::addRow("%s %d", name.constData(), rows) << int(dialect) << rows << pages;
    }
    void listPages()
    {
        // Opens a new, empty database of the row's backend.
        QAVO_OPEN_FRESH_DB();
        QFETCH(int, rows);
        QFETCH(int, pages);
        roomType(1, QStringLiteral("包厢"));
        const QList<qint64> ids = reservations(rows);
        TfrmDestineList* list = openList();
        QCOMPARE(list->PageCount(), pages);
        // The count text counts all listed reservations, not only those on the page shown.
        QCOMPARE(list->CountText(), QStringLiteral("当前占用客房数:%1").arg(rows));
        for (int p = 1; p < pages; ++p)
            list->NextPage();
        // One call more than needed: the page stops at the last one.
        list->NextPage(); // not beyond the last page
        QCOMPARE(list->Page(), pages);
        // Tiles on the last page: 25 rows on 2 pages leave 25 − 20 = 5, and 0 rows on 1 page leave
        // 0.
        const int onLast = rows - (pages - 1) * TfrmDestineList::TilesPerPage;
        QCOMPARE(filledTiles([list](int i) { return list->Tile(i); }, TfrmDestineList::TilesPerPage), onLast);
        // The rest of the last page is empty, in the window colour.
        if (onLast < TfrmDestineList::TilesPerPage)
            QCOMPARE(list->Tile(TfrmDestineList::TilesPerPage)->tileColor(), list->palette().color(QPalette::Base));
        // Again one call more than needed, to show the first page is a floor.
        for (int p = 1; p < pages + 1; ++p)
            list->PriorPage();
        QCOMPARE(list->Page(), 1);
        if (rows > 0) {
            TDayTile* first = list->Tile(1);
            // A tile has five lines, the middle three being the room type, the room name and the
            // JF0 state text. A JF0 tile is light blue and shows no hand cursor.
            QCOMPARE(first->lines().size(), 5);
            QCOMPARE(first->lines().mid(1, 3), (QStringList{QStringLiteral("包厢"), QStringLiteral("房001"), QStringLiteral("未消费")}));
            QCOMPARE(first->tileColor(), QColor(166, 202, 240));
            QVERIFY(!first->handCursor());
        }
    }

    // The keyboard on the tiles: the list opens on the first tile; arrows move between tiles and
    // on to the neighbouring page in the same column, page keys turn pages, and the keys stop at
    // the first and the last reservation. The tile chosen is the one framed and detailed.
    void tileKeys_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("tile");
        // Key codes are kept as ints to fit the QList<int> column.
        const int l = Qt::Key_Left, r = Qt::Key_Right, u = Qt::Key_Up, d = Qt::Key_Down, pu = Qt::Key_PageUp, pd = Qt::Key_PageDown;
        // With 25 reservations, page 2 holds 5 tiles, and the rows show four tiles to a row. Down
        // from tile 1 gives 5, 9, 13, 17, then tile 1 of page 2. Page down from 9 ends on tile 5
        // of page 2, since tile 9 does not exist there.
        const struct {
            const char* name;
            QList<int> keys;
            int page, tile;
        } rows[] = {
            {"opened", {}, 1, 1},
            {"right right down", {r, r, d}, 1, 7},
            {"left and up stop at the first", {l, u}, 1, 1},
            {"down past the last row", {d, d, d, d, d}, 2, 1},
            {"up back from the next page", {d, d, d, d, d, u}, 1, 17},
            {"right past the last tile", {d, d, d, d, r, r, r, r}, 2, 1},
            {"left back a page", {pd, l}, 1, 20},
            {"page down keeps the column", {r, r, pd}, 2, 3},
            {"page down onto a short page", {d, d, pd}, 2, 5},
            {"right stops at the last reservation", {pd, r, r, r, r, r, r}, 2, 5},
            {"down stops at the last reservation", {pd, d, d}, 2, 5},
            {"page up", {r, pd, pu}, 1, 2},
            {"page down on the last page", {pd, pd}, 2, 1},
        };
        for (const auto& [name, dialect] : test::backends())
            for (const auto& row : rows)
                QTest::addRow("%s %s", name.constData(), row.name) << int(dialect) << row.keys << row.page << row.tile;
    }
    void tileKeys()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QList<int>, keys);
        QFETCH(int, page);
        QFETCH(int, tile);
        const QList<qint64> ids = reservations(25);
        TfrmDestineList* list = openList();
        // The list focuses its first tile on opening, possibly only after an event, so the focus
        // is waited for.
        QTRY_VERIFY(qobject_cast<TDayTile*>(QApplication::focusWidget()));
        // Each key goes to the widget the previous key focused, so a sequence walks as a user
        // would.
        for (int k : keys)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(k));
        QCOMPARE(list->Page(), page);
        QCOMPARE(QApplication::focusWidget(), list->Tile(tile));
        // Row number across pages: page 2 tile 3 is row 23, so ids[22] and room 房023.
        const int row = (page - 1) * TfrmDestineList::TilesPerPage + tile;
        QCOMPARE(list->ChosenDestine(), ids[row - 1]);
        QCOMPARE(list->Field(QStringLiteral("edtRoomName"))->text(), QStringLiteral("房%1").arg(row, 3, 10, QLatin1Char('0')));
        // Only the chosen tile shows its frame.
        for (int i = 1; i <= TfrmDestineList::TilesPerPage; ++i)
            QCOMPARE(list->Tile(i)->focusFrameShown(), i == tile);
        // The frame is drawn: the selection colour around the focused tile, the tile's own around another.
        const auto edge = [](TDayTile* t) {
            // Samples a pixel inside the focus frame: past the tile's own frame by half the focus
            // frame width, halfway down the left edge.
            const QImage shot = t->grab().toImage();
            return QColor(shot.pixel(t->frameWidth() + TDayTile::FocusFrameWidth / 2, shot.height() / 2));
        };
        QCOMPARE(edge(list->Tile(tile)), list->Tile(tile)->palette().color(QPalette::Active, QPalette::Highlight));
        TDayTile* other = list->Tile(tile == 1 ? 2 : 1);
        QCOMPARE(edge(other), other->tileColor());
        // A click on the details or their buttons leaves the choice where it is.
        QTest::mouseClick(list->Field(QStringLiteral("edtName")), Qt::LeftButton);
        // Clicking the details or their buttons must not move focus off the tile.
        QTest::mouseClick(list->findChild<QPushButton*>(QStringLiteral("btnImage")), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), list->Tile(tile));
        // The actions work on the tile reached by keys.
        list->GetBill();
        // GetBill acted on the reservation reached by keys.
        QCOMPARE(stubs.destineId, ids[row - 1]);
    }

    // Loaded again (the menu command on the open list): a choice still listed stays chosen.
    void reloadKeepsTheChoice_data() { test::addBackendColumn(); }
    void reloadKeepsTheChoice()
    {
        QAVO_OPEN_FRESH_DB();
        const QList<qint64> ids = reservations(3);
        TfrmDestineList* list = openList();
        QCOMPARE(list->ChosenDestine(), ids[0]);
        // Two presses of Right move the choice from tile 1 to tile 3.
        QTest::keyClick(list->Tile(1), Qt::Key_Right);
        QTest::keyClick(list->Tile(2), Qt::Key_Right);
        list->LoadDestineList(QStringLiteral("1"), QDate());
        // Lets any focus the reload restores later take effect before the checks.
        QCoreApplication::processEvents();
        QCOMPARE(list->ChosenDestine(), ids[2]);
        QCOMPARE(QApplication::focusWidget(), list->Tile(3));
        QVERIFY(list->Tile(3)->focusFrameShown() && !list->Tile(1)->focusFrameShown());
    }

    void ticksRecomputePages_data() { test::addBackendColumn(); }
    void ticksRecomputePages()
    {
        QAVO_OPEN_FRESH_DB();
        // Exactly one full page before the tick.
        reservations(20);
        TfrmDestineList* list = openList();
        QCOMPARE(list->PageCount(), 1);
        // Added at another workstation beyond the last page: reachable after the next tick.
        const QList<qint64> more = reservations(5).mid(0);
        // The five new reservations reuse the room names 房001 to 房005. The prefix 'Z' sorts their
        // rooms after all twenty, so they go to page 2.
        TPublic().ExecSql(QStringLiteral("UPDATE ROOM SET ROOM_NAME = 'Z' || ROOM_NAME WHERE ROOM_ID IN (SELECT ROOM_ID FROM DESTINE "
                                         "WHERE DESTINE_ID >= ?)"),
                          {more.first()});
        // The tick re-reads the list, so the page count follows changes made elsewhere.
        list->Tick();
        QCOMPARE(list->PageCount(), 2);
        list->NextPage();
        QCOMPARE(list->Page(), 2);
        QCOMPARE(filledTiles([list](int i) { return list->Tile(i); }, TfrmDestineList::TilesPerPage), 5);
        TPublic().ExecSql(QStringLiteral("DELETE FROM DESTINE WHERE DESTINE_ID >= ?"), {more.first()});
        // With page 2 gone, the current page comes back to 1.
        list->Tick();
        QCOMPARE(list->PageCount(), 1);
        QCOMPARE(list->Page(), 1);
        QCOMPARE(filledTiles([list](int i) { return list->Tile(i); }, TfrmDestineList::TilesPerPage), 20);

        // The board keeps its page within the page count too.
        for (int i = 0; i < 45; ++i)
            room(QStringLiteral("散%1").arg(i, 2, 10, QLatin1Char('0')));
        // The 25 rooms made above plus these 45 make 70 rooms, which is two board pages.
        TfrmRoomListNew* board = openBoard();
        QCOMPARE(board->PageCount(), 2);
        board->NextPage();
        TPublic().ExecSql(QStringLiteral("DELETE FROM ROOM WHERE ROOM_NAME LIKE ?"), {QStringLiteral("散%")});
        board->Tick();
        // Deleting the 45 leaves 25 rooms on one page, and the board moves back to page 1.
        QCOMPARE(board->PageCount(), 1);
        QCOMPARE(board->Page(), 1);
    }

    void noSelection_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QByteArray>("action");
        QTest::addColumn<bool>("emptyTile");
        QTest::addColumn<QString>("message");
        // Each action with its no-selection message. Each is tried with focus on an empty tile
        // (tile 4 of 3 reservations) and with focus outside the tiles.
        const std::pair<const char*, const char*> actions[] = {
            {"GetBill", "请选择进行消费的客房！"}, {"PayBill", "请选择进行结帐的客房！"}, {"GroupBill", "请选择要合并的列表！"},
            {"ConvBill", "请选择要转换的列表！"},   {"CancelBill", "请选择要撤消的列表！"}, {"ViewBill", "请选择要查看的消费列表！"}};
        for (const auto& [name, dialect] : test::backends())
            for (const auto& [action, message] : actions)
                for (bool empty : {false, true})
                    QTest::addRow("%s %s %s", name.constData(), action, empty ? "empty tile" : "no tile")
                        << int(dialect) << QByteArray(action) << empty << QString::fromUtf8(message);
    }
    void noSelection()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QByteArray, action);
        QFETCH(bool, emptyTile);
        QFETCH(QString, message);
        reservations(3);
        TfrmDestineList* list = openList();
        if (emptyTile)
            list->Tile(4)->setFocus(Qt::MouseFocusReason);
        else
            list->findChild<QDateEdit*>(QStringLiteral("dtpDate"))->setFocus();
        // Called by name, so each action must be a slot or an invokable method.
        QVERIFY(QMetaObject::invokeMethod(list, action.constData()));
        QCOMPARE(MessageBox::lastText(), message);
        // No dialog was opened and no reservation was deleted.
        QVERIFY(stubs.opened.isEmpty());
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM DESTINE")), 3);
    }

    void openBill_data() { test::addBackendColumn(); }
    void openBill()
    {
        QAVO_OPEN_FRESH_DB();
        // The second reservation, to show the choice is not simply the first tile.
        const qint64 d = reservations(2).at(1);
        TfrmDestineList* list = openList();
        choose(d);
        QCOMPARE(list->Field(QStringLiteral("edtName"))->text(), QStringLiteral("王先生"));
        QCOMPARE(list->Field(QStringLiteral("edtRoomName"))->text(), QStringLiteral("房002"));
        // Opening a bill creates one CONSUME row and one BILL_ACCOUNT row. It also moves the
        // reservation to JF1 and the room's use state to "2".
        list->GetBill();
        QCOMPARE(stubs.opened, QStringList{QStringLiteral("TfrmConsume")});
        QCOMPARE(stubs.destineId, d);
        QCOMPARE(stubs.servName, QStringLiteral("王先生"));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM CONSUME WHERE DESTINE_ID = ?"), {d}), 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM BILL_ACCOUNT")), 1);
        QCOMPARE(text(QStringLiteral("SELECT PAY_STATE FROM DESTINE WHERE DESTINE_ID = ?"), {d}), QStringLiteral("JF1"));
        QCOMPARE(text(QStringLiteral("SELECT R.USE_STATE FROM ROOM R JOIN DESTINE D ON D.ROOM_ID = R.ROOM_ID WHERE D.DESTINE_ID = ?"), {d}),
                 QStringLiteral("2"));
        // After the refresh the focus is still on the chosen reservation's tile, now red.
        TDayTile* tile = list->TileOf(d);
        // The list refreshes after the action and puts the focus back on the reservation's tile.
        QVERIFY(tile && tile->hasFocus());
        QCOMPARE(tile->lines().value(3), QStringLiteral("未结账"));
        // JF1 tiles are red and show the hand cursor.
        QCOMPARE(tile->tileColor(), QColor(255, 0, 0));
        QVERIFY(tile->handCursor());

        // An open bill only opens the ordering window again.
        list->GetBill();
        // A second GetBill finds the bill already open: the ordering stub opens again, but no row
        // is added and no message is shown.
        QCOMPARE(stubs.opened.size(), 2);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM CONSUME")), 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM BILL_ACCOUNT")), 1);
        QVERIFY(MessageBox::shown().isEmpty());

        // The checkout gets the reservation's values.
        list->PayBill();
        QCOMPARE(stubs.opened.last(), QStringLiteral("TfrmPayBill"));
        QCOMPARE(stubs.entry.roomName, QStringLiteral("房002"));
        QCOMPARE(stubs.entry.merged, false);
        // The start time reaches the checkout as text beginning with today's ISO date.
        QVERIFY(stubs.entry.startTime.startsWith(QDate::currentDate().toString(Qt::ISODate)));
    }

    void tickKeepsOrClearsChoice_data() { test::addBackendColumn(); }
    void tickKeepsOrClearsChoice()
    {
        QAVO_OPEN_FRESH_DB();
        const QList<qint64> ids = reservations(3);
        TfrmDestineList* list = openList();
        choose(ids[1]);
        // A reservation sorted before it moves it to the next tile: the focus follows.
        destine(room(QStringLiteral("房000")), partStart());
        // 房000 sorts before 房002, so ids[1] moves from tile 2 to tile 3, and the focus follows the
        // reservation, not the tile number.
        list->Tick();
        QVERIFY(list->TileOf(ids[1])->hasFocus());
        QCOMPARE(list->ChosenDestine(), ids[1]);
        // Cancelled elsewhere: no tile keeps the focus and the choice is gone.
        TPublic().ExecSql(QStringLiteral("DELETE FROM DESTINE WHERE DESTINE_ID = ?"), {ids[1]});
        // The reservation is gone from the list, so the choice is cleared along with the details.
        list->Tick();
        QCOMPARE(list->ChosenDestine(), 0);
        QVERIFY(!qobject_cast<TDayTile*>(list->focusWidget()));
        QVERIFY(list->Field(QStringLiteral("edtName"))->text().isEmpty());
        list->GetBill();
        QCOMPARE(MessageBox::lastText(), QStringLiteral("请选择进行消费的客房！"));
    }

    void cancel_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("agree");
        for (const auto& [name, dialect] : test::backends()) {
            QTest::addRow("%s reserved", name.constData()) << int(dialect) << false << true;
            QTest::addRow("%s open, declined", name.constData()) << int(dialect) << true << false;
            QTest::addRow("%s open, agreed", name.constData()) << int(dialect) << true << true;
        }
    }
    void cancel()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(bool, open);
        QFETCH(bool, agree);
        const qint64 d = reservations(1).first();
        // The ROOM_ID is read through count() as a number.
        const qint64 roomId = count(QStringLiteral("SELECT ROOM_ID FROM DESTINE WHERE DESTINE_ID = ?"), {d});
        // OpenBillForOrdering opens the bill as operator 7, and changed tells that it did.
        if (open)
            QVERIFY(OpenBillForOrdering(d, 7).changed);
        TfrmDestineList* list = openList();
        choose(d);
        // The scripted answer for the confirmation. The reserved row is never asked, so its agree
        // has no effect.
        MessageBox::setNextAnswer(agree);
        list->CancelBill();
        // The question comes only when a bill is open.
        const bool asked = shown(QStringLiteral("已经开始消费,确定撤消吗!"));
        QCOMPARE(asked, open);
        // Agreeing deletes the bill: Enter and Esc both keep it.
        if (asked)
            QCOMPARE(MessageBox::shown().first().defaultButton, QMessageBox::Cancel);
        // Declined: the reservation, the CONSUME row, the bill and JF1 all remain, and no success
        // message appears.
        const qint64 left = count(QStringLiteral("SELECT COUNT(*) FROM DESTINE"));
        if (!agree) {
            QCOMPARE(left, 1);
            QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM CONSUME")), 1);
            QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM BILL_ACCOUNT")), 1);
            QCOMPARE(text(QStringLiteral("SELECT PAY_STATE FROM DESTINE")), QStringLiteral("JF1"));
            QVERIFY(!shown(QStringLiteral("撤消成功!")));
        } else {
            // Agreed or never asked: the reservation, CONSUME row and bill are deleted, and the
            // room's use state returns to "0".
            QCOMPARE(left, 0);
            QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM CONSUME")), 0);
            QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM BILL_ACCOUNT")), 0);
            QCOMPARE(text(QStringLiteral("SELECT USE_STATE FROM ROOM WHERE ROOM_ID = ?"), {roomId}), QStringLiteral("0"));
            QVERIFY(shown(QStringLiteral("撤消成功!")));
            QVERIFY(list->Tile(1)->isEmptyTile());
        }
        // The details are empty afterwards in every row.
        QVERIFY(list->Field(QStringLiteral("edtName"))->text().isEmpty());
    }

    void transfer_data() { test::addBackendColumn(); }
    void transfer()
    {
        QAVO_OPEN_FRESH_DB();
        const qint64 d = reservations(1).first();
        const qint64 oldRoom = count(QStringLiteral("SELECT ROOM_ID FROM DESTINE WHERE DESTINE_ID = ?"), {d});
        const qint64 newRoom = room(QStringLiteral("新房"), 1);
        // The transfer works on a reservation with an open bill.
        QVERIFY(OpenBillForOrdering(d, 7).changed);
        TfrmDestineList* list = openList();
        choose(d);
        // The chosen room's name has blanks around it.
        stubs.chosenRoom = ChosenRoom{newRoom, QStringLiteral(" 新房 "), 1};
        stubs.chooserAccepts = false;
        list->ConvBill();
        // A declined chooser leaves the reservation in its old room.
        QCOMPARE(count(QStringLiteral("SELECT ROOM_ID FROM DESTINE")), oldRoom);
        stubs.chooserAccepts = true;
        list->ConvBill();
        QCOMPARE(stubs.destineId, d);
        QVERIFY(shown(QStringLiteral("转换成功！")));
        // The old room is freed to "0" and the new one marked "2", and both DESTINE and CONSUME
        // move to the new room.
        QCOMPARE(text(QStringLiteral("SELECT USE_STATE FROM ROOM WHERE ROOM_ID = ?"), {oldRoom}), QStringLiteral("0"));
        QCOMPARE(text(QStringLiteral("SELECT USE_STATE FROM ROOM WHERE ROOM_ID = ?"), {newRoom}), QStringLiteral("2"));
        QCOMPARE(count(QStringLiteral("SELECT ROOM_ID FROM DESTINE")), newRoom);
        QCOMPARE(count(QStringLiteral("SELECT ROOM_ID FROM CONSUME")), newRoom);
        QCOMPARE(text(QStringLiteral("SELECT ROOM_NAME FROM CONSUME")), QStringLiteral("新房"));
        // The tile and the details show the new room name without the blanks.
        QCOMPARE(list->TileOf(d)->lines().value(2), QStringLiteral("新房"));
        QCOMPARE(list->Field(QStringLiteral("edtRoomName"))->text(), QStringLiteral("新房"));
    }

    void merge_data() { test::addBackendColumn(); }
    void merge()
    {
        QAVO_OPEN_FRESH_DB();
        const QList<qint64> ids = reservations(2);
        // Both reservations get open bills to merge, and each call returns its billId and account.
        const BillActionResult a = OpenBillForOrdering(ids[0], 7);
        const BillActionResult b = OpenBillForOrdering(ids[1], 7);
        QVERIFY(a.changed && b.changed);
        TfrmDestineList* list = openList();
        choose(ids[0]);
        // The merge chooser will pick b's bill.
        stubs.targetBillId = b.billId;
        list->GroupBill();
        QCOMPARE(stubs.opened, QStringList{QStringLiteral("TfrmGroupBill")});
        // The chooser is given the room id of the chosen reservation.
        QCOMPARE(stubs.roomId,
                 count(QStringLiteral("SELECT ROOM_ID FROM DESTINE WHERE DESTINE_ID = ?"), {ids[0]}));
        QVERIFY(shown(QStringLiteral("合并成功！")));
        // Merging a into b gives a's bill b's account and sets its GROUP_FLAG to "1".
        QCOMPARE(count(QStringLiteral("SELECT BILL_ACCOUNT FROM BILL_ACCOUNT WHERE BILL_ID = ?"), {a.billId}), b.account);
        QCOMPARE(text(QStringLiteral("SELECT GROUP_FLAG FROM BILL_ACCOUNT WHERE BILL_ID = ?"), {a.billId}), QStringLiteral("1"));

        // A merged bill is not merged again nor checked out alone; the viewer is told it is merged.
        choose(ids[0]);
        // For a merged bill, GroupBill only warns, with the warning title, and opens no chooser.
        list->GroupBill();
        QCOMPARE(MessageBox::shown().last().title, QStringLiteral("提醒"));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("已经被合并!"));
        // Checkout alone is refused for a merged bill.
        list->PayBill();
        QCOMPARE(MessageBox::lastText(), QStringLiteral("该客户已被合并买单，不必单独买单！"));
        list->ViewBill();
        QCOMPARE(stubs.opened.last(), QStringLiteral("TfrmShowBill"));
        QCOMPARE(stubs.entry.merged, true);
        // Only the merge chooser and the viewer ever opened.
        QCOMPARE(stubs.opened.size(), 2);
    }

    // ---- room status board ----

    void boardStates_data()
    {
        QTest::addColumn<int>("backend");
        // An empty pay state means the room has no reservation today.
        QTest::addColumn<QString>("payState"); // empty: no reservation
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("hand");
        for (const auto& [name, dialect] : test::backends()) {
            QTest::addRow("%s none", name.constData()) << int(dialect) << QString() << QStringLiteral("空闲") << false;
            // JF0 and JF1 each show their own state with a hand cursor, while JF4 shows the same
            // state as a room with no reservation.
            QTest::addRow("%s JF0", name.constData()) << int(dialect) << QStringLiteral("JF0") << QStringLiteral("预占") << true;
            QTest::addRow("%s JF1", name.constData()) << int(dialect) << QStringLiteral("JF1") << QStringLiteral("占用") << true;
            QTest::addRow("%s JF4", name.constData()) << int(dialect) << QStringLiteral("JF4") << QStringLiteral("空闲") << false;
        }
    }
    void boardStates()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, payState);
        QFETCH(QString, shown);
        QFETCH(bool, hand);
        const qint64 r = room(QStringLiteral("一号"));
        // Another day's reservation of the same room changes nothing.
        destine(r, partStart(QDate::currentDate().addDays(1)), QStringLiteral("JF1"));
        // Tomorrow's JF1 reservation of the same room, added just above, must not change today's
        // tile.
        if (!payState.isEmpty())
            destine(r, partStart(), payState);
        TfrmRoomListNew* board = openBoard();
        // Tile lines are the state text, then the room name.
        QCOMPARE(board->Tile(1)->lines(), (QStringList{shown, QStringLiteral("一号")}));
        // Tiles showing the no-reservation text take the palette's HighlightedText colour, JF0
        // tiles are light blue and the rest red.
        const QColor expected = shown == QStringLiteral("空闲") ? board->palette().color(QPalette::HighlightedText)
                                : shown == QStringLiteral("预占") ? QColor(166, 202, 240)
                                                                 : QColor(255, 0, 0);
        QCOMPARE(board->Tile(1)->tileColor(), expected);
        QCOMPARE(board->Tile(1)->handCursor(), hand);
        // One room gives one filled tile.
        QVERIFY(board->Tile(2)->isEmptyTile());
        // The count text counts rooms. After opening, only the JF0 row has moved the room's use
        // state to "1"; the others keep the "0" it was made with.
        QCOMPARE(board->CountText(), QStringLiteral("客房数:1"));
        // A reservation of the running day part holds its free room on the tick.
        QCOMPARE(text(QStringLiteral("SELECT USE_STATE FROM ROOM")), payState == QLatin1String("JF0") ? QStringLiteral("1")
                                                                                                     : QStringLiteral("0"));
    }

    void boardPages_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<int>("rooms");
        QTest::addColumn<int>("pages");
        // Room counts around a page of 64: 64 fit on one page, 65 need two and 129 need three.
        for (const auto& [name, dialect] : test::backends())
            for (const auto& [rooms, pages] : {std::pair{64, 1}, {65, 2}, {128, 2}, {129, 3}})
                QTest::addRow("%s %d", name.constData(), rooms) << int(dialect) << rooms << pages;
    }
    void boardPages()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(int, rooms);
        QFETCH(int, pages);
        roomType(1, QStringLiteral("大厅"));
        roomType(2, QStringLiteral("包厢"));
        {
            // One transaction covers up to 129 inserts, and its commit must succeed.
            Transaction tx;
            for (int i = 0; i < rooms; ++i)
                room(QStringLiteral("R%1").arg(i, 3, 10, QLatin1Char('0')), 1 + i % 2);
            QVERIFY(tx.commit());
        }
        TfrmRoomListNew* board = openBoard();
        QCOMPARE(board->PageCount(), pages);
        // One call more than needed; the board stops at its last page.
        for (int p = 0; p < pages + 1; ++p)
            board->NextPage();
        QCOMPARE(board->Page(), pages);
        QCOMPARE(filledTiles([board](int i) { return board->Tile(i); }, TfrmRoomListNew::TilesPerPage),
                 rooms - (pages - 1) * TfrmRoomListNew::TilesPerPage);
        // One room type lists only its rooms, ordered by name; "全部" lists them all again.
        auto* types = board->findChild<QComboBox*>(QStringLiteral("cbRoomType"));
        // The last entry of the type filter lists all types.
        QCOMPARE(types->itemText(types->count() - 1), QStringLiteral("全部"));
        types->setCurrentIndex(types->findText(QStringLiteral("包厢")));
        QCOMPARE(board->CountText(), QStringLiteral("客房数:%1").arg(rooms / 2));
        // Within a type, the rooms are in name order.
        QCOMPARE(board->Tile(1)->lines().value(1), QStringLiteral("R001"));
        types->setCurrentIndex(types->count() - 1);
        QCOMPARE(board->CountText(), QStringLiteral("客房数:%1").arg(rooms));
        QCOMPARE(board->Tile(1)->lines().value(1), QStringLiteral("R000"));
    }

    // In another language the tiles show the states translated, and their colours, the room-type
    // filter and the title still follow what the listing says.
    void translatedScreens_data() { test::addBackendColumn(); }
    void translatedScreens()
    {
        QAVO_OPEN_FRESH_DB();
        // The expected texts show this translator wrapping each translated string in « and ». The
        // guard removes it even when a check fails and returns early.
        MarkingTranslator marks;
        QCoreApplication::installTranslator(&marks);
        const auto uninstall = qScopeGuard([&marks] { QCoreApplication::removeTranslator(&marks); });
        // Only the fixed words are translated; the date is not.
        QCOMPARE(TfrmRoomListNew::titleText(QDate(2024, 2, 11)), QStringLiteral("«餐厅名称»   2024.02.11   «星期日»"));
        // Type names come from the database and are not translated, so findText finds them as
        // written.
        roomType(1, QStringLiteral("Hall"));
        roomType(2, QStringLiteral("Rooms"));
        destine(room(QStringLiteral("R1"), 1), partStart(), QStringLiteral("JF1"));
        destine(room(QStringLiteral("R2"), 1), partStart(), QStringLiteral("JF0"));
        destine(room(QStringLiteral("R3"), 2), partStart(), QStringLiteral("JF4"));

        TfrmRoomListNew* board = openBoard();
        const QColor free = board->palette().color(QPalette::HighlightedText);
        // Board tiles in name order R1, R2, R3 carry JF1, JF0 and JF4: the state text is
        // translated and the colour unchanged.
        const std::tuple<QString, QString, QColor> boardTiles[] = {{QStringLiteral("«占用»"), QStringLiteral("R1"), QColor(255, 0, 0)},
                                                                   {QStringLiteral("«预占»"), QStringLiteral("R2"), QColor(166, 202, 240)},
                                                                   {QStringLiteral("«空闲»"), QStringLiteral("R3"), free}};
        for (int i = 0; i < 3; ++i) {
            const auto& [state, name, colour] = boardTiles[i];
            QCOMPARE(board->Tile(i + 1)->lines(), (QStringList{state, name}));
            QCOMPARE(board->Tile(i + 1)->tileColor(), colour);
        }
        auto* types = board->findChild<QComboBox*>(QStringLiteral("cbRoomType"));
        types->setCurrentIndex(types->findText(QStringLiteral("Rooms")));
        QCOMPARE(board->CountText(), QStringLiteral("«客房数:1»"));
        types->setCurrentIndex(types->count() - 1);
        // The all-types entry is translated too, and choosing it still lists all three rooms.
        QCOMPARE(types->currentText(), QStringLiteral("«全部»"));
        QCOMPARE(board->CountText(), QStringLiteral("«客房数:3»"));
        // The board is closed before the list opens.
        m_board.reset();

        TfrmDestineList* list = openList();
        QCOMPARE(list->CountText(), QStringLiteral("«当前占用客房数:3»"));
        // On the list, the JF4 tile is white, unlike the free colour on the board.
        const std::pair<QString, QColor> listTiles[] = {{QStringLiteral("«未结账»"), QColor(255, 0, 0)},
                                                        {QStringLiteral("«未消费»"), QColor(166, 202, 240)},
                                                        {QStringLiteral("«已结账»"), QColor(Qt::white)}};
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(list->Tile(i + 1)->lines().value(3), listTiles[i].first);
            QCOMPARE(list->Tile(i + 1)->tileColor(), listTiles[i].second);
        }
    }

    // Another workstation books a room and says so: the board reloads on the notice.
    void noticeReloadsBoard_data() { test::addBackendColumn(); }
    void noticeReloadsBoard()
    {
        QAVO_OPEN_FRESH_DB();
        const qint64 r = room(QStringLiteral("一号"));
        TfrmRoomListNew* board = openBoard();
        QCOMPARE(board->Tile(1)->firstLine(), QStringLiteral("空闲"));
        QString error;
        // A second connection to the same database under its own name, as another workstation
        // would open.
        std::unique_ptr<DbConnection> other =
            DbConnection::open(TDataConnPool::instance().main()->location(), QStringLiteral("otherWorkstation"), &error);
        QVERIFY2(other, qPrintable(error));
        // The listener is created before the write, so it can hear the notice.
        ChangeListener listener;
        QSignalSpy heard(&listener, &ChangeListener::changed);
        QVERIFY(destine(r, partStart(), QStringLiteral("JF1"), other.get()) > 0);
        announceChange(DayChannel, other.get());
        // The test waits for a notice only where the backend delivers one. onDayChanged is then
        // called directly, so the reload is checked on every backend.
        if (listener.listening())
            QTRY_VERIFY(heard.count() > 0);
        board->onDayChanged();
        QCOMPARE(board->Tile(1)->firstLine(), QStringLiteral("占用"));
        // The connection is closed before its name is removed, since Qt warns when a connection
        // still in use is removed.
        other.reset();
        QSqlDatabase::removeDatabase(QStringLiteral("otherWorkstation"));
    }

    // A burst of notices is one reload now (or within the day screens' spread) and one when the
    // burst is over, never one each.
    void noticesCoalesce_data()
    {
        QTest::addColumn<int>("spread");
        QTest::newRow("at once") << 0;
        QTest::newRow("day screens' spread") << int(ChangeListener::DayScreenSpreadMs);
    }
    void noticesCoalesce()
    {
        QFETCH(int, spread);
        ChangeListener listener;
        // The spread bounds how long after the first notice the first reload may come.
        listener.setSpread(spread);
        QSignalSpy heard(&listener, &ChangeListener::changed);
        QElapsedTimer waited;
        waited.start();
        listener.notice();
        // Extra notices inside the spread, sent only in the spread row, still give one signal.
        for (int i = 0; i < 5 && spread > 0; ++i)
            listener.notice();
        // One signal for the first burst, arriving within the spread plus a second.
        QTRY_COMPARE_WITH_TIMEOUT(heard.count(), 1, spread + 1000);
        QVERIFY(waited.elapsed() < spread + 1000);
        // Twenty more notices right after: none of them signals at once.
        for (int i = 0; i < 20; ++i)
            listener.notice();
        QCOMPARE(heard.count(), 1);
        // One more signal comes once the burst is over, within five coalescing periods, and none
        // follows in the two periods after.
        QTRY_COMPARE_WITH_TIMEOUT(heard.count(), 2, 5 * ChangeListener::CoalesceMs);
        QTest::qWait(2 * ChangeListener::CoalesceMs);
        QCOMPARE(heard.count(), 2);
    }

    // When a day screen's timer tick reads: announced changes make idle ticks free, the rest
    // still reads.
    void tickGate_data()
    {
        QTest::addColumn<bool>("listening");
        QTest::addColumn<bool>("noticed");
        QTest::addColumn<QString>("filters");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<bool>("due");
        // The time of the last read, 11:30 in a noon part, used by every row.
        const QDateTime read(QDate(2026, 12, 13), QTime(11, 30));
        // Filters as the gate remembers them; only whether the strings are equal matters.
        const QString same = QStringLiteral("|0|2026-12-13");
        QTest::newRow("idle") << true << false << same << read.addSecs(5) << false;
        // 1 ms short of FullReloadMs is still idle, while at FullReloadMs exactly a reload is due.
        QTest::newRow("idle, just short of a full reload") << true << false << same << read.addMSecs(DayTickGate::FullReloadMs - 1) << false;
        // Without listening there is no notice to wait for, so every tick reads.
        QTest::newRow("nothing announced") << false << false << same << read.addSecs(5) << true;
        // A notice after the last reload makes the next tick read.
        QTest::newRow("notice not yet followed") << true << true << same << read.addSecs(5) << true;
        QTest::newRow("other filters chosen") << true << false << QStringLiteral("|1|2026-12-13") << read.addSecs(5) << true;
        // Crossing 16:00 or midnight changes the day part, so the tick reads.
        QTest::newRow("evening begins") << true << false << same << QDateTime(read.date(), QTime(16, 0)) << true;
        QTest::newRow("next day begins") << true << false << same << QDateTime(read.date().addDays(1), QTime(0, 0, 1)) << true;
        QTest::newRow("full reload due") << true << false << same << read.addMSecs(DayTickGate::FullReloadMs) << true;
        // A clock set earlier than the last read also makes the tick read.
        QTest::newRow("clock set back") << true << false << same << read.addSecs(-5) << true;
    }
    void tickGate()
    {
        QFETCH(bool, listening);
        QFETCH(bool, noticed);
        QFETCH(QString, filters);
        QFETCH(QDateTime, now);
        QFETCH(bool, due);
        DayTickGate gate;
        const QDateTime read(QDate(2026, 12, 13), QTime(11, 30));
        // A gate that has never read is due, whatever it is given.
        QVERIFY(gate.due(listening, filters, read)); // never read yet
        gate.noticed();
        // The reload follows the first notice, so that notice is answered. Only a notice after it,
        // in the noticed rows, stays pending.
        gate.reloaded(QStringLiteral("|0|2026-12-13"), read); // a reload answers the notice before it
        if (noticed)
            gate.noticed();
        QCOMPARE(gate.due(listening, filters, now), due);
    }

    // The board's timer tick without a notice reads nothing where changes are announced; a
    // notice reloads, and a day part beginning holds its due rooms and reloads.
    void boardIdleTicks_data() { test::addBackendColumn(); }
    void boardIdleTicks()
    {
        QAVO_OPEN_FRESH_DB();
        const qint64 r = room(QStringLiteral("一号"));
        TfrmRoomListNew* board = openBoard();
        // Whether this backend delivers change notices decides what an idle tick should do.
        const bool announced = ChangeListener().listening();
        const QDateTime now = QDateTime::currentDateTime();
        // An idle tick at the time of opening reads nothing where notices come, and reads where
        // they do not.
        const int idle = statementsDuring([&] { board->TimerTick(now); });
        QVERIFY2(announced ? idle == 0 : idle > 0, qPrintable(QString::number(idle)));

        // Booked elsewhere and announced: the notice reloads, the next idle tick reads nothing.
        destine(r, partStart(), QStringLiteral("JF1"));
        // The notice handler reloads, so the booked room shows as occupied.
        QVERIFY(statementsDuring([&] { board->onDayChanged(); }) > 0);
        QCOMPARE(board->Tile(1)->firstLine(), QStringLiteral("占用"));
        // Five seconds later, the next idle tick is free again where notices come.
        QCOMPARE(statementsDuring([&] { board->TimerTick(now.addSecs(5)); }) == 0, announced);

        // A booking of the running part whose room nobody held: the next day part's first tick
        // holds it (as every tick does where nothing is announced).
        const qint64 free = room(QStringLiteral("二号"));
        // A JF0 booking in the running part of a room whose use state is still "0", with no notice
        // sent.
        destine(free, partStart());
        // A tick at the start of the next part is due, and it sets that room's use state to "1".
        QVERIFY(statementsDuring([&] { board->TimerTick(nextPartBegins()); }) > 0);
        QCOMPARE(text(QStringLiteral("SELECT USE_STATE FROM ROOM WHERE ROOM_ID = ?"), {free}), QStringLiteral("1"));
        QCOMPARE(board->RoomCount(), 2);
    }

    // The list likewise; a day part chosen without a room type is read at the next tick.
    void listIdleTicks_data() { test::addBackendColumn(); }
    void listIdleTicks()
    {
        QAVO_OPEN_FRESH_DB();
        reservations(2);
        TfrmDestineList* list = openList();
        const bool announced = ChangeListener().listening();
        const QDateTime now = QDateTime::currentDateTime();
        // The list follows the same gate as the board.
        QCOMPARE(statementsDuring([&] { list->TimerTick(now); }) == 0, announced);
        reservations(1);
        // The third reservation appears after the notice's reload.
        QVERIFY(statementsDuring([&] { list->onDayChanged(); }) > 0);
        QCOMPARE(filledTiles([list](int i) { return list->Tile(i); }, TfrmDestineList::TilesPerPage), 3);
        QCOMPARE(statementsDuring([&] { list->TimerTick(now.addSecs(3)); }) == 0, announced);

        auto* part = list->findChild<QComboBox*>(QStringLiteral("cbPart"));
        QVERIFY(part);
        // Switches to the other day part, which has no reservations. The change itself is not read
        // until the next tick.
        part->setCurrentIndex(1 - part->currentIndex());
        // That tick sees other filters and reloads, emptying all tiles.
        QVERIFY(statementsDuring([&] { list->TimerTick(now.addSecs(6)); }) > 0);
        QCOMPARE(filledTiles([list](int i) { return list->Tile(i); }, TfrmDestineList::TilesPerPage), 0);
        QCOMPARE(statementsDuring([&] { list->TimerTick(now.addSecs(9)); }) == 0, announced);
    }

    // ---- calendar ----

    void calendarMonth_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<int>("firstCell");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("title");
        // The first cell is the weekday of the 1st, with Sunday at cell 0: 1 February 2024 is a
        // Thursday (4), 1 April 2023 a Saturday (6) and 1 March 2024 a Friday (5).
        QTest::newRow("leap February") << QDate(2024, 2, 10) << 4 << 29 << QStringLiteral("日程安排表          2024年-02月");
        QTest::newRow("starts on Saturday") << QDate(2023, 4, 15) << 6 << 30 << QStringLiteral("日程安排表          2023年-04月");
        QTest::newRow("31 days from Friday") << QDate(2024, 3, 1) << 5 << 31 << QStringLiteral("日程安排表          2024年-03月");
    }
    void calendarMonth()
    {
        QFETCH(QDate, date);
        QFETCH(int, firstCell);
        QFETCH(int, days);
        QFETCH(QString, title);
        TDatePanel panel;
        panel.setDate(date);
        QCOMPARE(panel.TitleText(), title);
        int numbered = 0;
        for (int k = 0; k < TDatePanel::Cells; ++k) {
            TDayPanel* c = panel.Cell(k);
            // Only cells from firstCell to firstCell + days − 1 carry a date.
            const bool inMonth = k >= firstCell && k < firstCell + days;
            QCOMPARE(c->date().isValid(), inMonth);
            numbered += c->numberText().isEmpty() ? 0 : 1;
            if (inMonth) {
                QCOMPARE(c->numberText(), QString::number(k - firstCell + 1));
                // Column 0 is Sunday in red, column 6 is Saturday in blue, and the rest are black.
                const QColor number = k % 7 == 0 ? QColor(Qt::red) : k % 7 == 6 ? QColor(Qt::blue) : QColor(Qt::black);
                QCOMPARE(c->numberColour(), number);
            } else {
                // Cells outside the month shade by week row: even rows take the first colour, odd
                // rows the second.
                QCOMPARE(c->background(), (k / 7) % 2 == 0 ? panel.FirstBackColor() : panel.SecondBackColor());
            }
        }
        // There are exactly as many numbered cells as days. The last day of April 2023 sits at
        // cell 6 + 30 − 1 = 35, in the sixth week row.
        QCOMPARE(numbered, days);
        // The last day's row: a month starting on Saturday reaches the sixth.
        QCOMPARE(panel.CellOfDay(days), panel.Cell(firstCell + days - 1));
    }

    void calendarMovesAndClicks_data() { test::addBackendColumn(); }
    void calendarMovesAndClicks()
    {
        QAVO_OPEN_FRESH_DB();
        TDatePanel panel;
        panel.resize(700, 520);
        // A panel shows the current month by default, so today's cell is found by its day number.
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        // Today's cell has its own colour only in the current month.
        const QDate today = QDate::currentDate();
        QCOMPARE(panel.CellOfDay(today.day())->background(), TDatePanel::TodayColour);
        // Any other day of the month lacks that colour; day 2 is used when today is the 1st.
        QVERIFY(panel.CellOfDay(today.day() == 1 ? 2 : 1)->background() != TDatePanel::TodayColour);

        QSignalSpy left(&panel, &TDatePanel::OnLeftButtonClick);
        QSignalSpy day(&panel, &TDatePanel::daySelected);
        // Moving back from 31 March 2023 lands on 28 February, that month's last day.
        panel.setDate(QDate(2023, 3, 31));
        QTest::mouseClick(panel.findChild<QToolButton*>(QStringLiteral("btnLeft")), Qt::LeftButton);
        QCOMPARE(left.count(), 1);
        QCOMPARE(panel.Date(), QDate(2023, 2, 28));
        QCOMPARE(panel.TitleText(), QStringLiteral("日程安排表          2023年-02月"));
        // February 2023 is not the current month, so no cell carries today's colour.
        for (int k = 0; k < TDatePanel::Cells; ++k)
            QVERIFY(panel.Cell(k)->background() != TDatePanel::TodayColour);

        // A day of the month answers a click; a cell outside the month does not.
        QTest::mouseClick(panel.CellOfDay(14), Qt::LeftButton);
        // Clicking day 14 sends daySelected once with that date and records it as the selection.
        QCOMPARE(day.count(), 1);
        QCOMPARE(day.first().first().toDate(), QDate(2023, 2, 14));
        QCOMPARE(panel.SelectedDate(), QDate(2023, 2, 14));
        // With the 1st in cell 3, cell 0 comes before the month and cell 41 comes after day 28 in
        // cell 30, so neither click sends a signal.
        QTest::mouseClick(panel.Cell(0), Qt::LeftButton); // 1 February 2023 is a Wednesday
        QTest::mouseClick(panel.Cell(41), Qt::LeftButton);
        QCOMPARE(day.count(), 1);
    }

    void calendarCounts_data() { test::addBackendColumn(); }
    void calendarCounts()
    {
        QAVO_OPEN_FRESH_DB();
        // The counts cover the current month, from its 1st to its last day.
        const QDate month(QDate::currentDate().year(), QDate::currentDate().month(), 1);
        const QDate last = month.addDays(month.daysInMonth() - 1);
        QList<qint64> rooms;
        for (int i = 0; i < 6; ++i)
            rooms << room(QStringLiteral("C%1").arg(i));
        // The first day: two waiting, one consuming, one settled; the last day at 23:59 settled
        // only; the next month's first minute is not counted.
        destine(rooms[0], QDateTime(month, QTime(11, 0)), QStringLiteral("JF4"));
        // Day 1 has two JF0 rows (11:00 and 19:00), one JF1 and one JF4, so its counts are 2, 1
        // and 1.
        destine(rooms[1], QDateTime(month, QTime(11, 0)), QStringLiteral("JF1"));
        destine(rooms[2], QDateTime(month, QTime(11, 0)), QStringLiteral("JF0"));
        destine(rooms[3], QDateTime(month, QTime(19, 0)), QStringLiteral("JF0"));
        destine(rooms[4], QDateTime(last, QTime(23, 59)), QStringLiteral("JF4"));
        // Midnight of the next month's 1st belongs to that month only.
        destine(rooms[5], QDateTime(month.addMonths(1), QTime(0, 0)), QStringLiteral("JF0"));
        TDatePanel panel;
        panel.setDate(month);
        // The counts are read by RefreshCounts, which this test calls right after setDate.
        panel.RefreshCounts();
        const QString sep = DayTextSeparator;
        QCOMPARE(panel.CellOfDay(1)->text(), QStringLiteral("预定数:2") + sep + QStringLiteral("消费数:1") + sep + QStringLiteral("结帐数:1"));
        QCOMPARE(panel.CellOfDay(1)->shownText(), QStringLiteral("预定数:2\n消费数:1\n结帐数:1"));
        // The last day has only a JF4 row, so its text starts with the separator; day 2 has no
        // rows at all.
        QCOMPARE(panel.CellOfDay(last.day())->text(), sep + QStringLiteral("结帐数:1"));
        QCOMPARE(panel.CellOfDay(2)->text(), QString());
        // The next month shows its own counts after ">".
        panel.RightButtonClick();
        // The next month's day 1 shows its single JF0 row.
        QCOMPARE(panel.CellOfDay(1)->text(), QStringLiteral("预定数:1"));
    }
};

// Needs a full application, since the screens are widgets.
QTEST_MAIN(TestDayScreens)
#include "test_dayscreens.moc"

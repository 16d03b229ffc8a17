// The telephone desk driven as the front desk uses it: numbers typed or presented by a caller-ID
// source, customers chosen and saved, rooms booked; and the call log.
#include "reservations/ui/destineform.h"
#include "reservations/ui/phonereceiveform.h"
#include "reservations/ui/reservationswindows.h"
#include "reservations/ui/telephonedesk.h"

#include "billing/billactions.h"
#include "reservations/destineinfoobj.h"
#include "reservations/notreceiveinfoobj.h"
#include "reservations/roomchoice.h"
#include "reservations/bookingrules.h"

#include "core/cipher.h"
#include "core/codes.h"
#include "core/currentoperator.h"
#include "core/ui/dialogregistry.h"
#include "core/ui/keyedcontrols.h"
#include "core/ui/mainwindow.h"
#include "core/ui/messagebox.h"
#include "core/ui/sumgrid.h"
#include "core/ui/windowregistry.h"
#include "customers/serviceinfoobj.h"
#include "billing/billfixture.h"
#include "support/testdb.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTcpServer>
#include <QTcpSocket>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <memory>
#include <utility>

using namespace qavo;
using qavo::test::scalar;

namespace {

// Inserts a manager that a customer's recommend source can refer to; the desk shows its name in
// cmbRecommend. The password column holds the enciphered form, and the generated VIP_MANAGER_ID is
// returned.
qint64 addManager(const QString& name)
{
    return TPublic().InsertReturning(QStringLiteral("INSERT INTO VIP_MANAGER_TAB(VIP_MANAGER_USERID,VIP_MANAGER_NAME,VIP_MANAGER_TYPE,"
                                                    "VIP_MANAGER_PASSWORD_CRYPT,LEVE_ID,LEVE_LEARD) VALUES(?,?,?,?,?,?)"),
                                     {name, name, QStringLiteral("B"), Encipher(QStringLiteral("pw"), PasswordKey), 0, 0},
                                     QStringLiteral("VIP_MANAGER_ID"));
}

// Creates the customer through TServiceInfoObj::AddCustomer, the same path the desk uses, and
// returns the new SERV_ID. The birthday is set only when a valid date is given, so the other
// customers have no birthday and the desk shows them no age.
qint64 addCustomer(const QString& name, const QString& phone, qint64 source = 0, const QDate& birthday = {})
{
    TService s;
    s.SERV_NAME = name;
    s.SEX = Sex::Male;
    s.SERV_NBR = phone;
    s.RECOMMEND_ID = source;
    if (birthday.isValid())
        s.BIRTHDAY = QDateTime(birthday, QTime(0, 0));
    qint64 id = 0;
    // QVERIFY returns from the function it is in, which a value-returning helper cannot do. The
    // lambda gives it a void function to leave, and on failure id stays 0.
    [&] { QVERIFY(TServiceInfoObj().AddCustomer(s, &id).ok); }();
    return id;
}

// Uses the wall clock, as every helper in this file does, because the desk under test works from
// the current date.
qint64 addRoomType()
{
    return TPublic().InsertReturning(QStringLiteral("INSERT INTO ROOM_TYPE(ROOM_TYPE_NAME, CREATE_DATE, STATE) VALUES(?, ?, 'G0A')"),
                                     {QStringLiteral("包间"), QDateTime::currentDateTime()}, QStringLiteral("ROOM_TYPE_ID"));
}

// Room of the given type in state G0A; the use state defaults to free.
qint64 addRoom(qint64 type, const QString& name, const QString& useState = RoomUse::Free)
{
    return TPublic().InsertReturning(QStringLiteral("INSERT INTO ROOM(ROOM_NAME, ROOM_TYPE_ID, COMPACITY, CREATE_DATE, STATE, USE_STATE) "
                                                    "VALUES(?, ?, 10, ?, 'G0A', ?)"),
                                     {name, type, QDateTime::currentDateTime(), useState}, QStringLiteral("ROOM_ID"));
}

// A minimal reserved booking stored directly through AddDestine, for slots that must already be
// taken. Phone and creation time are now, and RoomTypeId is left unset. The id check sits in a
// lambda for the same reason as in addCustomer.
qint64 addReservation(qint64 room, const QString& roomName, const QDateTime& start, qint64 servId = 1)
{
    TDestine d;
    d.DestineNbr = QStringLiteral("1");
    d.PhoneTime = d.CreateDate = QDateTime::currentDateTime();
    d.PrepareTime = start;
    d.ServId = servId;
    d.ServName = QStringLiteral("x");
    d.Sex = Sex::Male;
    d.ManagerId = 1;
    d.RoomId = room;
    d.RoomName = roomName;
    d.State = State::Valid;
    d.DestineFlag = DestineFlag::Telephone;
    d.PayState = PayState::Reserved;
    const qint64 id = TDestineInfoObj().AddDestine(d);
    [&] { QVERIFY(id > 0); }();
    return id;
}

// A settled visit of the customer in the room, paid with the given charge.
void addSettledVisit(qint64 servId, qint64 room, const QString& roomName, double charge)
{
    // Two days back, so the visit lies in the past.
    const qint64 destine = addReservation(room, roomName, QDateTime::currentDateTime().addDays(-2), servId);
    // Opens the bill for that booking; changed is true once the bill is opened.
    const BillActionResult opened = OpenBillForOrdering(destine, 1);
    [&] { QVERIFY(opened.changed); }();
    test::BillFixture fx;
    // One bill line priced at the charge, so the settled amount equals it.
    fx.line(opened.billId, fx.item(QStringLiteral("宴席"), charge, false), 1, fx.method(QStringLiteral("点菜"), QStringLiteral("0")));
    SettleRequest r;
    r.destineId = destine;
    r.fields.paid = charge;
    r.payMethod = 1;
    // Settles with the full charge paid. The desk then shows it as the last charge and in the
    // average; for example, 821 gives "821 元" and "821元  消费1次".
    [&] { QCOMPARE(SettleAccount(r).message, BillMessage::SettleDone); }();
}

// A call as a caller-ID source delivers it; an empty number is marked as withheld.
IncomingCall callOn(int line, const QString& number)
{
    IncomingCall c;
    c.line = line;
    c.number = number;
    c.withheld = number.isEmpty();
    return c;
}

QWidget* focused()
{
    return QApplication::focusWidget();
}

// Integer result of a one-value query, such as a row count.
int count(const QString& sql, const QVariantList& params = {})
{
    return scalar(sql, params).toInt();
}

// Finds a named child. A miss is logged, so a wrong name shows up in the test output, and the null
// result then fails the caller.
template <typename T> T* child(QWidget* w, const QString& name)
{
    T* c = w->findChild<T*>(name);
    if (!c)
        qWarning("no child %s", qPrintable(name));
    return c;
}

// Leaves the field the way the clerk does: Tab.
void leave(QLineEdit* field)
{
    // Focus comes first, so the Tab really leaves this field and its exit handling runs.
    field->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(field, Qt::Key_Tab);
    // Runs the events the focus change queued, so the lookup and any logging have finished before
    // the test checks them.
    QCoreApplication::processEvents();
}

// Replaces the whole text: clears it, types key by key as a clerk would, then tabs out.
void typePhone(QLineEdit* field, const QString& text)
{
    field->setFocus(Qt::OtherFocusReason);
    field->clear();
    QTest::keyClicks(field, text);
    leave(field);
}

// What the fake chooser hands over next; none: cancelled.
std::optional<ChosenCustomer> g_choice;
// A call that rings while the fake chooser is open (line 0: none).
IncomingCall g_callInChooser;


// The chooser's answer for one customer; sex is always 男.
ChosenCustomer chosenCustomer(qint64 id, const QString& name, const QString& phone, const QString& birthday = {})
{
    ChosenCustomer c;
    c.servId = id;
    c.name = name;
    c.sex = QStringLiteral("男");
    c.phone = phone;
    c.birthday = birthday;
    return c;
}

} // namespace

class TestTelephoneDesk : public QObject {
    Q_OBJECT

    std::unique_ptr<TfrmDestine> m_desk;

    // Builds the desk through the window registry by class name, deleting any earlier desk through
    // reset. It then shows the desk and waits until it is active, because the focus checks rely on
    // an active window.
    TfrmDestine* open()
    {
        m_desk.reset(static_cast<TfrmDestine*>(createWindowByClassName(QStringLiteral("TfrmDestine"), nullptr)));
        m_desk->resize(1400, 800);
        m_desk->show();
        m_desk->activateWindow();
        [&] { QVERIFY(QTest::qWaitForWindowActive(m_desk.get())); }();
        return m_desk.get();
    }
    QLineEdit* field(const char* base, int line = 1)
    {
        return child<QLineEdit>(m_desk.get(), QString::fromLatin1(base) + (line == 2 ? QStringLiteral("2") : QString()));
    }
    template <typename T> T* control(const char* base, int line = 1)
    {
        return child<T>(m_desk.get(), QString::fromLatin1(base) + (line == 2 ? QStringLiteral("2") : QString()));
    }
    // Clicks a push button of the given line with the left mouse button.
    void press(const char* base, int line = 1) { QTest::mouseClick(control<QPushButton>(base, line), Qt::LeftButton); }

    // Chooses the room by name for a start time in the panel.
    void setStart(int line, const QDateTime& start, const QString& roomName)
    {
        // The slot is set before the room is looked up. The list entries read like "[预定] 牡丹厅",
        // with a status for the chosen slot.
        control<QDateEdit>("dtPrepare", line)->setDate(start.date());
        control<QSpinBox>("spnHour", line)->setValue(start.time().hour());
        control<QSpinBox>("spnMinute", line)->setValue(start.time().minute());
        auto* rooms = control<TComboKeyBox>("cmbRoom", line);
        // roomNameOfChoice drops the bracketed status, so the room is matched by name alone; the
        // last matching entry wins.
        for (int i = 0; i < rooms->count(); ++i)
            if (roomNameOfChoice(rooms->itemText(i)) == roomName)
                rooms->setCurrentIndex(i);
        // Fails the test when no entry has the name.
        QCOMPARE(roomNameOfChoice(rooms->currentText()), roomName);
    }

private slots:
    void initTestCase()
    {
        // In test mode, boxes are only recorded in MessageBox::shown() and lastText(), so a test
        // can press a button and read the text without dismissing anything.
        // callDuringTheBookingBox turns this off for one real box.
        MessageBox::setTestMode(true);
        // Registers the desk so that createWindowByClassName and the main window can build
        // TfrmDestine.
        registerTelephoneDesk();
        // Replaces the customer chooser. It first rings the call queued in g_callInChooser, if
        // any, then hands back g_choice, where an empty optional means cancelled.
        dialogs::customerChooser().provide([](QWidget*) {
            if (g_callInChooser.line != 0)
                presentIncomingCall(std::exchange(g_callInChooser, {}));
            return g_choice;
        });
        // Operator 7 is what a recorded booking stores as MANAGER_ID.
        CurrentOperator op;
        op.OperatorId = 7;
        op.OperatorType = QStringLiteral("A");
        setCurrentOperator(op);
    }
    // Clears the recorded boxes and the fake chooser's state before every test function, so one
    // test's leftovers cannot answer for another.
    void init()
    {
        MessageBox::shown().clear();
        g_choice.reset();
        g_callInChooser = {};
    }
    // Deletes the desk after each test, so the next test opens a new one on its own database.
    void cleanup() { m_desk.reset(); }

    // Leaving the telephone field with this text: who is shown and where the focus goes.
    void phoneField_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chooser"); // name of the customer chosen first, or empty
        QTest::addColumn<QString>("servId");  // "wang", "li" (who shares Zhang's number), or a literal
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("focus");
        for (const auto& [b, dialect] : test::backends()) {
            const int d = int(dialect);
            // A withheld or missing number lets the clerk go on; the lookup waits for a number.
            QTest::addRow("%s line digit alone", b.constData()) << d << "1" << "" << "" << "" << "btnChoose";
            // An unknown number sets the archive number to 0 and sends the clerk to the name field
            // to enter the caller.
            QTest::addRow("%s unknown", b.constData()) << d << "119900000000" << "" << "0" << "" << "edtName";
            QTest::addRow("%s known", b.constData()) << d << "113800138000" << "" << "wang" << "王先生" << "btnChoose";
            // Blanks around the line digit and the number are ignored.
            QTest::addRow("%s blanks around", b.constData()) << d << "1 13800138000 " << "" << "wang" << "王先生" << "btnChoose";
            // Without the leading line digit, the number is not found.
            QTest::addRow("%s without line digit", b.constData()) << d << "13800138000" << "" << "0" << "" << "edtName";
            // Zhang and Li share a number, and the lookup takes Zhang, who was created first.
            QTest::addRow("%s shared, first found", b.constData()) << d << "113900139000" << "" << "zhang" << "张先生" << "btnChoose";
            // Li is picked in the chooser; the typed column is not used in this row.
            QTest::addRow("%s shared, chosen kept", b.constData()) << d << "" << "李女士" << "li" << "李女士" << "edtName";
        }
    }
    void phoneField()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, typed);
        QFETCH(QString, chooser);
        QFETCH(QString, servId);
        QFETCH(QString, name);
        QFETCH(QString, focus);
        // Wang has a recommend source and a birthday; Zhang and Li share one number.
        const qint64 source = addManager(QStringLiteral("周经理"));
        const QHash<QString, qint64> ids{{QStringLiteral("wang"), addCustomer(QStringLiteral("王先生"), QStringLiteral("13800138000"), source,
                                                                             QDate(1980, 5, 1))},
                                         {QStringLiteral("zhang"), addCustomer(QStringLiteral("张先生"), QStringLiteral("13900139000"))},
                                         {QStringLiteral("li"), addCustomer(QStringLiteral("李女士"), QStringLiteral("13900139000"))}};
        open();
        QLineEdit* phone = field("edtPhone");
        // Choosing writes the chosen customer's number into the field, with the line digit in
        // front.
        if (!chooser.isEmpty()) {
            g_choice = chosenCustomer(ids.value(QStringLiteral("li")), chooser, QStringLiteral("13900139000"));
            press("btnChoose");
            QCOMPARE(phone->text(), QStringLiteral("113900139000"));
            leave(phone); // the lookup after leaving again keeps the chosen customer too
        } else {
            typePhone(phone, typed);
        }
        // Keys of ids stand for the created customers; any other value, such as "0" or empty, is
        // compared literally.
        QCOMPARE(field("edtServId")->text(), ids.contains(servId) ? QString::number(ids.value(servId)) : servId);
        QCOMPARE(field("edtName")->text(), name);
        // QTRY, because the focus may move only after further events have run.
        QTRY_COMPARE(QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(), focus);
        if (servId == QLatin1String("wang")) {
            QCOMPARE(control<TComboKeyBox>("cmbRecommend")->currentText(), QStringLiteral("周经理"));
            // The age is the current year minus the birth year, 1980.
            QCOMPARE(field("edtOld")->text(), QString::number(QDate::currentDate().year() - 1980));
            // A customer without a settled visit shows a zero amount and zero visits.
            QCOMPARE(field("edtAverage")->text(), QStringLiteral("0元  消费0次"));
        } else if (!servId.isEmpty()) {
            // Nobody's birthday is made up; the previous caller's sources are gone.
            QCOMPARE(field("edtOld")->text(), QString());
            QCOMPARE(control<TComboKeyBox>("cmbRecommend")->currentIndex(), -1);
        }
        // The birthday is editable only for an unknown caller whose number was typed in, the case
        // that leads to entering a new customer.
        QCOMPARE(control<QDateEdit>("dtBirthday")->isEnabled(), focus == QLatin1String("edtName") && chooser.isEmpty());
        // Auto-record was not switched on, so no lookup logs a call.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM NOT_RECEIVE")), 0);
    }

    // With auto-record on every exit logs one call, also an exit with the text unchanged and the
    // lookup that follows choosing a customer; a field holding only the line digit logs nothing.
    void autoRecordLogsOneCallPerExit_data() { test::addBackendColumn(); }
    void autoRecordLogsOneCallPerExit()
    {
        QAVO_OPEN_FRESH_DB();
        const qint64 wang = addCustomer(QStringLiteral("王先生"), QStringLiteral("13800138000"));
        open();
        control<QCheckBox>("chkAutoRecord", 2)->setChecked(true);
        QLineEdit* phone = field("edtPhone", 2);
        const auto calls = [] { return count(QStringLiteral("SELECT COUNT(*) FROM NOT_RECEIVE")); };

        // The first exit with a number logs one call and moves the focus to the call time's month
        // field.
        typePhone(phone, QStringLiteral("213800138000"));
        QCOMPARE(calls(), 1);
        QTRY_COMPARE(QApplication::focusWidget(), field("edtMonth", 2));
        // Leaving again with the same text logs a second call.
        leave(phone);
        QCOMPARE(calls(), 2);
        g_choice = chosenCustomer(wang, QStringLiteral("王先生"), QStringLiteral("13800138000"));
        // Choosing a customer runs a lookup, which logs a third call.
        press("btnChoose", 2);
        QCOMPARE(calls(), 3);
        // With only the line digit, nothing is logged.
        typePhone(phone, QStringLiteral("2"));
        QCOMPARE(calls(), 3);
        typePhone(field("edtPhone", 1), QStringLiteral("113800138000")); // line 1 does not record
        QCOMPARE(calls(), 3);
        // The number is stored without the line digit, and no logged call has a state above 0.
        QCOMPARE(scalar(QStringLiteral("SELECT MIN(DESTINE_NBR) FROM NOT_RECEIVE")).toString(), QStringLiteral("13800138000"));
        QCOMPARE(scalar(QStringLiteral("SELECT MAX(STATE) FROM NOT_RECEIVE")).toString(), QStringLiteral("0"));
    }

    // Booking from the panel: what the room becomes and what the clerk is told.
    void booking_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("when");      // "current part", "other part", "past", "taken"
        QTest::addColumn<QString>("roomBefore");
        QTest::addColumn<QString>("roomAfter");
        QTest::addColumn<QString>("message");
        for (const auto& [b, dialect] : test::backends()) {
            const int d = int(dialect);
            // A booking in the current part holds a free room at once, turning 0 into 1.
            QTest::addRow("%s current part", b.constData()) << d << "current part" << "0" << "1" << "处理成功！";
            // An occupied room keeps 2 when booked in the current part.
            QTest::addRow("%s occupied stays occupied", b.constData()) << d << "current part" << "2" << "2" << "处理成功！";
            // A booking in another part leaves the room free.
            QTest::addRow("%s other part", b.constData()) << d << "other part" << "0" << "0" << "处理成功！";
            // A past start is refused by the time check, even though the slot is also taken.
            QTest::addRow("%s past start", b.constData()) << d << "past" << "0" << "0" << "预定时间不能小于当前时间！";
            // Tomorrow's noon part is already booked.
            QTest::addRow("%s taken slot", b.constData()) << d << "taken" << "0" << "0" << "牡丹厅客房这天上午已经预定,当日上午不能再预定！";
        }
    }
    void booking()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, when);
        QFETCH(QString, roomBefore);
        QFETCH(QString, roomAfter);
        QFETCH(QString, message);
        // A start at hh:59 of this hour must still lie ahead.
        while (QTime::currentTime().minute() == 59)
            QTest::qWait(500);
        const QDateTime now = QDateTime::currentDateTime();
        const QDate today = now.date();
        QDateTime start;
        // Minute 59 of the current hour lies in the same part as now, given the split at 16:00,
        // and the wait above keeps it ahead of now.
        if (when == QLatin1String("current part"))
            start = QDateTime(today, QTime(now.time().hour(), 59));
        else if (when == QLatin1String("other part"))
            start = now.time().hour() <= 15 ? QDateTime(today, QTime(20, 0)) : QDateTime(today.addDays(1), QTime(12, 0));
        else if (when == QLatin1String("past"))
            start = QDateTime(today, QTime(0, 0));
        else
            start = QDateTime(today.addDays(1), QTime(11, 0));

        const qint64 type = addRoomType();
        const qint64 room = addRoom(type, QStringLiteral("牡丹厅"), roomBefore);
        addRoom(type, QStringLiteral("芙蓉厅"));
        // The slot of a past start is taken too: the conflict test must not get to say so.
        if (when == QLatin1String("past"))
            addReservation(room, QStringLiteral("牡丹厅"), QDateTime(today, QTime(0, 30)));
        if (when == QLatin1String("taken"))
            addReservation(room, QStringLiteral("牡丹厅"), QDateTime(today.addDays(1), QTime(12, 0)));
        // Counted after any reservation set up for the case and before the booking.
        const int before = count(QStringLiteral("SELECT COUNT(*) FROM DESTINE"));
        addCustomer(QStringLiteral("王先生"), QStringLiteral("13800138000"));
        open();
        // Looks up Wang, so the panel has a customer to book for.
        typePhone(field("edtPhone"), QStringLiteral("113800138000"));
        setStart(1, start, QStringLiteral("牡丹厅"));
        press("btnConfirm");

        // Each confirm shows exactly one box, whether it succeeds or refuses.
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::lastText(), message);
        // The room's use state after the attempt must match the row.
        QCOMPARE(scalar(QStringLiteral("SELECT USE_STATE FROM ROOM WHERE ROOM_ID = ?"), {room}).toString(), roomAfter);
        const bool recorded = message == QStringLiteral("处理成功！");
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM DESTINE")), before + (recorded ? 1 : 0));
        // A recorded booking clears the panel; a refused one keeps it for another try.
        QCOMPARE(field("edtPhone")->text().isEmpty(), recorded);
        if (recorded) {
            // The booking's number is stored without the line digit.
            QCOMPARE(scalar(QStringLiteral("SELECT DESTINE_NBR FROM DESTINE WHERE ROOM_ID = ?"), {room}).toString(), QStringLiteral("13800138000"));
            // The current operator set in initTestCase.
            QCOMPARE(scalar(QStringLiteral("SELECT MANAGER_ID FROM DESTINE WHERE ROOM_ID = ?"), {room}).toLongLong(), qint64(7));
            // Both panels' lists were rebuilt: the slot now reads as booked.
            if (when == QLatin1String("other part") && start.date() > today) {
                setStart(2, start, QStringLiteral("牡丹厅"));
                QVERIFY(control<TComboKeyBox>("cmbRoom", 2)->currentText().startsWith(QStringLiteral("[预定]")));
            }
        }
    }

    void confirmRefusals_data() { test::addBackendColumn(); }
    void confirmRefusals()
    {
        QAVO_OPEN_FRESH_DB();
        open();
        // With no room type at all, the confirm refuses first.
        press("btnConfirm");
        QCOMPARE(MessageBox::lastText(), QStringLiteral("请到营业设置进行房台类型录入！"));
        addRoomType();
        // The desk is rebuilt after each insert, so it starts from the new types and rooms.
        m_desk.reset();
        open();
        press("btnConfirm");
        QCOMPARE(MessageBox::lastText(), QStringLiteral("请到营业设置进行客房录入！"));
        addRoom(scalar(QStringLiteral("SELECT MAX(ROOM_TYPE_ID) FROM ROOM_TYPE")).toLongLong(), QStringLiteral("牡丹厅"));
        m_desk.reset();
        open();
        // An unknown number leaves no customer, so the confirm asks for one to be chosen or saved.
        typePhone(field("edtPhone"), QStringLiteral("119900000000"));
        press("btnConfirm");
        QCOMPARE(MessageBox::lastText(), QStringLiteral("请选择客户或先保存客户资料！"));
    }

    // Saving a new caller: checks, the number stored without line digit or blanks, the archive
    // number shown in the panel that saved it, ready to book.
    void saveCustomer_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("sex");
        QTest::addColumn<QString>("message");
        for (const auto& [b, dialect] : test::backends()) {
            const int d = int(dialect);
            // Blanks and the line digit 2 are stripped before the number is stored.
            QTest::addRow("%s saved", b.constData()) << d << " 2 13700137000 " << "赵先生" << true << "保存成功！";
            // An empty name is refused before anything is written.
            QTest::addRow("%s no name", b.constData()) << d << "213700137000" << "" << true << "请输入姓名！";
            // With no sex chosen, the save is refused.
            QTest::addRow("%s no sex", b.constData()) << d << "213700137000" << "赵先生" << false << "请选择姓别！";
            // A field holding only the line digit counts as having no telephone number.
            QTest::addRow("%s line digit alone", b.constData()) << d << "2" << "赵先生" << true << "请输入联系电话！";
        }
    }
    void saveCustomer()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, typed);
        QFETCH(QString, name);
        QFETCH(bool, sex);
        QFETCH(QString, message);
        const qint64 type = addRoomType();
        addRoom(type, QStringLiteral("牡丹厅"));
        open();
        typePhone(field("edtPhone", 2), typed);
        field("edtName", 2)->setText(name);
        // Index -1 leaves no sex chosen.
        control<TComboKeyBox>("cmbSex", 2)->setCurrentIndex(sex ? 0 : -1);
        press("btnSave", 2);
        QCOMPARE(MessageBox::lastText(), message);
        // The birthday field is disabled after the save, whatever its outcome.
        QVERIFY(!control<QDateEdit>("dtBirthday", 2)->isEnabled());
        if (message != QStringLiteral("保存成功！")) {
            // A refused save writes no customer.
            QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SERVICE")), 0);
            return;
        }
        // The new archive number is shown in the panel that saved it.
        const qint64 id = field("edtServId", 2)->text().toLongLong();
        QVERIFY(id > 0);
        QCOMPARE(field("edtServId", 1)->text(), QString());
        // Stored without the line digit and blanks.
        QCOMPARE(scalar(QStringLiteral("SELECT SERV_NBR FROM SERVICE WHERE SERV_ID = ?"), {id}).toString(), QStringLiteral("13700137000"));
        // No birthday was entered, so none is stored.
        QVERIFY(scalar(QStringLiteral("SELECT BIRTHDAY FROM SERVICE WHERE SERV_ID = ?"), {id}).isNull());

        // Three days ahead at noon, so the booking can neither collide nor lie in the past.
        setStart(2, QDateTime(QDate::currentDate().addDays(3), QTime(12, 0)), QStringLiteral("牡丹厅"));
        press("btnConfirm", 2);
        QCOMPARE(MessageBox::lastText(), QStringLiteral("处理成功！"));
        // The booking uses the customer just saved.
        QCOMPARE(scalar(QStringLiteral("SELECT SERV_ID FROM DESTINE")).toLongLong(), id);
    }

    // The call log: today's list by mode, the boxes exclusive, the range and the customer filter.
    void callLog_data() { test::addBackendColumn(); }
    void callLog()
    {
        QAVO_OPEN_FRESH_DB();
        const qint64 wang = addCustomer(QStringLiteral("王先生"), QStringLiteral("13800138000"));
        addCustomer(QStringLiteral("李女士"), QStringLiteral("13800138000"));
        const QDateTime now = QDateTime::currentDateTime();
        TNotReceiveInfoObj log;
        // Two calls today, one of them from the shared number, and one three days back.
        for (const auto& [nbr, created] : {std::pair{QStringLiteral("13800138000"), now}, {QStringLiteral("15500000000"), now},
                                           {QStringLiteral("16600000000"), now.addDays(-3)}})
            QVERIFY(log.AddNotReceive({0, nbr, created, created, CallState::NotHandled}));
        const qint64 type = addRoomType();
        // A booking made now, which makes it today's one answered call.
        addReservation(addRoom(type, QStringLiteral("牡丹厅")), QStringLiteral("牡丹厅"), now.addDays(1));

        TfrmPhoneReceive w;
        auto* missed = w.findChild<QCheckBox*>(QStringLiteral("chkMissed"));
        auto* answered = w.findChild<QCheckBox*>(QStringLiteral("chkAnswered"));
        auto* from = w.findChild<QDateEdit*>(QStringLiteral("dtFrom"));
        const auto query = [&] { QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("btnQuery")), Qt::LeftButton); };
        w.show();
        // Mode 0 lists today's missed calls.
        w.Open(QStringLiteral("0"));
        QCOMPARE(w.Grid()->DataRowCount(), 3); // the shared number once per customer
        // Column 3 of the header row is the handling state, a column of the missed list.
        QCOMPARE(w.Grid()->Cells(3, 0).trimmed(), QStringLiteral("处理状态"));
        // Opening by mode ticks neither box.
        QVERIFY(!missed->isChecked() && !answered->isChecked());
        // Mode 1 lists today's answered calls, which is the one booking.
        w.Open(QStringLiteral("1"));
        QCOMPARE(w.Grid()->DataRowCount(), 1);

        // The range now starts five days back, covering the older call.
        from->setDate(now.date().addDays(-5));
        query(); // neither box: nothing happens
        QCOMPARE(w.Grid()->DataRowCount(), 1);
        missed->setChecked(true);
        query();
        // Missed calls over the range: both customers for the shared number, the other call from
        // today and the older one.
        QCOMPARE(w.Grid()->DataRowCount(), 4);
        answered->setChecked(true);
        // The boxes are exclusive: ticking answered unticks missed.
        QVERIFY(!missed->isChecked());
        query();
        // Answered calls over the range are still just the one booking.
        QCOMPARE(w.Grid()->DataRowCount(), 1);
        // Back to missed calls for the customer filter.
        missed->setChecked(true);

        g_choice = chosenCustomer(wang, QStringLiteral("王先生"), QStringLiteral("13800138000"));
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("btnChoose")), Qt::LeftButton);
        // Filtered to Wang, only his row for the shared number remains.
        query();
        QCOMPARE(w.Grid()->DataRowCount(), 1);
        QCOMPARE(w.Grid()->GetCellText(1, QStringLiteral("客户名称")), QStringLiteral("王先生"));
        g_choice.reset(); // cancelled: every customer again, the name stays
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("btnChoose")), Qt::LeftButton);
        QCOMPARE(w.findChild<QLineEdit*>(QStringLiteral("edtName"))->text(), QStringLiteral("王先生"));
        query();
        QCOMPARE(w.Grid()->DataRowCount(), 4);

        from->setDate(now.date().addDays(1)); // first day after the last: nothing
        query();
        QVERIFY(w.Grid()->isEmpty());
    }

    // Another window is shown in the main window: a call opens the desk in its place; before the
    // login a call is not taken.
    void callOpensTheDesk_data() { test::addBackendColumn(); }
    void callOpensTheDesk()
    {
        QAVO_OPEN_FRESH_DB();
        // A plain widget stands in for any other window of the main window.
        registerWindowClass(QStringLiteral("TfrmOther"), [](QWidget* parent) { return new QWidget(parent); });
        const qint64 wang = addCustomer(QStringLiteral("王先生"), QStringLiteral("13800138000"));
        TfrmMain main;
        main.show();
        IncomingCall call;
        call.line = 1;
        call.number = QStringLiteral("13800138000");
        // No operator has logged in yet, so the call is refused.
        QVERIFY(!presentIncomingCall(call));
        // An operator logs in, after which calls are taken.
        main.SetOperator(QStringLiteral("1"), QStringLiteral("前台"), QStringLiteral("A"), QString());
        main.OpenWindow(QStringLiteral("TfrmOther"));
        QVERIFY(presentIncomingCall(call));
        // The desk has replaced the other window.
        QCOMPARE(main.CurrentWindowClass(), QStringLiteral("TfrmDestine"));
        auto* desk = qobject_cast<TfrmDestine*>(main.CurrentWindow());
        QVERIFY(desk);
        QCOMPARE(desk->panel(1)->servIdText(), QString::number(wang));
        // The desk already shown takes the next call as it is.
        call.line = 2;
        call.number.clear();
        call.withheld = true;
        QVERIFY(presentIncomingCall(call));
        QCOMPARE(main.CurrentWindow(), desk);
        QCOMPARE(desk->panel(2)->phoneField()->text(), QStringLiteral("2"));
        QCOMPARE(desk->panel(1)->servIdText(), QString::number(wang));
    }

    // A call on one line while the clerk types in the other line's panel: the called panel fills
    // (lookup included) and asks for attention, the typing stays where it is and goes on there.
    // Anywhere else the call takes the clerk to its reservation date.
    void callWhileTypingElsewhere_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<int>("typingLine");
        QTest::addColumn<QString>("where");
        QTest::addColumn<int>("callLine");
        QTest::addColumn<bool>("keepsTyping");
        for (const auto& [b, dialect] : test::backends()) {
            const int d = int(dialect);
            QTest::addRow("%s phone of line 1, call on 2", b.constData()) << d << 1 << "edtPhone" << 2 << true;
            QTest::addRow("%s name of line 1, call on 2", b.constData()) << d << 1 << "edtName" << 2 << true;
            QTest::addRow("%s remark of line 2, call on 1", b.constData()) << d << 2 << "edtRemark" << 1 << true;
            // A call on the line being typed in takes the clerk to that line's date.
            QTest::addRow("%s name of line 2, call on 2", b.constData()) << d << 2 << "edtName" << 2 << false;
            // With no focus anywhere, the call also takes the clerk to the date.
            QTest::addRow("%s nowhere, call on 1", b.constData()) << d << 0 << "" << 1 << false;
            // edtMonth is where the focus lands after a lookup. Sitting there does not count as
            // typing, so the call takes over.
            QTest::addRow("%s parked on line 1's call time, call on 2", b.constData()) << d << 1 << "edtMonth" << 2 << false;
        }
    }
    void callWhileTypingElsewhere()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(int, typingLine);
        QFETCH(QString, where);
        QFETCH(int, callLine);
        QFETCH(bool, keepsTyping);
        const qint64 caller = addCustomer(QStringLiteral("陈女士"), QStringLiteral("13700001111"));
        open();
        // Auto-record on the called line, so exactly one call is logged for it.
        control<QCheckBox>("chkAutoRecord", callLine)->setChecked(true);
        const bool inPhone = where == QLatin1String("edtPhone");
        QLineEdit* typing = nullptr;
        if (typingLine != 0) {
            typing = child<QLineEdit>(m_desk.get(), where + (typingLine == 2 ? QStringLiteral("2") : QString()));
            // Clicked as a clerk would, then a first part is typed.
            QTest::mouseClick(typing, Qt::LeftButton);
            QCOMPARE(focused(), typing);
            QTest::keyClicks(typing, inPhone ? QStringLiteral("1139") : QStringLiteral("Liu"));
        } else if (focused()) {
            focused()->clearFocus();
        }
        // Kept to show that the called line's date is not typed into.
        const QDate dateBefore = control<QDateEdit>("dtPrepare", callLine)->date();
        QVERIFY(presentIncomingCall(callOn(callLine, QStringLiteral("13700001111"))));
        // Lets the call's queued handling run before typing resumes.
        QCoreApplication::processEvents();
        if (typing && keepsTyping)
            QTest::keyClicks(focused(), inPhone ? QStringLiteral("12345678") : QStringLiteral("Jianguo"));

        DestineLinePanel* called = m_desk->panel(callLine);
        // The called panel shows its line digit followed by the number.
        QCOMPARE(field("edtPhone", callLine)->text(), QString::number(callLine) + QStringLiteral("13700001111"));
        QCOMPARE(field("edtServId", callLine)->text(), QString::number(caller));
        QCOMPARE(field("edtName", callLine)->text(), QStringLiteral("陈女士"));
        // One log entry, from the called line with auto-record on.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM NOT_RECEIVE")), 1);
        if (keepsTyping) {
            QCOMPARE(focused(), typing);
            // Both halves ended up in the same field, so no keystroke was lost to the call.
            QCOMPARE(typing->text(), inPhone ? QStringLiteral("113912345678") : QStringLiteral("LiuJianguo"));
            // The half-typed number was not looked up; the called line's date was not typed into.
            QCOMPARE(field("edtServId", typingLine)->text(), QString());
            QCOMPARE(control<QDateEdit>("dtPrepare", callLine)->date(), dateBefore);
            QVERIFY(called->CallWaiting());
            QVERIFY(called->Highlighted());
            QVERIFY(called->title().contains(QStringLiteral("新来电")));
            QCOMPARE(m_desk->panel(typingLine)->title(), QStringLiteral("接线%1").arg(typingLine));
            // The clerk goes over by key when ready: the date of the waiting call, the mark gone.
            QTest::keyClick(focused(), callLine == 1 ? Qt::Key_1 : Qt::Key_2, Qt::ControlModifier);
            QCOMPARE(focused(), control<QDateEdit>("dtPrepare", callLine));
            QVERIFY(!called->CallWaiting());
            QCOMPARE(called->title(), QStringLiteral("接线%1").arg(callLine));
        } else {
            // The call took the focus straight to the called line's date, so no waiting mark is
            // set.
            QTRY_COMPARE(focused(), control<QDateEdit>("dtPrepare", callLine));
            QVERIFY(!called->CallWaiting());
            QCOMPARE(called->title(), QStringLiteral("接线%1").arg(callLine));
        }
    }

    // A waiting call's mark goes when the clerk clicks into its panel.
    void clickingOverClearsTheMark_data() { test::addBackendColumn(); }
    void clickingOverClearsTheMark()
    {
        QAVO_OPEN_FRESH_DB();
        open();
        QTest::mouseClick(field("edtName"), Qt::LeftButton);
        QVERIFY(presentIncomingCall(callOn(2, QStringLiteral("13700001111"))));
        QCoreApplication::processEvents();
        QVERIFY(m_desk->panel(2)->CallWaiting());
        QTest::mouseClick(field("edtRemark", 2), Qt::LeftButton);
        QVERIFY(!m_desk->panel(2)->CallWaiting());
        QCOMPARE(m_desk->panel(2)->title(), QStringLiteral("接线2"));
        QVERIFY(!m_desk->panel(2)->Highlighted());
    }

    // Every field about the caller belongs to the new call: after a regular guest, an unknown,
    // a withheld or another known caller shows nothing of the first one.
    void newCallerShowsNothingOfThePrevious_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("name");
        for (const auto& [b, dialect] : test::backends()) {
            const int d = int(dialect);
            QTest::addRow("%s unknown", b.constData()) << d << "13999990000" << "";
            QTest::addRow("%s withheld", b.constData()) << d << "" << "";
            QTest::addRow("%s known, never settled", b.constData()) << d << "13600002222" << "王先生";
        }
    }
    void newCallerShowsNothingOfThePrevious()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, next);
        QFETCH(QString, name);
        // Liu has a recommend source, a birthday and one settled visit of 821, so every history
        // field is filled before the next call.
        const qint64 source = addManager(QStringLiteral("周经理"));
        const qint64 liu = addCustomer(QStringLiteral("刘建国"), QStringLiteral("13800001234"), source, QDate(1970, 3, 1));
        addCustomer(QStringLiteral("王先生"), QStringLiteral("13600002222"));
        const qint64 type = addRoomType();
        addSettledVisit(liu, addRoom(type, QStringLiteral("牡丹厅")), QStringLiteral("牡丹厅"), 821);
        open();
        QVERIFY(presentIncomingCall(callOn(1, QStringLiteral("13800001234"))));
        QCOMPARE(field("edtName")->text(), QStringLiteral("刘建国"));
        QCOMPARE(field("edtLastCharge")->text(), QStringLiteral("821 元"));
        QCOMPARE(field("edtLastRoom")->text(), QStringLiteral("牡丹厅"));
        QCOMPARE(field("edtAverage")->text(), QStringLiteral("821元  消费1次"));
        QCOMPARE(control<TComboKeyBox>("cmbRecommend")->currentText(), QStringLiteral("周经理"));
        // A remark typed for Liu, which the next call must clear.
        field("edtRemark")->setText(QStringLiteral("靠窗"));

        // The next call on the same line replaces Liu.
        QVERIFY(presentIncomingCall(callOn(1, next)));
        // A withheld next call leaves just "1".
        QCOMPARE(field("edtPhone")->text(), QStringLiteral("1") + next);
        QCOMPARE(field("edtName")->text(), name);
        QCOMPARE(field("edtLastCharge")->text(), QString());
        QCOMPARE(field("edtLastRoom")->text(), QString());
        // Wang has never settled; whatever the average shows, it is not Liu's 821.
        QVERIFY(!field("edtAverage")->text().startsWith(QStringLiteral("821")));
        QVERIFY(field("edtServId")->text() != QString::number(liu));
        QCOMPARE(field("edtOld")->text(), QString());
        QCOMPARE(field("edtRemark")->text(), QString());
        QCOMPARE(control<TComboKeyBox>("cmbRecommend")->currentIndex(), -1);
        // Nothing of the first caller goes into a booking either.
        press("btnConfirm");
        // Filtering on JF0 counts only a new reserved booking for Liu, not his settled visit.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM DESTINE WHERE SERV_ID = ? AND PAY_STATE = 'JF0'"), {liu}), 0);
    }

    // After a withheld call the clerk leaves the telephone field freely, typing goes where the
    // clerk went, and nothing is looked up or logged until a number is there.
    void withheldNumberLetsTheClerkOn_data() { test::addBackendColumn(); }
    void withheldNumberLetsTheClerkOn()
    {
        QAVO_OPEN_FRESH_DB();
        const qint64 wang = addCustomer(QStringLiteral("王先生"), QStringLiteral("13800138000"));
        open();
        // Auto-record is on, so the test can show that nothing is logged while only the line digit
        // is there.
        control<QCheckBox>("chkAutoRecord", 2)->setChecked(true);
        QVERIFY(presentIncomingCall(callOn(2, QString())));
        // A withheld call still takes the clerk to the date.
        QTRY_COMPARE(focused(), control<QDateEdit>("dtPrepare", 2));
        QLineEdit* phone = field("edtPhone", 2);
        QCOMPARE(phone->text(), QStringLiteral("2"));
        QTest::mouseClick(phone, Qt::LeftButton);
        // Tabbing out of a field holding only the line digit is not held back.
        QTest::keyClick(phone, Qt::Key_Tab);
        QCoreApplication::processEvents();
        QVERIFY(focused() != phone);
        QTest::mouseClick(field("edtRemark", 2), Qt::LeftButton);
        QCoreApplication::processEvents();
        // Typing follows the clicked field.
        QTest::keyClicks(focused(), QStringLiteral("abc"));
        QCOMPARE(field("edtRemark", 2)->text(), QStringLiteral("abc"));
        QCOMPARE(phone->text(), QStringLiteral("2"));
        // With no number yet, nothing is logged.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM NOT_RECEIVE")), 0);
        // The caller says the number: typed in, it is looked up on leaving.
        QTest::mouseClick(phone, Qt::LeftButton);
        // End puts the cursor after the line digit, so the number follows it.
        QTest::keyClick(phone, Qt::Key_End);
        QTest::keyClicks(phone, QStringLiteral("13800138000"));
        QTest::keyClick(phone, Qt::Key_Tab);
        // Leaving with a full number looks up Wang and logs one call.
        QCOMPARE(field("edtServId", 2)->text(), QString::number(wang));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM NOT_RECEIVE")), 1);
    }

    // Calls ringing while a dialog of another window is up: the window is not deleted under the
    // dialog, and once it closes the desk comes forward with the calls in their order.
    void callsWaitForTheModal_data() { test::addBackendColumn(); }
    void callsWaitForTheModal()
    {
        QAVO_OPEN_FRESH_DB();
        registerWindowClass(QStringLiteral("TfrmOther"), [](QWidget* parent) { return new QWidget(parent); });
        const qint64 wang = addCustomer(QStringLiteral("王先生"), QStringLiteral("13800138000"));
        TfrmMain main;
        main.show();
        main.SetOperator(QStringLiteral("1"), QStringLiteral("前台"), QStringLiteral("A"), QString());
        main.OpenWindow(QStringLiteral("TfrmOther"));
        // A guarded pointer, which turns null if the other window is deleted.
        QPointer<QWidget> other = main.CurrentWindow();
        bool taken = false;
        bool keptUnderDialog = false;
        {
            // As a window runs its dialogs: on its stack, gone when exec returns.
            QDialog dialog(other);
            // Runs once the dialog's own event loop has started, so the calls arrive while the
            // dialog is modal.
            QTimer::singleShot(0, &dialog, [&] {
                taken = presentIncomingCall(callOn(2, QStringLiteral("13900000000")))
                        && presentIncomingCall(callOn(1, QStringLiteral("13800138000")))
                        && presentIncomingCall(callOn(2, QStringLiteral("13800138000")));
                // Gives any early window switch time to happen before the check.
                QTest::qWait(250);
                // The other window must still exist and be visible while its dialog is up.
                keptUnderDialog = !other.isNull() && other->isVisible();
                // Closing the dialog ends exec, and only after that is the desk expected.
                dialog.reject();
            });
            dialog.exec();
        }
        QVERIFY(taken);
        QVERIFY(keptUnderDialog);
        // The switch comes only after the dialog has gone, hence QTRY.
        QTRY_COMPARE(main.CurrentWindowClass(), QStringLiteral("TfrmDestine"));
        auto* desk = qobject_cast<TfrmDestine*>(main.CurrentWindow());
        QVERIFY(desk);
        QTRY_COMPARE(desk->panel(2)->phoneField()->text(), QStringLiteral("213800138000"));
        QCOMPARE(desk->panel(1)->phoneField()->text(), QStringLiteral("113800138000"));
        QCOMPARE(desk->panel(1)->servIdText(), QString::number(wang));
        // Both panels looked up their numbers.
        QCOMPARE(desk->panel(2)->servIdText(), QString::number(wang));
    }

    // The next call on the line rings while the booking's "处理成功！" box is up: closing the box
    // books the first guest and keeps the new caller in the panel, the clerk on its date.
    void callDuringTheBookingBox_data() { test::addBackendColumn(); }
    void callDuringTheBookingBox()
    {
        QAVO_OPEN_FRESH_DB();
        const qint64 wang = addCustomer(QStringLiteral("王先生"), QStringLiteral("13800138000"));
        const qint64 chen = addCustomer(QStringLiteral("陈女士"), QStringLiteral("13700001111"));
        addRoom(addRoomType(), QStringLiteral("牡丹厅"));
        open();
        typePhone(field("edtPhone"), QStringLiteral("113800138000"));
        setStart(1, QDateTime(QDate::currentDate().addDays(2), QTime(12, 0)), QStringLiteral("牡丹厅"));
        // Real boxes for this one: the call has to come while one is up.
        MessageBox::setTestMode(false);
        QString boxText;
        // Fires 50 ms later, inside the box's event loop.
        QTimer::singleShot(50, this, [&] {
            QWidget* box = QApplication::activeModalWidget();
            // If no box is up, the text stays empty and the comparison below fails.
            if (!box)
                return;
            boxText = static_cast<QMessageBox*>(box)->text();
            presentIncomingCall(callOn(1, QStringLiteral("13700001111")));
            QCoreApplication::processEvents();
            // Accepting the box lets the confirm finish.
            static_cast<QMessageBox*>(box)->accept();
        });
        press("btnConfirm");
        // Back to recorded boxes for the remaining tests.
        MessageBox::setTestMode(true);
        QCOMPARE(boxText, QStringLiteral("处理成功！"));
        // The booking went to Wang, the caller at the time of the confirm.
        QCOMPARE(scalar(QStringLiteral("SELECT SERV_ID FROM DESTINE")).toLongLong(), wang);
        // The panel was not cleared after the booking; it now holds the new caller.
        QCOMPARE(field("edtPhone")->text(), QStringLiteral("113700001111"));
        QCOMPARE(field("edtServId")->text(), QString::number(chen));
        QCOMPARE(field("edtName")->text(), QStringLiteral("陈女士"));
        // Where the focus returns once the desk is active again.
        QTRY_COMPARE(m_desk->focusWidget(), control<QDateEdit>("dtPrepare"));
        // Waits a moment to make sure nothing moves the focus away afterwards.
        QTest::qWait(20);
        QCOMPARE(m_desk->focusWidget(), control<QDateEdit>("dtPrepare"));
    }

    // The next call on the line rings while the chooser is open for the caller before: the new
    // caller stays in the panel, nobody chosen for the previous one is put over it.
    void callDuringTheChooser_data() { test::addBackendColumn(); }
    void callDuringTheChooser()
    {
        QAVO_OPEN_FRESH_DB();
        const qint64 wang = addCustomer(QStringLiteral("王先生"), QStringLiteral("13800138000"));
        const qint64 chen = addCustomer(QStringLiteral("陈女士"), QStringLiteral("13700001111"));
        open();
        // The chooser will hand back Wang, but a call from Chen on the same line rings while it is
        // open.
        g_choice = chosenCustomer(wang, QStringLiteral("王先生"), QStringLiteral("13800138000"));
        g_callInChooser = callOn(2, QStringLiteral("13700001111"));
        // After the press, the panel must show Chen, not Wang.
        press("btnChoose", 2);
        QCOMPARE(field("edtPhone", 2)->text(), QStringLiteral("213700001111"));
        QCOMPARE(field("edtServId", 2)->text(), QString::number(chen));
        QCOMPARE(field("edtName", 2)->text(), QStringLiteral("陈女士"));
        // Without a call in between the choice is taken as before.
        press("btnChoose", 2);
        QCOMPARE(field("edtPhone", 2)->text(), QStringLiteral("213800138000"));
        QCOMPARE(field("edtServId", 2)->text(), QString::number(wang));
    }

    // A call on an NCID server's second line reaches the desk's line 2 panel.
    void ncidCallReachesTheDesk_data() { test::addBackendColumn(); }
    void ncidCallReachesTheDesk()
    {
        QAVO_OPEN_FRESH_DB();
        const qint64 wang = addCustomer(QStringLiteral("王先生"), QStringLiteral("13800138000"));
        open();
        // A local TCP server plays the NCID server.
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost));
        CallerIdSettings settings;
        // With local off, the service connects to ncidHost and ncidPort. ncidLine2 names the
        // server line that is routed to panel 2.
        settings.local = false;
        settings.ncidHost = QStringLiteral("127.0.0.1");
        settings.ncidPort = server.serverPort();
        settings.ncidLine2 = QStringLiteral("POTS2");
        CallerIdService service(settings);
        // Forwards each call the service reports to the desk.
        connect(&service, &CallerIdService::callArrived, this, [](const IncomingCall& c) { presentIncomingCall(c); });
        // The service connects to the listening server.
        service.start();
        // The clerk sits in line 2's field with auto-record on: the call is logged once.
        control<QCheckBox>("chkAutoRecord", 2)->setChecked(true);
        field("edtPhone", 2)->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(server.hasPendingConnections());
        // The service's connection, through which the server writes to it.
        QTcpSocket* peer = server.nextPendingConnection();
        // A greeting line and one CID line for POTS2, each ending in CR LF.
        peer->write("200 Server: ncidd\r\nCID: *DATE*03212030*TIME*1405*LINE*POTS2*NMBR*13800138000*MESG*NONE*NAME*WANG*\r\n");
        QTRY_COMPARE(field("edtPhone", 2)->text(), QStringLiteral("213800138000"));
        QCOMPARE(field("edtServId", 2)->text(), QString::number(wang));
        // The call time fields are filled, with the current month shown.
        QCOMPARE(field("edtMonth", 2)->text(), QString::number(QDate::currentDate().month()));
        QVERIFY(!field("edtTime", 2)->text().isEmpty());
        QCOMPARE(field("edtPhone", 1)->text(), QString());
        QTRY_COMPARE(QApplication::focusWidget(), control<QDateEdit>("dtPrepare", 2));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM NOT_RECEIVE")), 1);
    }
};

// Widgets need a full QApplication, unlike the core-only tests.
QTEST_MAIN(TestTelephoneDesk)
#include "test_telephonedesk.moc"

// What a clerk may type into the telephone desk while the guest is on the line: over-long texts,
// quotes and SQL, a number that is only the line digit, a start in the past, a date that does not
// exist. A refusal is told in a box and leaves the database as it was; accepted text is stored as
// typed (or cut where the field stops the typing), never run.
#include "reservations/roomchoice.h"
#include "reservations/ui/destineform.h"
#include "reservations/ui/reservationswindows.h"

#include "core/currentoperator.h"
#include "core/gbk.h"
#include "core/schema.h"
#include "core/ui/keyedcontrols.h"
#include "core/ui/messagebox.h"
#include "core/ui/windowregistry.h"
#include "customers/serviceinfoobj.h"
#include "support/faultsweep.h"
#include "support/testdb.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <memory>

using namespace qavo;
using qavo::test::scalar;

namespace {

const QString KnownPhone = QStringLiteral("13800000000");

// Types as the keyboard does, so the fields' own caps apply.
void type(QWidget* f, const QString& text)
{
    f->setFocus(Qt::OtherFocusReason);
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClicks(f, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, f, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void typeLine(QLineEdit* f, const QString& text)
{
    f->clear();
    type(f, text);
}

} // namespace

class TestReservationBadInput : public QObject {
    Q_OBJECT

    std::unique_ptr<TfrmDestine> m_desk;

    template <typename T = QLineEdit> T* control(const char* name)
    {
        T* c = m_desk->findChild<T*>(QString::fromLatin1(name));
        if (!c)
            qWarning("no control %s", name);
        return c;
    }

private slots:
    void initTestCase()
    {
        MessageBox::setTestMode(true);
        registerTelephoneDesk();
        CurrentOperator op;
        op.OperatorId = 7;
        op.OperatorType = QStringLiteral("A");
        setCurrentOperator(op);
    }
    void cleanup() { m_desk.reset(); }

    // "save": a new customer from panel 1; "book": a reservation for the known customer.
    void desk_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("startDays"); // the reservation's day from today, at 12:00
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("storedSql"); // the newest row's value; empty: nothing written
        QTest::addColumn<QString>("stored");
        const QString longText = QString(40, QChar(0x83DC)); // 80 GBK bytes
        const QString newestCustomer = QStringLiteral("SELECT %1 FROM SERVICE ORDER BY SERV_ID DESC");
        const QString newestBooking = QStringLiteral("SELECT %1 FROM DESTINE ORDER BY DESTINE_ID DESC");
        const QString saved = QStringLiteral("保存成功！");
        const QString booked = QStringLiteral("处理成功！");
        for (const auto& [name, dialect] : test::backends()) {
            const int b = int(dialect);
            const auto row = [&](const char* what) { return &QTest::addRow("%s %s", name.constData(), what); };
            *row("SQL in the name") << b << "save" << "edtName" << "x'); DELETE FROM SERVICE; --" << 1 << saved
                                    << newestCustomer.arg(QStringLiteral("SERV_NAME")) << "x'); DELETE FROM SERVICE; --";
            // A number that would match every customer if it were spliced in finds nobody.
            *row("SQL in the phone") << b << "save" << "edtPhone" << "1' OR '1'='1" << 1 << saved
                                     << newestCustomer.arg(QStringLiteral("SERV_NBR")) << "' OR '1'='1";
            *row("over-long name") << b << "save" << "edtName" << longText << 1 << saved << newestCustomer.arg(QStringLiteral("SERV_NAME"))
                                   << QString(25, QChar(0x83DC));
            *row("over-long phone") << b << "save" << "edtPhone" << "1" + QString(30, QLatin1Char('8')) << 1 << saved
                                    << newestCustomer.arg(QStringLiteral("SERV_NBR")) << QString(20, QLatin1Char('8'));
            *row("only the line digit") << b << "save" << "edtPhone" << "1" << 1 << "请输入联系电话！" << QString() << QString();
            *row("no name") << b << "save" << "edtName" << "" << 1 << "请输入姓名！" << QString() << QString();
            *row("SQL in the remark") << b << "book" << "edtRemark" << "'; UPDATE ROOM SET USE_STATE = '2'; --" << 1 << booked
                                      << newestBooking.arg(QStringLiteral("PEC_RECORD")) << "'; UPDATE ROOM SET USE_STATE = '2'; --";
            *row("over-long remark") << b << "book" << "edtRemark" << longText << 1 << booked
                                     << newestBooking.arg(QStringLiteral("PEC_RECORD")) << QString(25, QChar(0x83DC));
            // A day the month does not have cannot be typed: the "0" of 30 is refused, the booking is
            // for the real date shown.
            *row("30 February") << b << "book" << "dtPrepare" << "2099-02-30" << 1 << booked
                                << newestBooking.arg(QStringLiteral("PREPARE_TIME")) << "2099-02-03 12:00:00";
            *row("start yesterday") << b << "book" << "edtRemark" << "" << -1 << "预定时间不能小于当前时间！" << QString() << QString();
        }
    }
    void desk()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, action);
        QFETCH(QString, fieldName);
        QFETCH(QString, typed);
        QFETCH(int, startDays);
        QFETCH(QString, message);
        QFETCH(QString, storedSql);
        QFETCH(QString, stored);

        TPublic q;
        const QDateTime now = QDateTime::currentDateTime();
        const qint64 type_ = q.InsertReturning(QStringLiteral("INSERT INTO ROOM_TYPE(ROOM_TYPE_NAME, CREATE_DATE, STATE) VALUES(?, ?, 'G0A')"),
                                               {QStringLiteral("包间"), now}, QStringLiteral("ROOM_TYPE_ID"));
        QVERIFY(q.InsertReturning(QStringLiteral("INSERT INTO ROOM(ROOM_NAME, ROOM_TYPE_ID, COMPACITY, CREATE_DATE, STATE, USE_STATE) "
                                                 "VALUES(?, ?, 10, ?, 'G0A', '0')"),
                                  {QStringLiteral("牡丹厅"), type_, now}, QStringLiteral("ROOM_ID")) > 0);
        TService known;
        known.SERV_NAME = QStringLiteral("王先生");
        known.SEX = QStringLiteral("0");
        known.SERV_NBR = KnownPhone;
        qint64 knownId = 0;
        QVERIFY(TServiceInfoObj().AddCustomer(known, &knownId).ok);

        m_desk.reset(static_cast<TfrmDestine*>(createWindowByClassName(QStringLiteral("TfrmDestine"), nullptr)));
        m_desk->resize(1400, 800);
        m_desk->show();
        m_desk->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_desk.get()));

        const bool book = action == QLatin1String("book");
        const QString phone = fieldName == QLatin1String("edtPhone") ? typed : QStringLiteral("1") + (book ? KnownPhone : QStringLiteral("13912345678"));
        auto* phoneField = control("edtPhone");
        typeLine(phoneField, phone);
        QTest::keyClick(phoneField, Qt::Key_Tab);
        QCoreApplication::processEvents();
        // Only the known number finds the known customer.
        QCOMPARE(m_desk->panel(1)->servIdText() == QString::number(knownId), phone.mid(1).trimmed() == KnownPhone);

        if (book) {
            control<QDateEdit>("dtPrepare")->setDate(QDate::currentDate().addDays(startDays));
            control<QSpinBox>("spnHour")->setValue(12);
            control<QSpinBox>("spnMinute")->setValue(0);
            QVERIFY(control<TComboKeyBox>("cmbRoom")->count() > 0);
        } else {
            typeLine(control("edtName"), QStringLiteral("李女士"));
            control<TComboKeyBox>("cmbSex")->setCurrentIndex(0);
        }
        if (fieldName == QLatin1String("dtPrepare")) {
            auto* date = control<QDateEdit>("dtPrepare");
            date->setFocus(Qt::OtherFocusReason);
            // Section by section, as the clerk types over each selected part: year, month, day.
            const QDateTimeEdit::Section sections[] = {QDateTimeEdit::YearSection, QDateTimeEdit::MonthSection, QDateTimeEdit::DaySection};
            const QStringList parts = typed.split(QLatin1Char('-'));
            for (int i = 0; i < 3; ++i) {
                date->setSelectedSection(sections[i]);
                type(date, parts.value(i));
            }
            QTest::keyClick(date, Qt::Key_Tab);
            QVERIFY(date->date().isValid());
        } else if (fieldName != QLatin1String("edtPhone")) {
            typeLine(control(qPrintable(fieldName)), typed);
        }

        const QStringList before = test::snapshotTables(tableNames());
        MessageBox::shown().clear();
        QTest::mouseClick(control<QPushButton>(book ? "btnConfirm" : "btnSave"), Qt::LeftButton);
        QCOMPARE(MessageBox::lastText(), message);
        if (storedSql.isEmpty()) {
            QCOMPARE(test::snapshotTables(tableNames()), before);
            return;
        }
        QCOMPARE(scalar(storedSql).toString(), stored);
    }
};

QTEST_MAIN(TestReservationBadInput)
#include "test_badinput.moc"

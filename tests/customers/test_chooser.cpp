// The customer chooser as other windows open it: by name through the dialog registry.
#include "core/ui/dialogregistry.h"
#include "core/ui/messagebox.h"
#include "core/ui/sumgrid.h"
#include "customers/serviceinfoobj.h"
#include "customers/ui/chooseservform.h"
#include "customers/ui/customerswindows.h"
#include "support/testdb.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace qavo;

namespace {

// A customer as these tests store one. Phones that are not given and the fields that are never set
// stay empty, and the card stays 0.
struct Customer {
    Customer(QString n, QString s, QString p1 = {}, QString p2 = {}, QString p3 = {})
        : name(std::move(n)), sex(std::move(s)), phone1(std::move(p1)), phone2(std::move(p2)), phone3(std::move(p3))
    {
    }
    QString name;
    QString sex;
    QString phone1;
    QString phone2;
    QString phone3;
    QString workUnit;
    qint64 card = 0;
    QString carNbr;
    // Each added customer gets this state unless the test changes it.
    // phoneSearchKeepsTheOtherFilters sets "G0X" on the customer its rows call invalid, and the
    // chooser then lists nobody for that customer's number.
    QString state = QStringLiteral("G0A");
};

// Written with its number as given, so a test can put a customer in any state.
void addCustomer(qint64 id, const Customer& c)
{
    // Copies the fields one to one into the stored record. SERV_ID is the number passed in, so no
    // numbering takes part.
    TService s;
    s.SERV_ID = id;
    s.SERV_NAME = c.name;
    s.SEX = c.sex;
    s.SERV_NBR = c.phone1;
    s.SERV_NBR2 = c.phone2;
    s.SERV_NBR3 = c.phone3;
    s.WORK_UNIT = c.workUnit;
    s.CARD_ID = c.card;
    s.CAR_NBR = c.carNbr;
    // A fixed birthday at midnight. returnsTheChosenCustomer expects it back as the date
    // 1985-03-04 alone.
    s.BIRTHDAY = QDateTime(QDate(1985, 3, 4), QTime(0, 0));
    s.STATE = c.state;
    // On failure QVERIFY returns from this helper only. The test is marked failed, but the caller
    // goes on.
    QVERIFY(TServiceInfoObj().AddService(s));
}

// Types key by key so that the line edit gets real key events. Characters below 0x80 go through
// keyClick. Others, such as the Chinese names used here, have no key code, so they are sent with
// Qt::Key_unknown and the character as the event's text.
void typeText(QLineEdit* edit, const QString& text)
{
    edit->setFocus();
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(edit, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Data rows are numbered from 1 up to DataRowCount. An empty grid, or a name that is not found,
// gives -1.
int rowOf(TSumGrid* g, const QString& name)
{
    if (g->isEmpty())
        return -1;
    for (int r = 1; r <= g->DataRowCount(); ++r)
        if (g->GetCellText(r, QStringLiteral("客户名称")) == name)
            return r;
    return -1;
}

// The customer name column, read in grid order. An empty grid gives an empty list.
QStringList names(TSumGrid* g)
{
    QStringList out;
    if (!g->isEmpty())
        for (int r = 1; r <= g->DataRowCount(); ++r)
            out << g->GetCellText(r, QStringLiteral("客户名称"));
    return out;
}

// The 1-based data row is model row row-1, and column 1 is clicked. Scrolling first puts the cell
// inside the viewport, so that visualRect gives a point the click actually lands on.
void clickRow(TSumGrid* g, int row)
{
    g->scrollTo(g->model()->index(row - 1, 1));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row - 1, 1)).center());
}

// Runs the chooser by name; `drive` works the open dialog (which must end up closed).
int runChooser(const std::function<void(TfrmChooseServ*)>& drive, std::optional<ChosenCustomer>* out)
{
    // chooseCustomer blocks in the dialog's modal loop. The zero-time single shot fires inside
    // that loop, picks up the dialog as the active modal widget and drives it. driven records that
    // this happened, so a chooser that never opened modally fails the test. If drive leaves the
    // dialog open, reject ends the loop so that chooseCustomer returns. The result is Accepted
    // exactly when a customer came back.
    bool driven = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<TfrmChooseServ*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        driven = true;
        // Accelerators reach only the active window.
        dialog->activateWindow();
        // On failure QVERIFY returns. Inside its own lambda that return leaves only the lambda, so
        // drive and the final reject still run and the modal loop cannot hang.
        [&] { QVERIFY(QTest::qWaitForWindowActive(dialog)); }();
        drive(dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    *out = chooseCustomer(nullptr);
    const int result = *out ? QDialog::Accepted : QDialog::Rejected;
    // runChooser returns an int, which QVERIFY2's bare return cannot do, so the check sits in a
    // lambda of its own.
    [&] { QVERIFY2(driven, "the chooser did not open modally"); }();
    return result;
}

} // namespace

class TestChooser : public QObject {
    Q_OBJECT
private slots:
    // Test mode lets the tests read shown message texts back through MessageBox::lastText.
    // Registering the customers windows is what lets chooseCustomer open the chooser by name.
    void initTestCase()
    {
        MessageBox::setTestMode(true);
        registerCustomersWindows();
    }
    // Clears the recorded messages so that each test's lastText checks see only the messages that
    // test produced.
    void init() { MessageBox::shown().clear(); }

    // Narrowed by name, one row clicked, confirmed by keyboard: the caller gets that customer's
    // fields; the phone is the first one given.
    void returnsTheChosenCustomer_data() { test::addBackendColumn(); }
    void returnsTheChosenCustomer()
    {
        QAVO_OPEN_FRESH_DB();
        // Only the third phone is set, yet out->phone below reads "86-1". The caller gets the
        // first phone given, not phone1.
        Customer liu(QStringLiteral("刘备"), QStringLiteral("0"), {}, {}, QStringLiteral("86-1"));
        liu.workUnit = QStringLiteral("蜀汉");
        liu.card = 2;
        liu.carNbr = QStringLiteral("川A1");
        addCustomer(3, liu);
        // 刘表 also matches the name filter "刘" and 曹操 does not, which leaves two rows after
        // filtering.
        addCustomer(4, {QStringLiteral("刘表"), QStringLiteral("1"), QStringLiteral("555")});
        addCustomer(5, {QStringLiteral("曹操"), QStringLiteral("0"), QStringLiteral("666")});

        std::optional<ChosenCustomer> out;
        const int result = runChooser(
            [](TfrmChooseServ* d) {
                QCOMPARE(names(d->Grid()).size(), 3);
                typeText(d->findChild<QLineEdit*>(QStringLiteral("edtName")), QStringLiteral("刘"));
                // Alt+C works the dialog by mnemonic. The drop from three rows to two shows that
                // it applied the name filter. Alt+Z then confirms the clicked row.
                QTest::keyClick(d, Qt::Key_C, Qt::AltModifier);
                QTRY_COMPARE(names(d->Grid()).size(), 2); // a mnemonic clicks after a short animation
                clickRow(d->Grid(), rowOf(d->Grid(), QStringLiteral("刘备")));
                QTest::keyClick(d, Qt::Key_Z, Qt::AltModifier);
                QTRY_VERIFY(!d->isVisible());
            },
            &out);
        QCOMPARE(result, int(QDialog::Accepted));
        QCOMPARE(out->servId, qint64(3));
        QCOMPARE(out->name, QStringLiteral("刘备"));
        // Stored as the key "0" and handed back as its display text.
        QCOMPARE(out->sex, QStringLiteral("男"));
        QCOMPARE(out->phone, QStringLiteral("86-1"));
        // The column holds a date: it shows (and hands over) the date alone.
        QCOMPARE(out->birthday, QStringLiteral("1985-03-04"));
        QCOMPARE(out->workUnit, QStringLiteral("蜀汉"));
        QCOMPARE(out->cardId, qint64(2));
        // No source was set, so the source number comes back as 0.
        QCOMPARE(out->recommendId, qint64(0));
        QCOMPARE(out->carNbr, QStringLiteral("川A1"));
        // The fields the customer was added without come back empty.
        for (const QString& unset : {out->workFunction, out->favourite, out->postNbr})
            QVERIFY(unset.isEmpty());
    }

    // Confirm without a marked row, or on an empty list, refuses and stays open; cancel hands
    // nothing back.
    void confirmNeedsAMarkedRow()
    {
        QString error;
        // Runs on SQLite only and starts with no customers at all.
        QVERIFY2(test::openFresh(Dialect::Sqlite, &error), qPrintable(error));
        std::optional<ChosenCustomer> out;
        bool stayedOpen = false;
        int result = runChooser(
            [&](TfrmChooseServ* d) {
                // Called directly on the empty list. It shows the message and leaves the dialog
                // visible.
                d->Confirm();
                stayedOpen = d->isVisible();
            },
            &out);
        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(stayedOpen);
        QCOMPARE(MessageBox::lastText(), QStringLiteral("请选择客户！"));

        addCustomer(1, {QStringLiteral("关羽"), QStringLiteral("0"), QStringLiteral("1")});
        MessageBox::shown().clear();
        result = runChooser(
            [&](TfrmChooseServ* d) {
                // The only customer is data row 1.
                clickRow(d->Grid(), 1);
                clickRow(d->Grid(), 1); // a second click takes the mark back
                d->Confirm();
                stayedOpen = d->isVisible();
                // Alt+X closes the dialog without a choice, so runChooser reports Rejected.
                QTest::keyClick(d, Qt::Key_X, Qt::AltModifier);
                QTRY_VERIFY(!d->isVisible());
            },
            &out);
        QCOMPARE(result, int(QDialog::Rejected));
        QVERIFY(stayedOpen);
        QCOMPARE(MessageBox::lastText(), QStringLiteral("请选择客户！"));
        QVERIFY(!out);
    }

    // A number matches any of the three phones, but only among customers the name filter and
    // the state let through.
    void phoneSearchKeepsTheOtherFilters_data()
    {
        // Each backend gets the same five cases. found is the exact list of names the grid has to
        // show.
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QStringList>("found");
        for (const auto& [label, dialect] : test::backends()) {
            const int b = int(dialect);
            // 张飞 holds 111, 222 and 333, and 赵云 holds only 999. "赵" with "333" finds nobody
            // because 张飞 fails the name filter.
            QTest::addRow("%s second phone", label.constData()) << b << QString() << "222" << QStringList{QStringLiteral("张飞")};
            QTest::addRow("%s third phone", label.constData()) << b << QString() << "333" << QStringList{QStringLiteral("张飞")};
            QTest::addRow("%s other name", label.constData()) << b << QStringLiteral("赵") << "333" << QStringList{};
            QTest::addRow("%s same name", label.constData()) << b << QStringLiteral("张") << "333" << QStringList{QStringLiteral("张飞")};
            QTest::addRow("%s invalid customer", label.constData()) << b << QString() << "444" << QStringList{};
        }
    }
    void phoneSearchKeepsTheOtherFilters()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, name);
        QFETCH(QString, phone);
        QFETCH(QStringList, found);
        addCustomer(1, {QStringLiteral("张飞"), QStringLiteral("0"), QStringLiteral("111"), QStringLiteral("222"), QStringLiteral("333")});
        addCustomer(2, {QStringLiteral("赵云"), QStringLiteral("0"), QStringLiteral("999")});
        // 马超 holds 444 as his second phone but is put in state G0X, so the "444" row finds nobody.
        Customer ma(QStringLiteral("马超"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("444"));
        ma.state = QStringLiteral("G0X");
        addCustomer(3, ma);
        // The dialog is built directly, without the modal run. Search is called with both edits
        // already filled.
        TfrmChooseServ d;
        d.findChild<QLineEdit*>(QStringLiteral("edtName"))->setText(name);
        d.findChild<QLineEdit*>(QStringLiteral("edtPhone"))->setText(phone);
        d.Search();
        QCOMPARE(names(d.Grid()), found);
    }
};

QTEST_MAIN(TestChooser)
#include "test_chooser.moc"

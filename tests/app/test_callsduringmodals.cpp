// A call rings while a window of the front desk or the till has a box or dialog up: the real main
// window with the real windows on the demo restaurant. The window under the box must survive it
// (deleting it ended the program), the call must not be lost, and the desk comes forward once
// the box or dialog is closed.
#include "billing/ui/billingwindows.h"
#include "customers/ui/customerswindows.h"
#include "maintenance/demobusiness.h"
#include "reservations/ui/daytiles.h"
#include "reservations/ui/destineform.h"
#include "reservations/ui/destinelistform.h"
#include "reservations/ui/reservationswindows.h"
#include "reservations/ui/telephonedesk.h"

#include "core/ui/mainwindow.h"
#include "core/ui/messagebox.h"
#include "support/testdb.h"

#include <QApplication>
#include <QDateEdit>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

using namespace qavo;
using qavo::test::scalar;

namespace {

const QString CallerNumber = QStringLiteral("13700001111");

void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Closes a box or dialog the way the clerk backs out of it.
void backOut(QWidget* modal)
{
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        QAbstractButton* b = box->escapeButton();
        if (!b)
            b = box->defaultButton();
        if (!b && !box->buttons().isEmpty())
            b = box->buttons().constFirst();
        if (b) {
            b->click();
            return;
        }
    }
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->close();
}

} // namespace

class TestCallsDuringModals : public QObject {
    Q_OBJECT
    std::unique_ptr<TfrmMain> m_main;

    QToolButton* toolButton(const char* name) { return m_main->findChild<QToolButton*>(QString::fromLatin1(name)); }

    TDayTile* tileOf(TfrmDestineList* list, const QString& room)
    {
        for (int i = 1; i <= TfrmDestineList::TilesPerPage; ++i)
            if (TDayTile* t = list->Tile(i); t && t->lines().join(QLatin1Char('\n')).contains(room))
                return t;
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        registerReservationsWindows();
        registerBillingWindows();
        registerCustomersWindows();
        // The desk starts the caller-ID sources of the settings once a main window exists; none
        // exists yet, so none starts: the calls here come from the test.
        QCoreApplication::processEvents();
        MessageBox::setTestMode(false);
    }
    void cleanup()
    {
        m_main.reset();
        flushDeletes();
    }

    void callDuringModal_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("window");  // the window whose modal is up
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("modal");   // class of the box or dialog the action shows
        for (const auto& [name, dialect] : qavo::test::backends()) {
            auto row = [&](const char* what, const QString& window, const QString& action, const QString& modal) {
                QTest::addRow("%s %s", name.constData(), what) << int(dialect) << window << action << modal;
            };
            const QString list = TfrmMain::DestineListClass;
            const QString desk = QStringLiteral("TfrmDestine");
            row("list box, no tile chosen", list, QStringLiteral("spbGetBill"), QStringLiteral("QMessageBox"));
            row("ordering window", list, QStringLiteral("spbGetBill"), QStringLiteral("qavo::TfrmConsume"));
            row("checkout", list, QStringLiteral("spbPayBill"), QStringLiteral("qavo::TfrmPayBill"));
            row("merge chooser", list, QStringLiteral("spbGroupBill"), QStringLiteral("qavo::TfrmGroupBill"));
            row("transfer chooser", list, QStringLiteral("spbConvBill"), QStringLiteral("qavo::TfrmConvBill"));
            row("file dialog over the list", list, QStringLiteral("file"), QStringLiteral("QFileDialog"));
            row("desk box", desk, QStringLiteral("save"), QStringLiteral("QMessageBox"));
            row("desk customer chooser", desk, QStringLiteral("choose"), QStringLiteral("qavo::TfrmChooseServ"));
        }
    }
    void callDuringModal()
    {
        QFETCH(QString, window);
        QFETCH(QString, action);
        QFETCH(QString, modal);
        QAVO_OPEN_FRESH_DB();
        const DemoResult demo = fillDemoRestaurant();
        QVERIFY2(demo.outcome == DemoResult::Filled, qPrintable(demo.message));

        m_main = std::make_unique<TfrmMain>();
        const QString admin = scalar(QStringLiteral("SELECT MIN(VIP_MANAGER_ID) FROM VIP_MANAGER_TAB WHERE VIP_MANAGER_TYPE LIKE '%A%'")).toString();
        m_main->SetOperator(admin, QStringLiteral("0"), QStringLiteral("A"), QStringLiteral("0"));
        m_main->show();
        QApplication::setActiveWindow(m_main.get());
        QVERIFY(QTest::qWaitForWindowActive(m_main.get()));

        const bool onDesk = window == QLatin1String("TfrmDestine");
        toolButton(onDesk ? "spbDest" : "spbGetBill")->click();
        QCOMPARE(m_main->CurrentWindowClass(), window);
        QPointer<QWidget> under = m_main->CurrentWindow();
        auto* list = qobject_cast<TfrmDestineList*>(under);
        auto* desk = qobject_cast<TfrmDestine*>(under);
        if (list) {
            if (modal == QLatin1String("QMessageBox")) {
                list->findChild<QDateEdit*>()->setFocus(); // no tile holds the focus
            } else {
                TDayTile* tile = tileOf(list, QStringLiteral("贵宾1")); // an open table with dishes
                QVERIFY(tile);
                tile->setFocus();
            }
        }

        // From inside the modal's own event loop: the call rings, the modal is closed.
        QStringList seen;
        bool delivered = false;
        bool presentedAtOnce = false;
        bool underSurvived = false;
        QTimer ring;
        ring.setInterval(20);
        connect(&ring, &QTimer::timeout, this, [&] {
            QWidget* up = QApplication::activeModalWidget();
            if (!up)
                return;
            if (seen.isEmpty() || seen.constLast() != QString::fromLatin1(up->metaObject()->className()))
                seen << QString::fromLatin1(up->metaObject()->className());
            if (!delivered) {
                delivered = true;
                IncomingCall call;
                call.line = 2;
                call.number = CallerNumber;
                presentIncomingCall(call);
                // What the modal's loop does next: deferred deletes and queued work.
                flushDeletes();
                QCoreApplication::processEvents();
                underSurvived = under && QApplication::activeModalWidget() == up;
                if (desk)
                    presentedAtOnce = desk->panel(2)->phoneField()->text().contains(CallerNumber);
                return;
            }
            backOut(up);
        });
        ring.start();
        const auto stop = qScopeGuard([&] { ring.stop(); });

        if (action == QLatin1String("file"))
            QFileDialog::getOpenFileName(list, QStringLiteral("选择文件"), QDir::tempPath(), QString(), nullptr,
                                         QFileDialog::DontUseNativeDialog);
        else if (action == QLatin1String("save"))
            desk->panel(1)->SaveCustomer();
        else if (action == QLatin1String("choose"))
            desk->panel(1)->ChooseCustomer();
        else
            toolButton(action.toLatin1().constData())->click();
        QTRY_VERIFY(!QApplication::activeModalWidget());
        ring.stop();

        QVERIFY(delivered);
        QVERIFY(!seen.isEmpty());
        QCOMPARE(seen.constFirst(), modal);
        QVERIFY2(underSurvived, "the window under the box was deleted while the box was up");
        if (desk)
            QVERIFY2(presentedAtOnce, "the desk's line panel did not fill while its own box was up");

        // The desk is in front with the call in its line 2 panel; the list is gone.
        QTRY_COMPARE(m_main->CurrentWindowClass(), QStringLiteral("TfrmDestine"));
        QTRY_VERIFY(!m_main->StageChangesPending());
        flushDeletes();
        auto* shown = qobject_cast<TfrmDestine*>(m_main->CurrentWindow());
        QVERIFY(shown);
        QVERIFY(shown->isVisible());
        QVERIFY(shown->panel(2)->phoneField()->text().contains(CallerNumber));
        if (desk) {
            QCOMPARE(shown, desk);
        } else {
            QVERIFY(under.isNull());
            // The clerk was in no panel of the desk: the called line's panel takes the typing.
            QTRY_VERIFY(QApplication::focusWidget() && shown->panel(2)->isAncestorOf(QApplication::focusWidget()));
        }
        QCOMPARE(m_main->findChildren<TfrmDestineList*>().size(), 0);
    }
};

QTEST_MAIN(TestCallsDuringModals)
#include "test_callsduringmodals.moc"

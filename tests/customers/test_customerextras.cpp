// The comment, photo, special-day and source windows driven through their buttons, and their
// one-customer dialogs as the reservation windows open them.
#include "core/cipher.h"
#include "core/faultinjection.h"
#include "core/ui/dialogregistry.h"
#include "core/ui/messagebox.h"
#include "core/ui/sumgrid.h"
#include "core/ui/windowregistry.h"
#include "core/writes.h"
#include "customers/commentinfoobj.h"
#include "customers/lunarcalendar.h"
#include "customers/serviceinfoobj.h"
#include "customers/servimageobj.h"
#include "customers/ui/commentform.h"
#include "customers/ui/customerswindows.h"
#include "customers/ui/photoview.h"
#include "customers/ui/recommendform.h"
#include "customers/ui/servimageform.h"
#include "customers/ui/servspedayform.h"
#include "support/faultsweep.h"
#include "support/testdb.h"

#include <QApplication>
#include <QBuffer>
#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace qavo;
using qavo::test::scalar;

namespace {

// What the stub chooser hands back; none: the user cancels.
std::optional<ChosenCustomer> g_choice;

// Primes the stubbed chooser so that the next press of a "选择客户" button picks this customer. The
// choice is not consumed, so it keeps being returned until init() or another call replaces it. The
// phone defaults to empty for tests that never read it.
void chooseNext(qint64 servId, const QString& name, const QString& phone = QString())
{
    ChosenCustomer c;
    c.servId = servId;
    c.name = name;
    c.phone = phone;
    g_choice = c;
}

// Inserts customer `id` with a fixed sex of "0" and state "G0A", the phone as SERV_NBR and up to
// three special days in order. QStringList::value returns an empty string past the end, so {"x"}
// fills only the first day and leaves the other two empty. A failed insert is recorded by QVERIFY,
// but that returns only from this helper, so the calling test keeps running.
void addCustomer(qint64 id, const QString& name, const QString& phone, const QStringList& days = {})
{
    TService s;
    s.SERV_ID = id;
    s.SERV_NAME = name;
    s.SEX = QStringLiteral("0");
    s.SERV_NBR = phone;
    s.PEC_ONE_DAY = days.value(0);
    s.PEC_TWO_DAY = days.value(1);
    s.PEC_THREE_DAY = days.value(2);
    s.STATE = QStringLiteral("G0A");
    QVERIFY(TServiceInfoObj().AddService(s));
}

// The default timestamp is taken at each call, so comments added without a date fall on today.
// Tests pass an earlier QDateTime to place a comment outside a "today" listing.
void addComment(qint64 servId, const QString& text, const QDateTime& when = QDateTime::currentDateTime())
{
    TPComment c;
    c.SERV_ID = servId;
    c.CREATE_DATE = when;
    c.DEPICTION = text;
    QVERIFY(TPCommentInfoObj().AddComment(c).ok);
}

// Adds a manager row whose user id and name are both `name`, with type "B", an enciphered password
// and zero level fields, and returns the generated VIP_MANAGER_ID. The recommend window lists
// these rows as the sources that customers are linked to, found by their name in the "客源名称"
// column.
qint64 addManager(const QString& name)
{
    return TPublic().InsertReturning(QStringLiteral("INSERT INTO VIP_MANAGER_TAB(VIP_MANAGER_USERID,VIP_MANAGER_NAME,VIP_MANAGER_TYPE,"
                                                    "VIP_MANAGER_PASSWORD_CRYPT,LEVE_ID,LEVE_LEARD) VALUES(?,?,?,?,?,?)"),
                                     {name, name, QStringLiteral("B"), Encipher(QStringLiteral("pw"), PasswordKey), 0, 0},
                                     QStringLiteral("VIP_MANAGER_ID"));
}

// Encodes a 16×16 image filled with one colour in the given format. Each picture is a single
// colour, so shownColour() can tell which stored picture is on screen by reading one pixel.
QByteArray imageBytes(Qt::GlobalColor colour, const char* format)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

int count(const QString& sql, const QVariantList& params = {})
{
    return scalar(sql, params).toInt();
}

// Captions are compared exactly, including the "&x" mnemonic marker, and only visible and enabled
// buttons count. QVERIFY(press(...)) therefore also fails when the button exists but is hidden or
// disabled. The first match is clicked.
bool press(QWidget* w, const QString& caption)
{
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == caption && b->isVisible() && b->isEnabled()) {
            QTest::mouseClick(b, Qt::LeftButton);
            return true;
        }
    return false;
}

// Grid rows are 1-based: the loop runs from 1 to DataRowCount(). The result is -1 both for an
// empty grid and when no row of that column holds `text`, so tests find rows by content rather
// than assuming an order.
int rowOf(TSumGrid* g, const QString& caption, const QString& text)
{
    if (g->isEmpty())
        return -1;
    for (int r = 1; r <= g->DataRowCount(); ++r)
        if (g->GetCellText(r, caption) == text)
            return r;
    return -1;
}

// Converts the 1-based grid row to the 0-based model row (row 3 becomes index 2). Scrolling first
// keeps the cell inside the viewport, so visualRect gives a point that can be clicked. The click
// goes through the viewport like a user's click, so the grid's own click handling runs.
void clickRow(TSumGrid* g, int row, int col = 1)
{
    g->scrollTo(g->model()->index(row - 1, col));
    const QRect cell = g->visualRect(g->model()->index(row - 1, col));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
}

// Returns the column's texts from top to bottom, or an empty list for an empty grid. Comparing the
// result with an expected QStringList therefore checks the order and the count as well as the
// contents.
QStringList column(TSumGrid* g, const QString& caption)
{
    QStringList out;
    if (!g->isEmpty())
        for (int r = 1; r <= g->DataRowCount(); ++r)
            out << g->GetCellText(r, caption);
    return out;
}

// Builds the window through the class-name registry. qobject_cast yields null when the created
// object is not a W, and the caller's QVERIFY then fails. The large size lets grids and buttons
// lay out fully. Waiting for exposure is needed because press() requires visible buttons and
// clickRow() needs real geometry; if the window never shows, null is returned.
template <typename W>
std::unique_ptr<W> openWindow(const QString& className)
{
    std::unique_ptr<W> w(qobject_cast<W*>(createWindowByClassName(className, nullptr)));
    if (w) {
        w->resize(1100, 760);
        w->show();
        if (!QTest::qWaitForWindowExposed(w.get()))
            w.reset();
    }
    return w;
}

// The one-customer dialog of that class name.
DialogEntry<int, qint64>& oneCustomerDialog(const QString& name)
{
    // Looks through the three one-customer entries for a matching class name. A reference must be
    // returned, so an unknown name aborts the run through qFatal rather than falling off the end.
    for (DialogEntry<int, qint64>* entry : {&dialogs::customerComments(), &dialogs::customerPhotos(), &dialogs::customerSpecialDays()})
        if (entry->className() == name)
            return *entry;
    qFatal("no one-customer dialog %s", qPrintable(name));
}

// Runs a dialog; once it is up, `inspect` looks at it and it is closed.
int runAndInspect(const std::function<int()>& run, const std::function<void(QWidget*)>& inspect)
{
    // The flag makes `inspect` run only once, on the first modal widget seen, even though the
    // timer keeps firing until run() returns.
    bool seen = false;
    // run() blocks in the dialog's own event loop, so the check has to come from a timer that this
    // nested loop delivers. It polls every 20 ms until a modal widget is active.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || seen)
            return;
        seen = true;
        inspect(modal);
        // Closing the modal widget ends its event loop, which lets run() return to this function.
        modal->close();
    });
    poll.start();
    const int result = run();
    poll.stop();
    // -1 means the timer never saw a modal widget, and oneCustomerDialogs treats that as the
    // dialog not having come up.
    return seen ? result : -1;
}

// Returns an invalid QColor when nothing is shown, so comparing it with a real colour fails
// instead of reading a pixel from an empty picture. The pixel at (8,8) lies in the middle of the
// 16×16 images from imageBytes().
QColor shownColour(PhotoView* v)
{
    return v->hasPicture() ? v->picture().pixelColor(8, 8) : QColor();
}

} // namespace

// Each test drives a window through its buttons and grids and then checks both the database and
// the messages recorded by MessageBox. Every test except commentWidth and multiRowFailure gets its
// backend rows from test::addBackendColumn(); commentWidth, multiRowFailure and oneCustomerDialogs
// build their own rows over test::backends().
class TestCustomerExtras : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Test mode makes messages readable afterwards through MessageBox::shown() and lastText(),
        // which the tests compare against. Registering the windows must happen before any
        // openWindow(), because creation goes by class name.
        MessageBox::setTestMode(true);
        registerCustomersWindows();
        // The chooser is stood in for: it hands back g_choice without showing anything.
        dialogs::customerChooser().provide([](QWidget*) { return g_choice; });
    }
    // Runs before every data row. Clearing the recorded messages keeps lastText() from reporting
    // an earlier test. Resetting the choice makes a chooser that was not primed behave as a
    // cancel.
    void init()
    {
        MessageBox::shown().clear();
        g_choice.reset();
    }

    // Choosing a customer switches the window to new comments: every press of "保 存&x" stores
    // one; the window opened from the menu and loaded with "1" lists today's comments of all.
    void commentsAddForChosenCustomer_data() { test::addBackendColumn(); }
    void commentsAddForChosenCustomer()
    {
        QAVO_OPEN_FRESH_DB();
        addCustomer(1, QStringLiteral("张三"), QStringLiteral("13800000001"));
        addCustomer(2, QStringLiteral("李四"), QStringLiteral("13800000002"));
        // Yesterday's comment for customer 2 is left out by the today-only load below, but the
        // query later in this test finds it once the start date is moved back three days.
        addComment(2, QStringLiteral("昨天的留言"), QDateTime::currentDateTime().addDays(-1));
        addComment(2, QStringLiteral("今天的留言"));

        auto w = openWindow<TfrmServComment>(QStringLiteral("TfrmServComment"));
        QVERIFY(w);
        // LoadWindow is reached through the meta-object, so it must stay invokable by that name
        // with a QString argument. Passing "1" lists only today's comments, of every customer.
        QVERIFY(QMetaObject::invokeMethod(w.get(), "LoadWindow", Q_ARG(QString, QStringLiteral("1"))));
        QCOMPARE(column(w->Grid(), QStringLiteral("客户留言")), QStringList{QStringLiteral("今天的留言")});

        // Saving with no customer chosen is refused with a message, and nothing is written.
        QVERIFY(press(w.get(), QStringLiteral("保 存&x")));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("请选择客户！"));

        chooseNext(1, QStringLiteral("张三"), QStringLiteral("13800000001"));
        QVERIFY(press(w.get(), QStringLiteral("选择客户&v")));
        QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("edtName"))->text(), QStringLiteral("张三"));
        QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("edtPhone"))->text(), QStringLiteral("13800000001"));
        w->findChild<QPlainTextEdit*>()->setPlainText(QStringLiteral("喜欢靠窗的包间"));
        // After a successful add, the customer and the text stay in place, so the next press
        // stores a second identical row. The count of 2 below depends on this.
        QVERIFY(press(w.get(), QStringLiteral("保 存&x")));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("保存成功！"));
        QVERIFY(press(w.get(), QStringLiteral("保 存&x")));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SERV_COMMENT WHERE SERV_ID = 1 AND DEPICTION = ?"),
                       {QStringLiteral("喜欢靠窗的包间")}),
                 2);
        // After saving, every customer's comments of the chosen days are listed.
        QCOMPARE(column(w->Grid(), QStringLiteral("客户名称")).count(QStringLiteral("张三")), 2);
        QVERIFY(column(w->Grid(), QStringLiteral("客户名称")).contains(QStringLiteral("李四")));

        // "查 询&c" lists the chosen customer's comments between the two dates.
        w->findChild<QDateEdit*>(QStringLiteral("dtpFrom"))->setDate(QDate::currentDate().addDays(-3));
        chooseNext(2, QStringLiteral("李四"));
        QVERIFY(press(w.get(), QStringLiteral("选择客户&v")));
        QVERIFY(press(w.get(), QStringLiteral("查 询&c")));
        // Yesterday's comment comes before today's, so the query lists comments oldest first.
        QCOMPARE(column(w->Grid(), QStringLiteral("客户留言")),
                 (QStringList{QStringLiteral("昨天的留言"), QStringLiteral("今天的留言")}));
    }

    // Editing a comment picked in the grid changes that comment, found by its key, even when
    // the rows have moved since it was picked.
    void commentUpdateByKey_data() { test::addBackendColumn(); }
    void commentUpdateByKey()
    {
        QAVO_OPEN_FRESH_DB();
        addCustomer(1, QStringLiteral("张三"), QStringLiteral("1"));
        addCustomer(2, QStringLiteral("李四"), QStringLiteral("2"));
        addComment(1, QStringLiteral("A留言"));
        addComment(2, QStringLiteral("B留言"));

        auto w = openWindow<TfrmServComment>(QStringLiteral("TfrmServComment"));
        QVERIFY(w);
        TSumGrid* g = w->Grid();
        // The row is looked up by its text because the grid's order is not fixed by the inserts.
        const int row = rowOf(g, QStringLiteral("客户留言"), QStringLiteral("B留言"));
        QVERIFY(row > 0);
        // Clicking a row loads its text into the editor and its customer's name into edtName, and
        // the save that follows edits this comment.
        clickRow(g, row);
        auto* text = w->findChild<QPlainTextEdit*>();
        QCOMPARE(text->toPlainText(), QStringLiteral("B留言"));
        QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("edtName"))->text(), QStringLiteral("李四"));

        // The picked row moves away from the current cell.
        QVERIFY(g->SortByColumn(g->ColumnOf(QStringLiteral("客户留言")), row == 1));
        QVERIFY(rowOf(g, QStringLiteral("客户留言"), QStringLiteral("B留言")) != row);

        text->setPlainText(QStringLiteral("B改过"));
        QVERIFY(press(w.get(), QStringLiteral("保 存&x")));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("保存成功！"));
        // Only the picked comment changed: customer 1's text is untouched and the table still
        // holds two rows, so the edit found its row by key rather than by the grid's current
        // position.
        QCOMPARE(scalar(QStringLiteral("SELECT DEPICTION FROM SERV_COMMENT WHERE SERV_ID = 2")).toString(), QStringLiteral("B改过"));
        QCOMPARE(scalar(QStringLiteral("SELECT DEPICTION FROM SERV_COMMENT WHERE SERV_ID = 1")).toString(), QStringLiteral("A留言"));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SERV_COMMENT")), 2);
        // A saved edit clears the editor and the name, unlike the add path in
        // commentsAddForChosenCustomer, which keeps both.
        QVERIFY(text->toPlainText().isEmpty());
        QVERIFY(w->findChild<QLineEdit*>(QStringLiteral("edtName"))->text().isEmpty());

        // With a customer chosen, picking another customer's comment does not put its text
        // under the chosen customer: saving changes the picked comment.
        chooseNext(1, QStringLiteral("张三"));
        QVERIFY(press(w.get(), QStringLiteral("选择客户&v")));
        w->findChild<QDateEdit*>(QStringLiteral("dtpFrom"))->setDate(QDate::currentDate());
        // Reloading with "1" from today still lists customer 2's comment even though customer 1 is
        // chosen, so the click below can pick a comment of another customer.
        QVERIFY(QMetaObject::invokeMethod(w.get(), "LoadWindow", Q_ARG(QString, QStringLiteral("1"))));
        clickRow(g, rowOf(g, QStringLiteral("客户留言"), QStringLiteral("B改过")));
        text->setPlainText(QStringLiteral("B再改"));
        QVERIFY(press(w.get(), QStringLiteral("保 存&x")));
        // The count stays at 2 and customer 2's row holds the new text, so the save updated the
        // picked comment instead of adding a new one for the chosen customer.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SERV_COMMENT")), 2);
        QCOMPARE(scalar(QStringLiteral("SELECT DEPICTION FROM SERV_COMMENT WHERE SERV_ID = 2")).toString(), QStringLiteral("B再改"));
    }

    // The text column holds 1000 GBK bytes: a longer text is refused with the store's reason
    // and nothing is written, whether added or edited.
    void commentWidth_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<int>("chars");
        QTest::addColumn<bool>("accepted");
        // Each backend gets three rows. 500 characters is the largest add that fits, and 501 is
        // one character over, tried both as an add and as an edit of the existing comment.
        for (const auto& [name, dialect] : test::backends()) {
            QTest::newRow(name + "/add 1000 bytes") << int(dialect) << false << 500 << true;
            QTest::newRow(name + "/add 1002 bytes") << int(dialect) << false << 501 << false;
            QTest::newRow(name + "/edit 1002 bytes") << int(dialect) << true << 501 << false;
        }
    }
    void commentWidth()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(bool, edit);
        QFETCH(int, chars);
        QFETCH(bool, accepted);
        addCustomer(1, QStringLiteral("张三"), QStringLiteral("1"));
        addComment(1, QStringLiteral("原来的"));

        auto w = openWindow<TfrmServComment>(QStringLiteral("TfrmServComment"));
        QVERIFY(w);
        // The only comment in the table is row 1, so clicking it switches the window to editing
        // that comment. Otherwise choosing a customer switches it to adding a new one.
        if (edit) {
            clickRow(w->Grid(), 1);
        } else {
            chooseNext(1, QStringLiteral("张三"));
            QVERIFY(press(w.get(), QStringLiteral("选择客户&v")));
        }
        // U+5BA2 takes two bytes in GBK, so 500 copies make 1000 bytes and just fit, while 501
        // copies make 1002 bytes and are refused.
        const QString text(chars, QChar(0x5BA2)); // 客
        w->findChild<QPlainTextEdit*>()->setPlainText(text);
        QVERIFY(press(w.get(), QStringLiteral("保 存&x")));

        const int stored = count(QStringLiteral("SELECT COUNT(*) FROM SERV_COMMENT WHERE DEPICTION = ?"), {text});
        if (accepted) {
            QCOMPARE(MessageBox::lastText(), QStringLiteral("保存成功！"));
            QCOMPARE(stored, 1);
        } else {
            // The expected refusal is built by widthRefusal() from the table, the column, the
            // field caption and the text, so the test follows that message's wording.
            QCOMPARE(MessageBox::lastText(),
                     widthRefusal(QStringLiteral("SERV_COMMENT"), QStringLiteral("DEPICTION"), QStringLiteral("留言内容"), text));
            // Guards against both sides of the previous comparison being empty and matching by
            // accident.
            QVERIFY(!MessageBox::lastText().isEmpty());
            QCOMPARE(stored, 0);
            // In the refused edit, the earlier comment keeps its text: a failed edit leaves the
            // row as it was.
            QCOMPARE(scalar(QStringLiteral("SELECT DEPICTION FROM SERV_COMMENT")).toString(), QStringLiteral("原来的"));
        }
    }

    // The marked comments go, and no other; without a mark nothing goes.
    void commentDelete_data() { test::addBackendColumn(); }
    void commentDelete()
    {
        QAVO_OPEN_FRESH_DB();
        addCustomer(1, QStringLiteral("张三"), QStringLiteral("1"));
        addCustomer(2, QStringLiteral("李四"), QStringLiteral("2"));
        for (const QString& t : {QStringLiteral("一"), QStringLiteral("二"), QStringLiteral("三")})
            addComment(1, t);
        addComment(2, QStringLiteral("四"));

        auto w = openWindow<TfrmServComment>(QStringLiteral("TfrmServComment"));
        QVERIFY(w);
        TSumGrid* g = w->Grid();
        // With nothing marked, delete is refused, and all four comments remain.
        QVERIFY(press(w.get(), QStringLiteral("删 除&z")));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("请选择要删除的留言！"));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SERV_COMMENT")), 4);

        // Marks span both customers, customer 1's "一" and "三" and customer 2's "四", to show that
        // deletion follows the marks and not the customer.
        g->SetRowMark(rowOf(g, QStringLiteral("客户留言"), QStringLiteral("一")), true);
        g->SetRowMark(rowOf(g, QStringLiteral("客户留言"), QStringLiteral("三")), true);
        g->SetRowMark(rowOf(g, QStringLiteral("客户留言"), QStringLiteral("四")), true);
        QVERIFY(press(w.get(), QStringLiteral("删 除&z")));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("删除成功！"));
        QCOMPARE(scalar(QStringLiteral("SELECT DEPICTION FROM SERV_COMMENT")).toString(), QStringLiteral("二"));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SERV_COMMENT")), 1);
        // The grid is reloaded after deleting, so it shows only the surviving row.
        QCOMPARE(column(g, QStringLiteral("客户留言")), QStringList{QStringLiteral("二")});
    }

    // A statement failing in the middle of a multi-row change (here the last write) leaves every
    // row as it was, and the user is told it failed, never that it worked.
    void multiRowFailure_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("failing");
        for (const auto& [name, dialect] : test::backends()) {
            QTest::newRow(name + "/delete comments") << int(dialect) << QStringLiteral("comments") << 3;
            QTest::newRow(name + "/add links") << int(dialect) << QStringLiteral("add links") << 6;
            QTest::newRow(name + "/remove links") << int(dialect) << QStringLiteral("remove links") << 2;
        }
    }
    void multiRowFailure()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, action);
        QFETCH(int, failing);
        addCustomer(1, QStringLiteral("张三"), QStringLiteral("1"));
        addCustomer(2, QStringLiteral("李四"), QStringLiteral("2"));
        addCustomer(3, QStringLiteral("王五"), QStringLiteral("3"));
        // Customers 1 and 2 are linked to the first source, while the second source has none. This
        // gives the add case three new pairs and the remove case two existing links.
        const qint64 wang = addManager(QStringLiteral("小王"));
        addManager(QStringLiteral("小李"));
        TRecommendInfoObj links;
        for (qint64 id : {1, 2}) {
            links.record() = {0, id, wang, QDateTime::currentDateTime(), QStringLiteral("G0A")};
            QVERIFY(links.AddRecommend());
        }
        for (qint64 id : {1, 2, 3})
            addComment(id, QStringLiteral("留言"));

        std::unique_ptr<QWidget> window;
        QString button;
        QString failed;
        if (action == QLatin1String("comments")) {
            auto w = openWindow<TfrmServComment>(QStringLiteral("TfrmServComment"));
            QVERIFY(w);
            QCOMPARE(w->Grid()->DataRowCount(), 3);
            // All three comments are marked, so deleting them needs several statements.
            w->Grid()->MarkAll(true);
            button = QStringLiteral("删 除&z");
            failed = QStringLiteral("删除失败！");
            window = std::move(w);
        } else {
            auto w = openWindow<TfrmRecommend>(QStringLiteral("TfrmRecommend"));
            QVERIFY(w);
            QVERIFY(press(w.get(), QStringLiteral("客源管理")));
            TSumGrid* sources = w->ManagePage().sources;
            if (action == QLatin1String("add links")) {
                // The second source has no links, and marking every customer makes the add write
                // one link per customer.
                clickRow(sources, rowOf(sources, QStringLiteral("客源名称"), QStringLiteral("小李")));
                w->AllCustomersGrid()->MarkAll(true);
                button = QStringLiteral("增 加&c");
                failed = QStringLiteral("添加失败！");
            } else {
                clickRow(sources, rowOf(sources, QStringLiteral("客源名称"), QStringLiteral("小王")));
                // Confirms that the first source has both seeded links before they are all marked
                // for removal.
                QCOMPARE(w->ManagePage().customers->DataRowCount(), 2);
                w->ManagePage().customers->MarkAll(true);
                button = QStringLiteral("取 消&x");
                failed = QStringLiteral("删除失败！");
            }
            window = std::move(w);
        }
        const QStringList tables{QStringLiteral("SERV_COMMENT"), QStringLiteral("SERV_RECOMMEND")};
        // The snapshot of both tables is taken before the press, so the comparison after it shows
        // whether any row changed.
        const QStringList start = test::snapshotTables(tables);
        // Messages from setting up the window are cleared, so only what the failing press reported
        // is checked below.
        MessageBox::shown().clear();
        {
            test::ReportedErrors reported;
            // Arms a failure for the numbered statement. It is disarmed again before the QVERIFY2,
            // because a failing check returns from the test and would otherwise leave the failure
            // armed for later tests.
            faults::failStatement(failing);
            QVERIFY(press(window.get(), button));
            const int issued = faults::statementsRun();
            faults::failStatement(0);
            // If fewer statements ran than the armed number, the failure never happened, and the
            // unchanged tables would prove nothing.
            QVERIFY2(issued >= failing, "the failing statement was never reached");
        }
        // Identical tables show that the writes which succeeded before the failing statement were
        // undone as well.
        QCOMPARE(test::snapshotTables(tables), start);
        QCOMPARE(MessageBox::lastText(), failed);
        // Every recorded message is checked, so a success message followed by an error still fails
        // the test.
        for (const MessageBox::Shown& shown : MessageBox::shown())
            QVERIFY2(!test::isSuccessMessage(shown.text), qPrintable(shown.text));
    }

    // Stepping through a customer's pictures stays within them; a customer whose pictures
    // cannot be shown, or who has none, leaves the area empty rather than showing the last one.
    void photos_data() { test::addBackendColumn(); }
    void photos()
    {
        QAVO_OPEN_FRESH_DB();
        addCustomer(1, QStringLiteral("张三"), QStringLiteral("1"));
        addCustomer(2, QStringLiteral("李四"), QStringLiteral("2"));
        addCustomer(3, QStringLiteral("王五"), QStringLiteral("3"));
        TServImageObj store;
        // Customer 1 gets two BMPs whose extensions differ only in case, customer 2 gets one PNG,
        // and customer 3 gets none. The colour of each picture identifies it when shown.
        QVERIFY(store.AddPhotoBytes(1, imageBytes(Qt::red, "BMP"), QStringLiteral("bmp")).ok);
        QVERIFY(store.AddPhotoBytes(1, imageBytes(Qt::blue, "BMP"), QStringLiteral("BMP")).ok);
        QVERIFY(store.AddPhotoBytes(2, imageBytes(Qt::green, "PNG"), QStringLiteral("png")).ok);

        auto w = openWindow<TfrmServImage>(QStringLiteral("TfrmServImage"));
        QVERIFY(w);
        auto* name = w->findChild<QLineEdit*>(QStringLiteral("edtName"));
        QVERIFY(name->text().isEmpty());
        // Before any customer is chosen, the name and the picture area are both empty.
        QVERIFY(!w->View()->hasPicture());

        chooseNext(1, QStringLiteral("张三"));
        QVERIFY(press(w.get(), QStringLiteral("选择客户&v")));
        QCOMPARE(name->text(), QStringLiteral("张三"));
        QCOMPARE(shownColour(w->View()), QColor(Qt::red));
        // Going back from the first picture stays on it, and going forward from the last one
        // (blue) stays on blue: stepping is clamped at both ends.
        QVERIFY(press(w.get(), QStringLiteral("上一页&x")));
        QCOMPARE(shownColour(w->View()), QColor(Qt::red));
        QVERIFY(press(w.get(), QStringLiteral("下一页&c")));
        QCOMPARE(shownColour(w->View()), QColor(Qt::blue));
        QVERIFY(press(w.get(), QStringLiteral("下一页&c")));
        QCOMPARE(shownColour(w->View()), QColor(Qt::blue));
        QVERIFY(press(w.get(), QStringLiteral("上一页&x")));
        QCOMPARE(shownColour(w->View()), QColor(Qt::red));

        // Each round first shows customer 1's picture, then switches to customer 2, whose PNG is
        // not shown, or customer 3, who has none. The area must end up empty rather than still
        // showing customer 1's picture.
        for (qint64 other : {2, 3}) {
            chooseNext(1, QStringLiteral("张三"));
            QVERIFY(press(w.get(), QStringLiteral("选择客户&v")));
            QVERIFY(w->View()->hasPicture());
            chooseNext(other, QStringLiteral("另一位"));
            QVERIFY(press(w.get(), QStringLiteral("选择客户&v")));
            QVERIFY2(!w->View()->hasPicture(), qPrintable(QString::number(other)));
        }
        // The png is still stepped through as a picture of its customer.
        chooseNext(2, QStringLiteral("李四"));
        QVERIFY(press(w.get(), QStringLiteral("选择客户&v")));
        // Although nothing is displayed for customer 2, the cursor still holds its one picture.
        QCOMPARE(w->Cursor().count(), 1);

        // Deleting the picture under the cursor and reopening shows the remaining one.
        chooseNext(1, QStringLiteral("张三"));
        QVERIFY(press(w.get(), QStringLiteral("选择客户&v")));
        // Deletes the picture under the cursor, which is the first one (red) after choosing
        // customer 1. Reopening the customer then leaves one picture, the blue one.
        QVERIFY(store.DeletePhoto(w->Cursor()));
        w->ShowCustomer(1);
        QCOMPARE(w->Cursor().count(), 1);
        QCOMPARE(shownColour(w->View()), QColor(Qt::blue));

        // A cancelled chooser changes nothing.
        g_choice.reset();
        // With no choice primed, the stub returns nothing, which counts as a cancel. The name and
        // the picture stay as they were.
        QVERIFY(press(w.get(), QStringLiteral("选择客户&v")));
        QCOMPARE(name->text(), QStringLiteral("张三"));
        QCOMPARE(shownColour(w->View()), QColor(Qt::blue));
    }

    // From the menu the special-day window lists the customers whose special days fall within
    // the coming week; choosing a customer lists their three days, empty ones as empty lines.
    void specialDays_data() { test::addBackendColumn(); }
    void specialDays()
    {
        QAVO_OPEN_FRESH_DB();
        const QDate today = QDate::currentDate();
        const QDate soon = today.addDays(2);
        const QDate later = today.addDays(10);
        // Day six ahead is the last day the window counts as coming, and day ten lies outside it.
        const QDate lastDay = today.addDays(6);
        addCustomer(1, QStringLiteral("张三"), QStringLiteral("1"),
                    {QStringLiteral("%1月%2日").arg(soon.month()).arg(soon.day()), QString(), QStringLiteral("结婚纪念")});
        addCustomer(2, QStringLiteral("李四"), QStringLiteral("2"), {later.toString(QStringLiteral("MM-dd"))});
        addCustomer(3, QStringLiteral("王五"), QStringLiteral("3"),
                    {QString(), lastDay.addYears(-30).toString(QStringLiteral("yyyy-MM-dd"))});
        addCustomer(4, QStringLiteral("赵六"), QStringLiteral("4"));
        // A lunar day three days ahead, written as staff write it.
        const QDate lunarDay = today.addDays(3);
        const lunar::LunarDate l = lunar::fromGregorian(lunarDay);
        // The text gets the leap-month prefix only when that lunar month is a leap one. The
        // caption then appends the Gregorian month and day in full-width parentheses.
        const QString lunarText = QStringLiteral("农历%1%2月%3日").arg(l.leap ? QStringLiteral("闰") : QString()).arg(l.month).arg(l.day);
        const QString lunarCaption = QStringLiteral("%1（%2月%3日）").arg(lunarText).arg(lunarDay.month()).arg(lunarDay.day());
        addCustomer(5, QStringLiteral("孙七"), QStringLiteral("5"), {QString(), QString(), lunarText});

        auto w = openWindow<TfrmServSpeDay>(QStringLiteral("TfrmServSpeDay"));
        QVERIFY(w);
        // Opened from the menu, no customer is chosen yet, so the day list is empty and the
        // upcoming grid is shown.
        QCOMPARE(w->DayList()->count(), 0);
        TSumGrid* g = w->UpcomingGrid();
        QVERIFY(g->isVisible());
        // Customers are ordered by the date their day next falls on (+2, +3, +6). Customer 2 at
        // +10 and customer 4, who has no days, are not listed.
        QCOMPARE(column(g, QStringLiteral("客户名称")), (QStringList{QStringLiteral("张三"), QStringLiteral("孙七"), QStringLiteral("王五")}));
        QCOMPARE(column(g, QStringLiteral("日期")), (QStringList{soon.toString(QStringLiteral("yyyy-MM-dd")), lunarDay.toString(QStringLiteral("yyyy-MM-dd")),
                                                                lastDay.toString(QStringLiteral("yyyy-MM-dd"))}));
        QCOMPARE(column(g, QStringLiteral("特殊纪念日")).value(1), lunarCaption);

        chooseNext(1, QStringLiteral("张三"));
        QVERIFY(press(w.get(), QStringLiteral("选择客户&x")));
        QCOMPARE(w->findChild<QLineEdit*>(QStringLiteral("edtName"))->text(), QStringLiteral("张三"));
        QStringList lines;
        for (int i = 0; i < w->DayList()->count(); ++i)
            lines << w->DayList()->item(i)->text();
        // The chosen customer's three days are listed in field order, and the empty second field
        // stays as an empty line.
        QCOMPARE(lines, (QStringList{QStringLiteral("%1月%2日").arg(soon.month()).arg(soon.day()), QString(), QStringLiteral("结婚纪念")}));

        chooseNext(4, QStringLiteral("赵六"));
        QVERIFY(press(w.get(), QStringLiteral("选择客户&x")));
        // A customer with no days still gets three lines, all of them empty.
        QCOMPARE(w->DayList()->count(), 3);
        for (int i = 0; i < 3; ++i)
            QVERIFY(w->DayList()->item(i)->text().isEmpty());

        // A click on an upcoming customer shows that customer's days; a lunar one with its date.
        clickRow(g, rowOf(g, QStringLiteral("客户名称"), QStringLiteral("王五")));
        // The full date is shown as stored, with its original year, even though the upcoming list
        // matched it by month and day.
        QCOMPARE(w->DayList()->item(1)->text(), lastDay.addYears(-30).toString(QStringLiteral("yyyy-MM-dd")));
        clickRow(g, rowOf(g, QStringLiteral("客户名称"), QStringLiteral("孙七")));
        QCOMPARE(w->DayList()->item(2)->text(), lunarCaption);
    }

    // Links: refusals without a source or customers, adding without duplicating a pair, and
    // removing the marked links only.
    void sourceLinks_data() { test::addBackendColumn(); }
    void sourceLinks()
    {
        QAVO_OPEN_FRESH_DB();
        addCustomer(1, QStringLiteral("张三"), QStringLiteral("1"));
        addCustomer(2, QStringLiteral("李四"), QStringLiteral("2"));
        addCustomer(3, QStringLiteral("王五"), QStringLiteral("3"));
        const qint64 wang = addManager(QStringLiteral("小王"));
        const qint64 li = addManager(QStringLiteral("小李"));
        TRecommendInfoObj links;
        // Customer 3 is linked to the second source beforehand, so later adds must leave that pair
        // alone and the query page has a link to list.
        links.record() = {0, 3, li, QDateTime::currentDateTime(), QStringLiteral("G0A")};
        QVERIFY(links.AddRecommend());

        auto w = openWindow<TfrmRecommend>(QStringLiteral("TfrmRecommend"));
        QVERIFY(w);
        QCOMPARE(w->Page(), 0);
        QVERIFY(press(w.get(), QStringLiteral("客源管理")));
        QCOMPARE(w->Page(), 1);
        TSumGrid* sources = w->ManagePage().sources;
        TSumGrid* mine = w->ManagePage().customers;
        TSumGrid* all = w->AllCustomersGrid();
        QCOMPARE(all->DataRowCount(), 3);

        // With no source selected, the add is refused before any customer marks are looked at.
        QVERIFY(press(w.get(), QStringLiteral("增 加&c")));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("请选择客源！"));
        clickRow(sources, rowOf(sources, QStringLiteral("客源名称"), QStringLiteral("小王")));
        QVERIFY(mine->isEmpty());
        // With a source selected but no customer marked, the add is refused again, and removing
        // with nothing marked in "my customers" gets its own refusal.
        QVERIFY(press(w.get(), QStringLiteral("增 加&c")));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("请选择客户！"));
        QVERIFY(press(w.get(), QStringLiteral("取 消&x")));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("请选择要删除的我的客户！"));

        all->SetRowMark(rowOf(all, QStringLiteral("客户姓名"), QStringLiteral("张三")), true);
        all->SetRowMark(rowOf(all, QStringLiteral("客户姓名"), QStringLiteral("李四")), true);
        QVERIFY(press(w.get(), QStringLiteral("增 加&c")));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("添加成功！"));
        QStringList names = column(mine, QStringLiteral("客户姓名"));
        names.sort();
        QCOMPARE(names, (QStringList{QStringLiteral("张三"), QStringLiteral("李四")}));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SERV_RECOMMEND WHERE RECOMMEND_ID = ?"), {wang}), 2);

        // Again, with a customer of another source added: only the new pair is written.
        all->MarkAll(true);
        QVERIFY(press(w.get(), QStringLiteral("增 加&c")));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("添加成功！"));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SERV_RECOMMEND WHERE RECOMMEND_ID = ?"), {wang}), 3);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SERV_RECOMMEND WHERE RECOMMEND_ID = ?"), {li}), 1);
        QCOMPARE(mine->DataRowCount(), 3);

        mine->SetRowMark(rowOf(mine, QStringLiteral("客户姓名"), QStringLiteral("李四")), true);
        QVERIFY(press(w.get(), QStringLiteral("取 消&x")));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("删除成功！"));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SERV_RECOMMEND WHERE RECOMMEND_ID = ? AND SERV_ID = 2"), {wang}), 0);
        // After removing customer 2's link, three rows remain: two for the first source and one
        // for the second.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SERV_RECOMMEND")), 3);
        QCOMPARE(rowOf(mine, QStringLiteral("客户姓名"), QStringLiteral("李四")), -1);

        // The query page lists a source's customers on a click.
        QVERIFY(press(w.get(), QStringLiteral("客源查询")));
        TSumGrid* querySources = w->QueryPage().sources;
        clickRow(querySources, rowOf(querySources, QStringLiteral("客源名称"), QStringLiteral("小李")));
        // The query page lists only the second source's single customer, reading the links from
        // the table.
        QCOMPARE(column(w->QueryPage().customers, QStringLiteral("客户姓名")), QStringList{QStringLiteral("王五")});
    }

    // "选择客户" on the management page: names and numbers are shown whole, the chooser's
    // search narrows the list by typed name or phone (Enter or 查 询), and the list keeps that
    // search after links are added.
    void sourceCustomerSearch_data() { test::addBackendColumn(); }
    void sourceCustomerSearch()
    {
        QAVO_OPEN_FRESH_DB();
        addCustomer(1, QStringLiteral("陈大文"), QStringLiteral("13100000001"));
        addCustomer(2, QStringLiteral("陈小明"), QStringLiteral("13100000002"));
        addCustomer(3, QStringLiteral("欧阳大卫"), QStringLiteral("13900000003"));
        addManager(QStringLiteral("小王"));

        auto w = openWindow<TfrmRecommend>(QStringLiteral("TfrmRecommend"));
        QVERIFY(w);
        QVERIFY(press(w.get(), QStringLiteral("客源管理")));
        TSumGrid* all = w->AllCustomersGrid();
        QCOMPARE(all->DataRowCount(), 3);
        // Each name and phone cell must be narrower than its column in pixels, so the text is not
        // cut off.
        for (const char* caption : {"客户姓名", "联系电话1"}) {
            const int col = all->ColumnOf(QString::fromUtf8(caption));
            QVERIFY(col > 0);
            for (int r = 1; r <= all->DataRowCount(); ++r) {
                const QString text = all->Cells(col, r);
                QVERIFY2(all->columnWidth(col) > all->fontMetrics().horizontalAdvance(text), qPrintable(text));
            }
        }

        QLineEdit* name = w->FindNameEdit();
        QLineEdit* phone = w->FindPhoneEdit();
        name->setFocus();
        // QTest::keyClicks sends each character as a Latin-1 char, so the CJK character is sent as
        // a single key event carrying it as text.
        QTest::sendKeyEvent(QTest::Click, name, Qt::Key_unknown, QStringLiteral("陈"), Qt::NoModifier);
        // Enter in the name field runs the search, which matches the two customers whose names
        // start with the typed character.
        QTest::keyClick(name, Qt::Key_Return);
        QCOMPARE(column(all, QStringLiteral("客户姓名")), (QStringList{QStringLiteral("陈大文"), QStringLiteral("陈小明")}));
        QTest::keyClicks(phone, QStringLiteral("13100000002"));
        // With a phone typed as well, "查 询" narrows the list by both fields to one customer.
        QVERIFY(press(w.get(), QStringLiteral("查 询")));
        QCOMPARE(column(all, QStringLiteral("客户姓名")), QStringList{QStringLiteral("陈小明")});
        name->clear();
        phone->clear();
        // Both fields were cleared first, so this search is by phone alone.
        QTest::keyClicks(phone, QStringLiteral("13900000003"));
        QVERIFY(press(w.get(), QStringLiteral("查 询")));
        QCOMPARE(column(all, QStringLiteral("客户姓名")), QStringList{QStringLiteral("欧阳大卫")});

        TSumGrid* sources = w->ManagePage().sources;
        clickRow(sources, rowOf(sources, QStringLiteral("客源名称"), QStringLiteral("小王")));
        // Row 1 is the only row left after the phone search, the third customer.
        all->SetRowMark(1, true);
        QVERIFY(press(w.get(), QStringLiteral("增 加&c")));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("添加成功！"));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SERV_RECOMMEND WHERE SERV_ID = 3")), 1);
        // After the add, the list keeps the search and shows the new link's source in the "客源"
        // column.
        QCOMPARE(column(all, QStringLiteral("客户姓名")), QStringList{QStringLiteral("欧阳大卫")});
        QCOMPARE(column(all, QStringLiteral("客源")), QStringList{QStringLiteral("小王")});

        phone->clear();
        // Clearing the phone and querying again brings back all three customers; the name was
        // already cleared.
        QVERIFY(press(w.get(), QStringLiteral("查 询")));
        QCOMPARE(all->DataRowCount(), 3);
    }

    // The reservation windows open the comment, photo and special-day windows for one customer.
    void oneCustomerDialogs_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("dialog");
        // One row for each backend and each of the three one-customer dialogs.
        for (const auto& [name, dialect] : test::backends())
            for (const char* d : {"TfrmServComment", "TfrmServImage", "TfrmServSpeDay"})
                QTest::newRow(name + "/" + d) << int(dialect) << QString::fromLatin1(d);
    }
    void oneCustomerDialogs()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, dialog);
        // Customer 1 has its own comment, a picture and days that must not appear. Customer 2, the
        // one the dialog opens for, has one comment from today and one from a week ago, a red
        // picture and a single day.
        addCustomer(1, QStringLiteral("张三"), QStringLiteral("1"), {QStringLiteral("5月1日"), QStringLiteral("生日"), QString()});
        addCustomer(2, QStringLiteral("李四"), QStringLiteral("2"), {QStringLiteral("6月1日")});
        addComment(2, QStringLiteral("今天"));
        addComment(2, QStringLiteral("上周"), QDateTime::currentDateTime().addDays(-7));
        addComment(1, QStringLiteral("别人的"));
        TServImageObj store;
        QVERIFY(store.AddPhotoBytes(2, imageBytes(Qt::red, "BMP"), QStringLiteral("bmp")).ok);
        QVERIFY(store.AddPhotoBytes(1, imageBytes(Qt::blue, "BMP"), QStringLiteral("bmp")).ok);

        bool checked = false;
        // QVERIFY inside the lambda returns only from the lambda, so `checked` is set only when
        // every check passed.
        const int result = runAndInspect([&] { return oneCustomerDialog(dialog).run(nullptr, 2); }, [&](QWidget* modal) {
            if (dialog == QLatin1String("TfrmServComment")) {
                auto* w = modal->findChild<TfrmServComment*>();
                QVERIFY(w);
                // Only today's comment of customer 2 is listed: other customers' comments and the
                // week-old one are left out.
                QCOMPARE(column(w->Grid(), QStringLiteral("客户留言")), QStringList{QStringLiteral("今天")});
            } else if (dialog == QLatin1String("TfrmServImage")) {
                auto* w = modal->findChild<TfrmServImage*>();
                QVERIFY(w);
                QCOMPARE(shownColour(w->View()), QColor(Qt::red));
            } else {
                auto* w = modal->findChild<TfrmServSpeDay*>();
                QVERIFY(w);
                QCOMPARE(w->DayList()->count(), 3);
                QCOMPARE(w->DayList()->item(0)->text(), QStringLiteral("6月1日"));
                // For one customer the day list is filled at once and the upcoming grid is hidden,
                // unlike the menu window in specialDays.
                QVERIFY(!w->UpcomingGrid()->isVisible());
            }
            checked = true;
        });
        QVERIFY2(result != -1, "the dialog did not come up");
        QVERIFY(checked);
        // No modal widget remains, so closing the dialog ended it completely.
        QVERIFY(!QApplication::activeModalWidget());
    }
};

// QTEST_MAIN builds the application object that the widgets need and runs every private slot.
// Because the Q_OBJECT class is declared in this .cpp file, its moc output is included after it.
QTEST_MAIN(TestCustomerExtras)
#include "test_customerextras.moc"

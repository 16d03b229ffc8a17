// The customer archive window driven as the front desk uses it, and the photo display.
#include "core/cipher.h"
#include "core/currentoperator.h"
#include "core/ui/dialogregistry.h"
#include "core/ui/keyedcontrols.h"
#include "core/ui/messagebox.h"
#include "core/ui/sumgrid.h"
#include "core/ui/windowregistry.h"
#include "customers/serviceinfoobj.h"
#include "customers/servimageobj.h"
#include "customers/ui/customerswindows.h"
#include "customers/ui/photoview.h"
#include "customers/ui/serviceform.h"
#include "support/testdb.h"

#include <QBuffer>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <memory>

using namespace qavo;
using qavo::test::scalar;

namespace {

// Describes one customer for addCustomer; the second and third phones may be left out, a source of
// 0 means no referring staff member, and a null birthday stores none.
struct Customer {
    Customer(QString n, QString p1, QString p2 = {}, QString p3 = {}, qint64 s = 0, QDateTime b = {})
        : name(std::move(n)), phone1(std::move(p1)), phone2(std::move(p2)), phone3(std::move(p3)), source(s), birthday(std::move(b))
    {
    }
    QString name;
    QString phone1, phone2, phone3;
    qint64 source = 0;
    QDateTime birthday;
};

// Adds the customer through the same data object the window uses, so the fixtures pass its own
// rules; SEX is always "1", and RECOMMEND_NAME is looked up from VIP_MANAGER_TAB only when a
// source id is given. Returns the new SERV_ID.
qint64 addCustomer(const Customer& c)
{
    TService s;
    s.SERV_NAME = c.name;
    s.SEX = QStringLiteral("1");
    s.SERV_NBR = c.phone1;
    s.SERV_NBR2 = c.phone2;
    s.SERV_NBR3 = c.phone3;
    s.BIRTHDAY = c.birthday;
    s.RECOMMEND_ID = c.source;
    if (c.source != 0)
        s.RECOMMEND_NAME = scalar(QStringLiteral("SELECT VIP_MANAGER_NAME FROM VIP_MANAGER_TAB WHERE VIP_MANAGER_ID = ?"), {c.source}).toString();
    qint64 id = 0;
    // QVERIFY ends the function it sits in with a plain return, so it is wrapped in a lambda to be
    // usable here; on failure the test is marked failed and 0 is returned.
    [&] { QVERIFY(TServiceInfoObj().AddCustomer(s, &id).ok); }();
    return id;
}

// Inserts a staff row whose login and display name are both the given name, with a password
// enciphered under PasswordKey, and returns the generated VIP_MANAGER_ID; these rows fill the
// window's source list.
qint64 addManager(const QString& name)
{
    return TPublic().InsertReturning(QStringLiteral("INSERT INTO VIP_MANAGER_TAB(VIP_MANAGER_USERID,VIP_MANAGER_NAME,VIP_MANAGER_TYPE,"
                                                    "VIP_MANAGER_PASSWORD_CRYPT,LEVE_ID,LEVE_LEARD) VALUES(?,?,?,?,?,?)"),
                                     {name, name, QStringLiteral("B"), Encipher(QStringLiteral("pw"), PasswordKey), 0, 0},
                                     QStringLiteral("VIP_MANAGER_ID"));
}

// Encodes a solid-colour image of the given size into memory in the given format. The tests use it
// both for stored photos and for the bytes that decodePhoto must accept or refuse.
QByteArray imageBytes(const QSize& size, Qt::GlobalColor colour, const char* format)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// A placeable Windows metafile: a filled rectangle on a 100 x 50 window.
QByteArray wmfBytes()
{
    // The bytes are built little-endian, word by word, so that the checksum below can be read back
    // from the buffer itself.
    QByteArray b;
    const auto w16 = [&b](int v) { quint16 x = qToLittleEndian(quint16(v)); b.append(reinterpret_cast<const char*>(&x), 2); };
    const auto w32 = [&b](quint32 v) { v = qToLittleEndian(v); b.append(reinterpret_cast<const char*>(&v), 4); };
    w32(0x9AC6CDD7u);
    w16(0);
    for (int v : {0, 0, 100, 50})
        w16(v);
    w16(72);
    w32(0);
    // The checksum is the XOR of the first ten 16-bit words. These are exactly the 20 bytes
    // written so far: a 4-byte key, a 2-byte handle, four 2-byte coordinates, a 2-byte unit value
    // and 4 reserved bytes.
    quint16 sum = 0;
    for (int i = 0; i < 20; i += 2)
        sum ^= qFromLittleEndian<quint16>(b.constData() + i);
    w16(sum);
    const QList<QList<int>> records = {{0x020B, 0, 0}, {0x020C, 50, 100}, {0x02FC, 0, 0x00FF, 0x0000, 0},
                                       {0x012D, 0}, {0x041B, 40, 90, 10, 10}, {0x0000}};
    // Each record takes a 2-word size and its function word, plus one word per further value,
    // which makes r.size() + 2 words. Adding these to the 9-word header gives 9 + 5 + 5 + 7 + 4 +
    // 7 + 3 = 40.
    int words = 9;
    for (const auto& r : records)
        words += 3 + int(r.size()) - 1;
    // Both the 9 and the total word count follow the sums above, and 7 equals the size of the
    // longest records, those with five values. Changing a record therefore means changing these
    // fields too.
    w16(1), w16(9), w16(0x0300), w32(quint32(words)), w16(1), w32(7), w16(0);
    for (const auto& r : records) {
        // The size written for each record is the same r.size() + 2 words used for the total, so
        // the file's own arithmetic stays consistent.
        w32(quint32(3 + r.size() - 1));
        for (int v : r)
            w16(v);
    }
    return b;
}

// An enhanced metafile: the header, one rectangle, the end record.
QByteArray emfBytes()
{
    QByteArray b;
    const auto w32 = [&b](qint32 v) { v = qToLittleEndian(v); b.append(reinterpret_cast<const char*>(&v), 4); };
    // The total length in bytes is an 88-byte header, a 24-byte record of six 32-bit values, and
    // the 20-byte end record. The header also states that the file holds 3 records.
    const int total = 88 + 24 + 20;
    w32(1), w32(88);
    for (int v : {0, 0, 99, 49})
        w32(v); // bounds, device units
    for (int v : {0, 0, 2640, 1320})
        w32(v); // frame, 0.01 mm
    w32(0x464D4520), w32(0x10000), w32(total), w32(3);
    b.append(QByteArray(4, '\0')); // handles, reserved
    w32(0), w32(0), w32(0);        // description, palette
    // The header is 88 bytes long once these four values and the next six are written: 2 + 8 + 4
    // dwords, plus 4 bytes, plus 3 dwords, plus 4 dwords, makes 17 × 4 + 4 + 16 = 88.
    w32(1024), w32(768), w32(270), w32(203);
    w32(43), w32(24);
    for (int v : {10, 10, 90, 40})
        w32(v);
    w32(14), w32(20), w32(0), w32(16), w32(20);
    return b;
}

// Finds a descendant widget by its object name. When it is missing, a warning names it; callers
// use the result directly, so a renamed widget shows up first as this warning.
template <typename T> T* child(QWidget* w, const char* name)
{
    T* c = w->findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qWarning("no child %s", name);
    return c;
}

// Matches the whole caption exactly, including the inner space of captions such as "新 增". The
// first matching button found is returned.
QPushButton* buttonOf(QWidget* w, const QString& caption)
{
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == caption)
            return b;
    return nullptr;
}

// Refuses to click a button that is hidden or disabled, so QVERIFY(press(...)) fails when the user
// could not have pressed it, rather than clicking it anyway.
bool press(QWidget* w, const QString& caption)
{
    QPushButton* b = buttonOf(w, caption);
    if (!b || !b->isVisible() || !b->isEnabled())
        return false;
    QTest::mouseClick(b, Qt::LeftButton);
    return true;
}

// Key by key; characters beyond ASCII arrive as typed text, the way an input method hands them over.
void type(QWidget* field, const QString& text)
{
    // Focus comes first because key clicks on widgets that do not have it may not reach the
    // field's handlers the way typing would.
    field->setFocus();
    for (const QChar c : text) {
        if (c.unicode() < 0x80)
            QTest::keyClick(field, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Selects the entry by its visible text; a text missing from the list fails the test and names the
// text.
void choose(TComboKeyBox* box, const QString& text)
{
    const int i = box->findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    box->setCurrentIndex(i);
}

// Grid data rows are counted from 1, as row 0 holds the captions. Returns -1 for an empty grid or
// when no row shows the name; callers compare against -1 or > 0.
int rowOf(TSumGrid* g, const QString& name)
{
    if (g->isEmpty())
        return -1;
    for (int r = 1; r <= g->DataRowCount(); ++r)
        if (g->GetCellText(r, QStringLiteral("客户名称")) == name)
            return r;
    return -1;
}

// Lists the names in grid order, or returns an empty list when the grid is empty, so that a search
// result can be compared as a whole.
QStringList names(TSumGrid* g)
{
    QStringList out;
    if (!g->isEmpty())
        for (int r = 1; r <= g->DataRowCount(); ++r)
            out << g->GetCellText(r, QStringLiteral("客户名称"));
    return out;
}

QPoint cellCentre(TSumGrid* g, int row, int col)
{
    // Grid row r is model row r - 1. Scrolling first keeps visualRect inside the viewport, where
    // the click is delivered.
    g->scrollTo(g->model()->index(row - 1, col));
    return g->visualRect(g->model()->index(row - 1, col)).center();
}

void clickCell(TSumGrid* g, int row, int col)
{
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cellCentre(g, row, col));
}

// The events of a real double click: the widget overload of mouseDClick sends only the second press.
void doubleClick(TSumGrid* g, int row, int col)
{
    // The sequence is a press and release, a double-click press, and the final release; together
    // they make the full event stream of a double click.
    const QPoint at = cellCentre(g, row, col);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(g->viewport(), Qt::LeftButton, {}, at);
}

// Ticks the row's box in the number column, which also fills the fields from it.
void markRow(TSumGrid* g, int row)
{
    // Column 0 is the number column, and the point 10 pixels from its left edge is where the tick
    // box is clicked, rather than the cell centre.
    g->scrollTo(g->model()->index(row - 1, 0));
    const QRect box = g->visualRect(g->model()->index(row - 1, 0));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(box.left() + 10, box.center().y()));
}

// Checks every recorded message box, not only the last, for a matching text and title. The title
// defaults to "提示"; the photo success message is looked for with an empty title.
bool shown(const QString& text, const QString& title = QStringLiteral("提示"))
{
    for (const MessageBox::Shown& s : MessageBox::shown())
        if (s.text == text && s.title == title)
            return true;
    return false;
}

// Runs a single-value query and reads it as an int, for COUNT(*) checks.
int count(const QString& sql, const QVariantList& params = {})
{
    return scalar(sql, params).toInt();
}

} // namespace

// Holds at most one archive window at a time. cleanup() destroys it after each test function, so
// every test starts with a window opened on its own fresh database.
class TestArchiveWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TfrmSevice> m_window;

    // Creates the window through the registry by class name, the way the program opens it, and
    // waits until it is active so that keyboard events reach it. Without
    // registerCustomersWindows() having run first in initTestCase, this lookup has nothing to
    // create.
    TfrmSevice* open()
    {
        m_window.reset(static_cast<TfrmSevice*>(createWindowByClassName(QStringLiteral("TfrmSevice"), nullptr)));
        m_window->resize(1200, 800);
        m_window->show();
        m_window->activateWindow();
        // Again wrapped so that QVERIFY can be used in a function that returns a value; the window
        // is returned even when the wait fails.
        [&] { QVERIFY(QTest::qWaitForWindowActive(m_window.get())); }();
        return m_window.get();
    }

    QLineEdit* field(const char* name) { return child<QLineEdit>(m_window.get(), name); }
    TComboKeyBox* list(const char* name) { return child<TComboKeyBox>(m_window.get(), name); }

private slots:
    // Message boxes are recorded instead of shown, and their answers are taken from setNextAnswer.
    // The current operator's id 7 is the value checked later as the new customer's MANAGER_ID.
    void initTestCase()
    {
        MessageBox::setTestMode(true);
        registerCustomersWindows();
        CurrentOperator op;
        op.OperatorId = 7;
        op.OperatorName = QStringLiteral("前台");
        op.OperatorType = QStringLiteral("A");
        setCurrentOperator(op);
    }
    // Starting each test with no recorded messages keeps lastText() and shown() limited to what
    // that test caused.
    void init() { MessageBox::shown().clear(); }
    void cleanup() { m_window.reset(); }

    // A new customer typed in field by field, then found again by the one phone given, in its
    // own search field only.
    void addAndFindByEachPhone_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("phoneField");
        QTest::addColumn<QString>("column");
        // Three rows per backend: one for each phone field, each paired with the column that field
        // is stored in.
        for (const auto& [name, dialect] : test::backends()) {
            QTest::addRow("%s mobile", name.constData()) << int(dialect) << "edtPhone" << "SERV_NBR";
            QTest::addRow("%s landline", name.constData()) << int(dialect) << "edtPhone2" << "SERV_NBR2";
            QTest::addRow("%s other", name.constData()) << int(dialect) << "edtPhone3" << "SERV_NBR3";
        }
    }
    void addAndFindByEachPhone()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, phoneField);
        QFETCH(QString, column);
        const qint64 source = addManager(QStringLiteral("李经理"));
        // The old customer has "139" in all three phones and takes id 1 in the fresh database, so
        // the new customer gets id 2. A search that fails to filter by phone would also list the
        // old customer.
        addCustomer({QStringLiteral("旧客"), QStringLiteral("139"), QStringLiteral("139"), QStringLiteral("139")});
        TfrmSevice* w = open();

        type(field("edtName"), QStringLiteral("张三"));
        choose(list("cmbSex"), QStringLiteral("男"));
        type(field(phoneField.toLatin1().constData()), QStringLiteral("0755-1234"));
        // The non-ASCII text goes in through the typed-text path in type(), as an input method
        // would deliver it.
        type(field("edtPecOneDay"), QStringLiteral("5月1日"));
        choose(list("cmbRecommend"), QStringLiteral("李经理"));
        QVERIFY(press(w, QStringLiteral("新 增")));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("添加成功！"));

        const qint64 id = w->ShownServId();
        QCOMPARE(id, qint64(2));
        QCOMPARE(scalar(QStringLiteral("SELECT %1 FROM SERVICE WHERE SERV_ID = ?").arg(column), {id}).toString(), QStringLiteral("0755-1234"));
        // MANAGER_ID records the operator who entered the customer, the 7 set in initTestCase,
        // independent of the chosen source.
        QCOMPARE(scalar(QStringLiteral("SELECT MANAGER_ID FROM SERVICE WHERE SERV_ID = ?"), {id}).toLongLong(), qint64(7));
        QCOMPARE(scalar(QStringLiteral("SELECT RECOMMEND_NAME FROM SERVICE WHERE SERV_ID = ?"), {id}).toString(), QStringLiteral("李经理"));
        // Choosing a source writes exactly one link row tying the customer to that staff member.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SERV_RECOMMEND WHERE SERV_ID = ? AND RECOMMEND_ID = ?"), {id, source}), 1);
        QCOMPARE(rowOf(w->Grid(), QStringLiteral("张三")) > 0, true);

        // Only the phone in its own field: every other field emptied, the lists unchosen.
        for (QLineEdit* e : w->findChildren<QLineEdit*>())
            if (e->objectName().startsWith(QLatin1String("edt")))
                e->clear();
        // Delete on a focused list takes its choice back to none, so sex and source do not narrow
        // the search.
        for (TComboKeyBox* box : w->findChildren<TComboKeyBox*>()) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Delete);
        }
        type(field(phoneField.toLatin1().constData()), QStringLiteral("0755-1234"));
        QVERIFY(press(w, QStringLiteral("搜 索")));
        QCOMPARE(names(w->Grid()), QStringList{QStringLiteral("张三")});

        // The same number in another phone's field finds nobody.
        field(phoneField.toLatin1().constData())->clear();
        // Moves the number to another phone field: edtPhone2 when the row tests edtPhone, and
        // edtPhone otherwise.
        type(field(phoneField == QLatin1String("edtPhone") ? "edtPhone2" : "edtPhone"), QStringLiteral("0755-1234"));
        QVERIFY(press(w, QStringLiteral("搜 索")));
        QVERIFY(w->Grid()->isEmpty());
    }

    void addRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("sex");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("message");
        // Each row leaves out one required input and names the refusal expected for it.
        QTest::newRow("no name") << QString() << true << "1" << "请输入姓名！";
        QTest::newRow("no sex") << "王五" << false << "1" << "请选择姓别！";
        QTest::newRow("no phone") << "王五" << true << QString() << "请输入联系电话！";
    }
    void addRefusals()
    {
        QString error;
        // Runs on the SQLite backend only; the refusals come before anything is stored.
        QVERIFY2(test::openFresh(Dialect::Sqlite, &error), qPrintable(error));
        QFETCH(QString, name);
        QFETCH(bool, sex);
        QFETCH(QString, phone);
        QFETCH(QString, message);
        TfrmSevice* w = open();
        field("edtName")->setText(name);
        // With sex false, cmbSex keeps its starting state of no choice (index -1).
        if (sex)
            choose(list("cmbSex"), QStringLiteral("女"));
        field("edtPhone3")->setText(phone);
        QVERIFY(press(w, QStringLiteral("新 增")));
        QCOMPARE(MessageBox::lastText(), message);
        // Every refusal leaves SERVICE empty.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SERVICE")), 0);
    }

    // The source moves from one staff member to another, and the link row follows it.
    void modifyChangesSource_data() { test::addBackendColumn(); }
    void modifyChangesSource()
    {
        QAVO_OPEN_FRESH_DB();
        const qint64 first = addManager(QStringLiteral("甲"));
        const qint64 second = addManager(QStringLiteral("乙"));
        // The customer starts with the first staff member as source, which gives one link row.
        const qint64 id = addCustomer({QStringLiteral("赵六"), QStringLiteral("136"), {}, {}, first});
        TfrmSevice* w = open();
        markRow(w->Grid(), rowOf(w->Grid(), QStringLiteral("赵六")));
        QCOMPARE(w->ShownServId(), id);
        QCOMPARE(list("cmbRecommend")->currentText(), QStringLiteral("甲"));

        choose(list("cmbRecommend"), QStringLiteral("乙"));
        type(field("edtWorkUnit"), QStringLiteral("市一中"));
        QVERIFY(press(w, QStringLiteral("修 改")));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("修改成功！"));
        QCOMPARE(scalar(QStringLiteral("SELECT RECOMMEND_ID FROM SERVICE WHERE SERV_ID = ?"), {id}).toLongLong(), second);
        QCOMPARE(scalar(QStringLiteral("SELECT RECOMMEND_NAME FROM SERVICE WHERE SERV_ID = ?"), {id}).toString(), QStringLiteral("乙"));
        QCOMPARE(scalar(QStringLiteral("SELECT WORK_UNIT FROM SERVICE WHERE SERV_ID = ?"), {id}).toString(), QStringLiteral("市一中"));
        // Still exactly one link row after the change, so modify replaces the link rather than
        // adding a second one.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SERV_RECOMMEND WHERE SERV_ID = ?"), {id}), 1);
        QCOMPARE(scalar(QStringLiteral("SELECT RECOMMEND_ID FROM SERV_RECOMMEND WHERE SERV_ID = ?"), {id}).toLongLong(), second);
    }

    // After the current row moves on (arrow keys), modify and delete still mean the customer
    // whose fields are shown; with nobody shown they say so.
    void actionsFollowTheShownCustomer_data() { test::addBackendColumn(); }
    void actionsFollowTheShownCustomer()
    {
        QAVO_OPEN_FRESH_DB();
        const qint64 shownId = addCustomer({QStringLiteral("阿甲"), QStringLiteral("111")});
        const qint64 otherId = addCustomer({QStringLiteral("阿乙"), QStringLiteral("222")});
        TfrmSevice* w = open();
        // Before any row is marked, ShownServId is 0, and both actions refuse with their own
        // message.
        QVERIFY(press(w, QStringLiteral("修 改")));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("请选择要修改的客户！"));
        QVERIFY(press(w, QStringLiteral("删 除")));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("请选择要删除的客户！"));

        TSumGrid* g = w->Grid();
        const int row = rowOf(g, QStringLiteral("阿甲"));
        markRow(g, row);
        QCOMPARE(field("edtName")->text(), QStringLiteral("阿甲"));
        g->setFocus();
        // The arguments are column first, then row, as in Cells(column, row).
        g->setCurrentCell(1, row);
        // With two customers, the arrow goes to whichever row is not 阿甲, so the current row moves
        // while the fields still show 阿甲.
        QTest::keyClick(g, row == 1 ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(g->GetCellText(g->Row(), QStringLiteral("客户名称")), QStringLiteral("阿乙"));

        // Without a sex there is nothing to store: failure, and nothing written.
        list("cmbSex")->setFocus();
        // Deleting the sex choice makes the next modify fail, and the stored name stays 阿甲.
        QTest::keyClick(list("cmbSex"), Qt::Key_Delete);
        field("edtName")->setText(QStringLiteral("阿丙"));
        QVERIFY(press(w, QStringLiteral("修 改")));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("修改失败！"));
        QCOMPARE(scalar(QStringLiteral("SELECT SERV_NAME FROM SERVICE WHERE SERV_ID = ?"), {shownId}).toString(), QStringLiteral("阿甲"));

        choose(list("cmbSex"), QStringLiteral("女"));
        QVERIFY(press(w, QStringLiteral("修 改")));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("修改成功！"));
        QCOMPARE(scalar(QStringLiteral("SELECT SERV_NAME FROM SERVICE WHERE SERV_ID = ?"), {shownId}).toString(), QStringLiteral("阿丙"));
        QCOMPARE(scalar(QStringLiteral("SELECT SERV_NAME FROM SERVICE WHERE SERV_ID = ?"), {otherId}).toString(), QStringLiteral("阿乙"));

        // The current row is moved to 阿乙 before the delete, yet the delete removes 阿甲, the
        // customer being shown, and clears ShownServId to 0.
        g->setCurrentCell(1, rowOf(g, QStringLiteral("阿乙")));
        MessageBox::setNextAnswer(true);
        QVERIFY(press(w, QStringLiteral("删 除")));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SERVICE WHERE SERV_ID = ?"), {shownId}), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SERVICE WHERE SERV_ID = ?"), {otherId}), 1);
        QCOMPARE(w->ShownServId(), qint64(0));
    }

    // Delete asks first; No keeps everything, Yes removes the customer and every photo of
    // theirs, and nobody else's.
    void deleteWithPhotosAsksFirst_data() { test::addBackendColumn(); }
    void deleteWithPhotosAsksFirst()
    {
        QAVO_OPEN_FRESH_DB();
        const qint64 id = addCustomer({QStringLiteral("钱七"), QStringLiteral("333")});
        const qint64 other = addCustomer({QStringLiteral("孙八"), QStringLiteral("444")});
        TServImageObj photos;
        QVERIFY(photos.AddPhotoBytes(id, imageBytes({8, 8}, Qt::red, "jpg"), QStringLiteral("jpg")).ok);
        QVERIFY(photos.AddPhotoBytes(id, imageBytes({8, 8}, Qt::blue, "bmp"), QStringLiteral("bmp")).ok);
        // Two photos belong to the customer under test and one to another customer, so the delete
        // can be checked for removing only its own.
        QVERIFY(photos.AddPhotoBytes(other, imageBytes({8, 8}, Qt::green, "bmp"), QStringLiteral("bmp")).ok);
        TfrmSevice* w = open();
        markRow(w->Grid(), rowOf(w->Grid(), QStringLiteral("钱七")));
        // The photo cursor holds the shown customer's two photos.
        QCOMPARE(w->Cursor().count(), 2);
        QVERIFY(w->Photo()->hasPicture());

        MessageBox::setNextAnswer(false);
        QVERIFY(press(w, QStringLiteral("删 除")));
        // The question is asked with the "警告" title, and the No answer keeps the customer row and
        // both photos.
        QCOMPARE(MessageBox::shown().last().title, QStringLiteral("警告"));
        // Enter and Esc both keep the customer.
        QCOMPARE(MessageBox::shown().last().defaultButton, QMessageBox::No);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SERVICE WHERE SERV_ID = ?"), {id}), 1);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SERV_PHOTO WHERE SERV_ID = ?"), {id}), 2);

        MessageBox::setNextAnswer(true);
        QVERIFY(press(w, QStringLiteral("删 除")));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("删除成功！"));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SERVICE WHERE SERV_ID = ?"), {id}), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SERV_PHOTO WHERE SERV_ID = ?"), {id}), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SERV_PHOTO WHERE SERV_ID = ?"), {other}), 1);
        QVERIFY(!w->Photo()->hasPicture());
        QCOMPARE(rowOf(w->Grid(), QStringLiteral("钱七")), -1);
    }

    // A customer without a birthday shows none and keeps none through a modify; a date chosen
    // later is stored and the age follows it.
    void emptyBirthdayStaysEmpty_data() { test::addBackendColumn(); }
    void emptyBirthdayStaysEmpty()
    {
        QAVO_OPEN_FRESH_DB();
        const qint64 id = addCustomer({QStringLiteral("周九"), QStringLiteral("555")});
        // This customer's birthday is 1990-06-01; the other customer has none.
        addCustomer({QStringLiteral("吴十"), QStringLiteral("666"), {}, {}, 0, QDateTime(QDate(1990, 6, 1), QTime(0, 0))});
        TfrmSevice* w = open();
        auto* birthday = child<QDateEdit>(w, "tBirthday");
        markRow(w->Grid(), rowOf(w->Grid(), QStringLiteral("吴十")));
        QCOMPARE(birthday->date(), QDate(1990, 6, 1));
        // The age is the difference of the years alone; month and day are not taken into account,
        // as the expectation shows.
        QCOMPARE(field("edtOld")->text(), QString::number(QDate::currentDate().year() - 1990));

        markRow(w->Grid(), rowOf(w->Grid(), QStringLiteral("周九")));
        QCOMPARE(w->ShownServId(), id);
        QCOMPARE(field("edtOld")->text(), QString());
        type(field("edtFavourite"), QStringLiteral("tea"));
        QVERIFY(press(w, QStringLiteral("修 改")));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("修改成功！"));
        // A modify of the customer without a birthday stores NULL, not a date taken from the
        // picker.
        QVERIFY(scalar(QStringLiteral("SELECT BIRTHDAY FROM SERVICE WHERE SERV_ID = ?"), {id}).isNull());

        // Setting the picker recomputes the age at once. 29 February 2000 checks that a leap day
        // is stored unchanged.
        birthday->setDate(QDate(2000, 2, 29));
        QCOMPARE(field("edtOld")->text(), QString::number(QDate::currentDate().year() - 2000));
        QVERIFY(press(w, QStringLiteral("修 改")));
        // Only the first ten characters are compared, because backends may return the date with a
        // time part.
        QCOMPARE(scalar(QStringLiteral("SELECT BIRTHDAY FROM SERVICE WHERE SERV_ID = ?"), {id}).toString().left(10),
                 QStringLiteral("2000-02-29"));
        // Delete on the picker empties it again.
        birthday->setFocus();
        QTest::keyClick(birthday, Qt::Key_Delete);
        QCOMPARE(field("edtOld")->text(), QString());
        QVERIFY(press(w, QStringLiteral("修 改")));
        QVERIFY(scalar(QStringLiteral("SELECT BIRTHDAY FROM SERVICE WHERE SERV_ID = ?"), {id}).isNull());
    }

    // The lists start unchosen, so nothing filled lists everyone; a chosen list filters and
    // Delete takes the choice back.
    void searchListsStartUnchosen()
    {
        QString error;
        QVERIFY2(test::openFresh(Dialect::Sqlite, &error), qPrintable(error));
        addCustomer({QStringLiteral("乙女"), QStringLiteral("1")});
        TService man;
        man.SERV_NAME = QStringLiteral("甲男");
        // SEX "0" is added directly, since addCustomer always stores "1". The filtered search
        // below shows that the list's 男 selects this customer.
        man.SEX = QStringLiteral("0");
        man.SERV_NBR = QStringLiteral("2");
        // The id out-parameter may be null when the caller does not need the new id.
        QVERIFY(TServiceInfoObj().AddCustomer(man, nullptr).ok);
        TfrmSevice* w = open();
        // A freshly opened window has no choice in any of the three lists.
        for (const char* name : {"cmbSex", "cmbCard", "cmbRecommend"})
            QCOMPARE(list(name)->currentIndex(), -1);
        QVERIFY(press(w, QStringLiteral("搜 索")));
        QCOMPARE(names(w->Grid()).size(), 2);

        choose(list("cmbSex"), QStringLiteral("男"));
        QVERIFY(press(w, QStringLiteral("搜 索")));
        QCOMPARE(names(w->Grid()), QStringList{QStringLiteral("甲男")});
        list("cmbSex")->setFocus();
        QTest::keyClick(list("cmbSex"), Qt::Key_Delete);
        QCOMPARE(list("cmbSex")->currentIndex(), -1);
        QVERIFY(press(w, QStringLiteral("搜 索")));
        QCOMPARE(names(w->Grid()).size(), 2);
    }

    // "清空" empties every field and list after a customer was shown, so the next search
    // starts from nothing; the fields then stand for nobody, so 修改 and 删除 touch no one.
    void clearEmptiesTheSearch_data() { test::addBackendColumn(); }
    void clearEmptiesTheSearch()
    {
        QAVO_OPEN_FRESH_DB();
        const qint64 source = addManager(QStringLiteral("小王"));
        // This customer has every kind of field filled, a source, a birthday and a photo, so that
        // 清空 has something to empty in each of them.
        const qint64 id = addCustomer({QStringLiteral("陈大文"), QStringLiteral("131"), QStringLiteral("0571"), QStringLiteral("9"), source,
                                       QDateTime(QDate(1966, 3, 1), QTime(0, 0))});
        addCustomer({QStringLiteral("李四"), QStringLiteral("222")});
        QVERIFY(TServImageObj().AddPhotoBytes(id, imageBytes({8, 8}, Qt::red, "jpg"), QStringLiteral("jpg")).ok);
        TfrmSevice* w = open();
        TSumGrid* g = w->Grid();
        // The birthday column shows the date alone.
        QCOMPARE(g->GetCellText(rowOf(g, QStringLiteral("陈大文")), QStringLiteral("生日")), QStringLiteral("1966-03-01"));
        markRow(g, rowOf(g, QStringLiteral("陈大文")));
        QCOMPARE(w->ShownServId(), id);
        QVERIFY(w->Photo()->hasPicture());
        // Adding a favourite that neither customer has makes the search find nobody, so the effect
        // of clearing is visible when the next search lists both customers.
        type(field("edtFavourite"), QStringLiteral("tea"));
        QVERIFY(press(w, QStringLiteral("搜 索")));
        QCOMPARE(names(g), QStringList{});

        QVERIFY(press(w, QStringLiteral("清空")));
        for (const char* name : {"edtName", "edtPhone", "edtPhone2", "edtPhone3", "edtCardNbr", "edtWorkUnit", "edtWorkFunction",
                                 "edtFavourite", "edtPost", "edtCarNbr", "edtPecRecord", "edtPecOneDay", "edtPecTwoDay", "edtPecThreeDay",
                                 "edtOld"})
            QVERIFY2(field(name)->text().isEmpty(), name);
        for (const char* name : {"cmbSex", "cmbCard", "cmbRecommend"})
            QCOMPARE(list(name)->currentIndex(), -1);
        QCOMPARE(w->ShownServId(), qint64(0));
        QVERIFY(!w->Photo()->hasPicture());
        QVERIFY(press(w, QStringLiteral("搜 索")));
        QCOMPARE(names(g).size(), 2);

        // After 清空 the fields stand for nobody, so modify and delete refuse, and the stored name
        // is unchanged.
        QVERIFY(press(w, QStringLiteral("修 改")));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("请选择要修改的客户！"));
        QVERIFY(press(w, QStringLiteral("删 除")));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("请选择要删除的客户！"));
        QCOMPARE(scalar(QStringLiteral("SELECT SERV_NAME FROM SERVICE WHERE SERV_ID = ?"), {id}).toString(), QStringLiteral("陈大文"));

        // Filled again from the grid, the shown customer is back.
        markRow(g, rowOf(g, QStringLiteral("陈大文")));
        QCOMPARE(w->ShownServId(), id);
        QCOMPARE(field("edtPhone2")->text(), QStringLiteral("0571"));
    }

    // A picture file is shown when chosen, stored for the shown customer only on "确定" (the
    // message after the store), and deleted after a Yes.
    void photoPanel()
    {
        QString error;
        QVERIFY2(test::openFresh(Dialect::Sqlite, &error), qPrintable(error));
        const qint64 id = addCustomer({QStringLiteral("郑一"), QStringLiteral("777")});
        QTemporaryDir dir;
        // The file name has an upper-case extension; the stored TYPE checked below is 'JPG'.
        const QString path = dir.filePath(QStringLiteral("face.JPG"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(imageBytes({40, 30}, Qt::yellow, "jpg"));
        file.close();
        QString offered = path;
        // The file dialog is replaced by a chooser that returns whatever offered holds at the time
        // of the call. offered is captured by reference, so changing it below changes the next
        // file chosen.
        TfrmSevice::setPhotoFileChooser([&offered](QWidget*) { return offered; });
        TfrmSevice* w = open();

        // Nobody shown: the file is only displayed.
        QVERIFY(press(w, QStringLiteral("加载相片")));
        // Loading a picture enlarges the panel. With nobody shown, "确定" displays it but stores
        // nothing.
        QCOMPARE(w->panelMode(), TfrmSevice::PanelMode::Enlarged);
        QVERIFY(w->Photo()->hasPicture());
        QVERIFY(press(w, QStringLiteral("确定")));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SERV_PHOTO")), 0);
        // "取消加载" drops both the picture and the remembered file path.
        QVERIFY(press(w, QStringLiteral("取消加载")));
        QVERIFY(!w->Photo()->hasPicture());
        QVERIFY(w->ChosenPhotoFile().isEmpty());

        // Chosen first, the customer picked afterwards: the file waits in view for "确定".
        QVERIFY(press(w, QStringLiteral("加载相片")));
        // "切换窗口" shrinks the panel to a strip and brings the grid back, so that a row can be
        // marked while the chosen file is still pending.
        QVERIFY(press(w, QStringLiteral("切换窗口")));
        QCOMPARE(w->panelMode(), TfrmSevice::PanelMode::Strip);
        QVERIFY(w->Grid()->isVisible());
        markRow(w->Grid(), rowOf(w->Grid(), QStringLiteral("郑一")));
        // Marking a row keeps the chosen file and its picture, so the later "确定" stores it for
        // that customer.
        QCOMPARE(w->ChosenPhotoFile(), path);
        QVERIFY(w->Photo()->hasPicture());
        QVERIFY(press(w, QStringLiteral("确定")));
        // The success message is recorded with an empty title, which is why shown() is given
        // QString() here.
        QVERIFY(shown(QStringLiteral("加载相片成功!"), QString()));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SERV_PHOTO WHERE SERV_ID = ? AND TYPE = 'JPG'"), {id}), 1);
        QCOMPARE(w->Cursor().count(), 1);
        QVERIFY(w->Photo()->hasPicture());

        // A file that cannot be read: its own message, nothing stored, no success.
        MessageBox::shown().clear();
        // The file does not exist, so "确定" reports loadFailedText for that path, shows no success
        // message, and stores nothing.
        offered = dir.filePath(QStringLiteral("gone.jpg"));
        QVERIFY(press(w, QStringLiteral("加载相片")));
        QVERIFY(press(w, QStringLiteral("确定")));
        QCOMPARE(MessageBox::lastText(), TServImageObj::loadFailedText(offered));
        QVERIFY(!shown(QStringLiteral("加载相片成功!"), QString()));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SERV_PHOTO")), 1);

        // Deleting a photo asks "确定删除相片吗?" with No as the default button; only a Yes removes the
        // row and clears the view.
        MessageBox::setNextAnswer(false);
        QVERIFY(press(w, QStringLiteral("删除相片")));
        QCOMPARE(MessageBox::shown().last().text, QStringLiteral("确定删除相片吗?"));
        QCOMPARE(MessageBox::shown().last().defaultButton, QMessageBox::No);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SERV_PHOTO")), 1);
        MessageBox::setNextAnswer(true);
        QVERIFY(press(w, QStringLiteral("删除相片")));
        QCOMPARE(MessageBox::shown().last().text, QStringLiteral("确定删除相片吗?"));
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM SERV_PHOTO")), 0);
        QVERIFY(!w->Photo()->hasPicture());
    }

    // The link column opens the consumption history for that row's customer, marked or not.
    void historyLinkOpensTheHistory()
    {
        QString error;
        QVERIFY2(test::openFresh(Dialect::Sqlite, &error), qPrintable(error));
        const qint64 id = addCustomer({QStringLiteral("冯二"), QStringLiteral("888")});
        TfrmSevice* w = open();
        // Row 0 of the link column holds its caption rather than customer data.
        QCOMPARE(w->Grid()->Cells(TServiceInfoObj::HistoryLinkColumn, 0), QStringLiteral("查看消费情况"));
        const int row = rowOf(w->Grid(), QStringLiteral("冯二"));

        clickCell(w->Grid(), row, TServiceInfoObj::HistoryLinkColumn);
        // With no consumption-history dialog provided, the click only shows the not-yet-available
        // message.
        QCOMPARE(MessageBox::lastText(), QStringLiteral("此功能尚未开放，敬请期待！"));

        qint64 asked = 0;
        // The provided handler records which customer it was asked about and returns Rejected, so
        // no real dialog opens.
        dialogs::consumeHistory().provide([&asked](QWidget*, qint64 servId, const QString&) {
            asked = servId;
            return int(QDialog::Rejected);
        });
        clickCell(w->Grid(), row, TServiceInfoObj::HistoryLinkColumn);
        QCOMPARE(asked, id);
        // Opening the history does not mark the row, so the fields keep showing nobody.
        QCOMPARE(w->ShownServId(), qint64(0)); // no row marked: the fields stay as they were
    }

    // A double click on a row marks it (and shows the customer); another takes the mark back.
    void doubleClickTogglesTheMark()
    {
        QString error;
        QVERIFY2(test::openFresh(Dialect::Sqlite, &error), qPrintable(error));
        const qint64 id = addCustomer({QStringLiteral("褚四"), QStringLiteral("123")});
        TfrmSevice* w = open();
        TSumGrid* g = w->Grid();
        const int row = rowOf(g, QStringLiteral("褚四"));
        // Column 2 is used so the clicks land away from the tick box in column 0.
        doubleClick(g, row, 2);
        QVERIFY(g->IsRowMarked(row));
        QCOMPARE(w->ShownServId(), id);
        QCOMPARE(field("edtName")->text(), QStringLiteral("褚四"));
        doubleClick(g, row, 2);
        QVERIFY(!g->IsRowMarked(row));
    }

    // The whole path by keyboard: Space marks the current row and fills the fields, Alt+Z closes.
    void keyboardPath()
    {
        QString error;
        QVERIFY2(test::openFresh(Dialect::Sqlite, &error), qPrintable(error));
        const qint64 id = addCustomer({QStringLiteral("陈三"), QStringLiteral("999")});
        TfrmSevice* w = open();
        TSumGrid* g = w->Grid();
        g->setFocus();
        // The current cell is set to column 2 on the customer's row; Space then acts on that row.
        g->setCurrentCell(2, rowOf(g, QStringLiteral("陈三")));
        QTest::keyClick(g, Qt::Key_Space);
        QVERIFY(g->IsRowMarked(rowOf(g, QStringLiteral("陈三"))));
        QCOMPARE(w->ShownServId(), id);
        QCOMPARE(field("edtPhone")->text(), QStringLiteral("999"));

        QTest::keyClick(w, Qt::Key_Z, Qt::AltModifier);
        // QTRY_VERIFY polls until the window is hidden or QTRY's timeout passes.
        QTRY_VERIFY(!w->isVisible());
    }

    // Pictures decode by their kind in any letter case; other kinds and broken bytes give nothing.
    void decodePhoto_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("decoded");
        const QByteArray jpg = imageBytes({12, 9}, Qt::red, "jpg");
        const QByteArray bmp = imageBytes({12, 9}, Qt::blue, "bmp");
        // The kind is matched in any letter case, and "Jpeg" counts as jpg.
        QTest::newRow("jpg") << jpg << "jpg" << true;
        QTest::newRow("JPG") << jpg << "JPG" << true;
        QTest::newRow("jpeg") << jpg << "Jpeg" << true;
        QTest::newRow("bmp") << bmp << "bmp" << true;
        QTest::newRow("BMP") << bmp << "BMP" << true;
        QTest::newRow("ico") << imageBytes({16, 16}, Qt::green, "ico") << "ico" << true;
        QTest::newRow("wmf") << wmfBytes() << "wmf" << true;
        QTest::newRow("WMF") << wmfBytes() << "WMF" << true;
        QTest::newRow("emf") << emfBytes() << "EMF" << true;
        // A valid PNG is still refused, because png is not a kind this decoder accepts.
        QTest::newRow("png kind") << imageBytes({12, 9}, Qt::red, "png") << "png" << false;
        // Valid JPEG bytes with an empty kind decode to nothing, so decoding is chosen by the
        // stored kind and not by the bytes themselves.
        QTest::newRow("no kind") << jpg << "" << false;
        // BMP bytes labelled jpg fail, because they are decoded as the kind they are named.
        QTest::newRow("bmp bytes called jpg") << bmp << "jpg" << false;
        QTest::newRow("broken jpg") << jpg.left(20) << "jpg" << false;
        // The first 30 bytes end inside the 9-word header that follows the 22-byte placeable
        // header, so the record data is missing.
        QTest::newRow("broken wmf") << wmfBytes().left(30) << "wmf" << false;
        // The first 60 bytes end inside the 88-byte header.
        QTest::newRow("broken emf") << emfBytes().left(60) << "emf" << false;
    }
    void decodePhoto()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, type);
        QFETCH(bool, decoded);
        // Success means decodePhoto returned a non-null result.
        QCOMPARE(!qavo::decodePhoto(bytes, type).isNull(), decoded);
    }

    // A large picture is scaled down on screen and kept whole; nothing, or a kind that cannot be
    // shown, clears what was there.
    void photoView()
    {
        PhotoView view;
        view.resize(200, 150);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The 1600 × 1200 photo is far larger than the 200 × 150 view.
        const ServPhoto large{1, imageBytes({1600, 1200}, Qt::red, "jpg"), QStringLiteral("JPG")};
        view.showPhoto(&large);
        // picture() keeps the photo at its full size, while the label shows a copy scaled to fit
        // inside the view.
        QCOMPARE(view.picture().size(), QSize(1600, 1200));
        const QPixmap shownPixmap = view.findChild<QLabel*>()->pixmap();
        QVERIFY(shownPixmap.width() <= 200 && shownPixmap.height() <= 150);

        const ServPhoto png{2, imageBytes({10, 10}, Qt::red, "png"), QStringLiteral("png")};
        // A kind that cannot be decoded clears the earlier picture instead of leaving it in place,
        // and so does a null photo.
        view.showPhoto(&png);
        QVERIFY(!view.hasPicture());
        view.showPhoto(&large);
        view.showPhoto(nullptr);
        QVERIFY(!view.hasPicture());
        QVERIFY(view.findChild<QLabel*>()->pixmap().isNull());
    }
};

// Unlike the data-layer tests, this one needs a full GUI application, because it creates and
// drives real widgets.
QTEST_MAIN(TestArchiveWindow)
#include "test_archivewindow.moc"

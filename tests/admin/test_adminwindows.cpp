// The administration windows driven through their buttons, as an operator would.
#include "admin/ui/adminwindows.h"
#include "admin/ui/deptform.h"
#include "admin/ui/functionform.h"
#include "admin/ui/refforms.h"
#include "admin/ui/resourceforms.h"
#include "core/cipher.h"
#include "core/codes.h"
#include "core/currentoperator.h"
#include "core/pfunctioninfoobj.h"
#include "core/schema.h"
#include "core/ui/keyedcontrols.h"
#include "core/ui/mainwindow.h"
#include "core/ui/messagebox.h"
#include "core/ui/sumgrid.h"
#include "core/ui/windowregistry.h"
#include "support/testdb.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>

using namespace qavo;
using qavo::test::scalar;

namespace {

// Runs one statement through a fresh TPublic with bound parameters. A failed ExecSql fails the
// current test, and the SQL text is the failure message, so the log shows which setup or cleanup
// statement broke.
void exec(const QString& sql, const QVariantList& params = {})
{
    QVERIFY2(TPublic().ExecSql(sql, params), qPrintable(sql));
}

// Builds "SELECT MAX(key) FROM table" and returns the result as a 64-bit integer. The tests call
// it right after an insert to learn the key just given, relying on the new row holding the highest
// key. On an empty table MAX is NULL, and the conversion gives 0.
qint64 lastId(const char* table, const char* key)
{
    return scalar(QStringLiteral("SELECT MAX(%1) FROM %2").arg(QLatin1String(key), QLatin1String(table))).toLongLong();
}

// Searches every descendant push button for an exact caption, including the "&" mnemonic marker
// and any leading or doubled spaces. Only visible buttons count, so a same-captioned button on a
// hidden page or tab is skipped. The first match in findChildren order wins, and nullptr comes
// back when none matches.
QPushButton* buttonOf(QWidget* w, const QString& caption)
{
    for (QPushButton* b : w->findChildren<QPushButton*>())
        if (b->text() == caption && b->isVisible())
            return b;
    return nullptr;
}

// Presses the button with this caption; false when the window has none.
bool press(QWidget* w, const QString& caption)
{
    QPushButton* b = buttonOf(w, caption);
    // A disabled button is treated like a missing one. So QVERIFY(press(...)) also proves the
    // button was enabled at that moment.
    if (!b || !b->isEnabled())
        return false;
    // The click is delivered synchronously, so a directly connected slot has finished before press
    // returns. A slot that opens a modal dialog blocks here until the dialog closes, which is why
    // departments queues its dialog input with a timer first.
    QTest::mouseClick(b, Qt::LeftButton);
    return true;
}

// The user's choice of an entry by its text.
void choose(TComboKeyBox* box, const QString& text)
{
    // findText matches the visible text exactly. With the English translator installed, the
    // translated words must be used instead.
    const int i = box->findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    box->setCurrentIndex(i);
    // setCurrentIndex alone does not emit activated, which Qt keeps for user picks. Emitting it by
    // hand makes windows that react only to a user's choice, such as the sub-group filter in
    // menuItems, respond as they would to a click.
    emit box->activated(i);
}

// Types into a field key by key; characters the keyboard helper cannot send are entered as input.
void type(QLineEdit* edit, const QString& text)
{
    // Clearing first makes the call replace the field's text rather than append to it. This is
    // what lets a price field be retyped several times in a row.
    edit->clear();
    for (const QChar c : text) {
        // QTest::keyClick takes a single char, so only ASCII goes through real key events, where a
        // field's input filter can drop it. The "1x2" to "12" and "4a8.5" to "48.5" checks depend
        // on that. Other characters are inserted directly instead.
        if (c.unicode() < 0x80)
            QTest::keyClick(edit, char(c.unicode()));
        else
            edit->insert(QString(c));
    }
}

int rowOf(TSumGrid* g, const QString& caption, const QString& text)
{
    // Scans grid rows from 1 to RowCount()-1 and returns the first row whose cell under the
    // captioned column equals text exactly. It returns -1 when there is none, or when the grid
    // reports itself empty. Callers search again after each press because the grid may reload and
    // renumber its rows.
    for (int r = 1; r < g->RowCount(); ++r)
        if (!g->isEmpty() && g->GetCellText(r, caption) == text)
            return r;
    return -1;
}

void clickRow(TSumGrid* g, int row, int col = 1)
{
    // Grid row r sits at model row r-1, as in markRow. The default column 1 lands on a data cell,
    // clear of column 0, where markRow ticks the box.
    const QRect cell = g->visualRect(g->model()->index(row - 1, col));
    // visualRect is in viewport coordinates, so the click goes to the viewport at the cell's
    // centre with no keyboard modifiers.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
}

// Ticks the row's box in the row-number column.
void markRow(TSumGrid* g, int row)
{
    // Column 0 is the row-number column. A point 10 pixels in from its left edge, at the row's
    // vertical centre, is where the mark box is hit, rather than the row being selected as
    // clickRow does.
    const QRect box = g->visualRect(g->model()->index(row - 1, 0));
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, QPoint(box.left() + 10, box.center().y()));
}

QWidget* openWindow(const QString& className)
{
    // Looks the class name up among the windows that initTestCase registered, and hands back null
    // when nothing is created, so the caller's QVERIFY(w) fails.
    QWidget* w = createWindowByClassName(className, nullptr);
    if (!w)
        return nullptr;
    // A fixed, roomy size keeps the grid's rows and columns on screen, so the visualRect points
    // used by clickRow and markRow fall inside the viewport.
    w->resize(1100, 760);
    w->show();
    // Mouse clicks sent before the window is exposed may not reach their widgets. Returning null
    // turns an unexposed window into a test failure rather than a run of missed clicks.
    if (!QTest::qWaitForWindowExposed(w))
        return nullptr;
    return w;
}

QString lastBox()
{
    // In test mode MessageBox records each box instead of showing it; this returns the text of the
    // latest one. Tests compare it right after a press to learn which check refused the action, or
    // what was confirmed.
    return MessageBox::lastText();
}

// Inserts a staff row whose login and name are both the login, with password "pw" enciphered under
// PasswordKey and the leader flag 0. A typed null QString variant makes PERCODE SQL NULL, leaving
// the member with no department, when dept is empty. Returns the new VIP_MANAGER_ID;
// departmentsForNonAdministrator later expects "pw" to come back deciphered.
qint64 addManager(const QString& login, const QString& type, qint64 level = 0, const QString& dept = QString())
{
    TPublic q;
    return q.InsertReturning(QStringLiteral("INSERT INTO VIP_MANAGER_TAB(VIP_MANAGER_USERID,VIP_MANAGER_NAME,VIP_MANAGER_TYPE,"
                                            "VIP_MANAGER_PASSWORD_CRYPT,LEVE_ID,LEVE_LEARD,PERCODE) VALUES(?,?,?,?,?,?,?)"),
                             {login, login, type, Encipher(QStringLiteral("pw"), PasswordKey), level, 0,
                              dept.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(dept)},
                             QStringLiteral("VIP_MANAGER_ID"));
}

qint64 addRoomType(const QString& name)
{
    // Room types get a fixed creation date and the state literal 'G0A', so seeded rows are
    // identical on every backend; returns the new ROOM_TYPE_ID.
    return TPublic().InsertReturning(QStringLiteral("INSERT INTO ROOM_TYPE(ROOM_TYPE_NAME,CREATE_DATE,STATE) VALUES(?,?,'G0A')"),
                                     {name, QStringLiteral("2026-01-01 00:00:00")}, QStringLiteral("ROOM_TYPE_ID"));
}

qint64 addGroup(const QString& name)
{
    // Same pattern as addRoomType for a top-level resource group; the returned RESOURCE_GROUP_ID
    // feeds addSubGroup.
    return TPublic().InsertReturning(QStringLiteral("INSERT INTO RESOURCE_GROUP(GROUP_NAME,CREATE_DATE,STATE) VALUES(?,?,'G0A')"),
                                     {name, QStringLiteral("2026-01-01 00:00:00")}, QStringLiteral("RESOURCE_GROUP_ID"));
}

qint64 addSubGroup(qint64 group, const QString& name)
{
    // Links the new sub-group to its parent through RESOURCE_GROUP_ID and returns
    // RESOURCE_GROUP_NEXT_ID. Items store that sub-group id in their own RESOURCE_GROUP_ID column,
    // as menuItems checks.
    return TPublic().InsertReturning(
        QStringLiteral("INSERT INTO RESOUCE_GROUP_NEXT(RESOURCE_GROUP_ID,GROUP_NEXT_NAME,CREATE_DATE,STATE) VALUES(?,?,?,'G0A')"),
        {group, name, QStringLiteral("2026-01-01 00:00:00")}, QStringLiteral("RESOURCE_GROUP_NEXT_ID"));
}

qint64 addItem(qint64 sub, const QString& name, const QString& key)
{
    // Seeds an item with a fixed unit, price 38, cost 16, fee flag and state, plus the given quick
    // key. menuItems checks new keys against this one for duplicates, so a seeded "MZCS" makes
    // "mzcs" refused.
    return TPublic().InsertReturning(QStringLiteral("INSERT INTO RESOURCE(RESOURCE_NAME,UNIT,UNIT_CHARGE,RESOURCE_GROUP_ID,CREATE_DATE,"
                                                    "STATE_TIME,STATE,FEE_FLAG,CB_CHARGE,QUICK_KEY) VALUES(?,'例',38,?,?,?,'G0A','是',16,?)"),
                                     {name, sub, QStringLiteral("2026-01-01 00:00:00"), QStringLiteral("2026-01-01 00:00:00"), key},
                                     QStringLiteral("RESOURCE_ID"));
}

qint64 addReservation(qint64 room, qint64 roomType, const QString& state)
{
    // The state parameter lets rooms() create a reservation that holds the room, then flip it to
    // 'G0X' by SQL so that the room can be deleted. The room name, time and payment state are
    // fixed.
    return TPublic().InsertReturning(
        QStringLiteral("INSERT INTO DESTINE(SERV_NAME,SEX,MANAGER_ID,ROOM_ID,ROOM_NAME,ROOM_TYPE_ID,PREPARE_TIME,CREATE_DATE,STATE,"
                       "DESTINE_FLAG,PAY_STATE) VALUES('王先生','0',1,?,'x',?,?,?,?,'0','JF0')"),
        {room, roomType, QStringLiteral("2026-12-24 18:00:00"), QStringLiteral("2026-12-20 10:00:00"), state}, QStringLiteral("DESTINE_ID"));
}

// English for the words listings spell states out in, installed while it lives.
class ListedWordsInEnglish : public QTranslator {
public:
    // Installing in the constructor means every QCoreApplication::translate call consults this
    // translator for as long as the object lives. A stack instance in listedWordsTranslated limits
    // it to that one test.
    ListedWordsInEnglish() { QCoreApplication::installTranslator(this); }
    // Removal on destruction restores the untranslated words, so tests that run later still see
    // the Chinese state and charging words.
    ~ListedWordsInEnglish() override { QCoreApplication::removeTranslator(this); }
    // Reports itself non-empty even though it loads no translation file, since its words come from
    // the table in translate.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Built once on first use; it maps the six listed state and charging words to English.
        static const QHash<QString, QString> words = {{QStringLiteral("有效"), QStringLiteral("Active")},
                                                      {QStringLiteral("无效"), QStringLiteral("Inactive")},
                                                      {QStringLiteral("预占"), QStringLiteral("Held")},
                                                      {QStringLiteral("收费"), QStringLiteral("Charged")},
                                                      {QStringLiteral("不收费"), QStringLiteral("Free")},
                                                      {QStringLiteral("退费"), QStringLiteral("Refund")}};
        // Only the "ListedText" context is translated; any other context, or a word missing from
        // the table, yields an empty string, which leaves Qt showing the source text. For example,
        // ("ListedText", "预占") gives "Held", and the same word in another context stays Chinese.
        return qstrcmp(context, "ListedText") == 0 ? words.value(QString::fromUtf8(source)) : QString();
    }
};

} // namespace

// Qt Test fixture: each private slot is a test, and each *_data slot supplies its rows, mostly one
// per database backend from test::backends().
class TestAdminWindows : public QObject {
    Q_OBJECT
private slots:
    // Message boxes are switched to recording before any window exists, so no test blocks on a
    // real dialog. The window classes are registered once, before openWindow needs them.
    void initTestCase()
    {
        MessageBox::setTestMode(true);
        registerAdminWindows();
    }
    // Runs before every test row. It empties the recorded boxes so each row's box checks see only
    // its own messages, and it resets the operator to id 1, type "A".
    // departmentsForNonAdministrator switches to a type "B" operator, and without this reset later
    // tests would inherit it.
    void init()
    {
        MessageBox::shown().clear();
        CurrentOperator admin;
        admin.OperatorId = 1;
        admin.OperatorName = QStringLiteral("0");
        admin.OperatorType = QStringLiteral("A");
        setCurrentOperator(admin);
    }

    // Every window of the family: add, modify (quotes kept), deactivate, delete refused while in
    // use and allowed once free.
    void nameAndStateWindows_data()
    {
        // The backend column is filled per row but not QFETCHed in the test body below; the other
        // columns drive which window is opened and what is checked.
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("deleteCaption");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("what");
        // One row per backend and window. Each row gives the class, the name field's object name,
        // the grid caption of that field, the delete button's caption, the table, and the word
        // that opens the in-use refusal message.
        for (const auto& [name, dialect] : test::backends()) {
            const int b = int(dialect);
            QTest::addRow("%s room types", name.constData())
                << b << "TfrmRoomType" << "ed_type" << "客房类别" << "删 除&c" << "ROOM_TYPE" << "客房类别";
            // The card window's delete caption starts with a space; buttonOf matches captions
            // exactly, so the space is part of the lookup.
            QTest::addRow("%s cards", name.constData()) << b << "TfrmCardSet" << "ed_Card" << "卡类别" << " 删 除&c" << "CARD" << "卡类别";
            QTest::addRow("%s payment methods", name.constData())
                << b << "TfrmPaySet" << "ed_PayType" << "付款方式" << "删 除&c" << "PAY_METHOD" << "付款方式";
            QTest::addRow("%s menu groups", name.constData())
                << b << "TfrmResourceGroup" << "ed_ResourceType" << "资源类别" << "删 除&c" << "RESOURCE_GROUP" << "资源类别";
            QTest::addRow("%s levels", name.constData())
                << b << "TManagerLeveForm" << "ed_leve" << "级别名称" << "删 除&c" << "VIP_MANAGER_LEVE" << "级别";
        }
    }
    void nameAndStateWindows()
    {
        // Every row starts from a fresh database, so counts such as "COUNT(*) = 1" refer only to
        // rows this test made.
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, className);
        QFETCH(QString, edit);
        QFETCH(QString, caption);
        QFETCH(QString, deleteCaption);
        QFETCH(QString, table);
        QFETCH(QString, what);
        // QPointer tracks the window's deletion, so it reads as null if the window is destroyed
        // before the explicit delete at the end.
        QPointer<QWidget> w = openWindow(className);
        QVERIFY(w);
        auto* name = w->findChild<QLineEdit*>(edit);
        auto* state = w->findChild<TComboKeyBox*>(QStringLiteral("CKB_State"));
        auto* grid = w->findChild<TSumGrid*>();
        QVERIFY(name && state && grid);
        // The key column is the first column the schema lists for the table. It is needed for
        // lastId and for the count-by-key check after the refused rename.
        const QString keyColumn = QString::fromLatin1(findTable(table)->columns[0].name);
        const QString count = QStringLiteral("SELECT COUNT(*) FROM %1").arg(table);

        // Nothing typed yet: the first press only prepares a new entry.
        QVERIFY(press(w, QStringLiteral("新 增&v")));
        // An empty name with no state chosen stores nothing.
        QCOMPARE(scalar(count).toInt(), 0);
        // The empty first press raises no box either, unlike the rooms window, which reports its
        // missing fields.
        QVERIFY(MessageBox::shown().isEmpty());

        // The apostrophe checks that a quoted name is stored and listed unchanged.
        type(name, QStringLiteral("金'卡"));
        choose(state, QStringLiteral("有效"));
        QVERIFY(press(w, QStringLiteral("新 增&v")));
        QCOMPARE(scalar(count).toInt(), 1);
        // After a successful add the name field is emptied, ready for the next entry.
        QVERIFY(name->text().isEmpty());
        int row = rowOf(grid, caption, QStringLiteral("金'卡"));
        QVERIFY(row > 0);

        // A click fills the fields; "新 增" then clears them instead of storing a copy.
        clickRow(grid, row);
        QCOMPARE(name->text(), QStringLiteral("金'卡"));
        QCOMPARE(state->currentText(), QStringLiteral("有效"));
        QVERIFY(press(w, QStringLiteral("新 增&v")));
        // The count stays 1: a press of the add button with a row's values loaded does not insert
        // a copy.
        QCOMPARE(scalar(count).toInt(), 1);
        QVERIFY(name->text().isEmpty());

        // Modify: rename and deactivate.
        row = rowOf(grid, caption, QStringLiteral("金'卡"));
        clickRow(grid, row);
        // Both quote kinds in one name; the later refusal message must repeat it verbatim.
        type(name, QStringLiteral("O'Neil \"VIP\""));
        choose(state, QStringLiteral("无效"));
        QVERIFY(press(w, QStringLiteral("修 改&x")));
        // The table holds one row, so MAX returns its key, reused for the reference row and the
        // by-key count.
        const qint64 key = lastId(table.toLatin1().constData(), keyColumn.toLatin1().constData());
        // trimmed() before comparing with State::Invalid, so trailing blanks in the stored value
        // do not affect the check.
        QCOMPARE(scalar(QStringLiteral("SELECT STATE FROM %1").arg(table)).toString().trimmed(), State::Invalid);
        row = rowOf(grid, caption, QStringLiteral("O'Neil \"VIP\""));
        QVERIFY(row > 0);
        // The grid spells the state out as a word, not as the stored code.
        QCOMPARE(grid->GetCellText(row, QStringLiteral("状态")), QStringLiteral("无效"));

        // A name wider than the column is refused, naming the limit.
        clickRow(grid, row);
        // Twenty-six non-ASCII characters go in through insert() rather than key clicks. The
        // refusal is an error box whose text mentions a byte limit.
        type(name, QString(26, QChar(0x5385)));
        QVERIFY(press(w, QStringLiteral("修 改&x")));
        QVERIFY(!MessageBox::shown().isEmpty());
        QCOMPARE(MessageBox::shown().last().title, QStringLiteral("错误"));
        QVERIFY2(lastBox().contains(QStringLiteral("个字节")), qPrintable(lastBox()));
        // The refused rename leaves the row in place under its key.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(table, keyColumn), {key}).toInt(), 1);

        // Put the row to use.
        if (table == QStringLiteral("ROOM_TYPE"))
            exec(QStringLiteral("INSERT INTO ROOM(ROOM_NAME,ROOM_TYPE_ID,COMPACITY,CREATE_DATE,STATE,USE_STATE) VALUES('贵宾1',?,10,?,'G0A','0')"),
                 {key, QStringLiteral("2026-01-01 00:00:00")});
        else if (table == QStringLiteral("CARD"))
            exec(QStringLiteral("INSERT INTO SERVICE(SERV_ID,SERV_NAME,SEX,CARD_ID,MANAGER_ID,CREATE_DATE,STATE_TIME,STATE) "
                                "VALUES(1,'王先生','0',?,1,?,?,'G0A')"),
                 {key, QStringLiteral("2026-01-01 00:00:00"), QStringLiteral("2026-01-01 00:00:00")});
        else if (table == QStringLiteral("PAY_METHOD"))
            exec(QStringLiteral("INSERT INTO PAY_BILL(BILL_ID,BILL_ACCOUNT,PAY_METHOD,CREATE_DATE,STATE) VALUES(1,1,?,?,'G0A')"),
                 {key, QStringLiteral("2026-01-01 00:00:00")});
        else if (table == QStringLiteral("RESOURCE_GROUP"))
            addSubGroup(key, QStringLiteral("凉菜类"));
        else
            addManager(QStringLiteral("zl"), QStringLiteral("B"), key);
        // By now a row referring to the entry has been inserted: a room of this type, a service
        // with this card, a pay bill with this method, a sub-group in this group, or a manager at
        // this level.
        row = rowOf(grid, caption, QStringLiteral("O'Neil \"VIP\""));
        if (!grid->IsRowMarked(row)) // menu groups mark a row on a click already
            markRow(grid, row);
        // A row must be marked before a delete press acts on it.
        QVERIFY(grid->IsRowMarked(row));
        QVERIFY(press(w, deleteCaption));
        // The refusal names the kind of entry from the "what" column and the stored name with its
        // quotes, in brackets.
        QCOMPARE(lastBox(), QStringLiteral("%1[O'Neil \"VIP\"]已经被引用,不能删除！").arg(what));
        QCOMPARE(scalar(count).toInt(), 1);

        // Free again: the delete goes through.
        if (table == QStringLiteral("ROOM_TYPE"))
            exec(QStringLiteral("DELETE FROM ROOM"));
        else if (table == QStringLiteral("CARD"))
            exec(QStringLiteral("UPDATE SERVICE SET STATE = 'G0X'"));
        else if (table == QStringLiteral("PAY_BILL") || table == QStringLiteral("PAY_METHOD"))
            exec(QStringLiteral("UPDATE PAY_BILL SET STATE = 'G0X'"));
        else if (table == QStringLiteral("RESOURCE_GROUP"))
            exec(QStringLiteral("DELETE FROM RESOUCE_GROUP_NEXT"));
        else
            exec(QStringLiteral("DELETE FROM VIP_MANAGER_TAB WHERE VIP_MANAGER_USERID = 'zl'"));
        // The mark survives the refused delete, so the same row is deleted without marking it
        // again. The cleanup above either removed the referring row or set its state to 'G0X', and
        // the window no longer counts it as a reference.
        QVERIFY(grid->IsRowMarked(row));
        // The next confirmation is answered no, so the first press deletes nothing. The second
        // press gets the default answer and the row goes: the count drops from 1 to 0.
        MessageBox::setNextAnswer(false);
        QVERIFY(press(w, deleteCaption));
        QCOMPARE(scalar(count).toInt(), 1);
        QVERIFY(press(w, deleteCaption));
        QCOMPARE(scalar(count).toInt(), 0);
        // After the delete the grid reloads and is empty.
        QVERIFY(grid->isEmpty());
        delete w;
    }

    // One row per backend.
    void rooms_data() { test::addBackendColumn(); }
    void rooms()
    {
        QAVO_OPEN_FRESH_DB();
        // The VIP type's key is kept for the reservation made later; the hall type only gives the
        // modify step a second choice.
        const qint64 vip = addRoomType(QStringLiteral("贵宾房"));
        addRoomType(QStringLiteral("大厅"));
        QPointer<QWidget> w = openWindow(QStringLiteral("TfrmRoom"));
        QVERIFY(w);
        auto* type_ = w->findChild<TComboKeyBox*>(QStringLiteral("CKB_RoomType"));
        auto* name = w->findChild<QLineEdit*>(QStringLiteral("ed_RoomName"));
        auto* capacity = w->findChild<TDataTypeEdit*>(QStringLiteral("ed_Compacity"));
        auto* state = w->findChild<TComboKeyBox*>(QStringLiteral("CKB_State"));
        auto* grid = w->findChild<TSumGrid*>();
        // The type list offers exactly the two seeded room types.
        QCOMPARE(type_->count(), 2);

        // Validation in order: type, name, state.
        type(name, QStringLiteral("贵宾1"));
        QVERIFY(press(w, QStringLiteral("新 增&v")));
        // With only a name, the first refusal is about the room type.
        QCOMPARE(lastBox(), QStringLiteral("请选择客房类型!"));
        choose(type_, QStringLiteral("贵宾房"));
        QVERIFY(press(w, QStringLiteral("新 增&v")));
        // Once a type is chosen, the next refusal is about the state; the capacity is not yet
        // required.
        QCOMPARE(lastBox(), QStringLiteral("请选择是否有效!"));
        choose(state, QStringLiteral("有效"));
        // The capacity takes digits only.
        type(capacity, QStringLiteral("1x2"));
        // The 'x' key click was dropped, so "1x2" becomes "12".
        QCOMPARE(capacity->text(), QStringLiteral("12"));
        QVERIFY(press(w, QStringLiteral("新 增&v")));
        QCOMPARE(scalar(QStringLiteral("SELECT COMPACITY FROM ROOM")).toInt(), 12);
        // A new room is stored as free; the grid shows that state as a word in its use-state
        // column.
        QCOMPARE(scalar(QStringLiteral("SELECT USE_STATE FROM ROOM")).toString(), RoomUse::Free);
        // The room's key is needed for the reservation below.
        const qint64 room = lastId("ROOM", "ROOM_ID");
        int row = rowOf(grid, QStringLiteral("客房名称"), QStringLiteral("贵宾1"));
        QCOMPARE(grid->GetCellText(row, QStringLiteral("客房类型")), QStringLiteral("贵宾房"));
        QCOMPARE(grid->GetCellText(row, QStringLiteral("使用状态")), QStringLiteral("空闲"));

        // Modify: another type, empty capacity stored as 0.
        clickRow(grid, row);
        // Clicking the row reloads the stored capacity into the field.
        QCOMPARE(capacity->text(), QStringLiteral("12"));
        choose(type_, QStringLiteral("大厅"));
        capacity->clear();
        QVERIFY(press(w, QStringLiteral("修 改&x")));
        // The cleared capacity is saved as 0 rather than refused.
        QCOMPARE(scalar(QStringLiteral("SELECT COMPACITY FROM ROOM")).toInt(), 0);
        QCOMPARE(grid->GetCellText(rowOf(grid, QStringLiteral("客房名称"), QStringLiteral("贵宾1")), QStringLiteral("客房类型")),
                 QStringLiteral("大厅"));

        // A valid reservation keeps the room; a cancelled one does not.
        const qint64 destine = addReservation(room, vip, State::Valid);
        row = rowOf(grid, QStringLiteral("客房名称"), QStringLiteral("贵宾1"));
        markRow(grid, row);
        QVERIFY(press(w, QStringLiteral("删 除&c")));
        QCOMPARE(lastBox(), QStringLiteral("客房[贵宾1]已经被引用,不能删除！"));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM ROOM")).toInt(), 1);
        // Setting the reservation's state to 'G0X' releases the room; the mark is still set, so
        // the next press deletes it.
        exec(QStringLiteral("UPDATE DESTINE SET STATE = 'G0X' WHERE DESTINE_ID = ?"), {destine});
        QVERIFY(press(w, QStringLiteral("删 除&c")));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM ROOM")).toInt(), 0);
        delete w;
    }

    // Each use-state word maps to one RGB colour. No database is used, so there is no backend
    // column.
    void roomColours_data()
    {
        QTest::addColumn<QString>("useState");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("free") << "空闲" << QColor(128, 128, 0);
        QTest::newRow("held") << "预占" << QColor(255, 0, 0);
        QTest::newRow("occupied") << "占用" << QColor(0, 0, 255);
    }
    void roomColours()
    {
        QFETCH(QString, useState);
        QFETCH(QColor, colour);
        // c starts black, so an equal result proves UseStateColor wrote the colour; its true
        // return shows the word was recognised.
        QColor c(Qt::black);
        QVERIFY(TfrmRoom::UseStateColor(useState, &c));
        QCOMPARE(c, colour);
    }

    // One row per backend.
    void orderingMethods_data() { test::addBackendColumn(); }
    void orderingMethods()
    {
        QAVO_OPEN_FRESH_DB();
        QPointer<QWidget> w = openWindow(QStringLiteral("TfrmDoSet"));
        QVERIFY(w);
        auto* name = w->findChild<QLineEdit*>(QStringLiteral("ed_DoType"));
        auto* payType = w->findChild<TComboKeyBox*>(QStringLiteral("CKB_PayType"));
        auto* state = w->findChild<TComboKeyBox*>(QStringLiteral("CKB_State"));
        auto* grid = w->findChild<TSumGrid*>();
        type(name, QStringLiteral("退菜"));
        choose(state, QStringLiteral("有效"));
        QVERIFY(press(w, QStringLiteral("新 增&v")));
        // The pay handling is required and is checked after the name and state.
        QCOMPARE(lastBox(), QStringLiteral("请选择收费处理方式!"));
        choose(payType, QStringLiteral("退费"));
        QVERIFY(press(w, QStringLiteral("新 增&v")));
        // The store holds the PayType key, while the grid's column shows the word chosen in the
        // list.
        QCOMPARE(scalar(QStringLiteral("SELECT PAY_TYPE FROM DO_METHOD")).toString(), PayType::Refund);
        int row = rowOf(grid, QStringLiteral("点单方式"), QStringLiteral("退菜"));
        QCOMPARE(grid->GetCellText(row, QStringLiteral("收费处理")), QStringLiteral("退费"));

        clickRow(grid, row);
        // Clicking the row selects the matching pay handling again.
        QCOMPARE(payType->currentText(), QStringLiteral("退费"));
        choose(payType, QStringLiteral("不收费"));
        QVERIFY(press(w, QStringLiteral("修 改&x")));
        QCOMPARE(scalar(QStringLiteral("SELECT PAY_TYPE FROM DO_METHOD")).toString(), PayType::Free);

        // A valid bill line ordered this way keeps the method.
        exec(QStringLiteral("INSERT INTO BILL(BILL_ID,RESOURCE_ID,RESOURCE_NAME,RESOURCE_NUM,RESOURCE_GROUP_ID,DO_METHOD,DO_METHOD_NAME,"
                            "CREATE_DATE,STATE,STA_FLAG) VALUES(1,1,'拍黄瓜',1,1,?,'退菜',?,'G0A','0')"),
             {lastId("DO_METHOD", "DO_METHOD"), QStringLiteral("2026-01-01 12:00:00")});
        // A bill line with state 'G0A' now names this ordering method, by the key read with lastId
        // on the DO_METHOD column.
        row = rowOf(grid, QStringLiteral("点单方式"), QStringLiteral("退菜"));
        markRow(grid, row);
        QVERIFY(press(w, QStringLiteral("删 除&c")));
        QCOMPARE(lastBox(), QStringLiteral("点单方式[退菜]已经被引用,不能删除！"));
        // With the bill gone the method is free, and the still-marked row is deleted.
        exec(QStringLiteral("DELETE FROM BILL"));
        QVERIFY(press(w, QStringLiteral("删 除&c")));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM DO_METHOD")).toInt(), 0);
        delete w;
    }

    // In another language the listing and the window's choices say the same words: a picked row
    // still chooses its state and charging, and a held room keeps its colour.
    void listedWordsTranslated_data() { test::addBackendColumn(); }
    void listedWordsTranslated()
    {
        QAVO_OPEN_FRESH_DB();
        // Installed before the window opens, so its lists and grid are built with the English
        // words. It lives until the end of the test, after the window is deleted.
        ListedWordsInEnglish english;
        QColor c(Qt::black);
        // The colour check accepts the translated held word and gives the same red as in
        // roomColours.
        QVERIFY(TfrmRoom::UseStateColor(QStringLiteral("Held"), &c));
        QCOMPARE(c, QColor(255, 0, 0));

        QPointer<QWidget> w = openWindow(QStringLiteral("TfrmDoSet"));
        QVERIFY(w);
        auto* name = w->findChild<QLineEdit*>(QStringLiteral("ed_DoType"));
        auto* payType = w->findChild<TComboKeyBox*>(QStringLiteral("CKB_PayType"));
        auto* state = w->findChild<TComboKeyBox*>(QStringLiteral("CKB_State"));
        auto* grid = w->findChild<TSumGrid*>();
        type(name, QStringLiteral("退菜"));
        // Lists show translated text, so choose() must use the English words.
        choose(payType, QStringLiteral("Refund"));
        choose(state, QStringLiteral("Inactive"));
        QVERIFY(press(w, QStringLiteral("新 增&v")));
        // Translation changes only what is shown; the stored key is still PayType::Refund.
        QCOMPARE(scalar(QStringLiteral("SELECT PAY_TYPE FROM DO_METHOD")).toString(), PayType::Refund);
        const int row = rowOf(grid, QStringLiteral("点单方式"), QStringLiteral("退菜"));
        QCOMPARE(grid->GetCellText(row, QStringLiteral("收费处理")), QStringLiteral("Refund"));
        QCOMPARE(grid->GetCellText(row, QStringLiteral("状态")), QStringLiteral("Inactive"));

        clickRow(grid, row);
        // Reading the row back maps the English words to their keys, not to whatever entry a
        // Chinese lookup would find.
        QCOMPARE(payType->CurrentKey(), PayType::Refund);
        QCOMPARE(state->CurrentKey(), State::Invalid);
        // Changed without touching the lists: what the row said is written back.
        QVERIFY(press(w, QStringLiteral("修 改&x")));
        QCOMPARE(scalar(QStringLiteral("SELECT PAY_TYPE FROM DO_METHOD")).toString(), PayType::Refund);
        QCOMPARE(scalar(QStringLiteral("SELECT STATE FROM DO_METHOD")).toString(), State::Invalid);
        delete w;
    }

    // One row per backend.
    void subGroups_data() { test::addBackendColumn(); }
    void subGroups()
    {
        QAVO_OPEN_FRESH_DB();
        addGroup(QStringLiteral("中厨"));
        addGroup(QStringLiteral("酒吧"));
        QPointer<QWidget> w = openWindow(QStringLiteral("TfrmResourceTwoGroup"));
        QVERIFY(w);
        auto* group = w->findChild<TComboKeyBox*>(QStringLiteral("CKB_ResourceType"));
        auto* name = w->findChild<QLineEdit*>(QStringLiteral("ed_ResourceType"));
        auto* state = w->findChild<TComboKeyBox*>(QStringLiteral("CKB_State"));
        auto* grid = w->findChild<TSumGrid*>();
        type(name, QStringLiteral("凉菜类"));
        choose(state, QStringLiteral("有效"));
        QVERIFY(press(w, QStringLiteral("新 增&v")));
        // The parent group is required before a sub-group can be added.
        QCOMPARE(lastBox(), QStringLiteral("请选择一级资源类型!"));
        choose(group, QStringLiteral("中厨"));
        QVERIFY(press(w, QStringLiteral("新 增&v")));
        // Kept so that an item can be placed in this sub-group later.
        const qint64 sub = lastId("RESOUCE_GROUP_NEXT", "RESOURCE_GROUP_NEXT_ID");
        int row = rowOf(grid, QStringLiteral("二级资源类别"), QStringLiteral("凉菜类"));
        QCOMPARE(grid->GetCellText(row, QStringLiteral("一级资源类别")), QStringLiteral("中厨"));

        // A click fills the fields and marks the row; modifying never moves it to another group.
        clickRow(grid, row);
        // In this window a click marks the row as well as filling the fields.
        QVERIFY(grid->IsRowMarked(row));
        choose(group, QStringLiteral("酒吧"));
        type(name, QStringLiteral("冷菜类"));
        QVERIFY(press(w, QStringLiteral("修 改&x")));
        row = rowOf(grid, QStringLiteral("二级资源类别"), QStringLiteral("冷菜类"));
        // The rename is saved, but the parent group stays the first one despite the other group
        // being chosen.
        QCOMPARE(grid->GetCellText(row, QStringLiteral("一级资源类别")), QStringLiteral("中厨"));

        // An item in the sub-group keeps it, or the item would drop out of the menu.
        const qint64 item = addItem(sub, QStringLiteral("拍黄瓜"), QStringLiteral("PHG"));
        markRow(grid, row);
        QVERIFY(press(w, QStringLiteral("删 除&c")));
        QCOMPARE(lastBox(), QStringLiteral("二级资源类别[冷菜类]已经被引用,不能删除！"));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM RESOUCE_GROUP_NEXT")).toInt(), 1);
        // With the only item removed, the still-marked sub-group can be deleted.
        exec(QStringLiteral("DELETE FROM RESOURCE WHERE RESOURCE_ID = ?"), {item});
        QVERIFY(press(w, QStringLiteral("删 除&c")));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM RESOUCE_GROUP_NEXT")).toInt(), 0);
        delete w;
    }

    // One row per backend.
    void menuItems_data() { test::addBackendColumn(); }
    void menuItems()
    {
        QAVO_OPEN_FRESH_DB();
        // One group with two sub-groups; only the second starts with an item, whose key "MZCS" the
        // duplicate checks below run against.
        const qint64 group = addGroup(QStringLiteral("烧味档"));
        const qint64 luShui = addSubGroup(group, QStringLiteral("卤水类"));
        const qint64 shaoWei = addSubGroup(group, QStringLiteral("烧味类"));
        addItem(shaoWei, QStringLiteral("蜜汁叉烧"), QStringLiteral("MZCS"));
        QPointer<QWidget> w = openWindow(QStringLiteral("TfrmResource"));
        QVERIFY(w);
        auto* sub = w->findChild<TComboKeyBox*>(QStringLiteral("CKB_ResourceType"));
        auto* name = w->findChild<QLineEdit*>(QStringLiteral("ed_ResourceName"));
        auto* unit = w->findChild<QLineEdit*>(QStringLiteral("ed_Unit"));
        auto* price = w->findChild<TDataTypeEdit*>(QStringLiteral("ed_UnitCharge"));
        auto* cost = w->findChild<TDataTypeEdit*>(QStringLiteral("ed_CbCharge"));
        auto* state = w->findChild<TComboKeyBox*>(QStringLiteral("CKB_State"));
        auto* fee = w->findChild<TComboKeyBox*>(QStringLiteral("CKB_FeeFlag"));
        auto* key = w->findChild<QLineEdit*>(QStringLiteral("ed_QuickKey"));
        auto* grid = w->findChild<TSumGrid*>();
        // The fee list's shown text starts at FeeFlag::Yes, the same string as the key.
        QCOMPARE(fee->currentText(), FeeFlag::Yes);

        choose(sub, QStringLiteral("卤水类"));
        type(name, QStringLiteral("卤水拼盘"));
        type(unit, QStringLiteral("例"));
        // Letters never reach a price.
        type(price, QStringLiteral("4a8.5"));
        QCOMPARE(price->text(), QStringLiteral("48.5"));
        // Two decimals at most: the cent is the smallest amount a bill holds.
        type(price, QStringLiteral("12.345"));
        // The extra digit is refused rather than rounded: typing "12.345" leaves "12.34", not
        // "12.35".
        QCOMPARE(price->text(), QStringLiteral("12.34"));
        type(price, QStringLiteral("48.5"));
        type(cost, QStringLiteral("20"));
        choose(state, QStringLiteral("有效"));
        // The key is typed in lower case yet still clashes with the seeded "MZCS", so the
        // duplicate check ignores case.
        type(key, QStringLiteral("mzcs"));
        // This window's add caption ends in "&c", unlike the "&v" of the other windows.
        QVERIFY(press(w, QStringLiteral("新 增&c")));
        QCOMPARE(lastBox(), QStringLiteral("此快捷键已经被定义!"));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM RESOURCE")).toInt(), 1);
        type(key, QStringLiteral("lspp"));
        QVERIFY(press(w, QStringLiteral("新 增&c")));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM RESOURCE")).toInt(), 2);
        const qint64 item = lastId("RESOURCE", "RESOURCE_ID");
        QCOMPARE(scalar(QStringLiteral("SELECT UNIT_CHARGE FROM RESOURCE WHERE RESOURCE_ID = ?"), {item}).toDouble(), 48.5);
        // The item is filed under the chosen sub-group's id, not the top-level group's.
        QCOMPARE(scalar(QStringLiteral("SELECT RESOURCE_GROUP_ID FROM RESOURCE WHERE RESOURCE_ID = ?"), {item}).toLongLong(), luShui);

        // The sub-group filter shows one sub-group's items until the next refresh.
        choose(sub, QStringLiteral("烧味类"));
        QCOMPARE(grid->DataRowCount(), 1);
        QCOMPARE(grid->GetCellText(1, QStringLiteral("资源名称")), QStringLiteral("蜜汁叉烧"));
        choose(sub, QStringLiteral("卤水类"));
        QCOMPARE(grid->GetCellText(1, QStringLiteral("资源名称")), QStringLiteral("卤水拼盘"));

        // A new price with the item's own key is fine; another item's key is not.
        clickRow(grid, 1);
        QCOMPARE(key->text(), QStringLiteral("lspp"));
        type(price, QStringLiteral("52"));
        // This window's modify caption has two spaces and no mnemonic; keeping its own key is
        // allowed.
        QVERIFY(press(w, QStringLiteral("修  改")));
        QCOMPARE(scalar(QStringLiteral("SELECT UNIT_CHARGE FROM RESOURCE WHERE RESOURCE_ID = ?"), {item}).toDouble(), 52.0);
        // The refresh after saving drops the filter, so both items are listed again.
        QCOMPARE(grid->DataRowCount(), 2);
        int row = rowOf(grid, QStringLiteral("资源名称"), QStringLiteral("卤水拼盘"));
        clickRow(grid, row);
        type(key, QStringLiteral("MzCs"));
        // The fee change rides along but is lost: the whole modify is refused over the key.
        choose(fee, FeeFlag::No);
        QVERIFY(press(w, QStringLiteral("修  改")));
        QCOMPARE(lastBox(), QStringLiteral("此快捷键已经被定义!"));
        // The refused modify left the stored key unchanged.
        QCOMPARE(scalar(QStringLiteral("SELECT QUICK_KEY FROM RESOURCE WHERE RESOURCE_ID = ?"), {item}).toString(), QStringLiteral("lspp"));

        // While the item is on an unsettled bill the delete is refused, naming the item and the bill;
        // once the bill is settled the item goes (bills keep their own copy of the name).
        exec(QStringLiteral("INSERT INTO DESTINE(SERV_NAME,SEX,MANAGER_ID,ROOM_ID,ROOM_NAME,ROOM_TYPE_ID,CREATE_DATE,STATE,DESTINE_FLAG,PAY_STATE) "
                            "VALUES('张三','1',1,1,'牡丹厅',1,'2026-12-01 12:00:00','G0A','1','JF1')"));
        // This reservation's PAY_STATE is 'JF1'; the consumption and bill line below hang off it.
        const qint64 destine = lastId("DESTINE", "DESTINE_ID");
        exec(QStringLiteral("INSERT INTO CONSUME(DESTINE_ID,SERV_ID,SERV_NAME,ROOM_ID,ROOM_NAME,ROOM_TYPE_ID,MANAGER_ID,CREATE_DATE,STATE) "
                            "VALUES(?,0,'张三',1,'牡丹厅',1,1,'2026-12-01 12:00:00','G0A')"),
             {destine});
        // The consumption's BILL_ID is the bill number the refusal message must name.
        const qint64 bill = lastId("CONSUME", "BILL_ID");
        exec(QStringLiteral("INSERT INTO BILL(BILL_ID,RESOURCE_ID,RESOURCE_NAME,RESOURCE_NUM,RESOURCE_GROUP_ID,DO_METHOD,DO_METHOD_NAME,CREATE_DATE,STATE,STA_FLAG) "
                            "VALUES(?,?,'卤水拼盘',1,?,1,'正常','2026-12-01 12:05:00','G0A','1')"),
             {bill, item, luShui});
        row = rowOf(grid, QStringLiteral("资源名称"), QStringLiteral("卤水拼盘"));
        if (!grid->IsRowMarked(row))
            markRow(grid, row);
        QVERIFY(press(w, QStringLiteral("删 除&x")));
        // The message names the item and the bill number; the item count stays 2.
        QCOMPARE(lastBox(), QStringLiteral("消费项目[卤水拼盘]仍在未结账的帐单中（帐单号：%1），不能删除！").arg(bill));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM RESOURCE")).toInt(), 2);
        // After PAY_STATE becomes 'JF4' the window no longer treats the bill as unsettled.
        exec(QStringLiteral("UPDATE DESTINE SET PAY_STATE = 'JF4' WHERE DESTINE_ID = ?"), {destine});
        row = rowOf(grid, QStringLiteral("资源名称"), QStringLiteral("卤水拼盘"));
        if (!grid->IsRowMarked(row))
            markRow(grid, row);
        QVERIFY(press(w, QStringLiteral("删 除&x")));
        // The delete succeeds even though the bill line still holds the item's id and its own copy
        // of the name.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM RESOURCE")).toInt(), 1);
        delete w;
    }

    // One row per backend.
    void stockInput_data() { test::addBackendColumn(); }
    void stockInput()
    {
        QAVO_OPEN_FRESH_DB();
        const qint64 sub = addSubGroup(addGroup(QStringLiteral("酒吧")), QStringLiteral("酒水类"));
        const qint64 beer = addItem(sub, QStringLiteral("青岛啤酒"), QStringLiteral("QDPJ"));
        addItem(sub, QStringLiteral("雪花啤酒"), QStringLiteral("XHPJ"));
        // Two stock-in records for the same beer, 24 and 48 units.
        for (int n : {24, 48})
            exec(QStringLiteral("INSERT INTO RESOURCE_INPUT(RESOURCE_ID,RESOURCE_NAME,RESOURCE_GROUP_ID,INPUT_DATE,INPUT_NUM,STATE) "
                                "VALUES(?,'青岛啤酒',?,?,?,'G0A')"),
                 {beer, sub, QStringLiteral("2026-12-01 09:00:00"), n});
        QPointer<QWidget> w = openWindow(QStringLiteral("TfrmResourceInput"));
        QVERIFY(w);
        auto* item = w->findChild<TComboKeyBox*>(QStringLiteral("CKB_ResourceName"));
        auto* quantity = w->findChild<TDataTypeEdit*>(QStringLiteral("ed_InputNum"));
        auto* grid = w->findChild<TSumGrid*>();
        QCOMPARE(grid->DataRowCount(), 2);
        // A modify press with no record chosen gives a prompt instead of changing anything.
        QVERIFY(press(w, QStringLiteral("修 改")));
        QCOMPARE(lastBox(), QStringLiteral("选择项目"));

        const int row = rowOf(grid, QStringLiteral("入库数量"), QStringLiteral("48"));
        clickRow(grid, row);
        // Clicking the record loads its item into the list.
        QCOMPARE(item->currentText(), QStringLiteral("青岛啤酒"));
        choose(item, QStringLiteral("雪花啤酒"));
        type(quantity, QStringLiteral("36"));
        QVERIFY(press(w, QStringLiteral("加 载")));
        // The record is now stored under the other beer with 36 units.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM RESOURCE_INPUT WHERE RESOURCE_NAME = '雪花啤酒' AND INPUT_NUM = 36")).toInt(), 1);

        const int first = rowOf(grid, QStringLiteral("入库数量"), QStringLiteral("24"));
        markRow(grid, first);
        QVERIFY(press(w, QStringLiteral("删 除")));
        // Two records minus the deleted one leaves one, so the earlier "加 载" press rewrote the
        // clicked record rather than adding a third.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM RESOURCE_INPUT")).toInt(), 1);
        delete w;
    }

    // One row per backend.
    void departments_data() { test::addBackendColumn(); }
    void departments()
    {
        QAVO_OPEN_FRESH_DB();
        exec(QStringLiteral("INSERT INTO VIP_MANAGER_LEVE(LEVE_NAME,STATE) VALUES('领班','G0A')"));
        // The level's key is compared with the staff member's LEVE_ID after saving.
        const qint64 level = lastId("VIP_MANAGER_LEVE", "LEVE_ID");
        QPointer<TDeptForm> w = qobject_cast<TDeptForm*>(openWindow(QStringLiteral("TDeptForm")));
        QVERIFY(w);
        QTreeWidget* tree = w->Tree();
        // A fresh database starts with a single root department.
        QCOMPARE(tree->topLevelItemCount(), 1);
        QCOMPARE(tree->topLevelItem(0)->text(0), QStringLiteral("公司组织结构"));
        tree->setCurrentItem(tree->topLevelItem(0));

        // The root cannot go.
        MessageBox::setNextAnswer(true);
        // The root cannot be deleted even when the next confirmation would be answered yes.
        QVERIFY(press(w, QStringLiteral("删除部门&s")));
        QCOMPARE(lastBox(), QStringLiteral("部门公司组织结构 ，不能删除"));

        // New sub-department through the dialog; a code already in the tree is refused there.
        auto dialog = [](const QString& code, const QString& name, bool thenCancel) {
            // The add press opens a modal dialog and does not return until it closes. A zero-delay
            // timer queued beforehand runs inside that dialog's event loop and fills it in from
            // there.
            QTimer::singleShot(0, [=] {
                auto* d = qobject_cast<TInDeptForm*>(QApplication::activeModalWidget());
                QVERIFY(d);
                d->findChild<QLineEdit*>(QStringLiteral("Ed_Code"))->setText(code);
                d->findChild<QLineEdit*>(QStringLiteral("Ed_name"))->setText(name);
                QVERIFY(press(d, QStringLiteral("  确定")));
                // A refused code leaves the dialog open, so it is cancelled; otherwise the press
                // in the test would never return.
                if (thenCancel && d->isVisible())
                    QVERIFY(press(d, QStringLiteral("取消")));
            });
        };
        // The root's own code counts as a code already in the tree.
        dialog(RootDepartmentCode, QStringLiteral("重复"), true);
        QVERIFY(press(w, QStringLiteral("增加部门&a")));
        QCOMPARE(lastBox(), QStringLiteral("输入部门代码重复"));
        dialog(QStringLiteral("01"), QStringLiteral("前厅部"), false);
        QVERIFY(press(w, QStringLiteral("增加部门&a")));
        QCOMPARE(scalar(QStringLiteral("SELECT DEPNAME FROM VIP_DEPARTMENT WHERE CODE = '01'")).toString(), QStringLiteral("前厅部"));
        // Selecting the new department by code gives the staff fields below their department.
        QVERIFY(w->SelectDepartment(QStringLiteral("01")));

        // A new staff member: a password over nine bytes is refused before anything is written.
        w->findChild<QLineEdit*>(QStringLiteral("Ed_userId"))->setText(QStringLiteral("zl"));
        w->findChild<QLineEdit*>(QStringLiteral("Ed_Name"))->setText(QStringLiteral("张丽"));
        auto* pass = w->findChild<QLineEdit*>(QStringLiteral("Ed_userPass"));
        pass->setText(QStringLiteral("一二三四五"));
        auto* levelBox = w->findChild<TComboKeyBox*>(QStringLiteral("CKB_Level"));
        choose(levelBox, QStringLiteral("领班"));
        w->findChild<QCheckBox*>(QStringLiteral("CB_efficuser"))->setChecked(true);
        w->findChild<QCheckBox*>(QStringLiteral("CB_LeveFzr"))->setChecked(true);
        QVERIFY(press(w, QStringLiteral("保 存&c")));
        QVERIFY2(lastBox().contains(QStringLiteral("密码太长")), qPrintable(lastBox()));
        // Nothing was written: the one row counted is the staff member the fresh database starts
        // with.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM VIP_MANAGER_TAB")).toInt(), 1);
        pass->setText(QStringLiteral("张1"));
        QVERIFY(press(w, QStringLiteral("保 存&c")));
        // The password is stored enciphered under PasswordKey, so enciphering the same text gives
        // the same stored value.
        QCOMPARE(scalar(QStringLiteral("SELECT VIP_MANAGER_PASSWORD_CRYPT FROM VIP_MANAGER_TAB WHERE VIP_MANAGER_USERID = 'zl'")).toString(),
                 Encipher(QStringLiteral("张1"), PasswordKey));
        // New staff are stored with type "B" and the chosen level.
        QCOMPARE(scalar(QStringLiteral("SELECT VIP_MANAGER_TYPE FROM VIP_MANAGER_TAB WHERE VIP_MANAGER_USERID = 'zl'")).toString(),
                 QStringLiteral("B"));
        QCOMPARE(scalar(QStringLiteral("SELECT LEVE_ID FROM VIP_MANAGER_TAB WHERE VIP_MANAGER_USERID = 'zl'")).toLongLong(), level);
        // After saving, the password field is cleared.
        QVERIFY(pass->text().isEmpty());

        // Unassigned until assigned.
        auto* pages = w->findChild<QTabWidget*>();
        // Page 1 holds the grid of unassigned staff; a member saved with no department is listed
        // there.
        pages->setCurrentIndex(1);
        TSumGrid* free = w->UnassignedGrid();
        int row = rowOf(free, QStringLiteral("客户经理"), QStringLiteral("张丽"));
        QVERIFY(row > 0);
        markRow(free, row);
        // The assignment goes to the department selected earlier, so PERCODE becomes "01" (trimmed
        // before comparing).
        QVERIFY(press(w, QStringLiteral("分派部门&w")));
        QCOMPARE(scalar(QStringLiteral("SELECT PERCODE FROM VIP_MANAGER_TAB WHERE VIP_MANAGER_USERID = 'zl'")).toString().trimmed(),
                 QStringLiteral("01"));
        pages->setCurrentIndex(0);
        TSumGrid* staff = w->DeptStaffGrid();
        row = rowOf(staff, QStringLiteral("客户经理"), QStringLiteral("张丽"));
        // With the leader box ticked, the leader column repeats its own caption.
        QCOMPARE(staff->GetCellText(row, QStringLiteral("本级负责人")), QStringLiteral("本级负责人"));

        // The administrator sees the password deciphered, and can change it.
        clickRow(staff, row);
        // Clicking a staff row shows the administrator the deciphered password and the saved
        // level.
        QCOMPARE(pass->text(), QStringLiteral("张1"));
        QCOMPARE(levelBox->currentText(), QStringLiteral("领班"));
        // After a row is loaded the form is not in new mode, so the next save updates the row.
        QVERIFY(!w->NewMode());
        pass->setText(QStringLiteral("abc'9"));
        QVERIFY(press(w, QStringLiteral("保 存&c")));
        QCOMPARE(Decipher(scalar(QStringLiteral("SELECT VIP_MANAGER_PASSWORD_CRYPT FROM VIP_MANAGER_TAB WHERE VIP_MANAGER_USERID = 'zl'"))
                              .toString(),
                          PasswordKey),
                 QStringLiteral("abc'9"));
        // Still two rows: the save updated the existing member rather than adding one.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM VIP_MANAGER_TAB")).toInt(), 2);

        // Unassigning clears the leader flag.
        row = rowOf(staff, QStringLiteral("客户经理"), QStringLiteral("张丽"));
        markRow(staff, row);
        QVERIFY(press(w, QStringLiteral("取消分派&q")));
        QVERIFY(scalar(QStringLiteral("SELECT PERCODE FROM VIP_MANAGER_TAB WHERE VIP_MANAGER_USERID = 'zl'")).isNull());
        // Unassigning both clears the department (NULL) and resets the leader flag to 0.
        QCOMPARE(scalar(QStringLiteral("SELECT LEVE_LEARD FROM VIP_MANAGER_TAB WHERE VIP_MANAGER_USERID = 'zl'")).toInt(), 0);

        // Deleting a department leaves its staff unassigned.
        exec(QStringLiteral("UPDATE VIP_MANAGER_TAB SET PERCODE = '01' WHERE VIP_MANAGER_USERID = 'zl'"));
        QVERIFY(w->SelectDepartment(QStringLiteral("01")));
        // The delete asks for confirmation; with no answer set, the default lets it go through.
        QVERIFY(press(w, QStringLiteral("删除部门&s")));
        QCOMPARE(lastBox(), QStringLiteral("是否删除部门：前厅部"));
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM VIP_DEPARTMENT")).toInt(), 1);
        QVERIFY(scalar(QStringLiteral("SELECT PERCODE FROM VIP_MANAGER_TAB WHERE VIP_MANAGER_USERID = 'zl'")).isNull());
        // The department is removed from the tree as well as from the table.
        QCOMPARE(tree->topLevelItem(0)->childCount(), 0);
        delete w;
    }

    // A staff member of type "B" sees the others' passwords hidden and edits only their own record.
    void departmentsForNonAdministrator_data() { test::addBackendColumn(); }
    // The database seeds the "me" member in the root department with password "pw", and the
    // current operator is switched to that member as type "B".
    void departmentsForNonAdministrator()
    {
        QAVO_OPEN_FRESH_DB();
        const qint64 me = addManager(QStringLiteral("me"), QStringLiteral("B"), 0, RootDepartmentCode);
        CurrentOperator op;
        op.OperatorId = me;
        op.OperatorType = QStringLiteral("B");
        setCurrentOperator(op);
        QPointer<TDeptForm> w = qobject_cast<TDeptForm*>(openWindow(QStringLiteral("TDeptForm")));
        QVERIFY(w);
        QVERIFY(w->SelectDepartment(RootDepartmentCode));
        // A type "B" operator cannot add departments but can still leave the window.
        QVERIFY(!buttonOf(w, QStringLiteral("增加部门&a"))->isEnabled());
        QVERIFY(buttonOf(w, QStringLiteral("退 出&z"))->isEnabled());
        TSumGrid* staff = w->DeptStaffGrid();
        auto* pass = w->findChild<QLineEdit*>(QStringLiteral("Ed_userPass"));
        clickRow(staff, rowOf(staff, QStringLiteral("客户经理"), QStringLiteral("0")));
        // Another member's password is masked as five asterisks, and saving is disabled for that
        // row.
        QCOMPARE(pass->text(), QStringLiteral("*****"));
        QVERIFY(!buttonOf(w, QStringLiteral("保 存&c"))->isEnabled());
        clickRow(staff, rowOf(staff, QStringLiteral("客户经理"), QStringLiteral("me")));
        // The operator's own row shows the deciphered "pw" and can be saved, but the admin box
        // stays disabled.
        QCOMPARE(pass->text(), QStringLiteral("pw"));
        QVERIFY(buttonOf(w, QStringLiteral("保 存&c"))->isEnabled());
        QVERIFY(!w->findChild<QCheckBox*>(QStringLiteral("admin"))->isEnabled());
        delete w;
    }

    void permissions_data() { test::addBackendColumn(); }
    // One row per backend.
    void permissions()
    {
        QAVO_OPEN_FRESH_DB();
        const qint64 clerk = addManager(QStringLiteral("clerk"), QStringLiteral("B"));
        // Both function names are taken from the table by position, so the test follows whatever
        // names it holds.
        const QString booking = functionName(0, 0);
        const QString list = functionName(0, 1);
        TPFunctionInfoObj guard;
        QVERIFY(!guard.HasFunction(clerk, booking));
        // The main window's guard for the clerk's buttons.
        TfrmMain main;
        main.SetOperator(QString::number(clerk), QStringLiteral("clerk"), QStringLiteral("B"), QStringLiteral("0"));
        // The main window refuses the clerk's function (0, 1) before any grant.
        QVERIFY(!main.CheckFunction(0, 1));

        QPointer<TfrmFunction> w = qobject_cast<TfrmFunction*>(openWindow(QStringLiteral("TfrmFunction")));
        QVERIFY(w);
        // Checks on the first page change nothing.
        auto* queryChecks = w->findChild<TCheckListKeyBox*>(QStringLiteral("ckbFunc1"));
        // The query page's check list holds one entry per function name.
        QCOMPARE(queryChecks->Count(), functionNames().size());
        QVERIFY(press(w, QStringLiteral("权限管理")));
        QCOMPARE(w->Page(), 1);
        auto* staff = w->findChild<TSumGrid*>(QStringLiteral("SG_Staff2"));
        auto* checks = w->findChild<TCheckListKeyBox*>(QStringLiteral("ckbFunc2"));
        auto* mine = w->findChild<TSumGrid*>(QStringLiteral("SG_MyFunc2"));

        QVERIFY(press(w, QStringLiteral("添加&b")));
        QCOMPARE(lastBox(), QStringLiteral("请选择人员！"));
        // Picking the clerk's row loads the clerk's grants, which are none yet.
        clickRow(staff, rowOf(staff, QStringLiteral("人员名称"), QStringLiteral("clerk")));
        QVERIFY(mine->isEmpty());
        QVERIFY(press(w, QStringLiteral("添加&b")));
        QCOMPARE(lastBox(), QStringLiteral("请选择系统功能！"));
        // Neither refused press wrote a grant.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM VIP_MANAGER_FUNCTION WHERE VIP_MANAGER_ID = ?"), {clerk}).toInt(), 0);

        // Read-only grant, then a change grant of the same function: two rows.
        checks->setCheckedKeys({booking, list});
        QVERIFY(press(w, QStringLiteral("添加&b")));
        QCOMPARE(lastBox(), QStringLiteral("添加成功！"));
        // A successful add clears the checks, so a repeat press cannot grant them again.
        QVERIFY(checks->CheckedKeys().isEmpty());
        QCOMPARE(mine->DataRowCount(), 2);
        QCOMPARE(mine->GetCellText(rowOf(mine, QStringLiteral("功能名称"), booking), QStringLiteral("操作权限")), QStringLiteral("只读"));
        // A read-only grant already counts as having the function.
        QVERIFY(guard.HasFunction(clerk, booking));
        w->findChild<QRadioButton*>(QStringLiteral("rbChange"))->setChecked(true);
        checks->setCheckedKeys({booking});
        QVERIFY(press(w, QStringLiteral("添加&b")));
        // Granting the same function again with the change choice adds a row instead of updating:
        // 2 + 1 = 3.
        QCOMPARE(mine->DataRowCount(), 3);

        // Deactivate closes the function at once, reactivate opens it again.
        const int listRow = rowOf(mine, QStringLiteral("功能名称"), list);
        markRow(mine, listRow);
        QVERIFY(press(w, QStringLiteral("失效&v")));
        QCOMPARE(lastBox(), QStringLiteral("处理成功!"));
        QVERIFY(!guard.HasFunction(clerk, list));
        // Deactivation takes effect in the main window's check without a new login.
        QVERIFY(!main.CheckFunction(0, 1));
        QCOMPARE(mine->GetCellText(rowOf(mine, QStringLiteral("功能名称"), list), QStringLiteral("状态")), QStringLiteral("无效"));
        markRow(mine, rowOf(mine, QStringLiteral("功能名称"), list));
        QVERIFY(press(w, QStringLiteral("恢复&c")));
        QVERIFY(guard.HasFunction(clerk, list));
        QVERIFY(main.CheckFunction(0, 1));

        // The read flag follows the chosen radio button.
        markRow(mine, rowOf(mine, QStringLiteral("功能名称"), list));
        // rbChange is still checked from the earlier grant, so the modify sets the list function's
        // READ_FLAG to ReadFlag::Change.
        QVERIFY(press(w, QStringLiteral("修改&x")));
        QCOMPARE(lastBox(), QStringLiteral("修改成功!"));
        QCOMPARE(scalar(QStringLiteral("SELECT READ_FLAG FROM VIP_MANAGER_FUNCTION WHERE VIP_MANAGER_ID = ? AND FUNCTION_NAME = ?"), {clerk, list})
                     .toString(),
                 ReadFlag::Change);

        // Revoking one row of a function removes every row of it.
        markRow(mine, rowOf(mine, QStringLiteral("功能名称"), booking));
        QVERIFY(press(w, QStringLiteral("删除&z")));
        QCOMPARE(lastBox(), QStringLiteral("删除成功!"));
        QVERIFY(!guard.HasFunction(clerk, booking));
        // The booking function had two rows; both went, leaving only the list function's row: 3 -
        // 2 = 1.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM VIP_MANAGER_FUNCTION WHERE VIP_MANAGER_ID = ?"), {clerk}).toInt(), 1);
        QVERIFY(press(w, QStringLiteral("删除&z")));
        // With no row marked, the delete press asks for a selection.
        QCOMPARE(lastBox(), QStringLiteral("请选择要删除的功能！"));

        // Switching pages clears the management page's checks.
        checks->setCheckedKeys({booking});
        QVERIFY(press(w, QStringLiteral("权限查询")));
        QVERIFY(press(w, QStringLiteral("权限管理")));
        QVERIFY(checks->CheckedKeys().isEmpty());
        delete w;
    }
};

QTEST_MAIN(TestAdminWindows)
#include "test_adminwindows.moc"

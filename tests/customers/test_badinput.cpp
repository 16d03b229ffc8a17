// What the front desk may type into the customer archive: over-long texts, quotes and SQL, a
// birthday the month does not have, searches with quotes and wildcards. A refusal is told in a box
// and leaves the database as it was; accepted text is stored as typed (or cut where the field stops
// the typing) and a search matches it literally.
#include "core/currentoperator.h"
#include "core/schema.h"
#include "core/ui/keyedcontrols.h"
#include "core/ui/messagebox.h"
#include "core/ui/sumgrid.h"
#include "customers/serviceinfoobj.h"
#include "customers/ui/serviceform.h"
#include "support/faultsweep.h"
#include "support/testdb.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace qavo;
using qavo::test::scalar;

namespace {

// Types as the keyboard does, so the fields' own caps apply.
void type(QWidget* f, const QString& text)
{
    // Focus is set first so the key events reach this widget as they would from the keyboard.
    f->setFocus(Qt::OtherFocusReason);
    for (const QChar c : text) {
        // ASCII characters go through keyClicks; any other character is sent as a single key event
        // that carries only its text, with no key code.
        if (c.unicode() < 0x80)
            QTest::keyClicks(f, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, f, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// Looks up a QLineEdit child by object name and returns null, with a warning, when none has that
// name.
QLineEdit* field(QWidget* w, const QString& name)
{
    auto* f = w->findChild<QLineEdit*>(name);
    if (!f)
        qWarning("no field %s", qPrintable(name));
    return f;
}

void typeLine(QWidget* w, const QString& name, const QString& text)
{
    // Clearing first makes the typed text replace the form's preset value instead of being
    // appended to it.
    QLineEdit* f = field(w, name);
    f->clear();
    type(f, text);
}

// Types a date over the picker's year, month and day parts, "yyyy-MM-dd".
void typeDate(QDateEdit* date, const QString& text)
{
    // The section order matches the split order of "yyyy-MM-dd"; parts.value(i) yields an empty
    // string for a missing part, so nothing is typed into that section.
    const QDateTimeEdit::Section sections[] = {QDateTimeEdit::YearSection, QDateTimeEdit::MonthSection, QDateTimeEdit::DaySection};
    const QStringList parts = text.split(QLatin1Char('-'));
    date->setFocus(Qt::OtherFocusReason);
    for (int i = 0; i < 3; ++i) {
        date->setSelectedSection(sections[i]);
        type(date, parts.value(i));
    }
    // Tab moves focus out of the picker so it settles on the date just typed.
    QTest::keyClick(date, Qt::Key_Tab);
}

void addCustomer(const QString& name, const QString& phone)
{
    // Inserts straight through TServiceInfoObj, not through the form, with sex "0" and the given
    // name and mobile.
    TService s;
    s.SERV_NAME = name;
    s.SEX = QStringLiteral("0");
    s.SERV_NBR = phone;
    // Inside the lambda a failed QVERIFY returns only from the lambda, but it still fails the
    // running test.
    [&] { QVERIFY(TServiceInfoObj().AddCustomer(s, nullptr).ok); }();
}

void press(QWidget* w, const char* name)
{
    // Finds a QPushButton by object name and left-clicks it.
    QTest::mouseClick(w->findChild<QPushButton*>(QString::fromLatin1(name)), Qt::LeftButton);
}

} // namespace

class TestCustomerBadInput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Test mode lets the tests read MessageBox::lastText() and MessageBox::shown() after a
        // button press.
        MessageBox::setTestMode(true);
        CurrentOperator op;
        op.OperatorId = 7;
        op.OperatorType = QStringLiteral("A");
        // The operator is set once, before any form is built.
        setCurrentOperator(op);
    }

    // "add": a new customer with name, sex and mobile filled, then the field typed over;
    // "modify": the customer just added, changed in the field.
    void archive_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("column"); // of the newest customer; empty: nothing written
        QTest::addColumn<QString>("stored");
        const QString longText = QString(40, QChar(0x83DC)); // 80 GBK bytes into 50
        const QString sql = QStringLiteral("x'); DELETE FROM SERVICE; --");
        // Every case is added once per backend, and the backend name prefixes the row tag.
        for (const auto& [name, dialect] : test::backends()) {
            const int b = int(dialect);
            // Returns a pointer to the new row, so the column values can be streamed after
            // dereferencing it.
            const auto row = [&](const char* what) { return &QTest::addRow("%s %s", name.constData(), what); };
            *row("SQL in the name") << b << "add" << "edtName" << sql << "添加成功！" << "SERV_NAME" << sql;
            *row("quote in the landline") << b << "add" << "edtPhone2" << "010-'8888" << "添加成功！" << "SERV_NBR2" << "010-'8888";
            *row("over-long name") << b << "add" << "edtName" << longText << "添加成功！" << "SERV_NAME" << QString(25, QChar(0x83DC));
            *row("over-long special day") << b << "add" << "edtPecOneDay" << longText << "添加成功！" << "PEC_ONE_DAY"
                                          << QString(25, QChar(0x83DC));
            *row("over-long post code") << b << "add" << "edtPost" << "1234567890123" << "添加成功！" << "POST_NBR" << "1234567890";
            *row("no name") << b << "add" << "edtName" << "" << "请输入姓名！" << QString() << QString();
            *row("no phone") << b << "add" << "edtPhone" << "" << "请输入联系电话！" << QString() << QString();
            // The "0" of 30 does not fit February: the picker keeps a real date.
            *row("30 February") << b << "add" << "tBirthday" << "1990-02-30" << "添加成功！" << "BIRTHDAY" << "1990-02-03 00:00:00";
            *row("SQL in the remark") << b << "modify" << "edtPecRecord" << "'; UPDATE SERVICE SET STATE = 'G0X'; --" << "修改成功！"
                                      << "DEPICTION" << "'; UPDATE SERVICE SET STATE = 'G0X'; --";
            *row("over-long car plate") << b << "modify" << "edtCarNbr" << "京A12345678901234567890" << "修改成功！" << "CAR_NBR"
                                        << "京A12345678901234567";
        }
    }
    void archive()
    {
        // Each data row starts from a fresh database.
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, action);
        QFETCH(QString, fieldName);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, column);
        QFETCH(QString, stored);
        addCustomer(QStringLiteral("王先生"), QStringLiteral("13800000000"));
        TfrmSevice w;
        w.show();
        typeLine(&w, QStringLiteral("edtName"), QStringLiteral("李女士"));
        w.findChild<TComboKeyBox*>(QStringLiteral("cmbSex"))->setCurrentIndex(1);
        typeLine(&w, QStringLiteral("edtPhone"), QStringLiteral("13912345678"));
        // A modify case must first add the customer, then change a field and press Modify.
        if (action == QLatin1String("modify")) {
            press(&w, "btnAdd");
            QCOMPARE(MessageBox::lastText(), QStringLiteral("添加成功！"));
        }
        // The birthday is a date picker, so it is typed part by part rather than as one line.
        if (fieldName == QLatin1String("tBirthday"))
            typeDate(w.findChild<QDateEdit*>(fieldName), typed);
        else
            typeLine(&w, fieldName, typed);

        // The snapshot is taken after typing and just before the press, so it catches any write
        // made by the button.
        const QStringList before = test::snapshotTables(tableNames());
        // Emptying the shown list ensures the message checked next comes from this press.
        MessageBox::shown().clear();
        press(&w, action == QLatin1String("modify") ? "btnModify" : "btnAdd");
        QCOMPARE(MessageBox::lastText(), message);
        // An empty column marks a refusal: every table must match the snapshot.
        if (column.isEmpty()) {
            QCOMPARE(test::snapshotTables(tableNames()), before);
            return;
        }
        // Ordering by SERV_ID descending puts the newest customer first. For example, the car
        // plate typed as 23 characters is expected back as its first 19.
        QCOMPARE(scalar(QStringLiteral("SELECT %1 FROM SERVICE ORDER BY SERV_ID DESC").arg(column)).toString(), stored);
        // Exactly two customers must have state G0A. Run as SQL, the injected DELETE or the
        // remark's UPDATE to 'G0X' would change this count.
        QCOMPARE(scalar(QStringLiteral("SELECT COUNT(*) FROM SERVICE WHERE STATE = 'G0A'")).toInt(), 2);
    }

    // Searches take quotes and wildcards as the letters they are, and change nothing.
    void search_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("found");
        for (const auto& [name, dialect] : test::backends()) {
            const int b = int(dialect);
            const auto row = [&](const char* what) { return &QTest::addRow("%s %s", name.constData(), what); };
            *row("always-true name") << b << "edtName" << "' OR '1'='1" << QStringList();
            *row("comment in the name") << b << "edtName" << "王'--" << QStringList();
            *row("percent sign") << b << "edtName" << "%" << QStringList{QStringLiteral("满意100%")};
            *row("underscore") << b << "edtName" << "_" << QStringList();
            *row("always-true phone") << b << "edtPhone" << "' OR ''='" << QStringList();
            *row("name part") << b << "edtName" << "王" << QStringList{QStringLiteral("王先生")};
        }
    }
    void search()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, fieldName);
        QFETCH(QString, typed);
        QFETCH(QStringList, found);
        addCustomer(QStringLiteral("王先生"), QStringLiteral("13800000000"));
        // This name contains a literal percent sign, so the "%" case has exactly one literal
        // match, while "_" matches neither name.
        addCustomer(QStringLiteral("满意100%"), QStringLiteral("13900000000"));
        TfrmSevice w;
        w.show();
        typeLine(&w, fieldName, typed);
        const QStringList before = test::snapshotTables(tableNames());
        MessageBox::shown().clear();
        // The search must show no message box at all, neither an error nor a notice.
        press(&w, "btnSearch");
        QVERIFY(MessageBox::shown().isEmpty());
        QStringList names;
        // Grid rows are counted from 1, and isEmpty is checked first so an empty result adds no
        // names. Names are read from the column captioned 客户名称.
        for (int r = 1; !w.Grid()->isEmpty() && r <= w.Grid()->DataRowCount(); ++r)
            names << w.Grid()->GetCellText(r, QStringLiteral("客户名称"));
        QCOMPARE(names, found);
        // A search, whatever its text, must leave every table unchanged.
        QCOMPARE(test::snapshotTables(tableNames()), before);
    }
};

// Generates main(), which runs each slot once for every data row.
QTEST_MAIN(TestCustomerBadInput)
#include "test_badinput.moc"

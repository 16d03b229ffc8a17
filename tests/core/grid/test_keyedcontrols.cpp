/*
 * Tests four kinds of input controls with Qt Test: a combo box whose entries carry keys, a
 * checkable list with keys and a read-only mode, a line edit that filters typing by data type, and
 * line edits capped to a width in GBK bytes. Each test builds its control, drives it with
 * simulated key events or direct calls, and then compares the visible text with the value the
 * control reads back.
 */
#include "core/ui/fieldwidth.h"
#include "core/ui/keyedcontrols.h"
#include "core/gbk.h"
#include "core/writes.h"

#include <QLineEdit>

#include <QTest>

using namespace qavo;

// Each private slot is one test case, and QTEST_MAIN runs them all; a slot ending in _data
// supplies rows to the slot of the same name.
class TestKeyedControls : public QObject {
    Q_OBJECT
private slots:
    void comboKeys()
    {
        TComboKeyBox box;
        box.AddItem(QStringLiteral("有效"), QStringLiteral("G0A"));
        box.AddItem(QStringLiteral("无效"), QStringLiteral("G0X"));
        QCOMPARE(box.ItemKeys(), (QStringList{QStringLiteral("G0A"), QStringLiteral("G0X")}));
        // SelectKey finds the entry by its key, returns true and makes that entry current, so
        // currentText shows the label that was added with that key.
        QVERIFY(box.SelectKey(QStringLiteral("G0X")));
        QCOMPARE(box.currentText(), QStringLiteral("无效"));
        QCOMPARE(box.CurrentKey(), QStringLiteral("G0X"));
        // An unknown key returns false and also clears the selection, leaving index -1 and an
        // empty current key.
        QVERIFY(!box.SelectKey(QStringLiteral("??")));
        QCOMPARE(box.ItemIndex(), -1);
        QCOMPARE(box.CurrentKey(), QString());

        // Keys follow their entries when entries go away.
        box.removeItem(0);
        QCOMPARE(box.ItemKeys(), QStringList{QStringLiteral("G0X")});
        box.clear();
        box.addItems({QStringLiteral("午餐"), QStringLiteral("晚餐")});
        // setItemKeys assigns keys by position to entries that were added without keys, so "1"
        // belongs to the second entry.
        box.setItemKeys({QStringLiteral("0"), QStringLiteral("1")});
        QCOMPARE(box.IndexOfKey(QStringLiteral("1")), 1);
        QCOMPARE(box.KeyAt(0), QStringLiteral("0"));
        // An index past the end gives an empty key rather than failing.
        QCOMPARE(box.KeyAt(5), QString());
    }

    void checkListKeysAndReadOnly()
    {
        TCheckListKeyBox list;
        list.AddItem(QStringLiteral("现金"), QStringLiteral("1"));
        list.AddItem(QStringLiteral("信用卡"), QStringLiteral("2"));
        // setCheckedKeys checks entries by key, so only the second entry (key "2") is checked and
        // the first stays unchecked.
        list.setCheckedKeys({QStringLiteral("2")});
        QCOMPARE(list.CheckedKeys(), QStringList{QStringLiteral("2")});
        QVERIFY(!list.Checked(0));

        // Read-only mode also reaches entries added while it is on, so the entry added next is
        // disabled and not checkable either.
        list.setReadOnly(true);
        list.AddItem(QStringLiteral("支票"), QStringLiteral("3"));
        for (int i = 0; i < list.Count(); ++i) {
            QVERIFY(!(list.item(i)->flags() & Qt::ItemIsEnabled));
            QVERIFY(!(list.item(i)->flags() & Qt::ItemIsUserCheckable));
        }
        // Turning read-only off restores the checkable flag, even on the entry that was added
        // while read-only.
        list.setReadOnly(false);
        QVERIFY(list.item(2)->flags() & Qt::ItemIsUserCheckable);
        QCOMPARE(list.ItemKeys(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    }

    void typing_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("read");
        // Each row pairs what is typed with what the field shows (text) and what Text() reads; an
        // integer field drops letters, points and minus signs as they are typed.
        QTest::newRow("integer drops others") << int(TEditDataType::dtInteger) << QStringLiteral("1a2.-3") << QStringLiteral("123")
                                              << QStringLiteral("123");
        QTest::newRow("float keeps point") << int(TEditDataType::dtFloat) << QStringLiteral("1a2.5x") << QStringLiteral("12.5")
                                           << QStringLiteral("12.5");
        // A second point is not filtered out, but "1.2.3" is no number, so Text() reads it as "0".
        QTest::newRow("float two points") << int(TEditDataType::dtFloat) << QStringLiteral("1.2.3") << QStringLiteral("1.2.3")
                                          << QStringLiteral("0");
        QTest::newRow("integer empty") << int(TEditDataType::dtInteger) << QString() << QString() << QStringLiteral("0");
        QTest::newRow("float empty") << int(TEditDataType::dtFloat) << QString() << QString() << QStringLiteral("0");
        QTest::newRow("string anything") << int(TEditDataType::dtString) << QStringLiteral("a.1 b") << QStringLiteral("a.1 b")
                                         << QStringLiteral("a.1 b");
        QTest::newRow("string empty") << int(TEditDataType::dtString) << QString() << QString() << QString();
    }
    void typing()
    {
        QFETCH(int, type);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, read);
        TDataTypeEdit edit(static_cast<TEditDataType>(type));
        QTest::keyClicks(&edit, typed);
        QCOMPARE(edit.text(), shown);
        QCOMPARE(edit.Text(), read);
        // A numeric field that held no number shows the "0" it reads as.
        QCOMPARE(edit.text(), read.isEmpty() ? shown : read);
    }

    void editingKeysStillWork()
    {
        TDataTypeEdit edit(TEditDataType::dtFloat);
        QTest::keyClicks(&edit, QStringLiteral("12.5"));
        // "12.5" less Backspace is "12."; Home then moves to the start and Delete removes the "1",
        // leaving "2.".
        QTest::keyClick(&edit, Qt::Key_Backspace);
        QTest::keyClick(&edit, Qt::Key_Home);
        QTest::keyClick(&edit, Qt::Key_Delete);
        QCOMPARE(edit.Text(), QStringLiteral("2."));
        // Pasted text is held to the same rule as typed text.
        edit.clear();
        // insert goes through the same filter, so "abc" leaves the field empty and FloatValue
        // reads 0.
        edit.insert(QStringLiteral("abc"));
        QCOMPARE(edit.text(), QString());
        QCOMPARE(edit.FloatValue(), 0.0);
    }

    // A field never holds more GBK bytes than its column: typed, pasted or set.
    void widthCap_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("kept");
        // Width counts GBK bytes: two for each Chinese character, one for each Latin one. "张三丰" is
        // 6 bytes, so at width 5 only "张三" (4) fits; "ab张三" is 6 bytes, so "ab张" (4) is kept.
        QTest::newRow("fits") << 6 << QStringLiteral("张三") << QStringLiteral("张三");
        QTest::newRow("cut at a character") << 5 << QStringLiteral("张三丰") << QStringLiteral("张三");
        QTest::newRow("mixed") << 5 << QStringLiteral("ab张三") << QStringLiteral("ab张");
        QTest::newRow("latin") << 3 << QStringLiteral("13800") << QStringLiteral("138");
    }

    void widthCap()
    {
        QFETCH(int, width);
        QFETCH(QString, input);
        QFETCH(QString, kept);
        // cutToWidth never splits a character, so a single leftover byte of width stays unused.
        QCOMPARE(cutToWidth(input, width), kept);
        QLineEdit typed, set;
        // The cap is installed before any input, so it applies both to key events on one field and
        // to setText on the other.
        capToWidth(&typed, width);
        capToWidth(&set, width);
        for (const QChar ch : input) // typed one character at a time (keyClicks takes ASCII only)
            QTest::sendKeyEvent(QTest::KeyAction::Click, &typed, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        set.setText(input);
        QCOMPARE(typed.text(), kept);
        QCOMPARE(set.text(), kept);
        QVERIFY(gbkLength(set.text()) <= width);
    }

    void columnCap()
    {
        QLineEdit name;
        capToColumn(&name, QStringLiteral("DESTINE"), QStringLiteral("SERV_NAME")); // 30 bytes
        // Twenty of these characters are 40 GBK bytes; only the first 15 (30 bytes) are kept.
        name.setText(QString(20, QChar(0x5F20)));
        QCOMPARE(name.text(), QString(15, QChar(0x5F20)));
    }
};

QTEST_MAIN(TestKeyedControls)
#include "test_keyedcontrols.moc"

/*
 * Checks Encipher and Decipher with PasswordKey against fixed cipher texts, round trips and the
 * shape of the output. The tests expect every GBK byte of the input, plus one more group, to come
 * out as a three-character decimal group from 0 to 255, right-aligned with blanks. Each _data
 * function feeds rows by QFETCH to the slot of the same name. Lengths are counted with toGbk and
 * gbkLength, so a Chinese character counts two bytes. Further slots pin the wrap of the one-byte
 * counter and show that the key changes the output.
 */
#include "core/cipher.h"
#include "core/gbk.h"

#include <QTest>

using namespace qavo;

class TestCipher : public QObject {
    Q_OBJECT
private slots:
    void encipher_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("cipher");
        // Worked out independently of this code from the algorithm (key 9641, GBK bytes, "%3d" groups).
        QTest::newRow("one digit") << QStringLiteral("0") << QStringLiteral(" 21125");
        // "admin" is five bytes, so it becomes six groups and eighteen characters.
        QTest::newRow("word") << QStringLiteral("admin") << QStringLiteral(" 68209111113149 81");
        QTest::newRow("nine bytes") << QStringLiteral("123456789") << QStringLiteral(" 20175123128 46213125144 93188");
        QTest::newRow("chinese") << QStringLiteral("王小明") << QStringLiteral("232153150187147 30 13");
        QTest::newRow("inner blank") << QStringLiteral("a b") << QStringLiteral(" 68149  2 41");
        // Input of blanks only enciphers to the same empty text as empty input.
        QTest::newRow("blank only") << QStringLiteral("   ") << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void encipher()
    {
        QFETCH(QString, plain);
        QFETCH(QString, cipher);
        QCOMPARE(Encipher(plain, PasswordKey), cipher);
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("plain");
        QTest::newRow("ascii") << QStringLiteral("abc123");
        QTest::newRow("nine bytes") << QStringLiteral("123456789");
        QTest::newRow("chinese") << QStringLiteral("密码");
        QTest::newRow("mixed") << QStringLiteral("王a1");
        QTest::newRow("inner blank") << QStringLiteral("a b");
    }
    void roundTrip()
    {
        QFETCH(QString, plain);
        const QString c = Encipher(plain, PasswordKey);
        // For example, "abc123" is six GBK bytes, so seven groups make 21 characters, and "密码" is
        // four bytes, so it gives 15.
        QCOMPARE(c.size(), 3 * (toGbk(plain).size() + 1));
        QCOMPARE(Decipher(c, PasswordKey), plain);
        // Read back from a fixed-width column: trailing blanks are skipped.
        QCOMPARE(Decipher(c.leftJustified(30, QLatin1Char(' ')), PasswordKey), plain);
    }

    void groupsAreRightAligned()
    {
        const QString c = Encipher(QStringLiteral("密码"), PasswordKey);
        // Steps three characters at a time. Each group must parse as a number, stay within a byte,
        // and equal that number padded on the left to width three.
        for (int i = 0; i < c.size(); i += 3) {
            bool ok = false;
            const int v = c.mid(i, 3).trimmed().toInt(&ok);
            QVERIFY(ok);
            QVERIFY(v >= 0 && v <= 255);
            QCOMPARE(c.mid(i, 3), QString::number(v).rightJustified(3, QLatin1Char(' ')));
        }
    }

    void chineseCountsTwoBytes()
    {
        // Two Chinese characters are four GBK bytes: five groups.
        QCOMPARE(Encipher(QStringLiteral("密码"), PasswordKey).size(), 15);
        // Two two-byte characters plus one ASCII byte give 2 + 2 + 1 = 5.
        QCOMPARE(gbkLength(QStringLiteral("密码a")), 5);
    }

    void oneByteCounter()
    {
        // 255 bytes make the counter wrap to zero steps; 254 are enciphered whole.
        QCOMPARE(Encipher(QString(255, QLatin1Char('x')), PasswordKey), QString());
        // 254 bytes give 254 + 1 = 255 groups, which is 765 characters.
        QCOMPARE(Encipher(QString(254, QLatin1Char('x')), PasswordKey).size(), 255 * 3);
        // 300 bytes: (300 + 1) mod 256 = 45 steps, none of them the terminating zero.
        QCOMPARE(Encipher(QString(300, QLatin1Char('x')), PasswordKey).size(), 45 * 3);
    }

    void keyMatters()
    {
        // Key 1 gives a different text for "abc", yet still round-trips under the same key.
        QVERIFY(Encipher(QStringLiteral("abc"), 1) != Encipher(QStringLiteral("abc"), PasswordKey));
        QCOMPARE(Decipher(Encipher(QStringLiteral("abc"), 1), 1), QStringLiteral("abc"));
    }
};

QTEST_GUILESS_MAIN(TestCipher)
#include "test_cipher.moc"

// Caller-ID traffic as devices send it, replayed through the parsers and the line sources.
#include "reservations/callerid/callerid.h"
#include "reservations/callerid/callsources.h"

#include <QLocalSocket>
#include <QSettings>
#include <QTemporaryDir>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

using namespace qavo;

namespace {

// "line|number|withheld" for each call, for compact tables.
QString describe(const IncomingCall& c)
{
    return QStringLiteral("%1|%2|%3").arg(c.line).arg(c.number).arg(c.withheld ? QStringLiteral("w") : QString());
}

} // namespace

class TestCallerId : public QObject {
    Q_OBJECT
private slots:
    // Rows: CR, LF and CRLF each end one line, and a CRLF split between two reads still ends only
    // one. An unterminated tail stays pending, and consecutive terminators give empty lines.
    void lineAssembler_data()
    {
        QTest::addColumn<QList<QByteArray>>("chunks");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QByteArray>("pending");
        QTest::newRow("crlf") << QList<QByteArray>{"RING\r\nNMBR = 1\r\n"} << QStringList{"RING", "NMBR = 1"} << QByteArray();
        QTest::newRow("lf and cr") << QList<QByteArray>{"a\nb\rc\n"} << QStringList{"a", "b", "c"} << QByteArray();
        QTest::newRow("crlf split across reads") << QList<QByteArray>{"a\r", "\nb\r\n"} << QStringList{"a", "b"} << QByteArray();
        QTest::newRow("partial line kept") << QList<QByteArray>{"NMBR = 13", "800"} << QStringList{} << QByteArray("NMBR = 13800");
        QTest::newRow("blank lines") << QList<QByteArray>{"\r\n\r\n"} << QStringList{"", ""} << QByteArray();
        // The assembler is built with a 24-byte limit. A 28-byte run with no terminator is cut, so
        // that only four of its 'x' remain in front of "yz" when the line finally ends.
        QTest::newRow("runaway garbage dropped") << QList<QByteArray>{QByteArray(28, 'x'), "yz\n"} << QStringList{"xxxxyz"} << QByteArray();
    }
    void lineAssembler()
    {
        QFETCH(QList<QByteArray>, chunks);
        QFETCH(QStringList, lines);
        QFETCH(QByteArray, pending);
        LineAssembler a(24);
        QStringList got;
        // feed returns the lines each chunk completes, so a line spanning chunks appears with the
        // chunk that finishes it.
        for (const QByteArray& c : chunks)
            got << a.feed(c);
        QCOMPARE(got, lines);
        // Whatever follows the last terminator is held for the next feed.
        QCOMPARE(a.pending(), pending);
    }

    // Modem output from the first ring on; each table row is one recording.
    void modem_data()
    {
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("time");
        // A call comes out whichever order NMBR and NAME arrive in, with or without blanks around
        // "="; the parser leaves the line at 0.
        QTest::newRow("number then name") << QStringList{"RING", "", "DATE = 0321", "TIME = 1405", "NMBR = 13800138000", "NAME = ZHANG", "", "RING"}
                                          << QStringList{"0|13800138000|"} << "2030-03-21 14:05";
        QTest::newRow("name then number") << QStringList{"DATE = 0321", "TIME = 1405", "NAME = ZHANG", "NMBR = 13800138000", "RING"}
                                          << QStringList{"0|13800138000|"} << "2030-03-21 14:05";
        QTest::newRow("no name, ended by ring") << QStringList{"DATE=1231", "TIME=2359", "NMBR=075512345678", "RING"}
                                                << QStringList{"0|075512345678|"} << "2030-12-31 23:59";
        // The markers "P" and "O" give an empty number flagged as withheld.
        QTest::newRow("private") << QStringList{"DATE = 0101", "TIME = 0800", "NMBR = P", ""} << QStringList{"0||w"} << "2030-01-01 08:00";
        QTest::newRow("unavailable") << QStringList{"NMBR = O", "NAME = O"} << QStringList{"0||w"} << "";
        // A second DATE starts a second record, so two numbers give two calls, the last one timed
        // 14:06.
        QTest::newRow("two rings, two calls") << QStringList{"DATE = 0321", "TIME = 1405", "NMBR = 111", "DATE = 0321", "TIME = 1406", "NMBR = 222", "RING"}
                                               << QStringList{"0|111|", "0|222|"} << "2030-03-21 14:06";
        QTest::newRow("rings and echoes only") << QStringList{"AT+VCID=1", "OK", "RING", "RING", "ERROR"} << QStringList{} << "";
        // Lines with no usable number, such as modem echoes, bare rings or a number made of
        // symbols, give no call.
        QTest::newRow("garbage number") << QStringList{"NMBR = ~~~", "RING"} << QStringList{} << "";
        // An impossible date or time still yields the call, but with an invalid time that formats
        // as empty.
        QTest::newRow("bad date and time") << QStringList{"DATE = 1399", "TIME = 99", "NMBR = 5551234", "RING"} << QStringList{"0|5551234|"} << "";
    }
    void modem()
    {
        QFETCH(QStringList, lines);
        QFETCH(QStringList, calls);
        QFETCH(QString, time);
        ModemCidParser p;
        QStringList got;
        // Time of the last call. It stays invalid when no call comes, and an invalid QDateTime
        // formats as an empty string, matching the rows with no time.
        QDateTime last;
        for (const QString& l : lines)
            if (const auto c = p.feedLine(l, 2030)) {
                got << describe(*c);
                last = c->time;
            }
        QCOMPARE(got, calls);
        QCOMPARE(last.toString(QStringLiteral("yyyy-MM-dd HH:mm")), time);
    }

    void ncid_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("call"); // empty: no call
        QTest::addColumn<QString>("label");
        // NCID fields sit between asterisks, and only "CID:" lines are calls. The line label is
        // the LINE field as sent, even "-", and the line number stays 0.
        QTest::newRow("call") << "CID: *DATE*03212030*TIME*1405*LINE*POTS*NMBR*13800138000*MESG*NONE*NAME*ZHANG SAN*" << "0|13800138000|"
                              << "POTS";
        // A trailing carriage return and a name field of "NO NAME" do not stop the parse.
        QTest::newRow("crlf and blanks") << "CID: *DATE*03212030*TIME*1405*LINE*2*NMBR*075588886666*MESG*NONE*NAME*NO NAME*\r" << "0|075588886666|" << "2";
        // "PRIVATE" and "OUT-OF-AREA" in NMBR give an empty withheld number.
        QTest::newRow("private") << "CID: *DATE*03212030*TIME*1405*LINE*-*NMBR*PRIVATE*MESG*NONE*NAME*NO NAME*" << "0||w" << "-";
        QTest::newRow("out of area") << "CID: *DATE*03212030*TIME*1405*LINE*-*NMBR*OUT-OF-AREA*MESG*NONE*NAME*-*" << "0||w" << "-";
        // "CIDLOG:" history, the server greeting and "CIDINFO:" ring info are not calls.
        QTest::newRow("log line is history") << "CIDLOG: *DATE*03212030*TIME*1405*LINE*-*NMBR*13800138000*MESG*NONE*NAME*A*" << "" << "";
        QTest::newRow("greeting") << "200 Server: ncidd (NCID) 1.11" << "" << "";
        QTest::newRow("info line") << "CIDINFO: *LINE*POTS*RING*1*TIME*14:05:00*" << "" << "";
        // A record without NMBR, one cut off before it, or a number with letters and blanks gives
        // nothing.
        QTest::newRow("no number field") << "CID: *DATE*03212030*TIME*1405*LINE*-*NAME*A*" << "" << "";
        QTest::newRow("cut off") << "CID: *DATE*0321" << "" << "";
        QTest::newRow("garbage number") << "CID: *NMBR*rm -rf*" << "" << "";
        QTest::newRow("garbage") << "\x01\x02 CID" << "" << "";
    }
    void ncid()
    {
        QFETCH(QString, line);
        QFETCH(QString, call);
        QFETCH(QString, label);
        const auto c = parseNcidLine(line);
        QCOMPARE(c ? describe(*c) : QString(), call);
        // The label is checked only when a call came out.
        if (c)
            QCOMPARE(c->lineLabel, label);
    }

    void local_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("call");
        QTest::newRow("line 1") << "113800138000" << "1|13800138000|";
        // Blanks and the carriage return around the line are dropped, but blanks and dashes inside
        // the number stay.
        QTest::newRow("line 2, blanks") << " 2 0755-8888 6666 \r" << "2|0755-8888 6666|";
        // A line digit alone, "P" or "PRIVATE" marks the call withheld with no number.
        QTest::newRow("bare line digit") << "1" << "1||w";
        QTest::newRow("withheld marker") << "2PRIVATE" << "2||w";
        QTest::newRow("private letter") << "1P" << "1||w";
        // Only line digits 1 and 2 are accepted; an empty line, letters or a 40-digit number give
        // no call.
        QTest::newRow("other line digit") << "313800138000" << "";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("text") << "1hello" << "";
        QTest::newRow("too long") << "1" + QString(40, QLatin1Char('9')) << "";
    }
    void local()
    {
        QFETCH(QString, line);
        QFETCH(QString, call);
        const auto c = parseLocalLine(line);
        QCOMPARE(c ? describe(*c) : QString(), call);
    }

    // The settings file as the README shows it; what it leaves out keeps its default.
    void settings()
    {
        // The directory and its file are removed when the test ends.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("qavo.conf"));
        {
            // The writer lives in its own scope, so it is destroyed and its values written out
            // before the file is read back.
            QSettings s(file, QSettings::IniFormat);
            // The blanks around the device path are trimmed on reading, and the key "modem2" fills
            // the second modem entry.
            s.setValue(QStringLiteral("callerid/modem2"), QStringLiteral(" /dev/ttyACM1 "));
            s.setValue(QStringLiteral("callerid/ncidHost"), QStringLiteral("192.168.1.5"));
            s.setValue(QStringLiteral("callerid/ncidLine2"), QStringLiteral("POTS2"));
            s.setValue(QStringLiteral("callerid/local"), false);
        }
        QSettings s(file, QSettings::IniFormat);
        // Keys not written keep their defaults: the first modem stays empty, and the init string,
        // local socket name and port 3333 come from the reader.
        const CallerIdSettings c = CallerIdSettings::read(s);
        QCOMPARE(c.local, false);
        QCOMPARE(c.localName, QStringLiteral("qavo-calls"));
        QCOMPARE(c.modem[0], QString());
        QCOMPARE(c.modem[1], QStringLiteral("/dev/ttyACM1"));
        QCOMPARE(c.modemInit, QStringLiteral("AT+VCID=1"));
        QCOMPARE(c.ncidHost, QStringLiteral("192.168.1.5"));
        QCOMPARE(c.ncidPort, 3333);
        QCOMPARE(c.ncidLine2, QStringLiteral("POTS2"));
    }

    // A fake NCID server: the call's LINE picks the line, a dropped connection is made again.
    void ncidSourceReconnects()
    {
        QTcpServer server;
        // Listens on any free loopback port; the source is then pointed at that port.
        QVERIFY(server.listen(QHostAddress::LocalHost));
        NcidCallSource source(QStringLiteral("127.0.0.1"), server.serverPort(), QStringLiteral("POTS2"));
        // The spy stores each signal's arguments; calls[i][0] is the IncomingCall carried by the
        // i-th signal.
        QSignalSpy calls(&source, &CallSource::callArrived);
        source.start();
        QTRY_VERIFY(server.hasPendingConnections());
        QTcpSocket* peer = server.nextPendingConnection();
        // The history line must not count, and the CID line stops mid-number. The short wait lets
        // this part arrive alone, so the source has to keep it until the rest comes.
        peer->write("200 Server: ncidd\r\nCIDLOG: *DATE*03212030*TIME*1405*LINE*POTS2*NMBR*999*MESG*NONE*NAME*A*\r\n"
                    "CID: *DATE*03212030*TIME*1405*LINE*POTS2*NMBR*1380013");
        peer->flush();
        QTest::qWait(50);
        peer->write("8000*MESG*NONE*NAME*A*\r\nCID: *DATE*03212030*TIME*1406*LINE*POTS1*NMBR*5551234*MESG*NONE*NAME*B*\r\n");
        QTRY_COMPARE(calls.size(), 2);
        QCOMPARE(describe(calls[0][0].value<IncomingCall>()), QStringLiteral("2|13800138000|"));
        QCOMPARE(describe(calls[1][0].value<IncomingCall>()), QStringLiteral("1|5551234|"));

        // Dropping the connection makes the source connect again, and the retry is waited for
        // within QTRY's timeout.
        peer->disconnectFromHost();
        QTRY_VERIFY(server.hasPendingConnections()); // the first wait is a second
        peer = server.nextPendingConnection();
        // A bare LF ends the line, and a call without DATE or TIME still counts.
        peer->write("CID: *LINE*POTS1*NMBR*PRIVATE*NAME*-*\n");
        QTRY_COMPARE(calls.size(), 3);
        QCOMPARE(describe(calls[2][0].value<IncomingCall>()), QStringLiteral("1||w"));
    }

    void ncidWaitsGrow()
    {
        // A port taken and released at once gives an address where every connect is refused.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        const quint16 port = closed.serverPort();
        closed.close(); // nobody listens any more: every attempt is refused
        NcidCallSource source(QStringLiteral("127.0.0.1"), port, QString());
        source.start();
        // After refusals the next wait grows from 2000 to 4000 ms; the 3000 ms timeout covers the
        // 2 s wait plus one more attempt.
        QTRY_COMPARE(source.nextWaitMs(), 2000);
        QTRY_COMPARE_WITH_TIMEOUT(source.nextWaitMs(), 4000, 3000);
        QVERIFY(!source.isConnected());
    }

    // What qavoctl call sends reaches the program's local socket; a second program cannot take it.
    void localSocket()
    {
        // The process id in the name keeps concurrent test runs apart.
        const QString name = QStringLiteral("qavo-test-calls-%1").arg(QCoreApplication::applicationPid());
        LocalCallServer server(name);
        QVERIFY(server.start());
        LocalCallServer second(name);
        // The name is held by the first server, so a second one fails to start.
        QVERIFY(!second.start());
        QSignalSpy calls(&server, &CallSource::callArrived);

        QString error;
        QVERIFY(sendLocalCall(name, QStringLiteral("213800138000"), &error));
        QLocalSocket adapter; // an adapter that writes several lines, some junk, over one connection
        adapter.connectToServer(name);
        QVERIFY(adapter.waitForConnected(3000));
        adapter.write("junk\r\n15551234\r\n1075");
        adapter.flush();
        QTest::qWait(50);
        adapter.write("5\r\n");
        adapter.flush();
        QTRY_COMPARE(calls.size(), 3);
        QCOMPARE(describe(calls[0][0].value<IncomingCall>()), QStringLiteral("2|13800138000|"));
        QCOMPARE(describe(calls[1][0].value<IncomingCall>()), QStringLiteral("1|5551234|"));
        QCOMPARE(describe(calls[2][0].value<IncomingCall>()), QStringLiteral("1|0755|"));

        // With no server under the name, the send fails within the 200 ms given and fills the
        // error text.
        QVERIFY(!sendLocalCall(name + QStringLiteral("-nobody"), QStringLiteral("1555"), &error, 200));
        QVERIFY(!error.isEmpty());
    }
};

// Runs under a core application, since sockets and settings need no widgets.
QTEST_GUILESS_MAIN(TestCallerId)
#include "test_callerid.moc"

// The generated history must look like the program's own writing: settled before today, open
// today, every bill with its account and payment, and amounts that the checkout rule gives.
#include "datagen.h"

#include "support/testdb.h"

#include <cmath>

using namespace qavo;
using qavo::test::scalar;

namespace {

gen::Options small()
{
    gen::Options o;
    o.years = 1;
    o.rooms = 6;
    o.customers = 300;
    o.linesPerBill = 4;
    o.seed = 7;
    o.today = QDate(2026, 6, 10);
    o.currentHour = 18; // the evening part has begun: today's noon part is settled
    o.daysAhead = 5;
    return o;
}

qint64 count(const QString& sql, const QVariantList& params = {}) { return scalar(sql, params).toLongLong(); }

} // namespace

class TestDatagen : public QObject {
    Q_OBJECT
private slots:
    void history_data() { test::addBackendColumn(); }
    void history()
    {
        QAVO_OPEN_FRESH_DB();
        const gen::Options o = small();
        gen::Counts n;
        QString error;
        QVERIFY2(gen::generate(TDataConnPool::instance().main(), o, &n, &error), qPrintable(error));
        QVERIFY(n.reservations > 500 && n.merged > 0 && n.cancelled > 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM DESTINE")), n.reservations);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM BILL")), n.lines);

        // Settled up to today's noon part, open or reserved from the evening part on.
        const QString evening = QStringLiteral("2026-06-10 16:00:00");
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM DESTINE WHERE PREPARE_TIME < ? AND PAY_STATE <> 'JF4'"), {evening}), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM DESTINE WHERE PREPARE_TIME >= ? AND PAY_STATE = 'JF4'"), {evening}), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM DESTINE WHERE PREPARE_TIME >= '2026-06-11' AND PAY_STATE <> 'JF0'")), 0);
        QVERIFY(count(QStringLiteral("SELECT COUNT(*) FROM DESTINE WHERE PAY_STATE = 'JF1'")) > 0);

        // Every bill has one account row, every settled bill one payment, no open bill a payment.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM CONSUME C WHERE (SELECT COUNT(*) FROM BILL_ACCOUNT A WHERE A.BILL_ID = C.BILL_ID) <> 1")), 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM CONSUME C JOIN DESTINE D ON D.DESTINE_ID = C.DESTINE_ID WHERE D.PAY_STATE = 'JF4' "
                                      "AND (SELECT COUNT(*) FROM PAY_BILL P WHERE P.BILL_ID = C.BILL_ID) <> 1")),
                 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM PAY_BILL P JOIN CONSUME C ON C.BILL_ID = P.BILL_ID JOIN DESTINE D ON "
                                      "D.DESTINE_ID = C.DESTINE_ID WHERE D.PAY_STATE <> 'JF4'")),
                 0);
        // A merged bill sits in an account whose master settled on its own table, with the same amounts.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM BILL_ACCOUNT M WHERE M.GROUP_FLAG = '1' AND NOT EXISTS (SELECT 1 FROM BILL_ACCOUNT O "
                                      "WHERE O.BILL_ACCOUNT = M.BILL_ACCOUNT AND O.GROUP_FLAG = '0')")),
                 0);
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM (SELECT BILL_ACCOUNT FROM PAY_BILL GROUP BY BILL_ACCOUNT "
                                      "HAVING MIN(DUE_CHARGE) <> MAX(DUE_CHARGE)) X")),
                 0);

        // The rooms show today's evening part: occupied by an open bill, held by a reservation.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM ROOM R WHERE USE_STATE <> COALESCE((SELECT CASE D.PAY_STATE WHEN 'JF1' THEN '2' "
                                      "ELSE '1' END FROM DESTINE D WHERE D.ROOM_ID = R.ROOM_ID AND D.PREPARE_TIME >= ? AND "
                                      "D.PREPARE_TIME < '2026-06-11'), '0')"),
                       {evening}),
                 0);
        // The three numbers of the archive are all different, so a call finds one customer.
        QCOMPARE(count(QStringLiteral("SELECT COUNT(*) FROM (SELECT SERV_NBR AS P FROM SERVICE UNION SELECT SERV_NBR2 FROM SERVICE UNION "
                                      "SELECT SERV_NBR3 FROM SERVICE) X")),
                 3 * n.customers);
    }

    // The due amount of every account follows the checkout rule from its lines.
    void amounts_data() { test::addBackendColumn(); }
    void amounts()
    {
        QAVO_OPEN_FRESH_DB();
        QString error;
        QVERIFY2(gen::generate(TDataConnPool::instance().main(), small(), nullptr, &error), qPrintable(error));
        TPublic q;
        QVERIFY(q.OpenQuery(QStringLiteral(
            "SELECT P.BILL_ACCOUNT, MAX(P.DUE_CHARGE), MAX(P.ROOM_CHARGE), MAX(P.PEC_FEE_CHARGE), MAX(P.PEC_CHARGE), "
            "(SELECT SUM(CASE M.PAY_TYPE WHEN '0' THEN 1 WHEN '2' THEN -1 ELSE 0 END * L.RESOURCE_NUM * R.UNIT_CHARGE + COALESCE(L.SERV_CHARGE, 0) "
            "- CASE WHEN L.FEE_CHARGE > 0 AND R.FEE_FLAG = '是' THEN R.UNIT_CHARGE * L.RESOURCE_NUM * (1 - L.FEE_CHARGE) ELSE 0 END) "
            " FROM BILL L JOIN BILL_ACCOUNT A ON A.BILL_ID = L.BILL_ID JOIN DO_METHOD M ON M.DO_METHOD = L.DO_METHOD "
            " JOIN RESOURCE R ON R.RESOURCE_ID = L.RESOURCE_ID WHERE A.BILL_ACCOUNT = P.BILL_ACCOUNT) "
            "FROM PAY_BILL P GROUP BY P.BILL_ACCOUNT")));
        QVERIFY(q.RecordCount() > 500);
        for (const auto& row : q.result().rows) {
            const double x = row[5].toDouble() + row[2].toDouble() - row[3].toDouble();
            const double service = row[4].toDouble() != 0 ? 10.0 : 0.0;
            // Whole units: within half a unit of the exact amount (an exact half may go either way in floating point).
            const double exact = x + service * x / 100.0;
            QVERIFY(row[1].toDouble() >= 0);
            QVERIFY2(std::abs(row[1].toDouble() - exact) <= 0.5 + 1e-6,
                     qPrintable(QStringLiteral("account %1: due %2, lines give %3").arg(row[0].toString()).arg(row[1].toDouble()).arg(exact)));
        }
    }

    // Rows numbered by the generator must not collide with the next reservation or bill the program writes.
    void numberingContinues_data() { test::addBackendColumn(); }
    void numberingContinues()
    {
        QAVO_OPEN_FRESH_DB();
        QString error;
        QVERIFY2(gen::generate(TDataConnPool::instance().main(), small(), nullptr, &error), qPrintable(error));
        const qint64 maxDestine = count(QStringLiteral("SELECT MAX(DESTINE_ID) FROM DESTINE"));
        TPublic q;
        const qint64 id = q.InsertReturning(QStringLiteral("INSERT INTO DESTINE (SERV_NAME,SEX,MANAGER_ID,ROOM_ID,ROOM_NAME,ROOM_TYPE_ID,"
                                                           "CREATE_DATE,STATE,DESTINE_FLAG,PAY_STATE) VALUES('x','0',1,1,'x',1,?,'G0A','0','JF0')"),
                                            {QDateTime(QDate(2027, 1, 1), QTime(12, 0))}, QStringLiteral("DESTINE_ID"));
        QVERIFY(id > maxDestine);
        const qint64 bill = q.InsertReturning(QStringLiteral("INSERT INTO CONSUME (DESTINE_ID,SERV_ID,SERV_NAME,ROOM_ID,ROOM_NAME,ROOM_TYPE_ID,"
                                                             "MANAGER_ID,CREATE_DATE,STATE) VALUES(?,1,'x',1,'x',1,1,?,'G0A')"),
                                              {id, QDateTime(QDate(2027, 1, 1), QTime(12, 0))}, QStringLiteral("BILL_ID"));
        QVERIFY(bill > count(QStringLiteral("SELECT MAX(BILL_ID) FROM CONSUME WHERE BILL_ID <> ?"), {bill}));

        // A second run would mix two histories: refused, nothing written.
        gen::Counts again;
        QVERIFY(!gen::generate(TDataConnPool::instance().main(), small(), &again, &error));
        QCOMPARE(again.customers, 0);
        QCOMPARE(count(QStringLiteral("SELECT MAX(DESTINE_ID) FROM DESTINE")), id);
    }
};

QTEST_GUILESS_MAIN(TestDatagen)
#include "test_datagen.moc"

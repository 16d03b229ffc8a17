// Customer data objects: numbering, source links, phone look-ups, comments, photos, special days.
#include "customers/specialdays.h"

#include <QTest>

using namespace qavo;

class TestCustomerData : public QObject {
    Q_OBJECT
private slots:
    void specialDays_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("next");
        QTest::newRow("chinese") << QStringLiteral("5月1日") << QDate(2024, 4, 28) << QDate(2024, 5, 1);
    }
    void specialDays()
    {
        QFETCH(QString, text);
        QFETCH(QDate, from);
        QFETCH(QDate, next);
        QCOMPARE(nextOccurrence(text, from), next);
    }
};

QTEST_GUILESS_MAIN(TestCustomerData)
#include "test_customerdata.moc"

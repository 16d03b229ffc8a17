// Customer data objects: numbering, source links, phone look-ups, listings, comments, photos and
// special days, on SQLite and PostgreSQL.
#include "customers/commentinfoobj.h"
#include "customers/serviceinfoobj.h"
#include "customers/servimageobj.h"
#include "customers/memorialdays.h"

#include "core/codes.h"
#include "core/gridtable.h"
#include "support/faultsweep.h"
#include "support/testdb.h"

#include <QFile>
#include <QMutex>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTranslator>

#include <latch>

using namespace qavo;
using qavo::test::scalar;

namespace {

// Builds a customer to add: male, manager 1, up to three phones. A nonzero source also sets the
// source name, e.g. source 7 gives "客源7". Source 0 leaves both unset.
TService customer(const QString& name, const QString& phone1, const QString& phone2 = QString(), const QString& phone3 = QString(),
                  qint64 source = 0)
{
    TService s;
    s.SERV_NAME = name;
    s.SEX = Sex::Male;
    s.SERV_NBR = phone1;
    s.SERV_NBR2 = phone2;
    s.SERV_NBR3 = phone3;
    s.RECOMMEND_ID = source;
    s.RECOMMEND_NAME = source ? QStringLiteral("客源%1").arg(source) : QString();
    s.MANAGER_ID = 1;
    return s;
}

// The number AddCustomer assigns, or -1 when it refuses, so callers can check with > 0.
qint64 add(const TService& s)
{
    qint64 id = 0;
    return TServiceInfoObj().AddCustomer(s, &id).ok ? id : -1;
}

// The table and where texts are spliced into the SQL. Values go in only through params. With the
// defaults it counts every row.
qint64 count(const QString& table, const QString& where = QStringLiteral("1 = 1"), const QVariantList& params = {})
{
    return scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(table, where), params).toLongLong();
}

bool exec(const QString& sql, const QVariantList& params = {})
{
    return TPublic().ExecSql(sql, params);
}

// The source ids linked to a customer, in order.
QList<qint64> links(qint64 servId)
{
    // Reads SERV_RECOMMEND directly, sorted by source id, so comparisons do not depend on
    // insertion order. A failed query gives an empty list.
    TPublic q;
    QList<qint64> out;
    if (q.OpenQuery(QStringLiteral("SELECT RECOMMEND_ID FROM SERV_RECOMMEND WHERE SERV_ID = ? ORDER BY RECOMMEND_ID"), {servId}))
        for (const QVariantList& row : q.result().rows)
            out << row.value(0).toLongLong();
    return out;
}

// A listing holds either a table or raw data. The field's text is read from whichever is present,
// one entry per row.
QStringList column(const GridListing& g, const QString& field)
{
    QStringList out;
    if (g.table) {
        const int f = g.table->fieldIndex(field);
        for (int r = 0; r < g.table->rowCount(); ++r)
            out << g.table->text(r, f);
    } else {
        for (int r = 0; r < g.data.RecordCount(); ++r)
            out << g.data.text(r, field);
    }
    return out;
}

// Turns a write result into what the fault sweep checks. Success gives the verb plus "成功！". A
// refusal gives its own text. Otherwise it is the verb plus "失败！", e.g. "删除失败！".
test::ActionOutcome outcome(const WriteResult& r, const QString& verb)
{
    return {r.ok, r.ok ? verb + QStringLiteral("成功！") : (r.refusal.isEmpty() ? verb + QStringLiteral("失败！") : r.refusal)};
}

// The tables handed to runFaultSweep by every SWEEP in this file.
const QStringList CustomerTables = {QStringLiteral("SERVICE"), QStringLiteral("SERV_RECOMMEND"), QStringLiteral("SERV_PHOTO"),
                                    QStringLiteral("SERV_COMMENT")};

} // namespace

// The fault sweep over the customer tables; the action may hold commas.
#define SWEEP(...)                                                                      \
    do {                                                                                \
        const QString finding_ = test::runFaultSweep(CustomerTables, __VA_ARGS__);     \
        QVERIFY2(finding_.isEmpty(), qPrintable(finding_));                             \
    } while (0)

// Tests whose data function adds the backend column run once per backend listed by test::backends.
class TestCustomerData : public QObject {
    Q_OBJECT
private slots:
    // The next archive number is above every number that names a customer anywhere.
    void numbering_data()
    {
        // Each row inserts a record naming customer number 40 into a table other than SERVICE.
        // Numbering therefore has to look beyond SERVICE itself.
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("trace"); // a row that carries number 40
        for (const auto& [name, dialect] : test::backends()) {
            // Row names join the backend and the table, e.g. the backend's name followed by
            // "/bill".
            const auto row = [&](const char* what, const QString& sql) {
                QTest::newRow(name + '/' + what) << int(dialect) << sql;
            };
            row("reservation", QStringLiteral("INSERT INTO DESTINE(SERV_ID, SERV_NAME, SEX, MANAGER_ID, ROOM_ID, ROOM_NAME, ROOM_TYPE_ID, "
                                              "CREATE_DATE, STATE, DESTINE_FLAG) VALUES(40, '甲', '0', 1, 1, '一号', 1, '2024-01-01 10:00:00', "
                                              "'G0A', '0')"));
            row("bill", QStringLiteral("INSERT INTO CONSUME(DESTINE_ID, SERV_ID, SERV_NAME, ROOM_ID, ROOM_NAME, ROOM_TYPE_ID, MANAGER_ID, "
                                       "CREATE_DATE, STATE) VALUES(1, 40, '甲', 1, '一号', 1, 1, '2024-01-01 10:00:00', 'G0A')"));
            row("comment", QStringLiteral("INSERT INTO SERV_COMMENT(SERV_ID, CREATE_DATE, DEPICTION) VALUES(40, '2024-01-01 10:00:00', '好')"));
            row("photo", QStringLiteral("INSERT INTO SERV_PHOTO(SERV_ID, TYPE) VALUES(40, 'jpg')"));
            row("link", QStringLiteral("INSERT INTO SERV_RECOMMEND(SERV_ID, RECOMMEND_ID, CREATE_DATE, STATE) VALUES(40, 3, "
                                       "'2024-01-01 10:00:00', 'G0A')"));
        }
    }
    void numbering()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, trace);
        TServiceInfoObj customers;
        // An empty database reports 0, so the first customer gets 1.
        QCOMPARE(customers.GetMaxServId(), qint64(0));
        QCOMPARE(add(customer(QStringLiteral("一"), QStringLiteral("1"))), qint64(1));
        QCOMPARE(add(customer(QStringLiteral("二"), QStringLiteral("2"))), qint64(2));
        // The highest customer goes, with nothing left that names it: its number stays used.
        QVERIFY(customers.DeleteCustomer(2).ok);
        // Number 2 was deleted and nothing else names it, yet the next number is 3, not 2.
        QCOMPARE(add(customer(QStringLiteral("三"), QStringLiteral("3"))), qint64(3));
        QVERIFY(customers.DeleteService(3));
        // Customer 3 is gone and SERVICE holds only customer 1, yet the maximum still reads 3.
        QCOMPARE(customers.GetMaxServId(), qint64(3));
        QVERIFY(exec(trace));
        // The traced row names 40, so the next customer gets 40 + 1 = 41, whichever table held the
        // 40.
        QCOMPARE(add(customer(QStringLiteral("四"), QStringLiteral("4"))), qint64(41));
        QCOMPARE(scalar(QStringLiteral("SELECT SERV_NAME FROM SERVICE WHERE SERV_ID = 41")).toString(), QStringLiteral("四"));
    }

    // Two workstations adding customers at the same moment never share a number.
    void concurrentAddsGetDistinctNumbers_data() { test::addBackendColumn(); }
    void concurrentAddsGetDistinctNumbers()
    {
        QAVO_OPEN_FRESH_DB();
        // 15 adds per thread, 30 in all.
        constexpr int perThread = 15;
        // Both threads open their own connection to the database this test just created.
        const DbLocation location = TDataConnPool::instance().main()->location();
        QMutex openLock; // Qt SQL connections are opened one at a time
        // Both threads open their connection first and then wait here together, so their adds
        // overlap. A thread whose open failed still arrives before it returns, so the other thread
        // is not left waiting. It then counts all of its adds as failures.
        std::latch start(2);
        QList<qint64> numbers[2];
        int failures[2] = {0, 0};
        QList<QThread*> threads;
        for (int t = 0; t < 2; ++t) {
            threads << QThread::create([&, t] {
                std::unique_ptr<DbConnection> c;
                {
                    QMutexLocker locker(&openLock);
                    QString error;
                    c = DbConnection::open(location, QStringLiteral("race%1").arg(t), &error);
                }
                start.arrive_and_wait();
                if (!c) {
                    failures[t] = perThread;
                    return;
                }
                ScopedConnection scoped(c.get());
                for (int i = 0; i < perThread; ++i) {
                    // Each add carries source 5, so each one should also write one link row. The
                    // names and phones differ by thread and index.
                    const qint64 id = add(customer(QStringLiteral("客%1-%2").arg(t).arg(i), QStringLiteral("%1%2").arg(t).arg(i), {}, {}, 5));
                    if (id > 0)
                        numbers[t] << id;
                    else
                        ++failures[t];
                }
            });
        }
        for (QThread* th : threads)
            th->start();
        for (QThread* th : threads) {
            // Waits up to 120000 ms, two minutes, for each thread.
            QVERIFY(th->wait(120000));
            delete th;
        }
        QCOMPARE(failures[0] + failures[1], 0);
        QSet<qint64> distinct;
        for (const auto& list : numbers)
            for (qint64 n : list)
                distinct.insert(n);
        // 30 distinct numbers means no two adds shared one.
        QCOMPARE(distinct.size(), 2 * perThread);
        QCOMPARE(count(QStringLiteral("SERVICE")), 2 * perThread);
        // Thirty distinct positive numbers with a maximum of 30 can only be 1 to 30, so none was
        // skipped either.
        QCOMPARE(scalar(QStringLiteral("SELECT MAX(SERV_ID) FROM SERVICE")).toLongLong(), 2 * perThread);
        // Each new customer got its own link.
        QCOMPARE(count(QStringLiteral("SERV_RECOMMEND")), 2 * perThread);
        // No link row points at a customer missing from SERVICE.
        QCOMPARE(count(QStringLiteral("SERV_RECOMMEND R"), QStringLiteral("NOT EXISTS (SELECT 1 FROM SERVICE S WHERE S.SERV_ID = R.SERV_ID)")), 0);
    }

    // The link is written for the new customer, follows the source on modify and goes with the customer.
    void customerLifecycle_data() { test::addBackendColumn(); }
    void customerLifecycle()
    {
        QAVO_OPEN_FRESH_DB();
        TServiceInfoObj customers;
        // The older customer is linked to source 7 when added.
        const qint64 older = add(customer(QStringLiteral("老客"), QStringLiteral("13800000001"), {}, {}, 7));
        // The new customer shares the older one's phone: the link is still the new customer's.
        TService s = customer(QStringLiteral("新客"), QStringLiteral("13800000001"), {}, {}, 8);
        const qint64 id = add(s);
        QVERIFY(id > older);
        QCOMPARE(links(older), QList<qint64>{7});
        QCOMPARE(links(id), QList<qint64>{8});
        // customer() sets no birthday, and the column stays NULL instead of taking some default
        // date.
        QVERIFY(scalar(QStringLiteral("SELECT BIRTHDAY FROM SERVICE WHERE SERV_ID = ?"), {id}).isNull());
        QCOMPARE(scalar(QStringLiteral("SELECT MANAGER_ID FROM SERVICE WHERE SERV_ID = ?"), {id}).toLongLong(), qint64(1));

        // A link made in the source window to another source survives every modify.
        TRecommendInfoObj linker;
        // A second link, to source 20, made outside the customer's own source field.
        QVERIFY(linker.AddRecommends({id}, 20).ok);
        s.SERV_ID = id;
        s.SERV_NAME = QStringLiteral("新客改");
        QVERIFY(customers.ModifyCustomer(s).ok); // same source: no second link
        QCOMPARE(links(id), (QList<qint64>{8, 20}));
        s.RECOMMEND_ID = 9;
        s.RECOMMEND_NAME = QStringLiteral("客源9");
        // Source 8 changes to 9: the link to 8 is replaced and the link to 20 stays.
        QVERIFY(customers.ModifyCustomer(s).ok);
        QCOMPARE(links(id), (QList<qint64>{9, 20}));
        QVERIFY(scalar(QStringLiteral("SELECT BIRTHDAY FROM SERVICE WHERE SERV_ID = ?"), {id}).isNull());
        // Clearing the source removes its link and writes 0 into the customer's column. The link
        // to 20 still stays.
        s.RECOMMEND_ID = 0;
        s.RECOMMEND_NAME.clear();
        QVERIFY(customers.ModifyCustomer(s).ok);
        QCOMPARE(links(id), QList<qint64>{20});
        QCOMPARE(scalar(QStringLiteral("SELECT RECOMMEND_ID FROM SERVICE WHERE SERV_ID = ?"), {id}).toLongLong(), qint64(0));
        // None of these modifies touched the older customer's link, although both customers share
        // a phone.
        QCOMPARE(links(older), QList<qint64>{7});

        // Modify without a sex, or of a customer who is gone, writes nothing.
        TService noSex = s;
        // A modify without a sex is expected to fail.
        noSex.SEX.clear();
        noSex.SERV_NAME = QStringLiteral("不该写");
        QVERIFY(!customers.ModifyCustomer(noSex).ok);
        TService gone = s;
        gone.SERV_ID = 999;
        QVERIFY(!customers.ModifyCustomer(gone).ok);
        // Neither refused modify wrote a row with that name.
        QCOMPARE(count(QStringLiteral("SERVICE"), QStringLiteral("SERV_NAME = ?"), {QStringLiteral("不该写")}), qint64(0));

        // Delete takes the photos and links; reservations and comments keep the number.
        TServImageObj photos;
        // Photos for both customers and a comment for the new one. The delete can then be seen to
        // take only the new customer's photos and to leave the comment.
        QVERIFY(photos.AddPhotoBytes(id, "abc", QStringLiteral("jpg")).ok);
        QVERIFY(photos.AddPhotoBytes(older, "xyz", QStringLiteral("bmp")).ok);
        QVERIFY(TPCommentInfoObj().AddComment({0, id, QDateTime(), QStringLiteral("常来")}).ok);
        QVERIFY(customers.DeleteCustomer(id).ok);
        QCOMPARE(count(QStringLiteral("SERVICE"), QStringLiteral("SERV_ID = ?"), {id}), qint64(0));
        QCOMPARE(count(QStringLiteral("SERV_PHOTO"), QStringLiteral("SERV_ID = ?"), {id}), qint64(0));
        QCOMPARE(links(id), QList<qint64>{});
        // The comment outlives the customer and still carries its number.
        QCOMPARE(count(QStringLiteral("SERV_COMMENT"), QStringLiteral("SERV_ID = ?"), {id}), qint64(1));
        // The older customer's photo and link are untouched.
        QCOMPARE(count(QStringLiteral("SERV_PHOTO"), QStringLiteral("SERV_ID = ?"), {older}), qint64(1));
        QCOMPARE(links(older), QList<qint64>{7});
        // Deleting again finds nobody.
        QVERIFY(!customers.DeleteCustomer(id).ok);
    }

    // A text wider than its column is refused before anything is written.
    void widthRefused_data() { test::addBackendColumn(); }
    void widthRefused()
    {
        QAVO_OPEN_FRESH_DB();
        // Twenty-six copies of one character are refused, and twenty-five are accepted below, so
        // the name's limit sits at 25 of them.
        TService s = customer(QString(26, QChar(0x5F20)), QStringLiteral("1"));
        qint64 id = 0;
        const WriteResult r = TServiceInfoObj().AddCustomer(s, &id);
        QVERIFY(!r.ok);
        QVERIFY(r.refusal.contains(QStringLiteral("姓名")));
        // The count of 0 shows the refusal came before any write.
        QCOMPARE(count(QStringLiteral("SERVICE")), qint64(0));
        s.SERV_NAME = QString(25, QChar(0x5F20));
        QVERIFY(TServiceInfoObj().AddCustomer(s, &id).ok);
    }

    // A match on the second or third number never escapes the state or name condition.
    void phoneLookups_data()
    {
        // Each backend runs three rows, one for each phone slot that holds the searched number.
        QTest::addColumn<int>("backend");
        QTest::addColumn<int>("slot");
        for (const auto& [name, dialect] : test::backends())
            for (int slot = 1; slot <= 3; ++slot)
                QTest::newRow(name + "/phone" + QByteArray::number(slot)) << int(dialect) << slot;
    }
    void phoneLookups()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(int, slot);
        const QString phone = QStringLiteral("0571-8888");
        // Puts the phone into the chosen slot. Slot 1 always gets a value: the phone itself when
        // slot is 1, otherwise "1" followed by the name's length, e.g. "12" for a two-character
        // name.
        const auto withPhone = [&](const QString& name) {
            return customer(name, slot == 1 ? phone : QStringLiteral("1%1").arg(name.size()), slot == 2 ? phone : QString(),
                            slot == 3 ? phone : QString());
        };
        // Written first, so an unbracketed OR would find the invalid one.
        const qint64 invalid = add(withPhone(QStringLiteral("旧档")));
        // G0X makes this customer invalid, so the lookups have to skip it.
        QVERIFY(exec(QStringLiteral("UPDATE SERVICE SET STATE = 'G0X' WHERE SERV_ID = ?"), {invalid}));
        TServiceInfoObj customers;
        // Only the invalid customer has the number, so IsPhoneKnown, FindServiceByPhone and
        // ChooseServices all come up empty.
        QVERIFY(!customers.IsPhoneKnown(phone));
        QVERIFY(!customers.FindServiceByPhone(phone));
        QCOMPARE(customers.ChooseServices(QString(), phone).rowCount(), 0);

        TService s = withPhone(QStringLiteral("张三"));
        // Stored as Sex::Female and read back below as the display text "女".
        s.SEX = Sex::Female;
        s.WORK_UNIT = QStringLiteral("西湖饭店");
        s.CARD_ID = 4;
        s.BIRTHDAY = QDateTime(QDate(1980, 5, 1), QTime(0, 0));
        const qint64 id = add(s);
        QVERIFY(customers.IsPhoneKnown(phone));
        QVERIFY(customers.FindServiceByPhone(phone));
        QCOMPARE(customers.record().SERV_ID, id);
        QCOMPARE(customers.record().SERV_NAME, QStringLiteral("张三"));
        QCOMPARE(customers.record().SEX, QStringLiteral("女"));
        QCOMPARE(customers.record().WORK_UNIT, QStringLiteral("西湖饭店"));
        QCOMPARE(customers.record().CARD_ID, qint64(4));
        QCOMPARE(customers.record().BIRTHDAY.date(), QDate(1980, 5, 1));
        // By number the same record comes back; an invalid customer is not found.
        customers.ClearService();
        // The held record was cleared just before, so a filled record here comes from
        // FindServiceById itself.
        QVERIFY(customers.FindServiceById(id));
        QCOMPARE(customers.record().SERV_NAME, QStringLiteral("张三"));
        QCOMPARE(slot == 2 ? customers.record().SERV_NBR2 : slot == 3 ? customers.record().SERV_NBR3 : customers.record().SERV_NBR, phone);
        // A failed lookup resets the held record to number 0.
        QVERIFY(!customers.FindServiceById(invalid));
        QCOMPARE(customers.record().SERV_ID, qint64(0));
        // Refills the record so that the failed empty-phone lookup below can be seen to clear it
        // again.
        QVERIFY(customers.FindServiceByPhone(phone));
        // Exactly as stored: no trimming, no partial match.
        QVERIFY(!customers.IsPhoneKnown(phone + QLatin1Char(' ')));
        QVERIFY(!customers.IsPhoneKnown(QStringLiteral("0571")));
        QVERIFY(!customers.IsPhoneKnown(QString()));
        QVERIFY(!customers.FindServiceByPhone(QString()));
        QCOMPARE(customers.record().SERV_ID, qint64(0));

        // The invalid customer shares the number, but only 张三's number is listed.
        QCOMPARE(column(customers.ChooseServices(QString(), phone), QStringLiteral("档案编号")), QStringList{QString::number(id)});
        QCOMPARE(customers.ChooseServices(QStringLiteral("张"), phone).rowCount(), 1);
        QCOMPARE(customers.ChooseServices(QStringLiteral("李"), phone).rowCount(), 0);
    }

    // The archive listings: every valid customer, names in pinyin order, each filter on its own column.
    void archiveSearch_data() { test::addBackendColumn(); }
    void archiveSearch()
    {
        QAVO_OPEN_FRESH_DB();
        // "222" is 张三's second phone, 李四's first and 阿明's third. Each phone filter therefore has
        // to match its own column only.
        TService a = customer(QStringLiteral("张三"), QStringLiteral("111"), QStringLiteral("222"));
        a.PEC_TWO_DAY = QStringLiteral("5月1日");
        TService b = customer(QStringLiteral("李四"), QStringLiteral("222"));
        b.SEX = Sex::Female;
        b.FAVOURITE = QStringLiteral("100%辣");
        TService c = customer(QStringLiteral("阿明"), QStringLiteral("333"), {}, QStringLiteral("222"));
        c.PEC_ONE_DAY = QStringLiteral("5月1日");
        TService d = customer(QStringLiteral("王五"), QStringLiteral("444"));
        d.FAVOURITE = QStringLiteral("1000辣");
        for (const TService& s : {a, b, c, d})
            QVERIFY(add(s) > 0);
        TServiceInfoObj customers;

        const GridListing all = customers.QueryServices();
        QVERIFY(all.ok);
        QVERIFY(all.table);
        QCOMPARE(all.rowCount(), 4);
        // The field count equals HistoryLinkColumn, so the history link is the last field, at
        // index HistoryLinkColumn - 1.
        QCOMPARE(all.fields().size(), TServiceInfoObj::HistoryLinkColumn);
        QCOMPARE(all.fields().value(TServiceInfoObj::HistoryLinkColumn - 1), QStringLiteral("查看消费情况"));
        // Each row's link cell holds the text "消费情况" under that header.
        QCOMPARE(column(all, QStringLiteral("查看消费情况")).value(0), QStringLiteral("消费情况"));
        // The archive hides none of its fields.
        QVERIFY(all.hidden.isEmpty());

        const auto names = [&](const ServiceSearch& f) { return column(customers.SearchServices(f), QStringLiteral("客户名称")); };
        // An empty filter gives all four, ordered 阿明, 李四, 王五, 张三.
        QCOMPARE(names({}), (QStringList{QStringLiteral("阿明"), QStringLiteral("李四"), QStringLiteral("王五"), QStringLiteral("张三")}));
        ServiceSearch f;
        // The blanks around the number are trimmed. Only 张三 has 222 as his second phone.
        f.phone2 = QStringLiteral(" 222 ");
        QCOMPARE(names(f), QStringList{QStringLiteral("张三")});
        f = {};
        f.phone1 = QStringLiteral("222");
        // Three customers carry 222, but only 李四 has it as the first phone.
        QCOMPARE(names(f), QStringList{QStringLiteral("李四")});
        f = {};
        f.sexKey = Sex::Female;
        QCOMPARE(names(f), QStringList{QStringLiteral("李四")});
        f = {};
        // Part of the day text matches ("5月" in "5月1日"), but only in the second special day. 阿明's
        // "5月1日" sits in the first special day and is not found.
        f.pecTwoDay = QStringLiteral("5月");
        QCOMPARE(names(f), QStringList{QStringLiteral("张三")});
        // A typed "%" is a letter, not a pattern.
        f = {};
        // Read as a pattern, "100%" would also have matched 王五's "1000辣".
        f.favourite = QStringLiteral("100%");
        QCOMPARE(names(f), QStringList{QStringLiteral("李四")});
        f = {};
        // The name is trimmed, then matched anywhere in the customer's name.
        f.name = QStringLiteral(" 三 ");
        QCOMPARE(names(f), QStringList{QStringLiteral("张三")});

        // The chooser's listing is in the same name order and hides eight fields.
        QCOMPARE(column(customers.ChooseServices(), QStringLiteral("客户名称")).first(), QStringLiteral("阿明"));
        QCOMPARE(customers.ChooseServices().hidden.size(), 8);
    }

    // The archive's link speaks the program's language, in the search (its other values bound
    // after it) as in the whole list.
    void archiveLinkTranslated_data() { test::addBackendColumn(); }
    void archiveLinkTranslated()
    {
        QAVO_OPEN_FRESH_DB();
        // Answers a single source text in a single context. The null string returned for
        // everything else leaves other texts to their source. isEmpty is overridden because no
        // translation file is loaded.
        struct English : QTranslator {
            bool isEmpty() const override { return false; }
            QString translate(const char* context, const char* source, const char*, int) const override
            {
                return qstrcmp(context, "TServiceInfoObj") == 0 && QString::fromUtf8(source) == QStringLiteral("消费情况")
                           ? QStringLiteral("History")
                           : QString();
            }
        } english;
        QCoreApplication::installTranslator(&english);
        QVERIFY(add(customer(QStringLiteral("张三"), QStringLiteral("111"))) > 0);
        QVERIFY(add(customer(QStringLiteral("李四"), QStringLiteral("222"))) > 0);
        TServiceInfoObj customers;
        const QStringList all = column(customers.QueryServices(), QStringLiteral("查看消费情况"));
        ServiceSearch f;
        f.phone1 = QStringLiteral("222");
        f.name = QStringLiteral("李");
        const GridListing found = customers.SearchServices(f);
        // Removed before any comparison, so a failing QCOMPARE cannot return with the translator
        // still installed for the tests that follow.
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(all, (QStringList{QStringLiteral("History"), QStringLiteral("History")}));
        QCOMPARE(column(found, QStringLiteral("客户名称")), QStringList{QStringLiteral("李四")});
        QCOMPARE(column(found, QStringLiteral("查看消费情况")), QStringList{QStringLiteral("History")});
    }

    // Links: a pair is written once; several links go or stay together.
    void sourceLinks_data() { test::addBackendColumn(); }
    void sourceLinks()
    {
        QAVO_OPEN_FRESH_DB();
        // a is linked to 3 when added; b has no source.
        const qint64 a = add(customer(QStringLiteral("甲"), QStringLiteral("1"), {}, {}, 3));
        const qint64 b = add(customer(QStringLiteral("乙"), QStringLiteral("2")));
        TRecommendInfoObj linker;
        linker.record() = {0, a, 3, QDateTime::currentDateTime(), State::Valid};
        // Neither the held pair (a, 3), which add already wrote, nor the list naming b twice
        // yields a second row. Each customer ends with one link to 3.
        QVERIFY(linker.AddRecommend());
        QVERIFY(linker.AddRecommends({a, b, b}, 3).ok);
        QCOMPARE(links(a), QList<qint64>{3});
        QCOMPARE(links(b), QList<qint64>{3});
        // A different source adds a row beside the existing one.
        QVERIFY(linker.AddRecommends({a}, 4).ok);
        QCOMPARE(links(a), (QList<qint64>{3, 4}));

        // The source window's cancel: several rows in one go.
        TPublic q;
        // The two rows of source 3, one per customer, in row order.
        QVERIFY(q.OpenQuery(QStringLiteral("SELECT ROW_ID FROM SERV_RECOMMEND WHERE RECOMMEND_ID = 3 ORDER BY ROW_ID")));
        const QList<qint64> rows{q.result().rows[0][0].toLongLong(), q.result().rows[1][0].toLongLong()};
        // One call removes both rows: a keeps only 4 and b keeps nothing.
        QVERIFY(linker.DeleteRecommendRows(rows).ok);
        QCOMPARE(links(a), QList<qint64>{4});
        QCOMPARE(links(b), QList<qint64>{});

        // UpdateRecommend makes the customer's links say the held source.
        linker.record() = {0, a, 6, QDateTime(), QString()};
        // a held the link {4}. After the update its links read {6}, and DeleteRecommend then
        // removes the held customer's links.
        QVERIFY(linker.UpdateRecommend());
        QCOMPARE(links(a), QList<qint64>{6});
        QVERIFY(linker.DeleteRecommend());
        QCOMPARE(links(a), QList<qint64>{});
    }

    // Every action that writes several rows leaves nothing behind when any statement fails.
    void faultSweeps_data() { test::addBackendColumn(); }
    void faultSweeps()
    {
        QAVO_OPEN_FRESH_DB();
        TServiceInfoObj customers;
        TServImageObj photos;
        TPCommentInfoObj comments;
        TRecommendInfoObj linker;
        // Both customers start linked to 3, and a also to 5, so modifies and deletes run into
        // existing links.
        const qint64 a = add(customer(QStringLiteral("甲"), QStringLiteral("1"), {}, {}, 3));
        const qint64 b = add(customer(QStringLiteral("乙"), QStringLiteral("2"), {}, {}, 3));
        QVERIFY(linker.AddRecommends({a}, 5).ok);

        SWEEP([&] {
            // Adding with a source writes both the customer and its link.
            return outcome(customers.AddCustomer(customer(QStringLiteral("丙"), QStringLiteral("3"), {}, {}, 4), nullptr),
                           QStringLiteral("添加"));
        });
        // Changing a's source from 3 to 4 replaces its link.
        SWEEP([&] {
            TService s = customer(QStringLiteral("甲改"), QStringLiteral("1"), {}, {}, 4);
            s.SERV_ID = a;
            return outcome(customers.ModifyCustomer(s), QStringLiteral("修改"));
        });
        // customer() without a source sets 0, the path that removes the link.
        SWEEP([&] {
            TService s = customer(QStringLiteral("甲"), QStringLiteral("1"));
            s.SERV_ID = a;
            return outcome(customers.ModifyCustomer(s), QStringLiteral("修改"));
        });
        SWEEP([&] { return outcome(linker.AddRecommends({a, b}, 9), QStringLiteral("添加")); });
        TPublic q;
        QVERIFY(q.OpenQuery(QStringLiteral("SELECT ROW_ID FROM SERV_RECOMMEND WHERE RECOMMEND_ID = 9")));
        QList<qint64> linkRows;
        for (const QVariantList& row : q.result().rows)
            linkRows << row.value(0).toLongLong();
        // The sweep leaves the two rows of source 9 in place for the delete sweep that follows.
        QCOMPARE(linkRows.size(), 2);
        SWEEP([&] { return outcome(linker.DeleteRecommendRows(linkRows), QStringLiteral("删除")); });
        // UpdateRecommend gives only a bool, so the outcome carries no message. b's links are
        // rewritten to say 8.
        SWEEP([&] {
            linker.record() = {0, b, 8, QDateTime(), QString()};
            return test::ActionOutcome{linker.UpdateRecommend(), QString()};
        });

        // One comment per customer. Their keys pair each row number with its customer.
        QVERIFY(comments.AddComment({0, a, QDateTime(), QStringLiteral("一")}).ok);
        QVERIFY(comments.AddComment({0, b, QDateTime(), QStringLiteral("二")}).ok);
        QVERIFY(q.OpenQuery(QStringLiteral("SELECT ROW_ID, SERV_ID FROM SERV_COMMENT")));
        QList<QPair<qint64, qint64>> keys;
        for (const QVariantList& row : q.result().rows)
            keys << qMakePair(row.value(0).toLongLong(), row.value(1).toLongLong());
        SWEEP([&] { return outcome(comments.DeleteComments(keys), QStringLiteral("删除")); });
        // After the sweep the delete has gone through.
        QCOMPARE(count(QStringLiteral("SERV_COMMENT")), qint64(0));

        // Two photos, so the customer's delete has to take more than one photo row.
        QVERIFY(photos.AddPhotoBytes(b, "one", QStringLiteral("jpg")).ok);
        QVERIFY(photos.AddPhotoBytes(b, "two", QStringLiteral("bmp")).ok);
        SWEEP([&] { return outcome(customers.DeleteCustomer(b), QStringLiteral("删除")); });
        QCOMPARE(count(QStringLiteral("SERV_PHOTO")), qint64(0));

        // DeleteAllServices also gives only a bool.
        SWEEP([&] { return test::ActionOutcome{customers.DeleteAllServices(), QString()}; }, 1);
        QCOMPARE(count(QStringLiteral("SERVICE")), qint64(0));
    }

    // Comments: changed by their key, refused when too long, listed by customer and by day range.
    void comments_data() { test::addBackendColumn(); }
    void comments()
    {
        QAVO_OPEN_FRESH_DB();
        const qint64 a = add(customer(QStringLiteral("甲"), QStringLiteral("1")));
        const qint64 b = add(customer(QStringLiteral("乙"), QStringLiteral("2")));
        TPCommentInfoObj comments;
        const QDate day(2024, 3, 10);
        // at(n, t) is day plus n days, at time t.
        const auto at = [&](int dayOffset, const QTime& t) { return QDateTime(day.addDays(dayOffset), t); };
        QVERIFY(comments.AddComment({0, a, at(0, QTime(0, 0)), QStringLiteral("第一天零点")}).ok);
        QVERIFY(comments.AddComment({0, a, at(1, QTime(23, 59, 59)), QStringLiteral("第二天末")}).ok);
        QVERIFY(comments.AddComment({0, a, at(2, QTime(0, 0)), QStringLiteral("第三天零点")}).ok);
        QVERIFY(comments.AddComment({0, b, at(1, QTime(12, 0)), QStringLiteral("乙的")}).ok);
        QVERIFY(comments.AddComment({0, b, at(-1, QTime(23, 59, 59)), QStringLiteral("前一天")}).ok);

        const auto texts = [](const GridListing& g) { return column(g, QStringLiteral("客户留言")); };
        // The range from day to day+1 includes all of day+1 up to 23:59:59. It leaves out day+2 at
        // midnight and day-1 at 23:59:59.
        QCOMPARE(texts(comments.QueryCommentsInRange(QStringLiteral("0"), a, day, day.addDays(1))),
                 (QStringList{QStringLiteral("第一天零点"), QStringLiteral("第二天末")}));
        // With "1" and customer 0, both customers' comments in the range are listed in time order.
        // 乙的, at noon of day+1, falls between a's two comments.
        QCOMPARE(texts(comments.QueryCommentsInRange(QStringLiteral("1"), 0, day, day.addDays(1))),
                 (QStringList{QStringLiteral("第一天零点"), QStringLiteral("乙的"), QStringLiteral("第二天末")}));
        // With "0" only b's comments are listed, the earliest first.
        QCOMPARE(texts(comments.QueryComments(QStringLiteral("0"), b)), (QStringList{QStringLiteral("前一天"), QStringLiteral("乙的")}));
        const GridListing all = comments.QueryComments(QStringLiteral("1"), 0);
        QCOMPARE(all.rowCount(), 5);
        // Only the row number column is hidden.
        QCOMPARE(all.hidden, QStringList{QStringLiteral("记录号")});
        // The earliest comment is b's, at day-1, so it heads the full list.
        QCOMPARE(column(all, QStringLiteral("客户名称")).first(), QStringLiteral("乙"));

        // Two comments of one customer: only the one chosen by its key changes.
        const QList<qint64> rowsOfA = [&] {
            TPublic q;
            q.OpenQuery(QStringLiteral("SELECT ROW_ID FROM SERV_COMMENT WHERE SERV_ID = ? ORDER BY ROW_ID"), {a});
            QList<qint64> out;
            for (const QVariantList& row : q.result().rows)
                out << row.value(0).toLongLong();
            return out;
        }();
        // a's three comment keys, in row order.
        QCOMPARE(rowsOfA.size(), 3);
        // Only the middle comment changes.
        QVERIFY(comments.UpdateComment({rowsOfA[1], a, QDateTime(), QStringLiteral("改过")}).ok);
        QCOMPARE(texts(comments.QueryComments(QStringLiteral("0"), a)),
                 (QStringList{QStringLiteral("第一天零点"), QStringLiteral("改过"), QStringLiteral("第三天零点")}));
        // The key names another customer: nothing changes and nothing is claimed.
        QVERIFY(!comments.UpdateComment({rowsOfA[0], b, QDateTime(), QStringLiteral("错人")}).ok);
        QCOMPARE(count(QStringLiteral("SERV_COMMENT"), QStringLiteral("DEPICTION = ?"), {QStringLiteral("错人")}), qint64(0));

        // 1,000 GBK bytes fit; one more character does not, and nothing is written.
        const QString longest(500, QChar(0x7559));
        // Five hundred characters fill the 1,000 bytes that fit; one character more tips it over.
        QVERIFY(comments.UpdateComment({rowsOfA[0], a, QDateTime(), longest}).ok);
        // 999 single-byte letters fit as well.
        QVERIFY(comments.AddComment({0, a, QDateTime(), QString(999, QLatin1Char('x'))}).ok);
        const WriteResult tooLong = comments.AddComment({0, a, QDateTime(), longest + QLatin1Char('x')});
        QVERIFY(!tooLong.ok);
        QVERIFY(!tooLong.refusal.isEmpty());
        const WriteResult tooLongUpdate = comments.UpdateComment({rowsOfA[1], a, QDateTime(), longest + QLatin1Char('x')});
        QVERIFY(!tooLongUpdate.ok);
        QVERIFY(!tooLongUpdate.refusal.isEmpty());
        // a has its three comments plus the 999-letter one. The refused add wrote nothing, and the
        // refused update left "改过" in place.
        QCOMPARE(count(QStringLiteral("SERV_COMMENT"), QStringLiteral("SERV_ID = ?"), {a}), qint64(4));
        QCOMPARE(scalar(QStringLiteral("SELECT DEPICTION FROM SERV_COMMENT WHERE ROW_ID = ?"), {rowsOfA[1]}).toString(), QStringLiteral("改过"));
    }

    void photoType_data()
    {
        // The type is the text after the last dot of the file name, with its case kept. A dot that
        // appears only in a folder name gives no type, whether the separators are / or \.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("type");
        QTest::newRow("upper") << QStringLiteral("/tmp/photo.JPG") << QStringLiteral("JPG");
        QTest::newRow("jpeg") << QStringLiteral("a.jpeg") << QStringLiteral("jpeg");
        QTest::newRow("last dot") << QStringLiteral("a.b.Bmp") << QStringLiteral("Bmp");
        QTest::newRow("none") << QStringLiteral("/tmp/photo") << QString();
        QTest::newRow("dot in folder") << QStringLiteral("/tmp/v1.2/photo") << QString();
        QTest::newRow("windows folder") << QStringLiteral("C:\\a.b\\photo") << QString();
    }
    void photoType()
    {
        QFETCH(QString, path);
        QFETCH(QString, type);
        QCOMPARE(TServImageObj::photoType(path), type);
    }

    // Pictures are stored byte for byte with their kind as named, and stepped through in order.
    void photos_data() { test::addBackendColumn(); }
    void photos()
    {
        QAVO_OPEN_FRESH_DB();
        const qint64 a = add(customer(QStringLiteral("甲"), QStringLiteral("1")));
        const qint64 b = add(customer(QStringLiteral("乙"), QStringLiteral("2")));
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Every byte value, zeros included, and large enough to need more than one page.
        QByteArray bytes;
        // 7 is odd, so i*7 runs through all 256 byte values in each stretch of 256, and i/256
        // shifts where each stretch starts. For example, i = 0 gives 0 and i = 256 gives 1793 &
        // 0xFF = 1. 300,000 bytes in all.
        for (int i = 0; i < 300000; ++i)
            bytes.append(char((i * 7 + i / 256) & 0xFF));
        // Writes the content into the temporary folder and returns its path, or an empty string if
        // writing fails.
        const auto file = [&](const QString& name, const QByteArray& content) {
            const QString path = dir.filePath(name);
            QFile f(path);
            return f.open(QIODevice::WriteOnly) && f.write(content) == content.size() ? path : QString();
        };
        TServImageObj photos;
        // The type comes from the extension as the file is named: "JPG", "PNG", "bmp". "noext"
        // gets an empty type.
        QVERIFY(photos.AddPhoto(a, file(QStringLiteral("big.JPG"), bytes)).ok);
        QVERIFY(photos.AddPhoto(a, file(QStringLiteral("b.PNG"), "png")).ok);
        QVERIFY(photos.AddPhoto(a, file(QStringLiteral("empty.bmp"), QByteArray())).ok);
        QVERIFY(photos.AddPhoto(b, file(QStringLiteral("noext"), "x")).ok);
        const QString missing = dir.filePath(QStringLiteral("missing.jpg"));
        const WriteResult r = photos.AddPhoto(a, missing);
        QVERIFY(!r.ok);
        // A missing file is refused with a message that holds its path.
        QCOMPARE(r.refusal, QStringLiteral("加载图片失败,请确认文件:") + missing + QStringLiteral("是否正处于打开状态!"));

        const Result<PhotoCursor> opened = photos.OpenPhotos(a);
        QVERIFY(opened.ok());
        // Opening starts at the first picture. prior at the first stays at position 0, and next
        // past the last stays on the last.
        PhotoCursor c = opened.value();
        QCOMPARE(c.count(), 3);
        QVERIFY(c.atBeginning());
        QCOMPARE(c.current()->TYPE, QStringLiteral("JPG"));
        QCOMPARE(c.current()->PHOTO, bytes);
        c.prior();
        QCOMPARE(c.position(), 0);
        c.next();
        QCOMPARE(c.current()->TYPE, QStringLiteral("PNG"));
        c.next();
        QVERIFY(c.atEnd());
        QCOMPARE(c.current()->TYPE, QStringLiteral("bmp"));
        QVERIFY(c.current()->PHOTO.isEmpty());
        // The empty picture is stored as empty bytes, not NULL.
        QVERIFY(!scalar(QStringLiteral("SELECT PHOTO FROM SERV_PHOTO WHERE TYPE = 'bmp'")).isNull());
        c.next();
        QCOMPARE(c.current()->TYPE, QStringLiteral("bmp"));
        // b's one picture, from "noext", has an empty type.
        QCOMPARE(photos.OpenPhotos(b).value().current()->TYPE, QString());

        // Deleting under the cursor takes that picture only; by customer, all of theirs only.
        c.prior();
        // From the last picture, prior moved to the PNG, which is the one deleted.
        QVERIFY(photos.DeletePhoto(c));
        c = photos.OpenPhotos(a).value();
        QCOMPARE(c.count(), 2);
        // JPG and bmp remain, JPG first.
        QCOMPARE(c.current()->TYPE, QStringLiteral("JPG"));
        QVERIFY(photos.DeleteServicePhotos(a));
        // Once all of a's pictures are deleted, the cursor is empty, current is null and
        // DeletePhoto on it returns false. b keeps its picture.
        QVERIFY(photos.OpenPhotos(a).value().isEmpty());
        QVERIFY(photos.OpenPhotos(a).value().current() == nullptr);
        QVERIFY(!photos.DeletePhoto(photos.OpenPhotos(a).value()));
        QCOMPARE(photos.OpenPhotos(b).value().count(), 1);
    }

    // Birthdays hold dates: the archive, its search and the chooser show them without the
    // midnight the column stores; a customer without one shows an empty cell. The other
    // columns keep their values (numbers stay numbers).
    void birthdaysShowAsDates_data() { test::addBackendColumn(); }
    void birthdaysShowAsDates()
    {
        QAVO_OPEN_FRESH_DB();
        TService a = customer(QStringLiteral("张三"), QStringLiteral("111"));
        // Stored at midnight, shown as the date alone.
        a.BIRTHDAY = QDateTime(QDate(1966, 3, 1), QTime(0, 0));
        TService b = customer(QStringLiteral("李四"), QStringLiteral("222"));
        const qint64 ida = add(a);
        QVERIFY(ida > 0);
        QVERIFY(add(b) > 0);
        TServiceInfoObj customers;
        const QStringList expected{QStringLiteral("1966-03-01"), QString()};
        // All three listings have to agree.
        for (const GridListing& g : {customers.QueryServices(), customers.SearchServices({}), customers.ChooseServices()}) {
            QVERIFY(g.ok);
            QStringList names = column(g, QStringLiteral("客户名称"));
            QStringList days = column(g, QStringLiteral("生日"));
            // The archive lists by entry, the search and the chooser by name (李 before 张).
            if (names.first() != QStringLiteral("张三")) {
                names.swapItemsAt(0, 1);
                days.swapItemsAt(0, 1);
            }
            QCOMPARE(names, (QStringList{QStringLiteral("张三"), QStringLiteral("李四")}));
            QCOMPARE(days, expected);
            QCOMPARE(column(g, QStringLiteral("档案编号")).contains(QString::number(ida)), true);
            // The number column stays numeric instead of becoming text.
            QVERIFY(g.table->isNumeric(g.table->fieldIndex(QStringLiteral("档案编号"))));
        }
    }

    // The source window's customer search: name anywhere in it, phone equal to one of the
    // three numbers, both together, wildcards taken literally; nothing filled lists everyone.
    void findCustomersWithSource_data() { test::addBackendColumn(); }
    void findCustomersWithSource()
    {
        QAVO_OPEN_FRESH_DB();
        // 13100000001 is 陈大文's first phone and 王%五's third. 13100000002 is 陈小明's second.
        QVERIFY(add(customer(QStringLiteral("陈大文"), QStringLiteral("13100000001"))) > 0);
        QVERIFY(add(customer(QStringLiteral("陈小明"), QStringLiteral("555"), QStringLiteral("13100000002"))) > 0);
        QVERIFY(add(customer(QStringLiteral("王%五"), QStringLiteral("777"), {}, QStringLiteral("13100000001"))) > 0);
        TRecommendInfoObj links;
        const auto names = [&](const QString& name, const QString& phone) {
            QStringList out;
            const SqlResult r = links.FindCustomersWithSource(name, phone);
            for (int i = 0; i < r.RecordCount(); ++i)
                out << r.text(i, QStringLiteral("客户姓名"));
            return out;
        };
        QCOMPARE(names({}, {}), (QStringList{QStringLiteral("陈大文"), QStringLiteral("陈小明"), QStringLiteral("王%五")}));
        QCOMPARE(names(QStringLiteral("小"), {}), QStringList{QStringLiteral("陈小明")});
        // The name is trimmed, then found anywhere in the customer's name.
        QCOMPARE(names(QStringLiteral(" 陈 "), {}), (QStringList{QStringLiteral("陈大文"), QStringLiteral("陈小明")}));
        QCOMPARE(names({}, QStringLiteral("13100000001")), (QStringList{QStringLiteral("陈大文"), QStringLiteral("王%五")}));
        QCOMPARE(names({}, QStringLiteral("13100000002")), QStringList{QStringLiteral("陈小明")});
        // The phone has to be equal in full: a prefix finds nobody.
        QCOMPARE(names({}, QStringLiteral("1310")), QStringList{});
        // Both conditions hold together. 王%五 has the number but not the name.
        QCOMPARE(names(QStringLiteral("陈"), QStringLiteral("13100000001")), QStringList{QStringLiteral("陈大文")});
        // "%" finds only the name that contains it.
        QCOMPARE(names(QStringLiteral("%"), {}), QStringList{QStringLiteral("王%五")});
        const SqlResult r = links.FindCustomersWithSource(QStringLiteral("陈大文"), {});
        // The result's columns, in this order.
        QCOMPARE(r.fields, (QStringList{QStringLiteral("档案编号"), QStringLiteral("客户姓名"), QStringLiteral("客源"), QStringLiteral("联系电话1"),
                                        QStringLiteral("联系电话2"), QStringLiteral("联系电话3")}));
    }

    void nextOccurrence_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("next");
        // The Gregorian cases count from 2024-04-28.
        const QDate from(2024, 4, 28);
        QTest::newRow("chinese") << QStringLiteral("5月1日") << from << QDate(2024, 5, 1);
        QTest::newRow("chinese without 日") << QStringLiteral("5月1") << from << QDate(2024, 5, 1);
        QTest::newRow("chinese 号") << QStringLiteral("5月1号") << from << QDate(2024, 5, 1);
        QTest::newRow("chinese padded") << QStringLiteral("05月01日") << from << QDate(2024, 5, 1);
        QTest::newRow("chinese with year") << QStringLiteral("1980年5月1日") << from << QDate(2024, 5, 1);
        QTest::newRow("dash") << QStringLiteral("05-01") << from << QDate(2024, 5, 1);
        QTest::newRow("slash") << QStringLiteral("5/1") << from << QDate(2024, 5, 1);
        QTest::newRow("dot") << QStringLiteral("5.1") << from << QDate(2024, 5, 1);
        QTest::newRow("full width") << QStringLiteral("５／１") << from << QDate(2024, 5, 1);
        QTest::newRow("blanks") << QStringLiteral(" 5 月 1 日 ") << from << QDate(2024, 5, 1);
        QTest::newRow("full date") << QStringLiteral("1980-05-01") << from << QDate(2024, 5, 1);
        QTest::newRow("full date slashes") << QStringLiteral("1980/5/1") << from << QDate(2024, 5, 1);
        QTest::newRow("full date dots") << QStringLiteral("1980.5.1") << from << QDate(2024, 5, 1);
        // A day equal to from is its own next occurrence.
        QTest::newRow("today") << QStringLiteral("4月28日") << from << from;
        // A day that has passed moves to the next year.
        QTest::newRow("passed: next year") << QStringLiteral("4-27") << from << QDate(2025, 4, 27);
        // Across the year's end the next occurrence falls in the new year.
        QTest::newRow("new year") << QStringLiteral("1月2日") << QDate(2024, 12, 30) << QDate(2025, 1, 2);
        QTest::newRow("leap day in a leap year") << QStringLiteral("2月29日") << QDate(2024, 2, 1) << QDate(2024, 2, 29);
        // 2-29 in a year without that day falls on February 28.
        QTest::newRow("leap day otherwise") << QStringLiteral("2-29") << QDate(2025, 2, 1) << QDate(2025, 2, 28);
        // A full date in a future year is kept as given. A past year is replaced by the coming
        // occurrence.
        QTest::newRow("future full date") << QStringLiteral("2026-05-01") << from << QDate(2026, 5, 1);
        // Impossible days, month 13 and plain words give a null date.
        QTest::newRow("no such day") << QStringLiteral("2月30日") << from << QDate();
        QTest::newRow("month 13") << QStringLiteral("13-01") << from << QDate();
        QTest::newRow("bad full date") << QStringLiteral("1981-02-29") << from << QDate();
        QTest::newRow("words") << QStringLiteral("结婚纪念日") << from << QDate();
        // Chinese numerals, as the system panel asks them to be written.
        QTest::newRow("chinese numerals") << QStringLiteral("十二月十六日") << from << QDate(2024, 12, 16);
        QTest::newRow("chinese numerals 号") << QStringLiteral("五月一号") << from << QDate(2024, 5, 1);
        QTest::newRow("chinese numerals, no 日") << QStringLiteral("十月二十") << from << QDate(2024, 10, 20);
        QTest::newRow("chinese twenty-one") << QStringLiteral("六月二十一日") << from << QDate(2024, 6, 21);
        QTest::newRow("chinese thirty-first") << QStringLiteral("十二月三十一日") << from << QDate(2024, 12, 31);
        QTest::newRow("chinese ten") << QStringLiteral("十一月十日") << from << QDate(2024, 11, 10);
        QTest::newRow("chinese year") << QStringLiteral("一九八〇年十二月十六日") << from << QDate(2024, 12, 16);
        QTest::newRow("chinese year with 零") << QStringLiteral("二零三零年一月一日") << from << QDate(2030, 1, 1);
        // Year in digits, day in numerals: the past year is dropped, and 四月二十八日 equals from.
        QTest::newRow("digits year, chinese day") << QStringLiteral("1980年四月二十八日") << from << from;
        QTest::newRow("chinese no such day") << QStringLiteral("二月三十日") << from << QDate();
        QTest::newRow("chinese month 13") << QStringLiteral("十三月一日") << from << QDate();
        // 十十 is not a valid numeral.
        QTest::newRow("chinese bad numeral") << QStringLiteral("五月十十日") << from << QDate();
        // Lunar days, by marker or by names only the lunar calendar uses.
        QTest::newRow("lunar 农历") << QStringLiteral("农历八月十五") << from << QDate(2024, 9, 17);
        QTest::newRow("lunar 阴历 正月初一") << QStringLiteral("阴历正月初一") << from << QDate(2025, 1, 29);
        QTest::newRow("lunar by 正月 alone") << QStringLiteral("正月初一") << from << QDate(2025, 1, 29);
        QTest::newRow("lunar 腊月初八") << QStringLiteral("腊月初八") << from << QDate(2025, 1, 7);
        QTest::newRow("lunar 廿") << QStringLiteral("三月廿五") << from << QDate(2024, 5, 3);
        QTest::newRow("lunar digits") << QStringLiteral("农历3月25日") << from << QDate(2024, 5, 3);
        QTest::newRow("lunar dashes") << QStringLiteral("农历03-25") << from << QDate(2024, 5, 3);
        QTest::newRow("lunar 初 with a digit") << QStringLiteral("八月初8") << from << QDate(2024, 9, 10);
        QTest::newRow("lunar 冬月") << QStringLiteral("冬月初十") << from << QDate(2024, 12, 10);
        // A lunar day equal to from counts, and a passed one moves to the next lunar year.
        QTest::newRow("lunar today") << QStringLiteral("农历三月二十") << from << from;
        QTest::newRow("lunar passed: next lunar year") << QStringLiteral("农历三月十九") << from << QDate(2025, 4, 16);
        QTest::newRow("lunar in the last month") << QStringLiteral("腊月十五") << QDate(2025, 1, 10) << QDate(2025, 1, 14);
        QTest::newRow("lunar 三十 of a short month") << QStringLiteral("腊月三十") << QDate(2025, 1, 10) << QDate(2025, 1, 28);
        QTest::newRow("lunar 卅") << QStringLiteral("农历十一月卅") << from << QDate(2024, 12, 30);
        QTest::newRow("leap month") << QStringLiteral("闰六月初一") << QDate(2025, 5, 1) << QDate(2025, 7, 25);
        // In a year without a leap sixth month, the plain sixth month is used.
        QTest::newRow("leap month in a year without it") << QStringLiteral("闰六月初一") << QDate(2026, 1, 1) << QDate(2026, 7, 14);
        QTest::newRow("plain month in a leap year") << QStringLiteral("农历六月初一") << QDate(2025, 5, 1) << QDate(2025, 6, 25);
        QTest::newRow("lunar with a year") << QStringLiteral("1980年农历八月十五") << from << QDate(2024, 9, 17);
        QTest::newRow("lunar future year") << QStringLiteral("农历2030年正月初一") << from << QDate(2030, 2, 3);
        QTest::newRow("lunar full width") << QStringLiteral("农历 ８月１５日") << from << QDate(2024, 9, 17);
        // There is no lunar day 31.
        QTest::newRow("lunar day 31") << QStringLiteral("农历八月三十一") << from << QDate();
        // Counting from 2049-12-30 gives no date.
        QTest::newRow("lunar beyond the table") << QStringLiteral("农历八月十五") << QDate(2049, 12, 30) << QDate();
        QTest::newRow("lunar words only") << QStringLiteral("农历生日") << from << QDate();
        // A bare number, or separators of two kinds, are not read as dates.
        QTest::newRow("number") << QStringLiteral("501") << from << QDate();
        QTest::newRow("mixed separators") << QStringLiteral("1980-05/01") << from << QDate();
        QTest::newRow("empty") << QString() << from << QDate();
    }
    void nextOccurrence()
    {
        QFETCH(QString, text);
        QFETCH(QDate, from);
        QFETCH(QDate, next);
        QCOMPARE(qavo::nextOccurrence(text, from), next);
    }

    // Lunar days carry the Gregorian date they fall on; other texts are shown as typed.
    void specialDayCaption_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("when");
        QTest::addColumn<QString>("caption");
        // A lunar text is trimmed and followed by its Gregorian month and day in full-width
        // parentheses, without zero padding.
        QTest::newRow("lunar") << QStringLiteral("农历八月十五") << QDate(2018, 9, 24) << QStringLiteral("农历八月十五（9月24日）");
        QTest::newRow("lunar by names") << QStringLiteral(" 腊月初八 ") << QDate(2025, 1, 7) << QStringLiteral("腊月初八（1月7日）");
        // Gregorian texts, and texts without a date, stay as typed.
        QTest::newRow("gregorian") << QStringLiteral("十二月十六日") << QDate(2024, 12, 16) << QStringLiteral("十二月十六日");
        QTest::newRow("no date") << QStringLiteral("结婚纪念日") << QDate() << QStringLiteral("结婚纪念日");
    }
    void specialDayCaption()
    {
        QFETCH(QString, text);
        QFETCH(QDate, when);
        QFETCH(QString, caption);
        QCOMPARE(qavo::specialDayCaption(text, when), caption);
    }

    // The front desk's list: customers whose special days fall within the next seven days.
    void upcomingSpecialDays_data() { test::addBackendColumn(); }
    void upcomingSpecialDays()
    {
        QAVO_OPEN_FRESH_DB();
        // The window starts at 2024-04-28 and covers seven days with that day as the first, up to
        // 2024-05-04.
        const QDate from(2024, 4, 28);
        TService a = customer(QStringLiteral("张三"), QStringLiteral("1"));
        a.PEC_ONE_DAY = QStringLiteral("结婚纪念日");
        a.PEC_TWO_DAY = QStringLiteral("5月4日"); // the seventh day
        TService b = customer(QStringLiteral("李四"), QStringLiteral("2"));
        b.PEC_THREE_DAY = QStringLiteral("4/28");
        TService c = customer(QStringLiteral("王五"), QStringLiteral("3"));
        c.PEC_ONE_DAY = QStringLiteral("5-5"); // the eighth day
        // 4-27 has passed, so its next occurrence is in 2025, far outside the window.
        c.PEC_TWO_DAY = QStringLiteral("4-27"); // yesterday
        TService d = customer(QStringLiteral("赵六"), QStringLiteral("4"));
        d.PEC_ONE_DAY = QStringLiteral("农历三月廿二"); // 2024-04-30
        // 十二月十六日 falls outside the window; 五月三日 is 2024-05-03.
        d.PEC_TWO_DAY = QStringLiteral("十二月十六日");
        d.PEC_THREE_DAY = QStringLiteral("五月三日");
        for (const TService& s : {a, b, c, d})
            QVERIFY(add(s) > 0);
        // A second copy of 李四, put in state G0X, which the list has to leave out.
        const qint64 gone = add(b);
        QVERIFY(exec(QStringLiteral("UPDATE SERVICE SET STATE = 'G0X' WHERE SERV_ID = ?"), {gone}));

        TSpecialDayObj days;
        const GridListing g = days.UpcomingSpecialDays(from);
        QVERIFY(g.ok);
        // One row per day that falls in the window, ordered by date, so 赵六 appears twice. 张三's
        // 结婚纪念日 and both of 王五's days drop out.
        QCOMPARE(column(g, QStringLiteral("客户名称")),
                 (QStringList{QStringLiteral("李四"), QStringLiteral("赵六"), QStringLiteral("赵六"), QStringLiteral("张三")}));
        QCOMPARE(column(g, QStringLiteral("特殊纪念日")), (QStringList{QStringLiteral("4/28"), QStringLiteral("农历三月廿二（4月30日）"),
                                                                      QStringLiteral("五月三日"), QStringLiteral("5月4日")}));
        // Each day's next occurrence as a date.
        QCOMPARE(column(g, QStringLiteral("日期")), (QStringList{QStringLiteral("2024-04-28"), QStringLiteral("2024-04-30"),
                                                                QStringLiteral("2024-05-03"), QStringLiteral("2024-05-04")}));

        // Customer 1 is 张三: his three special-day texts, with the unset third one empty.
        QCOMPARE(days.SpecialDays(1).value(), (QStringList{QStringLiteral("结婚纪念日"), QStringLiteral("5月4日"), QString()}));
        const Result<QStringList> none = days.SpecialDays(999);
        // An unknown customer still gives three empty texts and counts as ok.
        QCOMPARE(none.value(), (QStringList{QString(), QString(), QString()}));
        QVERIFY(none.ok());
    }
};

QTEST_GUILESS_MAIN(TestCustomerData)
#include "test_customerdata.moc"

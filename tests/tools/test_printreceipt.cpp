// qavoctl print-receipt on a fixture account: the PDF holds the checkout's figures before and
// after settling, the ESC/POS file is a raster as wide as the paper.
#include "../billing/billfixture.h"

#include "billing/billactions.h"
#include "billing/billinfo.h"
#include "support/testdb.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace qavo;

namespace {

struct Run {
    int code;
    QString out;
    QString err;
};

Run qavoctl(const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM")); // the tool picks offscreen itself
    p.setProcessEnvironment(env);
    const DbLocation loc = TDataConnPool::instance().main()->location();
    p.start(QStringLiteral(QAVOCTL_PATH), QStringList{QStringLiteral("--database"), loc.toUrl()} + args);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Texts of a PDF with their top-left corners in millimetres.
QHash<QString, QPointF> pdfWords(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    static const QRegularExpression word(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
    QHash<QString, QPointF> out;
    for (auto m = word.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); m.hasNext();) {
        const auto w = m.next();
        out.insert(w.captured(3), QPointF(w.captured(1).toDouble() * 25.4 / 72, w.captured(2).toDouble() * 25.4 / 72));
    }
    return out;
}

} // namespace

class TestPrintReceipt : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", QDir::tempPath().toUtf8() + "/qavo-printreceipt-config");
    }

    void workedExample_data() { test::addBackendColumn(); }
    void workedExample()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QAVO_OPEN_FRESH_DB();
        test::BillFixture fx;
        const int charged = fx.method(QStringLiteral("点菜"), QStringLiteral("0"));
        const int refund = fx.method(QStringLiteral("退菜"), QStringLiteral("2"));
        const qint64 fish = fx.item(QStringLiteral("清蒸鱼"), 40, true);
        const qint64 wine = fx.item(QStringLiteral("黄酒"), 30, false);
        const qint64 room = fx.room(QStringLiteral("牡丹厅"));
        const qint64 d = fx.destine(room, QDateTime(QDate::currentDate(), QTime(12, 0)), 5);
        const qint64 bill = OpenBillForOrdering(d, 7).billId;
        fx.line(bill, fish, 2, charged);
        fx.line(bill, wine, 1, charged, 10);
        fx.line(bill, wine, 1, refund);
        const QString account = QString::number(TBillInfoObj().GetBillAccount(bill));
        QTemporaryDir dir;
        const QString open = dir.filePath(QStringLiteral("open.pdf"));
        Run r = qavoctl({QStringLiteral("print-receipt"), account, QStringLiteral("--pdf"), open, QStringLiteral("--card"),
                         QStringLiteral("5"), QStringLiteral("--room"), QStringLiteral("98"), QStringLiteral("--rate"),
                         QStringLiteral("0.5"), QStringLiteral("--service"), QStringLiteral("50")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QHash<QString, QPointF> words = pdfWords(open);
        for (const QString& t : {QStringLiteral("合计:214(元)"), QStringLiteral("服务费:71"), QStringLiteral("持卡折扣费:5"),
                                 QStringLiteral("房间费:98"), QStringLiteral("手写金额:10"), QStringLiteral("客户:客户5")})
            QVERIFY2(words.contains(t), qPrintable(t));
        QVERIFY(!words.contains(QStringLiteral("收银员:收银甲")));
        // The footer follows the third row: "打折" at 54 + 15, "服务费:" at 66 + 15, in one column.
        QVERIFY(qAbs(words[QStringLiteral("打折")].y() - 69) < 0.8);
        QVERIFY(qAbs(words[QStringLiteral("服务费:71")].y() - 81) < 0.8);
        QVERIFY(qAbs(words[QStringLiteral("打折")].x() - words[QStringLiteral("服务费:71")].x()) < 0.01);

        SettleRequest settle;
        settle.destineId = d;
        settle.fields.card = 5;
        settle.fields.roomFee = 98;
        settle.fields.rate = 0.5;
        settle.fields.servicePercent = 50;
        settle.cashier = 3;
        settle.cashierName = QStringLiteral("收银甲");
        QCOMPARE(SettleAccount(settle).message, BillMessage::SettleDone);
        const QString settled = dir.filePath(QStringLiteral("settled.pdf"));
        r = qavoctl({QStringLiteral("print-receipt"), account, QStringLiteral("--pdf"), settled, QStringLiteral("--customer"),
                     QStringLiteral("王先生")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY(r.out.contains(settled));
        words = pdfWords(settled);
        for (const QString& t : {QStringLiteral("合计:214(元)"), QStringLiteral("服务费:71"), QStringLiteral("收银员:收银甲"),
                                 QStringLiteral("客户:王先生"), QStringLiteral("0.5"), QStringLiteral("40")})
            QVERIFY2(words.contains(t), qPrintable(t));

        const QString raw = dir.filePath(QStringLiteral("receipt.bin"));
        r = qavoctl({QStringLiteral("print-receipt"), account, QStringLiteral("--escpos"), raw, QStringLiteral("--width"),
                     QStringLiteral("384")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QFile f(raw);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QCOMPARE(bytes.left(8), QByteArray("\x1b\x40\x1d\x76\x30\x00\x30\x00", 8)); // 48 bytes = 384 dots a line
        QVERIFY(bytes.endsWith(QByteArray("\x1d\x56\x42\x00", 4)));
    }

    void refusals_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        for (const auto& [name, dialect] : test::backends()) {
            QTest::addRow("%s no output", name.constData()) << int(dialect) << QStringList{QStringLiteral("1")} << 2;
            QTest::addRow("%s both outputs", name.constData())
                << int(dialect)
                << QStringList{QStringLiteral("1"), QStringLiteral("--pdf"), QStringLiteral("a.pdf"), QStringLiteral("--escpos"), QStringLiteral("b")}
                << 2;
            QTest::addRow("%s bad width", name.constData())
                << int(dialect) << QStringList{QStringLiteral("1"), QStringLiteral("--escpos"), QStringLiteral("b"), QStringLiteral("--width"), QStringLiteral("500")}
                << 2;
            QTest::addRow("%s not a number", name.constData())
                << int(dialect) << QStringList{QStringLiteral("x"), QStringLiteral("--pdf"), QStringLiteral("a.pdf")} << 2;
            QTest::addRow("%s no such account", name.constData())
                << int(dialect) << QStringList{QStringLiteral("999"), QStringLiteral("--pdf"), QStringLiteral("/tmp/qavo-none.pdf")} << 1;
        }
    }
    void refusals()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QStringList, args);
        QFETCH(int, code);
        const Run r = qavoctl(QStringList{QStringLiteral("print-receipt")} + args);
        QCOMPARE(r.code, code);
        QVERIFY(!r.err.isEmpty());
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/qavo-none.pdf")));
    }
};

QTEST_GUILESS_MAIN(TestPrintReceipt)
#include "test_printreceipt.moc"

// qavoctl print-receipt on a fixture account: the PDF holds the checkout's figures before and
// after settling, the ESC/POS file is a raster as wide as the paper, and the checkout window
// prints the very same receipt for the same account.
#include "../billing/billfixture.h"

#include "billing/billactions.h"
#include "billing/billinfo.h"
#include "billing/printlayout.h"
#include "billing/ui/payform.h"
#include "core/ui/keyedcontrols.h"
#include "core/ui/messagebox.h"
#include "core/ui/sumgrid.h"
#include "support/testdb.h"

#include <QLineEdit>
#include <QPushButton>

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

// Runs the tool on the database the test opened, passing its location as a URL, so the same call
// serves every backend.
Run qavoctl(const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM")); // the tool picks offscreen itself
    p.setProcessEnvironment(env);
    const DbLocation loc = TDataConnPool::instance().main()->location();
    p.start(QStringLiteral(QAVOCTL_PATH), QStringList{QStringLiteral("--database"), loc.toUrl()} + args);
    // The exit code is read as -1 only on a crash exit.
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Texts of a PDF with their top-left corners in millimetres.
QHash<QString, QPointF> pdfWords(const QString& pdf)
{
    QProcess p;
    // pdftotext -bbox writes each word with its box in points to stdout.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    static const QRegularExpression word(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
    QHash<QString, QPointF> out;
    for (auto m = word.globalMatch(QString::fromUtf8(p.readAllStandardOutput())); m.hasNext();) {
        const auto w = m.next();
        // Points are turned into millimetres by 25.4/72, so 195.6 pt becomes 69 mm. A word that
        // occurs twice keeps its last position, because insert replaces the earlier one.
        out.insert(w.captured(3), QPointF(w.captured(1).toDouble() * 25.4 / 72, w.captured(2).toDouble() * 25.4 / 72));
    }
    return out;
}

// A layout's text lines without the moment of printing, which two printouts never share.
QStringList withoutMoment(const QString& text)
{
    // Empty lines are dropped, so trailing newlines cannot make the two texts differ.
    QStringList lines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.removeIf([](const QString& l) { return l.contains(QStringLiteral("日期 Date:")) || l.contains(QStringLiteral("时间 Time:")); });
    return lines;
}

// The line amounts of a layout's text: the 金额 column (x 91) on the rows' lines (y = 47 + 5 b).
double lineAmountSum(const QStringList& lines, int* count)
{
    double sum = 0;
    *count = 0;
    for (const QString& l : lines) {
        // A line counts when it has four tab-separated fields with x in the second and y in the
        // third: y 62 passes because 62 % 5 == 2, while 47 itself fails the > 47 test.
        const QStringList f = l.split(QLatin1Char('\t'));
        if (f.size() == 4 && f[1] == QLatin1String("91") && f[2].toInt() > 47 && f[2].toInt() % 5 == 2)
            sum += f[3].toDouble(), ++*count;
    }
    return sum;
}

void typeInto(QWidget* w, const char* name, const QString& text)
{
    // QVERIFY only returns from this helper, so a missing field shows up as a failure, and the
    // test goes on.
    auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(name));
    QVERIFY(e);
    // Selecting all first makes the typed text replace what the field held, through the same key
    // handling a user's typing goes through.
    e->selectAll();
    QTest::keyClicks(e, text);
}

} // namespace

class TestPrintReceipt : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The tool's environment is copied from this process, so it also reads its settings from
        // this folder and not from the user's.
        qputenv("XDG_CONFIG_HOME", QDir::tempPath().toUtf8() + "/qavo-printreceipt-config");
    }

    void workedExample_data() { test::addBackendColumn(); }
    void workedExample()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QAVO_OPEN_FRESH_DB();
        test::BillFixture fx;
        // Charged lines use method 点菜 and the refund uses 退菜; the method id each call returns is
        // passed to fx.line.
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
        const QString account = QString::number(TBillInfoObj().GetBillAccount(bill).value());
        QTemporaryDir dir;
        const QString open = dir.filePath(QStringLiteral("open.pdf"));
        // Before settling, the tool takes card, room, rate and service from the command line.
        Run r = qavoctl({QStringLiteral("print-receipt"), account, QStringLiteral("--pdf"), open, QStringLiteral("--card"),
                         QStringLiteral("5"), QStringLiteral("--room"), QStringLiteral("98"), QStringLiteral("--rate"),
                         QStringLiteral("0.5"), QStringLiteral("--service"), QStringLiteral("50")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QHash<QString, QPointF> words = pdfWords(open);
        for (const QString& t : {QStringLiteral("合计:214(元)"), QStringLiteral("服务费:71"), QStringLiteral("持卡折扣费:5"),
                                 QStringLiteral("房间费:98"), QStringLiteral("手写金额:10"), QStringLiteral("客户:客户5")})
            QVERIFY2(words.contains(t), qPrintable(t));
        // No cashier line is printed yet; it appears only after settling.
        QVERIFY(!words.contains(QStringLiteral("收银员:收银甲")));
        // The footer follows the third row: "打折" at 54 + 15, "服务费:" at 66 + 15, in one column.
        QVERIFY(qAbs(words[QStringLiteral("打折")].y() - 69) < 0.8);
        QVERIFY(qAbs(words[QStringLiteral("服务费:71")].y() - 81) < 0.8);
        QVERIFY(qAbs(words[QStringLiteral("打折")].x() - words[QStringLiteral("服务费:71")].x()) < 0.01);

        // Settling with the same figures stores them; the second run gives none and must still
        // print 服务费:71, so it reads the stored ones.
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
        // The tool reports the path it wrote on stdout.
        QVERIFY(r.out.contains(settled));
        words = pdfWords(settled);
        for (const QString& t : {QStringLiteral("合计:214(元)"), QStringLiteral("服务费:71"), QStringLiteral("收银员:收银甲"),
                                 QStringLiteral("客户:王先生"), QStringLiteral("0.5"), QStringLiteral("40")})
            QVERIFY2(words.contains(t), qPrintable(t));

        const QString raw = dir.filePath(QStringLiteral("receipt.bin"));
        // A width of 384 dots is accepted, while 500 is refused in refusals.
        r = qavoctl({QStringLiteral("print-receipt"), account, QStringLiteral("--escpos"), raw, QStringLiteral("--width"),
                     QStringLiteral("384")});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QFile f(raw);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QCOMPARE(bytes.left(8), QByteArray("\x1b\x40\x1d\x76\x30\x00\x30\x00", 8)); // 48 bytes = 384 dots a line
        QVERIFY(bytes.endsWith(QByteArray("\x1d\x56\x42\x00", 4)));
    }

    // The window's "打印帐单" and print-receipt give the same receipt for the same account, and
    // the printed line amounts add up to the goods the window shows.
    void windowAndToolAgree_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QString>("account");
        // The goods follow the lines: merged has fish 2×40 + wine 30 + tea 2×12.5 = 135; free
        // stays unmerged, so 80 + 30 + 0 − 40 = 70; settled is merged plus free and refund, so 135
        // − 40 = 95.
        QTest::addColumn<double>("goods");
        for (const auto& [name, dialect] : test::backends()) {
            QTest::addRow("%s merged", name.constData()) << int(dialect) << QStringLiteral("merged") << 135.0;
            QTest::addRow("%s free and refunded", name.constData()) << int(dialect) << QStringLiteral("free") << 70.0;
            QTest::addRow("%s settled", name.constData()) << int(dialect) << QStringLiteral("settled") << 95.0;
        }
    }
    void windowAndToolAgree()
    {
        QAVO_OPEN_FRESH_DB();
        QFETCH(QString, account);
        QFETCH(double, goods);
        MessageBox::setTestMode(true);
        test::BillFixture fx;
        TPublic().ExecSql(QStringLiteral("INSERT INTO ROOM_TYPE(ROOM_TYPE_NAME, CREATE_DATE, STATE) VALUES(?, ?, 'G0A')"),
                          {QStringLiteral("包厢"), QDateTime::currentDateTime()});
        const int charged = fx.method(QStringLiteral("点菜"), QStringLiteral("0"));
        const int free = fx.method(QStringLiteral("赠送"), QStringLiteral("1"));
        const int refund = fx.method(QStringLiteral("退菜"), QStringLiteral("2"));
        const qint64 fish = fx.item(QStringLiteral("清蒸鱼"), 40, true);
        const qint64 wine = fx.item(QStringLiteral("黄酒"), 30, false);
        const qint64 tea = fx.item(QStringLiteral("龙井"), 12.5, false);
        const qint64 cashier = TPublic().InsertReturning(QStringLiteral("INSERT INTO VIP_MANAGER_TAB(VIP_MANAGER_USERID, VIP_MANAGER_NAME) VALUES(?, ?)"),
                                                         {QStringLiteral("sy1"), QStringLiteral("收银甲")}, QStringLiteral("VIP_MANAGER_ID"));
        const QDateTime noon(QDate::currentDate(), QTime(12, 0));
        const qint64 destA = fx.destine(fx.room(QStringLiteral("牡丹厅"), QStringLiteral("0"), 12), noon, 5);
        const qint64 destB = fx.destine(fx.room(QStringLiteral("芙蓉厅")), noon, 6);
        const qint64 billA = OpenBillForOrdering(destA, 7).billId;
        const qint64 billB = OpenBillForOrdering(destB, 7).billId;
        fx.line(billA, fish, 2, charged);
        fx.line(billA, wine, 1, charged, 10);
        // The free wine and the refunded fish are left out only in the merged row.
        if (account != QLatin1String("merged")) {
            fx.line(billA, wine, 1, free);
            fx.line(billA, fish, 1, refund);
        }
        fx.line(billB, tea, 2, charged);
        // Bill B's tea joins bill A in the merged and settled rows; the free row keeps the two
        // bills apart.
        if (account != QLatin1String("free"))
            QCOMPARE(MergeBill(destB, billA).message, BillMessage::MergeDone);
        // The same figures the window receives below, so the tool and the window compute from
        // equal input.
        QStringList figures{QStringLiteral("--card"), QStringLiteral("5"), QStringLiteral("--room"), QStringLiteral("98"),
                            QStringLiteral("--rate"), QStringLiteral("0.5"), QStringLiteral("--service"), QStringLiteral("10"),
                            QStringLiteral("--cashier"), QStringLiteral("收银甲")};
        if (account == QLatin1String("settled")) {
            SettleRequest settle;
            settle.destineId = destA;
            settle.fields = {5, 98, 0, 0.5, 10, std::nullopt};
            settle.cashier = cashier;
            settle.cashierName = QStringLiteral("收银甲");
            QCOMPARE(SettleAccount(settle).message, BillMessage::SettleDone);
            figures.clear(); // stored figures print whatever is given
        }

        TfrmPayBill w;
        BillWindowEntry entry;
        entry.destineId = destA;
        w.Enter(entry);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        typeInto(&w, "edtCustomer", QStringLiteral("Mr Wang"));
        // A settled account shows its stored figures, so the fields are typed only while it is
        // open.
        if (!w.ShowsSettled()) {
            typeInto(&w, "edtCardFee", QStringLiteral("5"));
            typeInto(&w, "edtRoomFee", QStringLiteral("98"));
            typeInto(&w, "edtRate", QStringLiteral("0.5"));
            auto* service = w.findChild<TComboKeyBox*>(QStringLiteral("cbService"));
            service->setItemIndex(service->IndexOfKey(QStringLiteral("10")));
            w.findChild<TComboKeyBox*>(QStringLiteral("cbCashier"))->SelectKey(QString::number(cashier));
        }
        QList<ReceiptInput> printed;
        // The sink collects what the print button would send, and it is cleared right after the
        // click so the lambda, which refers to this stack's printed list, is not called after the
        // test returns.
        TfrmPayBill::setReceiptSink([&](const ReceiptInput& r) { printed << r; });
        QTest::mouseClick(w.findChild<QPushButton*>(QStringLiteral("btnPrint")), Qt::LeftButton);
        TfrmPayBill::setReceiptSink({});
        QCOMPARE(printed.size(), 1);
        // The window's input goes through receiptLayout and receiptLayoutText, so both sides
        // compare as lines of text.
        const QStringList fromWindow = withoutMoment(receiptLayoutText(receiptLayout(printed.first())));

        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("receipt.txt"));
        // The tool is given the account the window shows, so the merged rows print the account
        // bill B joined.
        const Run r = qavoctl(QStringList{QStringLiteral("print-receipt"), QString::number(w.Account()), QStringLiteral("--text"), file,
                                          QStringLiteral("--customer"), QStringLiteral("Mr Wang")}
                              + figures);
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList fromTool = withoutMoment(QString::fromUtf8(f.readAll()));
        QCOMPARE(fromTool, fromWindow);

        const TSumGrid* g = w.Grid();
        // The last grid row holds the goods total in the 单价 column, formatted by plainNumber.
        QCOMPARE(g->Cells(g->ColumnOf(QStringLiteral("单价")), g->RowCount() - 1), plainNumber(goods));
        int rows = 0;
        // The amounts of the printed rows must add up to the same goods and have one row per grid
        // data row.
        QCOMPARE(lineAmountSum(fromTool, &rows), goods);
        QCOMPARE(rows, g->DataRowCount());
        if (account != QLatin1String("merged")) {
            // The free and refunded lines are rows three and four: y = 47 + 5×3 = 62 and 47 + 5×4
            // = 67, with amounts 0 and −40.
            QVERIFY(fromTool.contains(QStringLiteral("1\t26\t62\t黄酒(赠送)")));
            QVERIFY(fromTool.contains(QStringLiteral("1\t91\t62\t0")));
            QVERIFY(fromTool.contains(QStringLiteral("1\t26\t67\t清蒸鱼(退菜)")));
            QVERIFY(fromTool.contains(QStringLiteral("1\t91\t67\t-40")));
        }
        const QString due = QString::number(printed.first().due);
        // The last line is the thank-you line, and some line ends with the 合计 figure for the due
        // the window computed.
        QVERIFY(fromTool.last().contains(QStringLiteral("谢谢惠顾")));
        QVERIFY(std::any_of(fromTool.begin(), fromTool.end(),
                            [&](const QString& l) { return l.endsWith(QStringLiteral("合计:%1(元)").arg(due)); }));
        if (account == QLatin1String("settled"))
            QCOMPARE(printed.first().due, test::scalar(QStringLiteral("SELECT DUE_CHARGE FROM PAY_BILL WHERE BILL_ID = ?"), {billA}).toDouble());
    }

    void refusals_data()
    {
        QTest::addColumn<int>("backend");
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("code");
        for (const auto& [name, dialect] : test::backends()) {
            // Bad command lines exit with 2; only an account that is not there, checked against
            // the database, exits with 1.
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
            // A money value with more than cents is refused, not rounded.
            QTest::addRow("%s money past cents", name.constData())
                << int(dialect)
                << QStringList{QStringLiteral("1"), QStringLiteral("--pdf"), QStringLiteral("/tmp/qavo-none.pdf"), QStringLiteral("--room"),
                               QStringLiteral("1.4999999")}
                << 2;
            QTest::addRow("%s text and pdf", name.constData())
                << int(dialect)
                << QStringList{QStringLiteral("1"), QStringLiteral("--pdf"), QStringLiteral("/tmp/qavo-none.pdf"), QStringLiteral("--text"),
                               QStringLiteral("/tmp/qavo-none.txt")}
                << 2;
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
        // No refusal may create the PDF path, even where the command line would name it.
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/qavo-none.pdf")));
    }
};

// QTEST_MAIN creates a full application object, which TfrmPayBill needs to be shown.
QTEST_MAIN(TestPrintReceipt)
#include "test_printreceipt.moc"

// Receipt and report printing: positions through the layout and TPrintObj on a recording device,
// a rendered PDF read back, the ESC/POS stream a receipt printer receives, the receipt read from
// the database, and what the user is told.
#include "billfixture.h"

#include "billing/billactions.h"
#include "billing/billinfo.h"
#include "billing/printlayout.h"
#include "billing/receiptdata.h"
#include "billing/ui/printrenderer.h"
#include "billing/ui/receiptprinter.h"
#include "core/ui/messagebox.h"
#include "support/testdb.h"

#include <QFile>
#include <QFontMetrics>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

using namespace qavo;

namespace {

// Records what TPrintObj draws; the font's average width tells the initial font from "宋体".
class RecordingCanvas : public PrintCanvas {
public:
    struct Drawn {
        int page, px, py;
        QString text;
    };
    // The canvas reports dpi for both axes, so TPrintObj converts millimetres to pixels the same
    // way on x and y.
    int dpi = 254; // 10 pixels per millimetre
    // initialWidth applies while no font has been set and songWidth once setFont has run. The
    // shift of twice the width is therefore 6 px for the first text and 14 px after it.
    int initialWidth = 3;
    int songWidth = 7;
    // This stays empty until setFont runs, then holds the family and size joined: "宋体" at 12 gives
    // "宋体12", which the offsets test compares.
    QString font;
    // Counts newPage calls. It starts at 0, so texts on the first page record page 0.
    int page = 0;
    QVector<Drawn> drawn;

    int dpiX() const override { return dpi; }
    int dpiY() const override { return dpi; }
    // The width is chosen only by whether setFont has been called, not by which family was passed.
    int averageCharWidth() const override { return font.isEmpty() ? initialWidth : songWidth; }
    void setFont(const QString& family, int pointSize) override { font = family + QString::number(pointSize); }
    void drawText(int px, int py, const QString& text) override { drawn.append({page, px, py, text}); }
    // The comma operator increments page first and then yields true, so a page break never fails
    // on this canvas.
    bool newPage() override { return ++page, true; }
};

// Removing the file first means a null content leaves no file, which is the "missing" case. The
// parent folder is created because the configuration home starts as an empty temporary folder.
void writeConfig(const QByteArray* content)
{
    const QString path = printConfigPath();
    QFile::remove(path);
    if (!content)
        return;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(*content);
}

// Row n (from 1) of a receipt: item number, name, price, quantity as the grid shows them, charged.
ReceiptRow receiptRow(int n)
{
    // The amount 25 equals the price 12.5 times the quantity 2, matching what the grid cells show.
    return {{QString::number(n), QStringLiteral("菜%1").arg(n), QStringLiteral("12.5"), QStringLiteral("2")}, 25, QString()};
}

// Every fee, the rate and the handwritten amount are "0", so only the rows decide the due amount:
// 25 per row. For example, 45 rows give 1125, the total pdfPositions searches for.
ReceiptInput receipt(int rows)
{
    ReceiptInput r;
    r.customer = QStringLiteral("张三");
    r.roomType = QStringLiteral("包间");
    r.billNumber = QStringLiteral("17");
    r.roomName = QStringLiteral("牡丹厅");
    r.guests = QStringLiteral("8");
    r.printedAt = QDateTime(QDate(2024, 3, 5), QTime(18, 4, 9));
    r.titles = QStringList{QStringLiteral("编号"), QStringLiteral("消费项目"), QStringLiteral("单价"), QStringLiteral("数量")};
    for (int i = 1; i <= rows; ++i)
        r.rows << receiptRow(i);
    r.rateText = QStringLiteral("0");
    r.cardFeeText = r.roomFeeText = r.wholeDiscountText = QStringLiteral("0");
    r.handWrittenTotal = QStringLiteral("0");
    r.due = 25.0 * rows;
    return r;
}

// This builds March 2024 report input. A cashier report names a cashier, and a pay-method report
// names either all methods or one. Cells read r<row>c<col> and totals S<col>, so each printed text
// shows which source column produced it.
ReportInput report(ReportInput::Kind kind, bool all, int rows)
{
    ReportInput r;
    r.kind = kind;
    r.from = QDate(2024, 3, 1);
    r.to = QDate(2024, 3, 31);
    r.allMethods = all;
    r.choiceName = kind == ReportInput::Kind::Cashier ? QStringLiteral("李四") : all ? QStringLiteral("全部") : QStringLiteral("现金");
    // All methods give 4 columns and one method gives 7, so the two layouts select different
    // columns.
    const int columns = all ? 4 : 7;
    for (int c = 1; c <= columns; ++c)
        r.titles << QStringLiteral("T%1").arg(c);
    for (int i = 1; i <= rows; ++i) {
        QStringList row;
        for (int c = 1; c <= columns; ++c)
            row << QStringLiteral("r%1c%2").arg(i).arg(c);
        r.rows << row;
    }
    for (int c = 1; c <= columns; ++c)
        r.totals << QStringLiteral("S%1").arg(c);
    // The fees get distinct values so each footer label can be matched to its own field.
    r.cardFee = QStringLiteral("1");
    r.roomFee = QStringLiteral("2");
    r.serviceFee = QStringLiteral("3");
    r.specialFee = QStringLiteral("4");
    r.total = QStringLiteral("500");
    return r;
}

// Page index and text of the first placed text starting with prefix; {-1} when absent.
struct Found {
    // A page of -1 marks "not found". Callers reading .text of a missing result get a default
    // PlacedText.
    int page = -1;
    PlacedText text;
};
// The search walks pages in order and texts in the order they were placed, so when several texts
// share a prefix the earliest one is returned.
Found find(const PrintLayout& l, const QString& prefix)
{
    for (int p = 0; p < l.pages.size(); ++p)
        for (const PlacedText& t : l.pages[p])
            if (t.text.startsWith(prefix))
                return {p, t};
    return {};
}

// A text is at (page, x, y) with exactly this text.
void expectAt(const PrintLayout& l, int page, double x, double y, const QString& text)
{
    // The page count is checked before indexing, so a layout with too few pages fails with a
    // message instead of reading past the vector.
    QVERIFY2(page < l.pages.size(), qPrintable(QStringLiteral("no page %1 for %2").arg(page).arg(text)));
    // This needs exact equality of x, y and text, so positions must match the millimetre values
    // the layout computes.
    const bool there = l.pages[page].contains(PlacedText{x, y, text});
    QVERIFY2(there, qPrintable(QStringLiteral("missing on page %1 at (%2, %3): \"%4\"").arg(page).arg(x).arg(y).arg(text)));
}

// Words of a PDF with their top-left corners in millimetres, from pdftotext -bbox.
QHash<QString, QPointF> pdfWords(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // This waits at most 60 s. If pdftotext fails or times out, the output is empty and the later
    // word lookups fail instead of hanging.
    p.waitForFinished(60000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    // xMin and yMin come from pdftotext in points. Multiplying by 25.4 / 72 converts them to
    // millimetres, so 72 pt becomes 25.4 mm.
    static const QRegularExpression word(QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>([^<]*)</word>"));
    QHash<QString, QPointF> out;
    for (auto m = word.globalMatch(html); m.hasNext();) {
        const auto w = m.next();
        // Only the first occurrence of a word is kept, so a word that repeats keeps its earliest
        // position in the output.
        if (!out.contains(w.captured(3)))
            out.insert(w.captured(3), QPointF(w.captured(1).toDouble() * 25.4 / 72, w.captured(2).toDouble() * 25.4 / 72));
    }
    return out;
}

// Takes apart an ESC/POS stream: the raster bands joined into one image, and what follows them.
struct Decoded {
    QByteArray head;
    QImage image;
    QByteArray tail;
};
// This expects two leading bytes, then blocks that each start with GS v 0 in mode 0. Each block
// gives its width in bytes and its height in rows as little-endian 16-bit values, followed by the
// packed rows. Decoding stops at the first bytes that don't start such a block, and the rest goes
// to tail. The image width comes from the last block, so all bands must be equally wide.
Decoded decodeEscPos(const QByteArray& s)
{
    Decoded d;
    d.head = s.left(2);
    int pos = 2;
    int width = 0;
    QVector<QByteArray> rows;
    while (s.mid(pos, 4) == QByteArray("\x1d\x76\x30\x00", 4)) {
        // Little-endian: bytes 72, 0 give 72 bytes, which is 576 dots.
        const int xBytes = uchar(s[pos + 4]) | uchar(s[pos + 5]) << 8;
        const int yRows = uchar(s[pos + 6]) | uchar(s[pos + 7]) << 8;
        width = xBytes * 8;
        pos += 8;
        for (int y = 0; y < yRows; ++y, pos += xBytes)
            rows << s.mid(pos, xBytes);
    }
    d.tail = s.mid(pos);
    d.image = QImage(width, int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < rows.size(); ++y)
        for (int x = 0; x < width; ++x)
            d.image.setPixel(x, y, (uchar(rows[y][x / 8]) & (0x80 >> (x % 8))) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
    return d;
}

// A receipt printer on loopback that keeps whatever it is sent.
class FakePrinter {
public:
    // Binding to port 0 on loopback lets the system choose a free port, which getsockname then
    // reads back into port. The socket listens for a single connection. The thread accepts once
    // and reads until the sender closes, so received is complete only after the sender has closed
    // its socket.
    FakePrinter()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
        ::listen(m_fd, 1);
        m_thread = std::thread([this] {
            const int c = ::accept(m_fd, nullptr, nullptr);
            char buf[65536];
            for (ssize_t n; (n = ::read(c, buf, sizeof buf)) > 0;)
                received.append(buf, int(n));
            ::close(c);
        });
    }
    // The thread is joined first, so it has finished with m_fd before m_fd is closed.
    ~FakePrinter()
    {
        if (m_thread.joinable())
            m_thread.join();
        ::close(m_fd);
    }
    // Joining returns only after the sender has closed the connection. Reading received before
    // that point would race with the reading thread.
    QByteArray wait()
    {
        m_thread.join();
        return received;
    }
    int port = 0;
    QByteArray received;

private:
    int m_fd = -1;
    std::thread m_thread;
};

} // namespace

// m_home stays alive for the whole run, so the configuration folder set in initTestCase outlasts
// every test function.
class TestPrinting : public QObject {
    Q_OBJECT
    QTemporaryDir m_home;

private slots:
    void initTestCase()
    {
        // The offsets file and the print settings go to a throwaway configuration folder.
        qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China)); // date separator "/"
        // Messages are collected in MessageBox::shown(), which printReceiptTells inspects, instead
        // of blocking the run.
        MessageBox::setTestMode(true);
    }
    // This runs before each test function. It writes a zero offsets file and clears the collected
    // messages, so one test's settings or messages never carry into the next.
    void init()
    {
        const QByteArray zero("X=0\nY=0\n");
        writeConfig(&zero);
        MessageBox::shown().clear();
    }

    // PrintText with every kind of offsets file: (10 mm, 20 mm) at 10 px/mm, shifted by twice
    // the average width of the initial font (3 px).
    void offsets_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QPoint>("at");
        // At 10 px/mm, (10 mm, 20 mm) is (100, 200). The 6 px shift moves x to 106, and a newly
        // created file adds nothing.
        QTest::newRow("no file: created, unshifted") << QByteArray() << true << true << QPoint(106, 200);
        // X=5 and Y=-3 add 50 px and -30 px: (156, 170).
        QTest::newRow("X=5 Y=-3") << QByteArray("X=5\nY=-3\n") << false << true << QPoint(156, 170);
        QTest::newRow("lower case x=2") << QByteArray("x=2\ny=0\n") << false << true << QPoint(126, 200);
        // A BOM, an unknown key and CRLF endings are tolerated, and the order of X and Y does not
        // matter. X=1 and Y=1 give (116, 210).
        QTest::newRow("other lines, CRLF, BOM") << QByteArray("\xEF\xBB\xBFnote=hi\r\nY=1\r\nX=1\r\n") << false << true << QPoint(116, 210);
        // Only the first X line counts; the second one, 9, would have given 196.
        QTest::newRow("first of two X") << QByteArray("X=1\nX=9\nY=0\n") << false << true << QPoint(116, 200);
        // The last three rows make PrintText return false, draw nothing and leave an error string.
        QTest::newRow("non-numeric X") << QByteArray("X=abc\nY=0\n") << false << false << QPoint();
        QTest::newRow("fractional Y") << QByteArray("X=0\nY=1.5\n") << false << false << QPoint();
        QTest::newRow("no Y line") << QByteArray("X=0\n") << false << false << QPoint();
    }
    void offsets()
    {
        QFETCH(QByteArray, config);
        QFETCH(bool, missing);
        QFETCH(bool, ok);
        QFETCH(QPoint, at);
        // A missing row removes the file, so PrintText has to create it.
        writeConfig(missing ? nullptr : &config);
        RecordingCanvas canvas;
        TPrintObj printer(canvas);
        QCOMPARE(printer.PrintText(QStringLiteral("字"), PrintConfigFile, 10, 20, 12), ok);
        if (!ok) {
            QVERIFY(canvas.drawn.isEmpty());
            QVERIFY(!printer.errorString().isEmpty());
            return;
        }
        QCOMPARE(canvas.drawn.size(), 1);
        QCOMPARE(QPoint(canvas.drawn[0].px, canvas.drawn[0].py), at);
        // The text itself is drawn in 宋体 at the point size passed in.
        QCOMPARE(canvas.font, QStringLiteral("宋体12"));
        if (missing) {
            QFile f(printConfigPath());
            QVERIFY(f.open(QIODevice::ReadOnly));
            // The created file holds zero offsets, which is why the missing case comes out
            // unshifted.
            QCOMPARE(f.readAll(), QByteArray("X=0\nY=0\n"));
        }
    }

    // The shift uses the font held before the text: the initial one first, "宋体" afterwards;
    // the file is read again for each text.
    void shiftAndRereading()
    {
        RecordingCanvas canvas;
        TPrintObj printer(canvas);
        QVERIFY(printer.PrintText(QStringLiteral("a"), PrintConfigFile, 0, 0, 12));
        QVERIFY(printer.PrintText(QStringLiteral("b"), PrintConfigFile, 0, 0, 12));
        const QByteArray moved("X=1\nY=0\n");
        writeConfig(&moved);
        QVERIFY(printer.PrintText(QStringLiteral("c"), PrintConfigFile, 0, 0, 12));
        // For "a": 0 mm plus 2 × 3 px from the initial font. For "b": 2 × 7 px now that 宋体 is set.
        // For "c": X=1 mm adds 10 px to 14, giving 24, which shows the file was read again.
        QCOMPARE(canvas.drawn[0].px, 6);
        QCOMPARE(canvas.drawn[1].px, 14);
        QCOMPARE(canvas.drawn[2].px, 24);
    }

    void pixelRounding_data()
    {
        QTest::addColumn<double>("mm");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("px");
        // 127 dpi is 5 px per mm: 0.1 mm is exactly half a pixel.
        QTest::newRow("0.5 to even 0") << 0.1 << 127 << 0;
        QTest::newRow("1.5 to even 2") << 0.3 << 127 << 2;
        QTest::newRow("2.5 to even 2") << 0.5 << 127 << 2;
        QTest::newRow("3.5 to even 4") << 0.7 << 127 << 4;
        QTest::newRow("-2.5 to even -2") << -0.5 << 127 << -2;
        // 600 dpi is about 23.62 px per mm: 10 mm ≈ 236.2 gives 236, and 89 mm ≈ 2102.4 gives
        // 2102.
        QTest::newRow("600 dpi, 10 mm") << 10.0 << 600 << 236;
        QTest::newRow("600 dpi, 89 mm") << 89.0 << 600 << 2102;
        // 999999999 mm at 600 dpi is about 2.36e10 px, beyond the int range. The expected result
        // shows it capped at 1000000000 in magnitude, on both signs.
        QTest::newRow("offset of 999999999 mm, far off the page") << 999999999.0 << 600 << 1000000000;
        QTest::newRow("offset of -999999999 mm") << -999999999.0 << 600 << -1000000000;
    }
    void pixelRounding()
    {
        QFETCH(double, mm);
        QFETCH(int, dpi);
        QFETCH(int, px);
        QCOMPARE(printPixels(mm, dpi), px);
    }

    // Every text of a receipt's first page in place.
    void receiptTexts()
    {
        ReceiptInput r = receipt(2);
        r.cashierName = QStringLiteral("王五");
        r.rows[1].cells[2] = QString(); // the item was deleted: no price
        r.rows[1].amount = 0;
        r.rateText = QStringLiteral("0.5");
        r.rateReduction = 12.5;
        r.cardFeeText = QStringLiteral("5");
        r.roomFeeText = QStringLiteral("98");
        r.wholeDiscountText = QStringLiteral("3");
        r.handWrittenTotal = QStringLiteral("10");
        r.servicePercent = 50;
        r.due = 214;
        // Positions are millimetres, with x from the left edge and y from the top, as the PDF
        // check later confirms.
        const PrintLayout l = receiptLayout(r);
        QVERIFY(l.ok());
        QCOMPARE(l.pages.size(), 1);
        // Every rule is 44 dashes at x = 13.
        const QString rule(44, QLatin1Char('-'));
        // Rows start at y = 52, 5 mm apart. The discount line 打折 comes 7 mm after the last row and
        // carries rateText and rateReduction. Numbers sit 2 mm right of their column titles, and
        // the empty price of the deleted item prints as 0. The total and thank-you lines keep
        // their leading spaces, so they must match character for character.
        const QVector<PlacedText> expected = {
            {40, 10, QStringLiteral("客户结帐明细单")},
            {15, 16, QStringLiteral("客户:张三")},
            {13, 20, rule},
            {15, 23, QStringLiteral("部门 Dept:包间")},
            {60, 23, QStringLiteral("帐号 ACC NO:17")},
            {15, 27, QStringLiteral("台号 Table NO:牡丹厅")},
            {60, 27, QStringLiteral("收银员:王五")},
            {15, 31, QStringLiteral("人数 Convers:8")},
            {60, 31, QStringLiteral("日期 Date:2024/03/05")},
            {15, 35, QStringLiteral("单号 Folio NO:17")},
            {60, 35, QStringLiteral("时间 Time:18:04:09")},
            {13, 39, rule},
            {15, 43, QStringLiteral("编号")},
            {26, 43, QStringLiteral("消费项目")},
            {60, 43, QStringLiteral("单价")},
            {75, 43, QStringLiteral("数量")},
            {89, 43, QStringLiteral("金额")},
            {13, 47, rule},
            {15, 52, QStringLiteral("1")},
            {26, 52, QStringLiteral("菜1")},
            {62, 52, QStringLiteral("12.5")},
            {77, 52, QStringLiteral("2")},
            {91, 52, QStringLiteral("25")},
            {15, 57, QStringLiteral("2")},
            {26, 57, QStringLiteral("菜2")},
            {62, 57, QStringLiteral("0")},
            {77, 57, QStringLiteral("2")},
            {91, 57, QStringLiteral("0")},
            {15, 64, QStringLiteral("打折")},
            {77, 64, QStringLiteral("0.5")},
            {91, 64, QStringLiteral("12.5")},
            {13, 68, rule},
            {15, 71, QStringLiteral("持卡折扣费:5")},
            {62, 71, QStringLiteral("房间费:98")},
            {15, 76, QStringLiteral("服务费:71")}, // 214 / 1.5 * 0.5 = 71.33
            {62, 76, QStringLiteral("全单折扣费:3")},
            {15, 81, QStringLiteral("手写金额:10")},
            {13, 87, rule},
            {15, 92, QStringLiteral("                            合计:214(元)")},
            {25, 99, QStringLiteral("          谢谢惠顾！")},
        };
        QCOMPARE(l.pages[0], expected);
    }

    // Each line prints what it adds to the goods, so the amounts add up to them; a line not
    // charged as ordered says so with its ordering method's name.
    void receiptLineAmounts_data()
    {
        QTest::addColumn<double>("amount");
        QTest::addColumn<QString>("mark");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("amountText");
        // A free line adds 0 and a refunded line subtracts its value, giving -25. The mark is
        // appended to the name in parentheses.
        QTest::newRow("charged") << 25.0 << QString() << QStringLiteral("菜1") << QStringLiteral("25");
        QTest::newRow("free") << 0.0 << QStringLiteral("赠送") << QStringLiteral("菜1(赠送)") << QStringLiteral("0");
        QTest::newRow("refunded") << -25.0 << QStringLiteral("退费") << QStringLiteral("菜1(退费)") << QStringLiteral("-25");
        // 37.05 keeps its cents, so line amounts are not rounded to whole yuan.
        QTest::newRow("cents") << 37.05 << QString() << QStringLiteral("菜1") << QStringLiteral("37.05");
    }
    void receiptLineAmounts()
    {
        QFETCH(double, amount);
        QFETCH(QString, mark);
        QFETCH(QString, name);
        QFETCH(QString, amountText);
        ReceiptInput r = receipt(1);
        r.rows[0].amount = amount;
        r.rows[0].mark = mark;
        const PrintLayout l = receiptLayout(r);
        expectAt(l, 0, 26, 52, name);
        expectAt(l, 0, 62, 52, QStringLiteral("12.5")); // the price and quantity stay as ordered
        expectAt(l, 0, 77, 52, QStringLiteral("2"));
        expectAt(l, 0, 91, 52, amountText);
        // receiptLayoutText writes each text as page, x, y and text separated by tabs, one per
        // line.
        QVERIFY(receiptLayoutText(l).contains(QStringLiteral("1\t91\t52\t%1\n").arg(amountText)));
    }

    // The date is written with the system's date separator.
    void receiptDate_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::newRow("zh_CN") << QLocale(QLocale::Chinese, QLocale::China) << QStringLiteral("日期 Date:2024/03/05");
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("日期 Date:2024.03.05");
        // The C locale gives "/" as well.
        QTest::newRow("C, no mark") << QLocale::c() << QStringLiteral("日期 Date:2024/03/05");
    }
    void receiptDate()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        // The default locale is restored before QCOMPARE. A failing QCOMPARE returns at once and
        // would otherwise leave this locale in force for later tests.
        QLocale::setDefault(locale);
        const QString date = find(receiptLayout(receipt(0)), QStringLiteral("日期")).text.text;
        QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
        QCOMPARE(date, text);
    }

    // Row paging (a page opens before every 42nd row) and the footer after the last row, on a
    // new page when it would run past the page.
    void receiptPaging_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<double>("pageHeight");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("footerPage");
        QTest::addColumn<double>("footerY"); // of "打折"
        // With no rows, 打折 sits at 54, and each row pushes it 5 mm down: 40 rows put it at 254.
        QTest::newRow("no lines") << 0 << 297.0 << 1 << 0 << 54.0;
        QTest::newRow("40 lines fit") << 40 << 297.0 << 1 << 0 << 254.0;
        // 41 rows would put 打折 at 259. On a 297 mm page the footer moves to page 2 at 54, while a
        // 400 mm page keeps it at 259.
        QTest::newRow("41 lines: footer moves on") << 41 << 297.0 << 2 << 1 << 54.0;
        QTest::newRow("41 lines, tall page") << 41 << 400.0 << 1 << 0 << 259.0;
        // Row 42 opens page 2 at y = 52, so the footer follows it at 59.
        QTest::newRow("42 lines") << 42 << 297.0 << 2 << 1 << 59.0;
        QTest::newRow("45 lines") << 45 << 297.0 << 2 << 1 << 74.0;
        // Rows 42 and 84 open pages 2 and 3. Page 3 holds one row, so the footer is at 59 there.
        QTest::newRow("84 lines") << 84 << 297.0 << 3 << 2 << 59.0;
    }
    void receiptPaging()
    {
        QFETCH(int, rows);
        QFETCH(double, pageHeight);
        QFETCH(int, pages);
        QFETCH(int, footerPage);
        QFETCH(double, footerY);
        const PrintLayout l = receiptLayout(receipt(rows), pageHeight);
        QCOMPARE(l.pages.size(), pages);
        const Found footer = find(l, QStringLiteral("打折"));
        QCOMPARE(footer.page, footerPage);
        QCOMPARE(footer.text.y, footerY);
        QCOMPARE(find(l, QStringLiteral("          谢谢惠顾！")).text.y, footerY + 35);
        // Every row where the rule puts it: 41 to a page, from y = 52.
        for (int i = 1; i <= rows; ++i) {
            const int page = i / 42;
            const int line = i < 42 ? i : i % 42 + 1;
            expectAt(l, page, 26, 47 + 5.0 * line, QStringLiteral("菜%1").arg(i));
        }
        // The 45-row case gets a direct check of page 2's first four rows, from 52 to 67.
        if (rows == 45)
            for (int i = 42; i <= 45; ++i)
                expectAt(l, 1, 26, 52 + 5.0 * (i - 42), QStringLiteral("菜%1").arg(i));
    }

    void receiptServiceFee_data()
    {
        QTest::addColumn<double>("percent");
        QTest::addColumn<double>("due");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("text");
        // No percentage and no stored part give 0.
        QTest::newRow("no percentage") << 0.0 << 214.0 << QVariant() << QStringLiteral("服务费:0");
        // A 50 % service fee is taken out of the due amount: 214 / 1.5 × 0.5 ≈ 71.33, printed as
        // 71.
        QTest::newRow("50 %") << 50.0 << 214.0 << QVariant() << QStringLiteral("服务费:71");
        // 27.5 / 1.1 × 0.1 is 2.5, which rounds to the even 2.
        QTest::newRow("10 %, half to even") << 10.0 << 27.5 << QVariant() << QStringLiteral("服务费:2"); // 2.5
        // A stored serviceFee is printed even though the percentage is 0.
        QTest::newRow("stored part") << 0.0 << 214.0 << QVariant(214 / 1.5 * 0.5) << QStringLiteral("服务费:71");
        // A negative due gives 0, not a negative fee.
        QTest::newRow("negative due") << 0.0 << -5.0 << QVariant() << QStringLiteral("服务费:0");
    }
    void receiptServiceFee()
    {
        QFETCH(double, percent);
        QFETCH(double, due);
        QFETCH(QVariant, stored);
        QFETCH(QString, text);
        ReceiptInput r = receipt(1);
        r.servicePercent = percent;
        r.due = due;
        if (stored.isValid())
            r.serviceFee = stored.toDouble();
        QCOMPARE(find(receiptLayout(r), QStringLiteral("服务费:")).text.text, text);
    }

    // Both reports: columns by choice, rows 49 to a page, the footer below the last row.
    void reports_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("all");
        QTest::addColumn<int>("rows");
        QTest::newRow("one method, 60 rows") << int(ReportInput::Kind::PayMethod) << false << 60;
        QTest::newRow("all methods, 3 rows") << int(ReportInput::Kind::PayMethod) << true << 3;
        QTest::newRow("cashier, 60 rows") << int(ReportInput::Kind::Cashier) << false << 60;
        QTest::newRow("cashier, no rows") << int(ReportInput::Kind::Cashier) << false << 0;
    }
    void reports()
    {
        QFETCH(int, kind);
        QFETCH(bool, all);
        QFETCH(int, rows);
        const auto k = ReportInput::Kind(kind);
        const bool cashier = k == ReportInput::Kind::Cashier;
        const PrintLayout l = reportLayout(report(k, all, rows));
        QVERIFY(l.ok());
        const QString rule(67, QLatin1Char('-'));
        expectAt(l, 0, 65, 7, cashier ? QStringLiteral("收银明细报表") : QStringLiteral("付款明细报表"));
        expectAt(l, 0, 13, 11, rule);
        expectAt(l, 0, 15, 15, QStringLiteral("统计日期："));
        expectAt(l, 0, 33, 15, QStringLiteral("2024-03-01"));
        expectAt(l, 0, 55, 15, QStringLiteral("到"));
        expectAt(l, 0, 60, 15, QStringLiteral("2024-03-31"));
        expectAt(l, 0, 15, 19,
                 cashier ? QStringLiteral("收银员工：李四") : all ? QStringLiteral("结帐方式：全部") : QStringLiteral("结帐方式：现金"));
        expectAt(l, 0, 13, 27, rule);
        // With one method, source column 1 is not printed and columns 2 to 7 take the six x
        // positions. With all methods, all four columns print.
        const QVector<int> cols = all ? QVector<int>{1, 2, 3, 4} : QVector<int>{2, 3, 4, 5, 6, 7};
        const QVector<double> xs = all ? QVector<double>{15, 46, 73, 88} : QVector<double>{15, 46, 63, 78, 92, 118};
        for (int c = 0; c < cols.size(); ++c) {
            expectAt(l, 0, xs[c], 23, QStringLiteral("T%1").arg(cols[c]));
            for (int i = 1; i <= rows; ++i) {
                // Rows run from y = 31 (26 + 5). The first page holds rows 1 to 49, and row 50
                // opens page 2 at y = 31 again.
                const int page = i / 50;
                const int line = i < 50 ? i : i % 50 + 1;
                expectAt(l, page, xs[c], 26 + 5.0 * line, QStringLiteral("r%1c%2").arg(i).arg(cols[c]));
            }
        }
        if (rows == 60)
            expectAt(l, 1, xs[0], 31, QStringLiteral("r50c%1").arg(cols[0])); // row 50 opens page 2
        // last is the line of the final row on its page. For 60 rows that is 60 % 50 + 1 = 11, so
        // m = 55 and the first footer rule sits at 87 on page 2. The cashier footer sits 2 mm
        // higher.
        const int last = rows == 0 ? 0 : rows < 50 ? rows : rows % 50 + 1;
        const double m = 5.0 * last - (cashier ? 2 : 0);
        const int page = int(l.pages.size()) - 1;
        // The footer shares the last row's page; no case here pushes it onto a page of its own.
        QCOMPARE(page, rows / 50);
        expectAt(l, page, 13, 32 + m, rule);
        expectAt(l, page, 15, 35 + m, QStringLiteral("持卡折扣费:1"));
        expectAt(l, page, 55, 35 + m, QStringLiteral("房间费:2"));
        expectAt(l, page, 90, 35 + m, QStringLiteral("服务费:3"));
        expectAt(l, page, 15, 40 + m, QStringLiteral("特殊折扣费:4"));
        // The summary grid has four columns: nothing follows these labels.
        expectAt(l, page, 55, 40 + m, all ? QStringLiteral("拆扣费:") : QStringLiteral("拆扣费:S6"));
        expectAt(l, page, 90, 40 + m, all ? QStringLiteral("手写金额:") : QStringLiteral("手写金额:S7"));
        expectAt(l, page, 13, 46 + m, rule);
        // The total line is 46 spaces followed by the label, 53 mm below the last row's offset.
        expectAt(l, page, 15, 53 + m, QString(46, QLatin1Char(' ')) + QStringLiteral("合计:500(元)"));
    }

    void cashierReportWithoutCashier()
    {
        ReportInput r = report(ReportInput::Kind::Cashier, false, 3);
        // Without a cashier name, a cashier report cannot be laid out. The same input as a
        // pay-method report still lays out.
        r.choiceName.clear();
        QVERIFY(!reportLayout(r).ok());
        r.kind = ReportInput::Kind::PayMethod;
        QVERIFY(reportLayout(r).ok());
    }

    // A receipt rendered into a PDF lands where the layout says, in a Song-style font that
    // keeps the Chinese text readable.
    void pdfPositions()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        // The print font must resolve to this family on the machine; the Chinese text checks
        // depend on it.
        QCOMPARE(printFontFamily(), QStringLiteral("AR PL UMing CN"));
        const QByteArray moved("X=2\nY=-1\n");
        writeConfig(&moved);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("r.pdf"));
        const ReceiptInput r = receipt(45);
        // The layout is built for whatever page height printToPdf passes to the lambda, so paging
        // follows the PDF's paper.
        const PrintOutcome o = printToPdf([&](double h) { return receiptLayout(r, h); }, pdf);
        QVERIFY2(o.ok, qPrintable(o.error));
        const QHash<QString, QPointF> words = pdfWords(pdf);
        // The shift is twice the average width of "宋体" 12 at the PDF's 600 dpi.
        QFont song(printFontFamily());
        song.setPointSize(12);
        QImage probe(1, 1, QImage::Format_RGB32);
        // The probe gives QFontMetrics a 600 dpi device, so averageCharWidth comes back in 600-dpi
        // pixels. Multiplying by 25.4 / 600 converts it to millimetres.
        probe.setDotsPerMeterX(qRound(600 / 0.0254));
        probe.setDotsPerMeterY(qRound(600 / 0.0254));
        const double shift = 2 * QFontMetrics(song, &probe).averageCharWidth() * 25.4 / 600;
        const QVector<PlacedText> probes = {{89, 43, QStringLiteral("金额")},
                                            {26, 252, QStringLiteral("菜41")},
                                            {15, 35, QStringLiteral("单号")},
                                            {60, 31, QStringLiteral("日期")}};
        for (const PlacedText& t : probes) {
            QVERIFY2(words.contains(t.text), qPrintable(t.text));
            // Expected x is the layout x plus X = 2 mm plus the font shift, and expected y is the
            // layout y plus Y = -1 mm. Tolerances are 0.5 mm across and 0.8 mm down.
            QVERIFY2(qAbs(words[t.text].x() - (t.x + 2 + shift)) < 0.5, qPrintable(t.text));
            QVERIFY2(qAbs(words[t.text].y() - (t.y - 1)) < 0.8, qPrintable(QStringLiteral("%1 %2").arg(t.text).arg(words[t.text].y())));
        }
        // Every character comes back as itself: the file can be searched.
        for (const QString& whole : {QStringLiteral("客户结帐明细单"), QStringLiteral("NO:17"), QStringLiteral("Date:2024/03/05"),
                                     QStringLiteral("合计:1125(元)"), QStringLiteral("谢谢惠顾！")})
            QVERIFY2(words.contains(whole), qPrintable(whole));
        // Page 2 starts again at the top.
        QVERIFY(words.contains(QStringLiteral("菜42")));
        // 菜42 opens page 2 at layout y 52, and the -1 mm Y offset gives 51.
        QVERIFY(qAbs(words[QStringLiteral("菜42")].y() - 51) < 0.8);
    }

    // The receipt printer gets ESC @, the receipt as raster bands as wide as its paper, a feed
    // and a partial cut, over TCP or into a device file.
    void escpos_data()
    {
        QTest::addColumn<int>("dots");
        QTest::addColumn<bool>("tcp");
        // 576 and 384 dots are 72 and 48 bytes per raster row.
        QTest::newRow("80 mm over TCP") << 576 << true;
        QTest::newRow("58 mm into a device file") << 384 << false;
    }
    void escpos()
    {
        QFETCH(int, dots);
        QFETCH(bool, tcp);
        ReceiptInput r = receipt(3);
        r.due = 214;
        QString error;
        // A page height of 1e9 mm keeps the whole receipt on one page, so it becomes one
        // continuous image.
        const QImage image = rasterizeReceipt(receiptLayout(r, 1e9), dots, &error);
        QVERIFY2(!image.isNull(), qPrintable(error));
        QCOMPARE(image.width(), dots);
        QCOMPARE(image.format(), QImage::Format_Mono);
        const QByteArray stream = escposForImage(image);

        QByteArray received;
        QTemporaryDir dir;
        if (tcp) {
            FakePrinter printer;
            QVERIFY2(sendToEscPos(stream, QStringLiteral("127.0.0.1:%1").arg(printer.port), &error), qPrintable(error));
            received = printer.wait();
        } else {
            const QString device = dir.filePath(QStringLiteral("lp0"));
            // An empty file stands as the device. sendToEscPos writes into it, and the test reads
            // it back afterwards.
            QFile(device).open(QIODevice::WriteOnly);
            QVERIFY2(sendToEscPos(stream, device, &error), qPrintable(error));
            QFile f(device);
            QVERIFY(f.open(QIODevice::ReadOnly));
            received = f.readAll();
        }
        QCOMPARE(received.size(), stream.size());
        const Decoded d = decodeEscPos(received);
        QCOMPARE(d.head, QByteArray("\x1b\x40", 2));
        // The first band starts right after ESC @, giving the width in bytes as low byte then high
        // byte: 576 dots give 72, 0.
        QCOMPARE(received.mid(2, 6), QByteArray("\x1d\x76\x30\x00", 4) + char(dots / 8) + char(0));
        // After the bands come ESC d 4, a four-line feed, then GS V 66 0, the cut.
        QCOMPARE(d.tail, QByteArray("\x1b\x64\x04\x1d\x56\x42\x00", 7));
        QCOMPARE(d.image.size(), image.size());
        int black = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                // Pixels are compared through gray < 128, so the Format_Mono original and the
                // RGB32 decode can be checked against each other.
                const bool dark = qGray(image.pixel(x, y)) < 128;
                black += dark;
                QCOMPARE(qGray(d.image.pixel(x, y)) < 128, dark);
            }
        // This rules out a blank image passing the pixel comparison.
        QVERIFY(black > 0);
        // Text reaches neither edge: nothing of the receipt was cut off at the sides.
        for (int y = 0; y < image.height(); ++y) {
            QVERIFY(qGray(image.pixel(0, y)) >= 128);
            QVERIFY(qGray(image.pixel(dots - 1, y)) >= 128);
        }
    }

    void unreachablePrinter()
    {
        // A port nobody listens on: bound, then released.
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        socklen_t len = sizeof a;
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
        ::close(fd);
        const QByteArray stream("\x1b\x40", 2);
        // Four targets must fail, each with an error: a closed port, an empty target, a path in a
        // missing folder, and a .invalid host name, which never resolves.
        for (const QString& target : {QStringLiteral("127.0.0.1:%1").arg(ntohs(a.sin_port)), QString(),
                                      QStringLiteral("/nonexistent/dir/lp0"), QStringLiteral("no-such-host.invalid")}) {
            QString error;
            QVERIFY2(!sendToEscPos(stream, target, &error), qPrintable(target));
            QVERIFY2(!error.isEmpty(), qPrintable(target));
        }
    }

    // What the checkout's user sees: where the PDF went, or the one failure message.
    void printReceiptTells_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<int>("destination");
        QTest::addColumn<bool>("ok");
        QTest::newRow("pdf") << QByteArray("X=0\nY=0\n") << int(PrintSettings::Destination::Pdf) << true;
        // The System destination on a machine without a default printer still ends as a PDF and
        // succeeds.
        QTest::newRow("no printer: pdf") << QByteArray("X=0\nY=0\n") << int(PrintSettings::Destination::System) << true;
        QTest::newRow("non-numeric X") << QByteArray("X=a\nY=0\n") << int(PrintSettings::Destination::Pdf) << false;
        // Choosing the receipt printer while none is set fails with the general message.
        QTest::newRow("receipt printer not set") << QByteArray("X=0\nY=0\n") << int(PrintSettings::Destination::EscPos) << false;
    }
    void printReceiptTells()
    {
        QFETCH(QByteArray, config);
        QFETCH(int, destination);
        QFETCH(bool, ok);
        writeConfig(&config);
        QTemporaryDir dir;
        PrintSettings s;
        s.destination = PrintSettings::Destination(destination);
        s.pdfFolder = dir.path();
        // printReceipt takes no settings argument, so the settings are saved under the temporary
        // configuration home before it runs.
        s.save();
        if (s.destination == PrintSettings::Destination::System && !QPrinterInfo::defaultPrinter().isNull())
            QSKIP("this machine has a printer");
        // Exactly one message is expected per call, whether it succeeds or fails.
        QCOMPARE(printReceipt(nullptr, receipt(2)), ok);
        QCOMPARE(MessageBox::shown().size(), 1);
        // The PDF name begins with 帐单 and the bill number 17 from receipt().
        const QStringList files = QDir(dir.path()).entryList({QStringLiteral("帐单17_*.pdf")});
        if (ok) {
            QCOMPARE(files.size(), 1);
            QCOMPARE(MessageBox::shown()[0].title, QStringLiteral("提示"));
            // The success message ends with the full path of the PDF that was written.
            QVERIFY(MessageBox::lastText().endsWith(QDir(dir.path()).filePath(files[0])));
        } else {
            QVERIFY(files.isEmpty());
            QCOMPARE(MessageBox::shown()[0].title, QStringLiteral("错误"));
            QCOMPARE(MessageBox::lastText(), QStringLiteral("打印出错,请检查是否已正确安装打印机！"));
        }
        // printReport runs under the same settings and offsets file and must succeed or fail the
        // same way.
        QCOMPARE(printReport(nullptr, report(ReportInput::Kind::Cashier, false, 0)), ok);
    }

    // The receipt of an account read back from the database: the checkout's figures before
    // settling, the stored ones after.
    void fromDatabase_data() { test::addBackendColumn(); }
    void fromDatabase()
    {
        QAVO_OPEN_FRESH_DB();
        test::BillFixture fx;
        const int charged = fx.method(QStringLiteral("点菜"), QStringLiteral("0"));
        const int refund = fx.method(QStringLiteral("退菜"), QStringLiteral("2"));
        const qint64 fish = fx.item(QStringLiteral("清蒸鱼"), 40, true);
        const qint64 wine = fx.item(QStringLiteral("黄酒"), 30, false);
        const qint64 gone = fx.item(QStringLiteral("时蔬"), 12, false);
        const qint64 room = fx.room(QStringLiteral("牡丹厅"), QStringLiteral("0"), 12);
        const qint64 d = fx.destine(room, QDateTime(QDate::currentDate(), QTime(12, 0)), 5);
        const qint64 bill = OpenBillForOrdering(d, 7).billId;
        fx.line(bill, fish, 2, charged);
        fx.line(bill, wine, 1, charged, 10);
        fx.line(bill, wine, 1, refund);
        fx.line(bill, gone, 1, refund);
        // Deleting the resource leaves a bill line whose item is gone; the receipt shows it
        // without a price.
        QVERIFY(TPublic().ExecSql(QStringLiteral("DELETE FROM RESOURCE WHERE RESOURCE_ID = ?"), {gone}));
        const qint64 account = TBillInfoObj().GetBillAccount(bill).value();

        ReceiptRequest req;
        req.account = account;
        req.fields.card = 5;
        req.fields.roomFee = 98;
        req.fields.rate = 0.5;
        req.fields.servicePercent = 50;
        ReceiptInput r;
        QString error;
        QVERIFY2(qavo::receiptFromDatabase(req, &r, &error), qPrintable(error));
        QCOMPARE(r.customer, QStringLiteral("客户5"));
        QCOMPARE(r.roomName, QStringLiteral("牡丹厅"));
        QCOMPARE(r.billNumber, QString::number(bill));
        QCOMPARE(r.guests, QStringLiteral("12"));
        QCOMPARE(r.rows.size(), 4);
        QCOMPARE(r.rows[0].cells, (QStringList{QString::number(fish), QStringLiteral("清蒸鱼"), QStringLiteral("40"), QStringLiteral("2")}));
        QCOMPARE(r.rows[3].cells[2], QString()); // the deleted item has no price
        // What each line adds to the goods (80 + 30 - 30), the refunds marked.
        QList<double> amounts;
        QStringList marks;
        for (const ReceiptRow& row : r.rows)
            amounts << row.amount, marks << row.mark;
        // 80 is 40 × 2; the wine is charged once at 30 and refunded once at -30. The deleted item
        // adds 0.
        QCOMPARE(amounts, (QList<double>{80, 30, -30, 0}));
        QCOMPARE(marks, (QStringList{QString(), QString(), QStringLiteral("退菜"), QStringLiteral("退菜")}));
        QVERIFY(!r.settled);
        QCOMPARE(r.due, 214.0);
        QCOMPARE(r.rateReduction, 40.0);
        QCOMPARE(r.handWrittenTotal, QStringLiteral("10"));
        QCOMPARE(r.cashierName, QString());
        // Before settling, the fee comes from the request's 50 %: 214 / 1.5 × 0.5 → 71.
        QCOMPARE(find(receiptLayout(r), QStringLiteral("服务费:")).text.text, QStringLiteral("服务费:71"));

        SettleRequest settle;
        settle.destineId = d;
        settle.fields = req.fields;
        settle.cashier = 3;
        settle.cashierName = QStringLiteral("收银甲");
        // Settling stores the figures. The second request sets no fields, so the values checked
        // next come from storage.
        QCOMPARE(SettleAccount(settle).message, BillMessage::SettleDone);
        ReceiptRequest again;
        again.account = account;
        // The customer name in the request replaces the stored one.
        again.customer = QStringLiteral("王先生");
        QVERIFY2(qavo::receiptFromDatabase(again, &r, &error), qPrintable(error));
        QCOMPARE(r.customer, QStringLiteral("王先生"));
        QCOMPARE(r.due, 214.0);
        QCOMPARE(r.rateText, QStringLiteral("0.5"));
        QCOMPARE(r.rateReduction, 40.0);
        QCOMPARE(r.cardFeeText, QStringLiteral("5"));
        QCOMPARE(r.roomFeeText, QStringLiteral("98"));
        QCOMPARE(r.wholeDiscountText, QStringLiteral("0"));
        QCOMPARE(r.cashierName, QStringLiteral("收银甲"));
        QVERIFY(r.settled);
        // With no percentage in the second request, the stored fee still prints as 71.
        QCOMPARE(find(receiptLayout(r), QStringLiteral("服务费:")).text.text, QStringLiteral("服务费:71"));

        // An account that doesn't exist makes the read fail, with its number in the error.
        again.account = account + 100;
        QVERIFY(!qavo::receiptFromDatabase(again, &r, &error));
        QVERIFY(error.contains(QString::number(account + 100)));
    }
};

// QTEST_MAIN creates the Qt application object, which fonts, images and printing need, and runs
// the private slots.
QTEST_MAIN(TestPrinting)
#include "test_printing.moc"

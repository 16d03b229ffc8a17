// The chart beside the statistics grids, as drawn at the windows' sizes: names readable beside
// horizontal bars, a time axis whose labels never crowd into each other, a pie legend that fits.
#include "reports/ui/statchart.h"

#include <QAbstractBarSeries>
#include <QBarCategoryAxis>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDate>
#include <QLegend>
#include <QLegendMarker>
#include <QTest>
#include <QValueAxis>

using namespace qavo;

namespace {

QStringList days(int count)
{
    QStringList out;
    for (QDate d(2026, 1, 20); out.size() < count; d = d.addDays(1))
        out << d.toString(QStringLiteral("M/d"));
    return out;
}

QList<double> ramp(int count)
{
    QList<double> out;
    for (int i = 0; i < count; ++i)
        out << 1000.0 + i * 37.5;
    return out;
}

void showAt(TStatChart* c, int width)
{
    c->resize(width, 360);
    c->show();
    QVERIFY(QTest::qWaitForWindowExposed(c));
    QCoreApplication::processEvents();
}

} // namespace

class TestStatChart : public QObject {
    Q_OBJECT
private slots:
    // Each label written on the time axis has its own column's width times the step to itself:
    // none overlaps the next, and as many are written as fit.
    void timeAxisLabelsFit_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("axis");
        QTest::newRow("a month, narrow") << 340 << 31 << int(ChartAxis::Days);
        QTest::newRow("a month, wide") << 900 << 31 << int(ChartAxis::Days);
        QTest::newRow("two months") << 500 << 62 << int(ChartAxis::Days);
        QTest::newRow("a week, every day") << 700 << 7 << int(ChartAxis::Days);
        QTest::newRow("ten years of months") << 500 << 120 << int(ChartAxis::Months);
    }
    void timeAxisLabelsFit()
    {
        QFETCH(int, width);
        QFETCH(int, count);
        QFETCH(int, axis);
        QStringList labels = days(count);
        if (ChartAxis(axis) == ChartAxis::Months) {
            labels.clear();
            for (QDate m(2016, 1, 1); labels.size() < count; m = m.addMonths(1))
                labels << m.toString(QStringLiteral("yyyy-MM"));
        }
        TStatChart c;
        showAt(&c, width);
        c.setBars(QStringLiteral("每日营业额"), labels, {{QStringLiteral("营业额"), ramp(count)}}, ChartAxis(axis));
        QCoreApplication::processEvents();

        const QStringList shown = c.shownLabels();
        QVERIFY(!shown.isEmpty());
        QCOMPARE(shown.first(), labels.first());
        const int step = shown.size() > 1 ? int(labels.indexOf(shown[1])) : count;
        for (int i = 0; i < shown.size(); ++i)
            QCOMPARE(shown[i], labels[i * step]);

        auto* x = qobject_cast<QCategoryAxis*>(c.view()->chart()->axes(Qt::Horizontal).value(0));
        QVERIFY(x);
        QCOMPARE(x->labelsAngle(), 0); // upright, never turned on their side into "⋮"
        const QFontMetrics fm(x->labelsFont());
        int widest = 0;
        for (const QString& l : shown)
            widest = std::max(widest, fm.horizontalAdvance(l));
        const double column = c.view()->chart()->plotArea().width() / count;
        QVERIFY2(step * column > widest, qPrintable(QStringLiteral("%1 × %2 px for %3 px").arg(step).arg(column).arg(widest)));
        // Not thinned more than needed: half the step would crowd them.
        if (step > 1)
            QVERIFY(double(step) / 2 * column < widest * 2.5);

        // Wider, the axis writes more of them.
        if (step > 1) {
            c.resize(width * 3, 360);
            QCoreApplication::processEvents();
            QVERIFY(c.shownLabels().size() > shown.size());
        }
    }

    // Named categories lie as horizontal bars, the largest on top, with every name whole and the
    // amounts written at the bars' ends.
    void namesAsHorizontalBars()
    {
        TStatChart c;
        showAt(&c, 420);
        const QStringList names{QStringLiteral("五粮液（52度）"), QStringLiteral("清蒸东星斑"), QStringLiteral("茶位")};
        c.setBars(QStringLiteral("销售额前10的酒菜"), names, {{QStringLiteral("销售额"), {1003370, 52000.5, 12}}});
        QCoreApplication::processEvents();
        QChart* chart = c.view()->chart();
        QCOMPARE(chart->series().size(), 1);
        auto* bars = qobject_cast<QAbstractBarSeries*>(chart->series().first());
        QVERIFY(bars);
        QCOMPARE(bars->type(), QAbstractSeries::SeriesTypeHorizontalBar);
        QVERIFY(bars->isLabelsVisible());
        QCOMPARE(bars->labelsPosition(), QAbstractBarSeries::LabelsOutsideEnd);
        // Written beside the bar on the light theme's near-white background: dark, not the
        // theme's white meant for labels inside bars.
        QCOMPARE(chart->theme(), QChart::ChartThemeLight);
        QVERIFY(qGray(bars->barSets().first()->labelColor().rgb()) < 128);
        auto* y = qobject_cast<QBarCategoryAxis*>(chart->axes(Qt::Vertical).value(0));
        QVERIFY(y);
        // The first category is drawn at the bottom.
        QCOMPARE(y->categories(), (QStringList{names[2], names[1], names[0]}));
        // The longest name has the room it needs left of the plot.
        const QFontMetrics fm(y->labelsFont());
        QVERIFY(chart->plotArea().left() >= fm.horizontalAdvance(names[0]));
        // The largest amount's text fits between its bar's end and the plot's right edge.
        auto* x = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).value(0));
        QVERIFY(x);
        const double perUnit = chart->plotArea().width() / (x->max() - x->min());
        QVERIFY((x->max() - 1003370) * perUnit > QFontMetrics(bars->barSets().first()->labelFont()).horizontalAdvance(QStringLiteral("1003370")));
        QVERIFY(c.shownLabels() == names);
    }

    // The pie's legend lists one slice a line beside it, wide enough for the longest text.
    void pieLegendFits()
    {
        TStatChart c;
        showAt(&c, 480);
        c.setShares(QStringLiteral("各付款方式金额占比"),
                    {QStringLiteral("刷卡"), QStringLiteral("现金"), QStringLiteral("微信支付"), QStringLiteral("挂帐")},
                    {4530, 3000, 2200.5, 300});
        QCoreApplication::processEvents();
        QLegend* legend = c.view()->chart()->legend();
        QVERIFY(legend->isVisible());
        QCOMPARE(legend->alignment(), Qt::AlignRight);
        const QList<QLegendMarker*> markers = legend->markers();
        QCOMPARE(markers.size(), 4);
        QCOMPARE(markers.first()->label(), QStringLiteral("刷卡 45.2%"));
        const QFontMetrics fm(legend->font());
        int widest = 0;
        for (QLegendMarker* m : markers)
            widest = std::max(widest, fm.horizontalAdvance(m->label()));
        QVERIFY2(legend->geometry().width() > widest,
                 qPrintable(QStringLiteral("%1 px for %2 px").arg(legend->geometry().width()).arg(widest)));
    }
};

QTEST_MAIN(TestStatChart)
#include "test_statchart.moc"

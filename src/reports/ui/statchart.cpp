#include "statchart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGraphicsLayout>
#include <QHorizontalBarSeries>
#include <QPieSeries>
#include <QPieSlice>
#include <QResizeEvent>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace qavo {

namespace {
// Pies with more slices than this say nothing: the rest goes into one slice.
constexpr int MaxSlices = 10;
// Room the value axis and the margins take from the plot's width, in pixels.
constexpr int PlotMargin = 90;
} // namespace

TStatChart::TStatChart(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("statChart"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_view = new QChartView(new QChart, this);
    m_view->setObjectName(QStringLiteral("chartView"));
    m_view->setRenderHint(QPainter::Antialiasing);
    m_view->setMinimumWidth(260);
    m_shareBox = new QCheckBox(tr("按占比显示"), this);
    m_shareBox->setObjectName(QStringLiteral("chkShares"));
    m_shareBox->setFocusPolicy(Qt::NoFocus); // the windows' rules depend on where the focus is
    m_shareBox->setVisible(false);
    layout->addWidget(m_view, 1);
    layout->addWidget(m_shareBox);
    connect(m_shareBox, &QCheckBox::toggled, this, [this](bool on) {
        m_kind = on ? Kind::Shares : Kind::Bars;
        redraw();
    });
    redraw();
}

void TStatChart::setBars(const QString& title, const QStringList& labels, const QList<ChartSeries>& series, ChartAxis axis)
{
    m_title = title;
    m_axis = axis;
    m_labels = labels;
    m_series = series;
    m_kind = m_shareBox->isVisible() && m_shareBox->isChecked() && series.size() == 1 ? Kind::Shares : Kind::Bars;
    redraw();
}

void TStatChart::setShares(const QString& title, const QStringList& labels, const QList<double>& values)
{
    m_title = title;
    m_labels = labels;
    m_series = {ChartSeries{title, values}};
    m_axis = ChartAxis::Names;
    m_kind = Kind::Shares;
    redraw();
}

void TStatChart::clearChart(const QString& title)
{
    setBars(title.isNull() ? m_title : title, {}, {});
}

void TStatChart::setShareSwitch(bool enabled)
{
    m_shareBox->setVisible(enabled);
}

void TStatChart::redraw()
{
    // One chart for the widget's life: a new chart each run costs more than the figures.
    QChart* chart = m_view->chart();
    chart->removeAllSeries();
    for (QAbstractAxis* axis : chart->axes()) {
        chart->removeAxis(axis);
        delete axis;
    }
    chart->setTitle(m_title);
    m_shown.clear();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    if (!m_labels.isEmpty() && !m_series.isEmpty()) {
        if (m_kind == Kind::Shares)
            drawShares(chart);
        else if (m_axis == ChartAxis::Names)
            drawBars(chart);
        else
            drawColumns(chart);
    }
    chart->legend()->setVisible(m_kind == Kind::Shares || m_series.size() > 1);
    // A pie's legend lists one slice a line beside it: a row below cuts the names short.
    chart->legend()->setAlignment(m_kind == Kind::Shares ? Qt::AlignRight : Qt::AlignBottom);
}

int TStatChart::labelStep(const QFont& font) const
{
    if (m_labels.isEmpty())
        return 1;
    const QFontMetrics fm(font);
    int widest = 0;
    for (const QString& l : m_labels)
        widest = std::max(widest, fm.horizontalAdvance(l));
    // The view fills this widget; a label needs its width and a gap of two letters.
    const int room = std::max(1, width() - PlotMargin);
    const int fit = std::max(1, room / (widest + fm.horizontalAdvance(QLatin1Char('M')) * 2));
    return std::max(1, int(std::ceil(double(m_labels.size()) / fit)));
}

void TStatChart::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_kind != Kind::Bars || m_axis == ChartAxis::Names || m_labels.isEmpty())
        return;
    const QList<QAbstractAxis*> axes = m_view->chart()->axes(Qt::Horizontal);
    if (!axes.isEmpty() && labelStep(axes.first()->labelsFont()) != m_step)
        redraw();
}

void TStatChart::drawBars(QChart* chart)
{
    // Largest first from the top: a horizontal series draws its first category at the bottom.
    auto* bars = new QHorizontalBarSeries;
    double low = 0, high = 0;
    for (const ChartSeries& s : m_series) {
        auto* set = new QBarSet(s.name);
        set->setLabelColor(palette().color(QPalette::WindowText)); // the theme writes white, for labels inside
        for (int i = m_labels.size() - 1; i >= 0; --i) {
            const double v = s.values.value(i);
            *set << v;
            low = std::min(low, v);
            high = std::max(high, v);
        }
        bars->append(set);
    }
    bars->setLabelsVisible(true);
    bars->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    bars->setLabelsFormat(QStringLiteral("@value"));
    bars->setLabelsPrecision(15);
    chart->addSeries(bars);
    QStringList names;
    for (int i = m_labels.size() - 1; i >= 0; --i)
        names << m_labels[i];
    auto* y = new QBarCategoryAxis;
    y->append(names);
    y->setGridLineVisible(false);
    chart->addAxis(y, Qt::AlignLeft);
    bars->attachAxis(y);
    // The amounts stand at the bars' ends; the value axis only needs room for them.
    auto* x = new QValueAxis;
    const double span = high > low ? high - low : 1;
    x->setRange(low < 0 ? low - span * 0.35 : 0, high + span * 0.35);
    x->setLabelsVisible(false);
    x->setTickCount(5);
    chart->addAxis(x, Qt::AlignBottom);
    bars->attachAxis(x);
    m_shown = m_labels;
}

void TStatChart::drawColumns(QChart* chart)
{
    auto* bars = new QBarSeries;
    double low = 0, high = 0;
    for (const ChartSeries& s : m_series) {
        auto* set = new QBarSet(s.name);
        for (int i = 0; i < m_labels.size(); ++i) {
            const double v = s.values.value(i);
            *set << v;
            low = std::min(low, v);
            high = std::max(high, v);
        }
        bars->append(set);
    }
    bars->setBarWidth(0.8);
    chart->addSeries(bars);
    // Column i stands at x = i; only every m_step-th day or month is written under it, upright.
    auto* x = new QCategoryAxis;
    x->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    x->setStartValue(-0.5);
    x->setRange(-0.5, m_labels.size() - 0.5);
    x->setGridLineVisible(false);
    m_step = labelStep(x->labelsFont());
    for (int i = 0; i < m_labels.size(); i += m_step) {
        x->append(m_labels[i], i);
        m_shown << m_labels[i];
    }
    chart->addAxis(x, Qt::AlignBottom);
    bars->attachAxis(x);
    auto* y = new QValueAxis;
    y->setRange(low, high > low ? high : low + 1);
    y->setLabelFormat(high - low < 10 ? QStringLiteral("%.1f") : QStringLiteral("%.0f"));
    y->applyNiceNumbers();
    chart->addAxis(y, Qt::AlignLeft);
    bars->attachAxis(y);
}

void TStatChart::drawShares(QChart* chart)
{
    QList<QPair<double, QString>> parts;
    const QList<double>& values = m_series.first().values;
    for (int i = 0; i < m_labels.size(); ++i)
        if (values.value(i) > 0)
            parts.append({values.value(i), m_labels[i]});
    std::stable_sort(parts.begin(), parts.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    auto* pie = new QPieSeries;
    double rest = 0;
    for (int i = 0; i < parts.size(); ++i) {
        if (i < MaxSlices - 1 || parts.size() == MaxSlices)
            pie->append(parts[i].second, parts[i].first);
        else
            rest += parts[i].first;
    }
    if (rest > 0)
        pie->append(tr("其他"), rest);
    for (QPieSlice* slice : pie->slices())
        slice->setLabel(QStringLiteral("%1 %2%").arg(slice->label()).arg(slice->percentage() * 100, 0, 'f', 1));
    chart->addSeries(pie);
}

} // namespace qavo

#include "statchart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QGraphicsLayout>
#include <QPieSeries>
#include <QPieSlice>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>

namespace qavo {

namespace {
// Pies with more slices than this say nothing: the rest goes into one slice.
constexpr int MaxSlices = 10;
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
    m_shareBox = new QCheckBox(QStringLiteral("按占比显示"), this);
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

void TStatChart::setBars(const QString& title, const QStringList& labels, const QList<ChartSeries>& series)
{
    m_title = title;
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
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->layout()->setContentsMargins(0, 0, 0, 0);
    if (!m_labels.isEmpty() && !m_series.isEmpty()) {
        if (m_kind == Kind::Shares)
            drawShares(chart);
        else
            drawBars(chart);
    }
    chart->legend()->setVisible(m_kind == Kind::Shares || m_series.size() > 1);
    chart->legend()->setAlignment(Qt::AlignBottom);
}

void TStatChart::drawBars(QChart* chart)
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
    chart->addSeries(bars);
    auto* x = new QBarCategoryAxis;
    x->append(m_labels);
    x->setLabelsAngle(m_labels.size() > 8 ? -90 : 0);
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
        pie->append(QStringLiteral("其他"), rest);
    for (QPieSlice* slice : pie->slices())
        slice->setLabel(QStringLiteral("%1 %2%").arg(slice->label()).arg(slice->percentage() * 100, 0, 'f', 1));
    chart->addSeries(pie);
}

} // namespace qavo

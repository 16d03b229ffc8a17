#pragma once
// The chart beside a statistics grid: bars of labelled values (one or more series side by side)
// or the share of each label in the whole, drawn as a pie. Named categories lie as horizontal bars
// with their names beside them and the amount at the bar's end; days and months stand as columns
// along a time axis that labels only as many of them as fit.
#include "reports/statrules.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

class QCheckBox;
class QFont;
class QLabel;

class QChart;
class QChartView;

namespace qavo {

struct ChartSeries {
    QString name;
    QList<double> values; // one per label
};

class TStatChart : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Bars, Shares };

    explicit TStatChart(QWidget* parent = nullptr);

    void setBars(const QString& title, const QStringList& labels, const QList<ChartSeries>& series,
                 ChartAxis axis = ChartAxis::Names);
    // A pie of the values; negative and zero values have no share and are left out.
    void setShares(const QString& title, const QStringList& labels, const QList<double>& values);
    // No labels: the chart shows its title over an empty plot.
    void clearChart(const QString& title = QString());

    // With one series, the operator may switch the same figures between bars and shares.
    void setShareSwitch(bool enabled);

    Kind kind() const { return m_kind; }
    ChartAxis axis() const { return m_axis; }
    // The labels written on the time axis now (every one for named categories).
    QStringList shownLabels() const { return m_shown; }
    QString title() const { return m_title; }
    const QStringList& labels() const { return m_labels; }
    const QList<ChartSeries>& series() const { return m_series; }
    QChartView* view() const { return m_view; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void redraw();
    void drawBars(QChart* chart);
    void drawColumns(QChart* chart);
    int labelStep(const QFont& font) const;
    void drawShares(QChart* chart);

    QChartView* m_view = nullptr;
    QCheckBox* m_shareBox = nullptr;
    Kind m_kind = Kind::Bars;
    ChartAxis m_axis = ChartAxis::Names;
    int m_step = 1; // every m_step-th label of the time axis is written
    QStringList m_shown;
    QString m_title;
    QStringList m_labels;
    QList<ChartSeries> m_series;
};

} // namespace qavo

#pragma once
// A small timing harness: each case runs a few times within a time budget, an untimed setup may
// precede every run, and the median is what counts.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace qavo::bench {

struct Budget {
    int minRuns = 3;
    int maxRuns = 200;
    double seconds = 1.5;
};

struct Timing {
    std::vector<double> ms; // one per run
    QString error;          // set when a run failed
    double median() const;
    bool ok() const { return error.isEmpty() && !ms.empty(); }
};

// setup runs before each timed call and is not counted; either may fail by returning false.
using Step = std::function<bool()>;
Timing measure(const Step& run, const Step& setup, const Budget& budget);

struct Row {
    QString group;
    QString name;
    QString target; // e.g. "< 2 ms", empty when none
    Timing ours;
    Timing baseline; // empty when the case has no baseline
    bool hasBaseline = false;
};

// A Markdown table: median ms of ours and of the baseline, ours/baseline and the speed-up.
QString markdownTable(const std::vector<Row>& rows);
QString formatMs(double ms);

} // namespace qavo::bench

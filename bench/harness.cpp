/*
 * Times benchmark steps and formats the results as a Markdown table. measure calls run repeatedly,
 * each call preceded by the optional setup, and stores each run's wall time in milliseconds in a
 * Timing until the Budget ends the loop or a step fails. median summarises those samples.
 * markdownTable turns Rows that pair our timing with a baseline one into table text, and formatMs
 * formats every time in it.
 */
#include "harness.h"

#include <QElapsedTimer>

#include <algorithm>

namespace qavo::bench {

double Timing::median() const
{
    // Empty samples give 0. The copy is sorted so that ms keeps run order, and an even count
    // averages the middle two, e.g. {4, 1, 3, 2} gives 2.5.
    if (ms.empty())
        return 0;
    std::vector<double> v = ms;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

Timing measure(const Step& run, const Step& setup, const Budget& budget)
{
    Timing t;
    QElapsedTimer total;
    total.start();
    for (int i = 0; i < budget.maxRuns; ++i) {
        // The budget is checked only before a run, and the total clock also counts the untimed
        // setup, so the last run may overshoot seconds.
        if (i >= budget.minRuns && total.elapsed() > budget.seconds * 1000)
            break;
        // A failing step ends the loop with error set and keeps the earlier samples; ok() is then
        // false.
        if (setup && !setup()) {
            t.error = QStringLiteral("setup failed");
            break;
        }
        QElapsedTimer one;
        one.start();
        const bool ok = run();
        const qint64 ns = one.nsecsElapsed();
        if (!ok) {
            t.error = QStringLiteral("run failed");
            break;
        }
        t.ms.push_back(ns / 1e6);
    }
    return t;
}

QString formatMs(double ms)
{
    // Fewer decimals as values grow: 0.4567 gives 0.457, 42.5 gives 42.50 and 250.4 gives 250.
    if (ms < 1)
        return QString::number(ms, 'f', 3);
    if (ms < 100)
        return QString::number(ms, 'f', 2);
    return QString::number(ms, 'f', 0);
}

QString markdownTable(const std::vector<Row>& rows)
{
    QStringList out;
    out << QStringLiteral("| case | target | ours (ms) | runs | baseline (ms) | runs | ours/baseline | speed-up |")
        << QStringLiteral("|---|---|---:|---:|---:|---:|---:|---:|");
    for (const Row& r : rows) {
        const QString ours = r.ours.ok() ? formatMs(r.ours.median()) : QStringLiteral("failed: ") + r.ours.error;
        QString base = QStringLiteral("—"), ratio = QStringLiteral("—"), speed = QStringLiteral("—"), baseRuns = QStringLiteral("—");
        if (r.hasBaseline) {
            base = r.baseline.ok() ? formatMs(r.baseline.median()) : QStringLiteral("failed: ") + r.baseline.error;
            baseRuns = QString::number(r.baseline.ms.size());
            // Ours at 2 ms against a baseline of 50 ms gives a ratio of 0.04 and a speed-up of
            // 25×; qMax guards against a zero median for ours.
            if (r.ours.ok() && r.baseline.ok() && r.baseline.median() > 0) {
                const double q = r.ours.median() / r.baseline.median();
                ratio = q < 0.01 ? QString::number(q, 'e', 1) : QString::number(q, 'f', 2);
                const double s = r.baseline.median() / qMax(1e-9, r.ours.median());
                speed = QStringLiteral("%1×").arg(s >= 10 ? QString::number(s, 'f', 0) : QString::number(s, 'f', 1));
            }
        }
        out << QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 | %8 |")
                   .arg(r.name, r.target.isEmpty() ? QStringLiteral("—") : r.target, ours, QString::number(r.ours.ms.size()), base, baseRuns,
                        ratio, speed);
    }
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace qavo::bench

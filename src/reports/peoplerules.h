#pragma once
// The rules of the staff, cashier and payment-method statistics windows as plain functions:
// which listing fills the grid, which sums come with it and which figures are written.
#include "statrules.h"

#include <QDate>
#include <QString>
#include <QStringList>

namespace qavo {

enum class PeopleWindow { Staff, Cashier, PayMethod };

// Key of the payment-method choice's last entry, "全部".
inline const QString AllMethodsKey = QStringLiteral("0");

enum class PeopleListing { LinesByEarnManager, LinesByCashier, LinesByPayMethod, PayMethodSummary };

struct PeopleRun {
    bool runs = false;           // "统 计" with nothing chosen does nothing
    PeopleListing listing = PeopleListing::LinesByEarnManager;
    QStringList totalColumns;    // summed in the " 合计" row
    bool lineTotals = false;     // charged − refund goes, rounded, into the total row's 单价 cell
};

// The grid's captions of the listing the key chooses, for the grid before the first run.
QStringList peopleCaptions(PeopleWindow window, const QString& key);

// What "统 计" does in the window for the chosen key (staff id, cashier id, method id or "0").
PeopleRun peopleRun(PeopleWindow window, const QString& key);

struct PeopleOutcome {
    bool ran = false;
    // False when a statement failed: the window then shows nothing of the run.
    bool ok = true;
    GridListing listing;
    QStringList totalColumns;
    QMap<QString, double> columnTotals; // the total row's sums, in cents
    QString goods;                      // null: the 单价 cell keeps its sum
    // "持卡折扣费：", "房间费：", "服务费：", "全单折扣费：", "总计：", rounded (StatField order).
    QStringList fields;
    // One payment method's lines: the goods amount per item name, for its share chart.
    QList<QPair<QString, double>> itemGoods;
};

// Runs the listing and the sums; stops at the first failed statement.
PeopleOutcome performPeopleRun(PeopleWindow window, const QString& key, const QDate& from, const QDate& to);

// The share chart of the payment-method window: 金额 per method of the "全部" view, or the goods
// amount (charged − refunded) per item of one method's lines.
StatChartData methodShareChart(const PeopleOutcome& outcome, bool allMethods, const QString& methodName);

} // namespace qavo

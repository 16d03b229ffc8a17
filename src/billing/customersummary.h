#pragma once
// The customer summary the reservation window and the reservation list show beside a caller.
#include <QString>

namespace qavo {

struct CustomerSummary {
    QString average;    // "平均消费": A + "元" + "  消费" + n + "次"
    QString lastRoom;   // "前次定房": empty when there is none
    QString lastCharge; // "前消费额": the last charge + " 元"; empty means "keep the field's text"
};

// A = S / n rounded half to even (0 when there are no settled visits).
QString averageText(double sum, qint64 visits);
// Empty unless the charge is above 0.
QString lastChargeText(double charge);

CustomerSummary summarizeCustomer(qint64 servId);

} // namespace qavo

#include "customersummary.h"

#include "checkout.h"
#include "paybillinfo.h"

#include "reservations/roominfo.h"

namespace qavo {

QString averageText(double sum, qint64 visits)
{
    const double a = visits <= 0 ? 0 : roundHalfEven(sum / double(visits));
    return QString::number(qint64(a)) + QStringLiteral("元") + QStringLiteral("  消费") + QString::number(std::max<qint64>(visits, 0))
           + QStringLiteral("次");
}

QString lastChargeText(double charge)
{
    return charge > 0 ? QString::number(qint64(roundHalfEven(charge))) + QStringLiteral(" 元") : QString();
}

CustomerSummary summarizeCustomer(qint64 servId)
{
    CustomerSummary s;
    TPayBillInfoObj pay;
    const qint64 n = pay.CountVisits(servId);
    const double sum = n > 0 ? pay.SumCharges(servId) : 0;
    s.average = averageText(sum, n);
    s.lastRoom = TRoomInfo().GetLastRoomName(servId);
    s.lastCharge = lastChargeText(pay.GetLastCharge(servId));
    return s;
}

} // namespace qavo

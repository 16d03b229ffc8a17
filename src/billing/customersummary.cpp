/*
 * Builds the strings shown about a caller from four reads: the settled-visit count, the sum of
 * charges, the last room and the last charge.
 */
#include "customersummary.h"

#include "checkout.h"
#include "paybillinfo.h"

#include "reservations/roominfo.h"

#include <QCoreApplication>

namespace qavo {

QString averageText(double sum, qint64 visits)
{
    // A count of zero or below gives 0 instead of dividing; for example, 250 over 2 visits gives
    // 125.
    const double a = visits <= 0 ? 0 : roundHalfEven(sum / double(visits));
    return QCoreApplication::translate("CustomerSummary", "%1元  消费%2次").arg(qint64(a)).arg(std::max<qint64>(visits, 0));
}

QString lastChargeText(double charge)
{
    return charge > 0 ? QCoreApplication::translate("CustomerSummary", "%1 元").arg(qint64(roundHalfEven(charge))) : QString();
}

CustomerSummary summarizeCustomer(qint64 servId)
{
    CustomerSummary s;
    TPayBillInfoObj pay;
    const qint64 n = pay.CountVisits(servId);
    // The sum is only asked for when there are visits, since averageText ignores it otherwise.
    const double sum = n > 0 ? pay.SumCharges(servId) : 0;
    s.average = averageText(sum, n);
    s.lastRoom = TRoomInfo().GetLastRoomName(servId);
    s.lastCharge = lastChargeText(pay.GetLastCharge(servId));
    return s;
}

} // namespace qavo

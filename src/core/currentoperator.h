#pragma once
// The logged-in staff member, set by the login and read by every window that records who acted.
#include <QString>

namespace qavo {

struct CurrentOperator {
    qint64 OperatorId = 0;
    QString OperatorName;
    QString OperatorType;  // type letters; "A" = administrator
    int OperatorLevel = 0;

    bool isAdministrator() const { return OperatorType.contains(QLatin1Char('A')); }
};

const CurrentOperator& currentOperator();
void setCurrentOperator(const CurrentOperator& op);

} // namespace qavo

/*
 * Holds one process-wide operator in a function-local static, created on first use;
 * setCurrentOperator overwrites it by assignment.
 */
#include "currentoperator.h"

namespace qavo {
namespace {
CurrentOperator& holder()
{
    static CurrentOperator op;
    return op;
}
} // namespace

const CurrentOperator& currentOperator()
{
    return holder();
}

void setCurrentOperator(const CurrentOperator& op)
{
    holder() = op;
}

} // namespace qavo

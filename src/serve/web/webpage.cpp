/*
 * Gives the resource folder the phone page's files are served from.
 */
#include "webpage.h"

namespace qavo {

QString webPageRoot()
{
    return QStringLiteral(":/web/");
}

} // namespace qavo

#pragma once
// The phone page's files as the server finds them in the resources.
#include <QString>

namespace qavo {

// ":/web/" — index.html and its modules, styles and scripts below it.
QString webPageRoot();

} // namespace qavo

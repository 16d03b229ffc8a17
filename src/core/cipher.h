#pragma once
// The reversible digit encoding that stored passwords use.
#include "codes.h"

#include <QString>

namespace qavo {

QString Encipher(const QString& text, quint16 key = PasswordKey);
// Returns the plain text without the terminating zero that the cipher text carries.
QString Decipher(const QString& cipher, quint16 key = PasswordKey);

// The password column holds 30 characters: ten groups, so nine bytes of text.
constexpr int MaxPasswordBytes = 9;

} // namespace qavo

/*
 * Converts a string to GBK bytes and back through a rolling-key cipher written as decimal groups.
 * Each byte, plus one trailing zero, is XORed with the high byte of a 16-bit key and written as a
 * three-character right-justified number. The key is advanced from the previous key and the plain
 * byte, and Decipher replays the same key sequence.
 */
#include "cipher.h"

#include "gbk.h"

namespace qavo {
namespace {

// Trim as the old runtime did: everything up to and including the blank counts as blank.
bool blankOrControl(QChar c) { return c.unicode() <= 0x20; }

bool isBlank(const QString& s)
{
    for (const QChar c : s)
        if (!blankOrControl(c))
            return false;
    return true;
}

quint16 nextKey(quint32 k, quint32 b) { return quint16(((k + b) * 8322u + 9450u) & 0xFFFFu); }

} // namespace

QString Encipher(const QString& text, quint16 key)
{
    if (isBlank(text))
        return {};
    const QByteArray bytes = toGbk(text);
    // The step counter is one byte wide.
    const int steps = (int(bytes.size()) + 1) % 256;
    QString out;
    out.reserve(steps * 3);
    quint16 k = key;
    for (int i = 0; i < steps; ++i) {
        const quint32 b = i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0u;
        const quint32 v = (b ^ (k >> 8)) & 0xFFu;
        out += QString::number(v).rightJustified(3, QLatin1Char(' '));
        k = nextKey(k, b);
    }
    return out;
}

QString Decipher(const QString& cipher, quint16 key)
{
    if (isBlank(cipher))
        return {};
    // The +1 lets a final group of two characters count: 29 characters give 10 groups.
    const int groups = ((int(cipher.size()) + 1) / 3) % 256;
    QByteArray plain;
    quint16 k = key;
    for (int i = 1; i <= groups; ++i) {
        const QString group = cipher.mid(3 * (i - 1), 3);
        if (isBlank(group))
            continue; // padding of the fixed-width column
        bool ok = false;
        const int d = group.trimmed().toInt(&ok);
        const char c = char((quint32(ok ? d : 0) ^ (k >> 8)) & 0xFFu);
        plain.append(c);
        const quint32 code = i <= plain.size() ? static_cast<unsigned char>(plain[i - 1]) : 0u;
        k = nextKey(k, code);
    }
    // Cutting at the first zero drops the terminator that Encipher's extra step appended.
    const int zero = int(plain.indexOf('\0'));
    if (zero >= 0)
        plain.truncate(zero);
    return fromGbk(plain);
}

} // namespace qavo

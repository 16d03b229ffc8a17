/*
 * Converts between Qt text and GBK bytes through iconv, writing '?' for each character that cannot
 * be converted instead of failing. gbkLength counts one byte per ASCII unit and two per other unit
 * without converting, and gbkCompare orders two strings by their unsigned GBK bytes.
 */
#include "gbk.h"

#include <iconv.h>

#include <cerrno>

namespace qavo {
namespace {

QByteArray convert(const char* to, const char* from, const QByteArray& in)
{
    if (in.isEmpty())
        return {};
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    // Going from GBK to UTF-8, a 2-byte character becomes at most 3 bytes, so four times the input
    // leaves room; a full buffer would stop the loop through E2BIG.
    QByteArray out(in.size() * 4 + 16, Qt::Uninitialized);
    char* src = const_cast<char*>(in.constData());
    size_t srcLeft = size_t(in.size());
    char* dst = out.data();
    size_t dstLeft = size_t(out.size());
    while (srcLeft > 0) {
        // A successful return means all input was converted, so the loop ends.
        if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) != size_t(-1))
            break;
        // UTF-8 "a😀b" is 61 F0 9F 98 80 62: iconv stops at F0, '?' is written, lead byte 0xF0
        // skips 4 bytes, and the rest gives "a?b".
        if (errno == EILSEQ || errno == EINVAL) {
            // A character GBK cannot hold becomes '?', as the old code page did.
            if (dstLeft == 0)
                break;
            *dst++ = '?';
            --dstLeft;
            // Skip one whole UTF-8 sequence, or one byte of a broken one.
            int skip = 1;
            const unsigned char lead = static_cast<unsigned char>(*src);
            if (qstrcmp(from, "UTF-8") == 0) {
                if (lead >= 0xF0) skip = 4;
                else if (lead >= 0xE0) skip = 3;
                else if (lead >= 0xC0) skip = 2;
            }
            // The skip is clamped to the bytes left, so a sequence cut short at the end cannot
            // move src past the input.
            skip = int(qMin(size_t(skip), srcLeft));
            src += skip;
            srcLeft -= size_t(skip);
        } else {
            break;
        }
    }
    // dstLeft is the unused tail of out, so this keeps only the bytes written.
    out.truncate(int(out.size() - int(dstLeft)));
    iconv_close(cd);
    return out;
}

} // namespace

QByteArray toGbk(const QString& text)
{
    return convert("GBK", "UTF-8", text.toUtf8());
}

QString fromGbk(const QByteArray& bytes)
{
    // GBK bytes that cannot be decoded come out as '?', one per skipped byte.
    return QString::fromUtf8(convert("UTF-8", "GBK", bytes));
}

int gbkLength(const QString& text)
{
    int n = 0;
    for (const QChar c : text)
        n += c.unicode() < 0x80 ? 1 : 2;
    return n;
}

int gbkCompare(const QString& a, const QString& b)
{
    const QByteArray x = toGbk(a);
    const QByteArray y = toGbk(b);
    const int n = int(qMin(x.size(), y.size()));
    for (int i = 0; i < n; ++i) {
        const auto cx = static_cast<unsigned char>(x[i]);
        const auto cy = static_cast<unsigned char>(y[i]);
        if (cx != cy)
            return cx < cy ? -1 : 1;
    }
    // With equal prefixes the shorter text sorts first: "ab" against "abc" gives -1.
    return x.size() == y.size() ? 0 : (x.size() < y.size() ? -1 : 1);
}

} // namespace qavo

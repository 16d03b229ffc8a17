// Caller-ID traffic as it may arrive from a modem, an NCID server or the local socket: cut into
// lines in arbitrary pieces and handed to every parser.
#include "reservations/callerid/callerid.h"

#include <QRegularExpression>

#include <cstdint>
#include <cstdlib>

using namespace qavo;

namespace {

void check(const std::optional<IncomingCall>& call)
{
    if (!call)
        return;
    static const QRegularExpression number(QStringLiteral("^[0-9+*#() -]{1,30}$"));
    if (call->withheld ? !call->number.isEmpty() : !number.match(call->number).hasMatch())
        std::abort();
    if (call->line < 0 || call->line > 2)
        std::abort();
    (void)call->presentText();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    // The first byte sets the longest line kept, the second the size of the pieces the bytes arrive in.
    const int maxLine = 1 + data[0] % 64;
    const size_t piece = 1 + data[1] % 32;
    const QByteArray bytes(reinterpret_cast<const char*>(data + 2), qsizetype(size - 2));

    LineAssembler assembler(maxLine);
    ModemCidParser modem;
    for (qsizetype at = 0; at < bytes.size(); at += qsizetype(piece)) {
        for (const QString& line : assembler.feed(bytes.mid(at, qsizetype(piece)))) {
            if (line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')))
                std::abort();
            check(modem.feedLine(line, 2024));
            check(parseNcidLine(line));
            const auto local = parseLocalLine(line);
            if (local && local->line != 1 && local->line != 2)
                std::abort();
            check(local);
            (void)isWithheldNumber(line);
        }
        if (assembler.pending().size() > maxLine)
            std::abort();
    }
    // Whole text as single lines too, unsplit: the parsers must take any string.
    const QString whole = QString::fromUtf8(bytes);
    check(parseNcidLine(whole));
    check(parseLocalLine(whole));
    check(ModemCidParser().feedLine(whole, int(data[0]) * 20));
    return 0;
}

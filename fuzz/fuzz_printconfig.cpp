// The printing offsets file as a user's editor may leave it.
#include "billing/printlayout.h"
#include "fuzzfile.h"

#include <cstdint>
#include <cstdlib>

using namespace qavo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzz::writeScratch("-config.txt", QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    PrintOffsets offsets{7, 7};
    QString error;
    const bool ok = readPrintOffsets(path, &offsets, &error);
    // A refusal always says why; an accepted file leaves no reason behind.
    if (ok == !error.isEmpty())
        std::abort();
    if (ok)
        (void)printPixels(offsets.x + 0.5, 203);
    return 0;
}

// A workbook file as it may come from anywhere. Built twice: fuzz_xlsx takes every input but a
// legacy compound file; fuzz_xls (QAVO_FUZZ_XLS) takes only those, for the scan of their date
// cells (libfreexl itself runs in the reader program, apart).
#include "maintenance/workbook.h"
#include "maintenance/workbookxls.h"
#include "fuzzfile.h"

#include <cstdint>
#include <cstdlib>

using namespace qavo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QByteArray compoundFile("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
#ifdef QAVO_FUZZ_XLS
    const bool wanted = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)).startsWith(compoundFile);
#else
    const bool wanted = !QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)).startsWith(compoundFile);
#endif
    if (!wanted)
        return -1; // kept out of the corpus
#ifdef QAVO_FUZZ_XLS
    LegacyDates dates;
    scanLegacyDates(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)), &dates);
    return 0;
#endif
    const QString path = fuzz::writeScratch(".workbook", QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    int lastSheet = -1;
    const WorkbookReadResult r = readWorkbook(path, [&](const WorkbookRow& row) {
        if (row.row < 1 || row.sheetIndex < lastSheet || row.cells.isEmpty())
            std::abort();
        lastSheet = row.sheetIndex;
        return true;
    });
    if (r.ok == !r.error.isEmpty())
        std::abort();
    if (r.ok && lastSheet >= r.sheetNames.size())
        std::abort();
    return 0;
}

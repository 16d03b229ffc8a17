// A workbook file as it may come from anywhere: .xlsx (a zip), .xls (a compound file) or neither.
#include "maintenance/workbook.h"
#include "fuzzfile.h"

#include <cstdint>
#include <cstdlib>

using namespace qavo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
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

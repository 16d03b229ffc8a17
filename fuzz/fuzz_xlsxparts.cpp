// The XML inside an .xlsx: the input lists the zip's entries as "@@name" lines, each followed by
// its content, and is packed into a real zip before it is read, so mutations reach the XML
// rather than dying in the zip's checksums.
#include "maintenance/workbook.h"
#include "fuzzfile.h"

#include <QFile>

#include <minizip/zip.h>

#include <cstdint>
#include <cstdlib>

using namespace qavo;

namespace {

void pack(const QString& path, const QByteArray& input)
{
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        std::abort();
    QByteArray name;
    QByteArray content;
    bool haveEntry = false;
    const auto flush = [&] {
        if (!haveEntry)
            return;
        zip_fileinfo info{};
        if (zipOpenNewFileInZip64(zip, name.constData(), &info, nullptr, 0, nullptr, 0, nullptr, 0, 0, 0) != ZIP_OK
            || zipWriteInFileInZip(zip, content.constData(), unsigned(content.size())) != ZIP_OK || zipCloseFileInZip(zip) != ZIP_OK)
            std::abort();
    };
    for (const QByteArray& line : input.split('\n')) {
        if (line.startsWith("@@")) {
            flush();
            name = line.mid(2);
            content.clear();
            haveEntry = true;
        } else if (haveEntry) {
            content += line;
            content += '\n';
        }
    }
    flush();
    if (zipClose(zip, nullptr) != ZIP_OK)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = fuzz::scratchFile(".xlsx");
    QFile::remove(path);
    pack(path, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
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

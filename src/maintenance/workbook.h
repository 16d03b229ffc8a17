#pragma once
// Spreadsheet files without any office program: .xlsx written with libxlsxwriter, .xlsx read
// by a streaming reader of our own, legacy .xls read with freexl.
#include <QString>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <memory>

namespace qavo {

// False when the program was built without the workbook libraries.
bool workbookSupport();

// A new .xlsx: sheets in order, every value a text, no header row.
//
// By default the texts go to the shared string table, which every reader understands; the
// library then holds every cell until close (about 150 bytes a cell). Streaming writes each
// row as it is finished, with the texts inline in the cell, in constant memory: rows must then
// come in order, and the reader of this file (and every office program) reads them back.
class WorkbookWriter {
public:
    explicit WorkbookWriter(const QString& path, bool streaming = false);
    ~WorkbookWriter();
    WorkbookWriter(const WorkbookWriter&) = delete;
    WorkbookWriter& operator=(const WorkbookWriter&) = delete;

    bool isOpen() const;
    // The sheet written from now on.
    bool addSheet(const QString& name);
    // 0-based; an empty text leaves the cell blank.
    void setText(int row, int column, const QString& text);
    // Writes the file; false with the reason on failure.
    bool close(QString* error);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// One row as read, as the sheet shows it: numbers as their plain decimal digits (never an
// exponent or the format's trailing zeros), a number with a date format as "yyyy-MM-dd", or
// "yyyy-MM-dd HH:mm:ss" when it carries a time of day, "HH:mm:ss" for a time alone, from .xlsx
// and .xls alike.
struct WorkbookRow {
    int sheetIndex = 0; // 0-based, in workbook order
    QString sheetName;
    int row = 0; // 1-based, as the spreadsheet shows it
    QStringList cells;
};

// Called for every row that has a cell; return false to stop reading.
using WorkbookRowSink = std::function<bool(const WorkbookRow&)>;

struct WorkbookReadResult {
    bool ok = false;
    bool unsupported = false; // no workbook support in this build
    QString error;
    QStringList sheetNames;
};

// What a reader refuses instead of holding it in memory.
struct WorkbookLimits {
    qsizetype maxCellChars = 32767;          // the most a spreadsheet cell holds
    qint64 maxSharedStrings = 1048576LL * 26; // 26 different texts in every row of a full sheet
};

// Reads every sheet in order, by the file's content (.xlsx or .xls, whatever its name says).
// A legacy .xls is read by a separate reader program under memory and time limits, so a
// damaged file that crashes it is refused ("工作簿已损坏") instead of ending this process.
WorkbookReadResult readWorkbook(const QString& path, const WorkbookRowSink& sink, const WorkbookLimits& limits = {});

// The legacy reader's own side: reads the .xls in this process and writes every sheet name and
// row to out in the form readWorkbook takes back. Returns the process exit status.
int writeLegacyWorkbook(const QString& path, FILE* out);
// Tests: the reader program to start (empty: the one built with this program) and its time
// limit in seconds (0: by the file's size).
void setLegacyReader(const QString& program, int seconds = 0);

// "A", "B" … "Z", "AA" for 0, 1 … 25, 26.
QString columnLetters(int column);

} // namespace qavo

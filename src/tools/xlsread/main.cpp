// qavo-xlsread FILE: reads a legacy .xls workbook for the workbook imports and writes its sheets
// and rows to standard output. It runs as a process of its own under memory and time limits, so
// a damaged file that crashes the library ends this process only, and the import refuses it.
#include "maintenance/workbook.h"

#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: qavo-xlsread FILE.xls\n", stderr);
        return 2;
    }
    return qavo::writeLegacyWorkbook(QFile::decodeName(argv[1]), stdout);
}

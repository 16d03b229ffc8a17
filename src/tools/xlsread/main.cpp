// qavo-xlsread FILE: reads a legacy .xls workbook for the workbook imports and writes its sheets
// and rows to standard output. It runs as a process of its own under memory and time limits, so
// a damaged file that crashes the library ends this process only, and the import refuses it.
#include "core/language.h"
#include "maintenance/workbook.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

// Sanitizer builds: what a library leaks in a process this short is no reason to turn its
// exit status into a refusal of the file.
extern "C" int __lsan_is_turned_off()
{
    return 1;
}

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: qavo-xlsread FILE.xls\n", stderr);
        return 2;
    }
    // Its refusals reach the operator: in the language the importing program chose the same way
    // (a --lang given to that program alone is not seen here).
    QCoreApplication app(argc, argv);
    qavo::installTranslations(qavo::Language::inForce());
    return qavo::writeLegacyWorkbook(QFile::decodeName(argv[1]), stdout);
}

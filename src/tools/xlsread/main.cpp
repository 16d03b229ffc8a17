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
    // qavo-xlsread [--lang LANG] FILE.xls: its refusals reach the operator in the importer's language.
    if (argc != 2 && !(argc == 4 && qstrcmp(argv[1], "--lang") == 0)) {
        std::fputs("usage: qavo-xlsread [--lang LANG] FILE.xls\n", stderr);
        return 2;
    }
    QCoreApplication app(argc, argv);
    if (argc == 4)
        qavo::installTranslations(QString::fromLatin1(argv[2]));
    return qavo::writeLegacyWorkbook(QFile::decodeName(argv[argc - 1]), stdout);
}

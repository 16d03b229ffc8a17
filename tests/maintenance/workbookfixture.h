#pragma once
// Workbooks for the import tests, written by the program's own writer.
#include "maintenance/workbook.h"

#include <QList>
#include <QStringList>
#include <QTest>

namespace qavo::test {

// A workbook of rows given as cells, sheet by sheet (Sheet1, Sheet2 …).
inline void writeWorkbook(const QString& path, const QList<QList<QStringList>>& sheets)
{
    WorkbookWriter w(path);
    for (int s = 0; s < sheets.size(); ++s) {
        QVERIFY(w.addSheet(QStringLiteral("Sheet%1").arg(s + 1)));
        for (int r = 0; r < sheets[s].size(); ++r)
            for (int c = 0; c < sheets[s][r].size(); ++c)
                w.setText(r, c, sheets[s][r][c]);
    }
    QString error;
    QVERIFY2(w.close(&error), qPrintable(error));
}

} // namespace qavo::test

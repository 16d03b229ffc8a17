// Data folders link Qt Core and Qt SQL only: no Widgets, no window headers.
#include <QDirIterator>
#include <QRegularExpression>
#include <QTest>

// Walks every .h and .cpp under the source folder outside the window, program and tool folders,
// and collects each include that would pull in windowing code.
class TestLayering : public QObject {
    Q_OBJECT
private slots:
    void dataFoldersIncludeNoWindows()
    {
        // Captures the header name between <> or "", allowing spaces before and after the #, on
        // any line of the file.
        static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*[<\"]([^>\"]+)[>\"]"),
                                                QRegularExpression::MultilineOption);
        // A Qt module path for widgets, GUI or printing, a widget class header, or any path
        // through a ui/ folder. QCoreApplication passes because the pattern needs "Q" followed
        // directly by "Application".
        static const QRegularExpression forbidden(QStringLiteral(
            "^(QtWidgets|QtGui|QtPrintSupport)/|^Q(Widget|Dialog|MessageBox|MainWindow|Application|Painter|Printer|LineEdit|"
            "PushButton|TableView|TreeWidget|ComboBox|Label|Menu|Action)\\b|(^|/)ui/"));
        QStringList offenders;
        int scanned = 0;
        QDirIterator it(QStringLiteral(QAVO_SOURCE_DIR), {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString rel = QDir(QStringLiteral(QAVO_SOURCE_DIR)).relativeFilePath(path);
            // Windows, the program and the tools may use anything.
            if (rel.contains(QLatin1String("/ui/")) || rel.startsWith(QLatin1String("app/")) || rel.startsWith(QLatin1String("tools/")))
                continue;
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            ++scanned;
            const QString text = QString::fromUtf8(f.readAll());
            auto m = include.globalMatch(text);
            while (m.hasNext()) {
                const QString header = m.next().captured(1);
                if (forbidden.match(header).hasMatch())
                    offenders << rel + QStringLiteral(": ") + header;
            }
        }
        // Guards against a wrong QAVO_SOURCE_DIR passing with nothing scanned.
        QVERIFY(scanned > 0);
        QVERIFY2(offenders.isEmpty(), qPrintable(offenders.join(QLatin1Char('\n'))));
    }
};

// No QApplication is needed, since the test only reads files.
QTEST_GUILESS_MAIN(TestLayering)
#include "test_layering.moc"

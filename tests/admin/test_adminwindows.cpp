// The administration windows driven through their buttons.
#include "support/testdb.h"

#include <QTest>

class TestAdminWindows : public QObject {
    Q_OBJECT
};

QTEST_MAIN(TestAdminWindows)
#include "test_adminwindows.moc"

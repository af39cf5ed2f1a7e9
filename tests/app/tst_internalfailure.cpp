// A failed internal check ends the process at once with status 1: the report, no shutdown steps
// and no exit handlers (they would run on the state the check found broken).

#include "apptestutil.h"
#include "processsetup.h"
#include "vynsync.h"
#include "vynsyncstatusdialog.h"

#include <QProcess>

#include <cstdlib>

namespace {

// Runs its own executable again as a child process and judges it from outside, because the failed
// check under test ends the process it happens in. main sends a start with this marker to
// failedCheck and other starts to QTest. Each data row names the check the child must fail and a
// pattern its standard error must contain, while the lines the child prints show how far it got.
const char *const childArgument = "--failed-check";

}

class TestInternalFailure : public QObject
{
    Q_OBJECT

private slots:
    void checkEndsWithStatusOne_data();
    void checkEndsWithStatusOne();
};

void TestInternalFailure::checkEndsWithStatusOne_data()
{
    QTest::addColumn<QString>("check");
    QTest::addColumn<QString>("report");
    QTest::newRow("window")
        << "window"
        << "Assertion failed at mainwindow_shared:\\d+ inside updateVaultStats Condition: container\n";
    QTest::newRow("sync status dialog")
        << "syncstatus"
        << "Assertion failed at \\.\\./shared/vynsyncstatusdialog:18 inside VYNSyncStatusDialog Condition: pVault\n";
}

void TestInternalFailure::checkEndsWithStatusOne()
{
    QFETCH(QString, check);
    QFETCH(QString, report);
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(childArgument), check });
    QVERIFY(child.waitForFinished(60000));
    // A child killed by a signal gives CrashExit, and its exit code would then mean nothing.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 1);
    const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
    QVERIFY2(errors.contains(QRegularExpression(report)), qPrintable(errors));
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    // Proves the child got as far as the check; without it, the absent lines below could just mean
    // an early death.
    QVERIFY2(output.contains(QStringLiteral("started")), qPrintable(output));
    QVERIFY2(!output.contains(QStringLiteral("Application shutdown")), qPrintable(output));
    QVERIFY2(!output.contains(QStringLiteral("exit handlers ran")), qPrintable(output));
    QVERIFY(!output.contains(QStringLiteral("returned")));
}

// The child: a started window whose vault statistics are asked for no container, or the sync
// status dialog made for no vault.
int failedCheck(int argc, char **argv, const QByteArray &check)
{
    QApplication app(argc, argv);
    AppHome home;
    AppHome::writeSettings({ { QStringLiteral("CheckUpdate"), 4 } });
    auto window = startWindow();
    std::atexit([] {
        std::printf("exit handlers ran\n");
        std::fflush(stdout);
    });
    std::printf("started\n");
    // Output to a pipe is buffered, and an end without exit handlers need not flush it, so
    // "started" could be lost.
    std::fflush(stdout);
    if (check == "syncstatus") {
        VYNSync sync;
        VYNSyncStatusDialog dialog(nullptr, &sync, window.get());
    } else {
        window->updateVaultStats(nullptr);
    }
    // Reached only when the check let its caller go on.
    std::printf("returned\n");
    return 0;
}

int main(int argc, char **argv)
{
    setUpProcess();
    if (argc == 3 && qstrcmp(argv[1], childArgument) == 0)
        return failedCheck(argc, argv, argv[2]);
    QApplication app(argc, argv);
    TestInternalFailure test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_internalfailure.moc"

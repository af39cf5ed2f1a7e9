// A failed internal check of the window ends the process at once with status 1: the report, no
// shutdown steps (they would run on the state the check found broken).

#include "apptestutil.h"
#include "processsetup.h"

#include <QProcess>

namespace {

const char *const childArgument = "--failed-window-check";

}

class TestInternalFailure : public QObject
{
    Q_OBJECT

private slots:
    void windowCheckEndsWithStatusOne();
};

void TestInternalFailure::windowCheckEndsWithStatusOne()
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), { QString::fromLatin1(childArgument) });
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 1);
    const QString errors = QString::fromLocal8Bit(child.readAllStandardError());
    QVERIFY2(errors.contains(QRegularExpression(
                 "Assertion failed at mainwindow_shared:\\d+ inside updateVaultStats Condition: container\n")),
        qPrintable(errors));
    const QString output = QString::fromLocal8Bit(child.readAllStandardOutput());
    QVERIFY2(output.contains(QStringLiteral("started")), qPrintable(output));
    QVERIFY2(!output.contains(QStringLiteral("Application shutdown")), qPrintable(output));
    QVERIFY(!output.contains(QStringLiteral("returned")));
}

// The child: a started window whose vault statistics are asked for no container.
int failedWindowCheck(int argc, char **argv)
{
    QApplication app(argc, argv);
    AppHome home;
    AppHome::writeSettings({ { QStringLiteral("CheckUpdate"), 4 } });
    auto window = startWindow();
    std::printf("started\n");
    std::fflush(stdout);
    window->updateVaultStats(nullptr);
    std::printf("returned\n");
    return 0;
}

int main(int argc, char **argv)
{
    setUpProcess();
    if (argc == 2 && qstrcmp(argv[1], childArgument) == 0)
        return failedWindowCheck(argc, argv);
    QApplication app(argc, argv);
    TestInternalFailure test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_internalfailure.moc"

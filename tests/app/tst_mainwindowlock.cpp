#include "apptestutil.h"
#include "programrun.h"
#include "testmain.h"
#include "testutil.h"

// One settings folder, two starts: the built program holds it, the window in the test is refused.
class TestMainWindowLock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void secondStartIsRefused();
};

void TestMainWindowLock::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestMainWindowLock::secondStartIsRefused()
{
    AppHome home;
    AppHome::writeSettings({ { QStringLiteral("CheckUpdate"), 0 } });
    const QByteArray before = readTestFile(AppHome::configFile());

    ProgramRun first(home, { QStringLiteral("-platform"), QStringLiteral("offscreen") });
    QVERIFY2(first.waitForLine(QStringLiteral("temporary folder")), qPrintable(first.output));
    QVERIFY(QFile::exists(AppHome::settingsFolder() + QStringLiteral("/lock")));

    BoxAnswerer boxes;
    int result = -1;
    auto second = startWindow({ QStringLiteral("vynkeepwell") }, &result);
    QCOMPARE(result, 1);
    QCOMPARE(boxes.texts, QStringList { QStringLiteral("VYNKeepwell is already running.") });
    second.reset();

    // The refused start wrote nothing over the running one's settings and left its lock.
    QCOMPARE(readTestFile(AppHome::configFile()), before);
    QVERIFY(QFile::exists(AppHome::settingsFolder() + QStringLiteral("/lock")));
    QCOMPARE(first.process.state(), QProcess::Running);
}

KW_TEST_MAIN(TestMainWindowLock)
#include "tst_mainwindowlock.moc"

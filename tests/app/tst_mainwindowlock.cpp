/*
 * Starts the main window on a settings folder whose lock it cannot take, and checks that the start
 * gives result 1 and one message box. In the first test a separate program process holds the lock;
 * in the data-driven one a hard link or a FIFO already sits at the lock's name. Both tests read
 * the settings file before the start and compare it after the window is destroyed, so a write
 * during destruction is caught too.
 */
#include "apptestutil.h"
#include "programrun.h"
#include "testmain.h"
#include "testutil.h"

#include <sys/stat.h>
#include <unistd.h>

// One settings folder, two starts: the built program holds it, the window in the test is refused.
class TestMainWindowLock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void secondStartIsRefused();
    void plantedLockIsNotUsed_data();
    void plantedLockIsNotUsed();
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

    // The second start must not come before this process has printed its line, or the two would
    // race for the lock.
    ProgramRun first(home, { QStringLiteral("-platform"), QStringLiteral("offscreen") });
    QVERIFY2(first.waitForLine(QStringLiteral("temporary folder")), qPrintable(first.output));
    QVERIFY(QFile::exists(AppHome::settingsFolder() + QStringLiteral("/lock")));

    BoxAnswerer boxes;
    // Starts at -1, so the 1 expected below can only come from startWindow.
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

void TestMainWindowLock::plantedLockIsNotUsed_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a hard link to the user's file") << "hard link";
    QTest::newRow("a FIFO") << "fifo";
}

void TestMainWindowLock::plantedLockIsNotUsed()
{
    QFETCH(QString, kind);
    AppHome home;
    AppHome::writeSettings({ { QStringLiteral("CheckUpdate"), 0 } });
    const QByteArray before = readTestFile(AppHome::configFile());
    const QString lock = AppHome::settingsFolder() + QStringLiteral("/lock");
    const QString secret = home.path() + QStringLiteral("/secret.txt");
    QVERIFY(writeTestFile(secret, "the user's alone"));
    // A fixed mode, whatever the umask gave, for the comparison at the end.
    QVERIFY(::chmod(QFile::encodeName(secret).constData(), 0640) == 0);
    // A hard link shares its inode with secret.txt, so a write or chmod through the lock's name
    // would show there. A plain blocking open of a FIFO for reading or writing alone waits for the
    // other end, so it would hang the start.
    if (kind == QLatin1String("fifo"))
        QVERIFY(::mkfifo(QFile::encodeName(lock).constData(), 0600) == 0);
    else
        QVERIFY(::link(QFile::encodeName(secret).constData(), QFile::encodeName(lock).constData()) == 0);

    BoxAnswerer boxes;
    int result = -1;
    auto window = startWindow({ QStringLiteral("vynkeepwell") }, &result);
    QCOMPARE(result, 1);
    QCOMPARE(boxes.texts.size(), 1);
    QVERIFY2(boxes.texts.first().startsWith(QStringLiteral("VYNKeepwell cannot start: its lock file is not its own.")),
        qPrintable(boxes.texts.first()));
    QVERIFY2(boxes.texts.first().contains(QDir::toNativeSeparators(lock)), qPrintable(boxes.texts.first()));
    window.reset();
    // Nothing of the settings folder written, the linked file as it was.
    QCOMPARE(readTestFile(AppHome::configFile()), before);
    QCOMPARE(readTestFile(secret), QByteArray("the user's alone"));
    struct stat info;
    QVERIFY(::stat(QFile::encodeName(secret).constData(), &info) == 0);
    // The mask drops the file type bits: 0100640 & 07777 is 0640.
    QCOMPARE(int(info.st_mode & 07777), 0640);
}

KW_TEST_MAIN(TestMainWindowLock)
#include "tst_mainwindowlock.moc"

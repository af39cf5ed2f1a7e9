// A vault's drive pulled while the vault is open and mounted, and put back: its changes go to
// that drive or nowhere. Runs where /dev/fuse is usable and a tmpfs can be mounted (root).

#include "../vault/mounttestutil.h"
#include "logonfixture.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "testutil.h"
#include "tmpfs.h"

#include <QScopeGuard>

#include <cerrno>
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace LogonTest;

namespace {

QByteArray path8(const QString &path)
{
    return QFile::encodeName(path);
}

// The names a folder holds, hidden ones too.
QStringList namesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

}

class TestDrivePull : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void pulledDriveTakesNoChangeAndGetsThemBack();
    void anotherDrivesEventLeavesAVaultThatStayed();

private:
    QString fuseReason;
    QStringList points;
};

void TestDrivePull::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
    qputenv("QTEST_DISABLE_STACK_DUMP", "1");
    fuseReason = fuseUnusableReason();
}

void TestDrivePull::cleanup()
{
    QThreadPool::globalInstance()->waitForDone();
    for (const QString &point : qAsConst(points))
        detachLeftMounts(point);
    points.clear();
    MainWindow::driveAdded = false;
    MainWindow::driveRemoved = false;
}

// The drive is a tmpfs bound onto the stick's folder: detaching the binding lazily leaves the
// folder empty, as a pulled drive does, while the tmpfs keeps what the drive held for its return.
void TestDrivePull::pulledDriveTakesNoChangeAndGetsThemBack()
{
    if (!fuseReason.isEmpty())
        QSKIP(qPrintable(fuseReason));
    LogonHome setup;
    const QString stick = setup.attachStick('b', "STICK-1");
    Tmpfs drive(setup.home.path() + QStringLiteral("/drive"), QStringLiteral("size=64m"));
    KW_NEED_TMPFS(drive);
    const auto bind = [&] {
        return ::mount(path8(setup.home.path() + QStringLiteral("/drive")).constData(), path8(stick).constData(),
                   nullptr, MS_BIND, nullptr)
            == 0;
    };
    QVERIFY(bind());
    points << stick;
    const VYNFileSystemEntry entry
        = setup.makeStickVault(QStringLiteral("Stick"), stick, QStringLiteral("STICK-1"), { QStringLiteral("docs") });
    setup.setUp({ { QStringLiteral("MountType"), 1 } }, { entry });
    auto window = startWindow();
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::button(0) << ScriptedDialogs::button(0);
    logOn(*window);
    QVERIFY(browserShown(*window));
    const QString point = setup.home.path() + QStringLiteral("/My Vaults/Stick");
    points << point << setup.home.path() + QStringLiteral("/My Vaults/V")
           << setup.home.path() + QStringLiteral("/My Vaults/W");
    QVERIFY(waitForMount(point));
    VYNVault *vault = rootVault(QStringLiteral("Stick"));
    QVERIFY(vault && vault->isLoaded());

    // Answered 0 before the drive goes: in the stored data, the tree not saved yet.
    QVERIFY(writeTestFile(point + QStringLiteral("/docs/before.txt"), "written before"));
    QCOMPARE(::mkdir(path8(point + QStringLiteral("/made")).constData(), 0700), 0);
    QVERIFY(vault->isSaveNeeded());

    QCOMPARE(::umount2(path8(stick).constData(), MNT_DETACH), 0);
    setup.detachStick('b');
    MainWindow::driveRemoved = true;
    window->MountUnmountUSB();
    errno = 0;
    QCOMPARE(::open(path8(point + QStringLiteral("/after.txt")).constData(), O_WRONLY | O_CREAT, 0600), -1);
    QCOMPARE(errno, EIO);
    errno = 0;
    QCOMPARE(::mkdir(path8(point + QStringLiteral("/late")).constData(), 0700), -1);
    QCOMPARE(errno, EIO);
    QVERIFY(vault->save() != int(VYNException::NoError));
    QVERIFY(vault->isLoaded());
    QTRY_COMPARE_WITH_TIMEOUT(dialogs.records.size(), 1, 5000);
    const QString told = dialogs.records.first().text;
    QVERIFY2(told.contains(QStringLiteral("\"Stick\" was removed while the vault was open")), qPrintable(told));
    // Nothing of the vault where the drive was: no folder, no index made afresh.
    QCOMPARE(namesIn(stick), QStringList());

    QVERIFY(bind());
    QCOMPARE(setup.attachStick('b', "STICK-1"), stick);
    MainWindow::driveAdded = true;
    window->MountUnmountUSB();
    QVERIFY(!vault->isDriveGone());
    QTRY_VERIFY_WITH_TIMEOUT(!vault->isSaveNeeded(), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(isFuseMount(point), 5000);
    QCOMPARE(readTestFile(point + QStringLiteral("/docs/before.txt")), QByteArray("written before"));
    QVERIFY(writeTestFile(point + QStringLiteral("/after.txt"), "written after"));
    // Told once, for the one removal.
    QCOMPARE(dialogs.records.size(), 1);

    // Every change that answered 0 is in the vault's folder on the drive.
    QCOMPARE(vault->save(), int(VYNException::NoError));
    const QString folder = stick + QStringLiteral("Keepwell Vault");
    QStringList top = savedChildNames(folder, entry.key);
    top.sort();
    QCOMPARE(top, QStringList({ QStringLiteral("after.txt"), QStringLiteral("docs"), QStringLiteral("made") }));
    QCOMPARE(savedChildNames(folder, entry.key, QStringLiteral("/docs")), QStringList { QStringLiteral("before.txt") });
}

// A drive plugged in while a vault's own drive stays: that vault was never away, and nothing of a
// return is done to it (no save on the window's thread, no "is back").
void TestDrivePull::anotherDrivesEventLeavesAVaultThatStayed()
{
    LogonHome setup;
    const QString stick = setup.attachStick('b', "STICK-1");
    const VYNFileSystemEntry entry
        = setup.makeStickVault(QStringLiteral("Stick"), stick, QStringLiteral("STICK-1"), { QStringLiteral("docs") });
    setup.setUp({ { QStringLiteral("MountType"), 0 } }, { entry });
    auto window = startWindow();
    ScriptedDialogs dialogs;
    logOn(*window);
    QVERIFY(browserShown(*window));
    VYNVault *vault = rootVault(QStringLiteral("Stick"));
    QVERIFY(vault && vault->isLoaded());
    vault->addFolder(QStringLiteral("waiting"));

    LogCapture log;
    setup.attachStick('c', "STICK-2");
    MainWindow::driveAdded = true;
    window->MountUnmountUSB();
    QCOMPARE(log.count('I', QStringLiteral("is back")), 0);
    QVERIFY(vault->isSaveNeeded()); // left to its autosave
    QCOMPARE(dialogs.records.size(), 0);
}

KW_TEST_MAIN(TestDrivePull)
#include "tst_drivepull.moc"

// A vault whose drive runs full while the program runs, in the real window on an X server (ctest
// runs this under Xvfb): the failed save is told once in a box that says what is full and what
// to do, the status line shows the drive's free space as it is then, repeated failures add no
// box and no temporary file, and once there is room the vault is saved. The box and the window
// are saved as PNGs in the build tree.

#include "logonfixture.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "tmpfs.h"
#include "vynvault.h"
#include "windowshots.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>

using namespace LogonTest;

namespace {

int temporaryFiles(const QString &dir)
{
    int found = 0;
    QDirIterator it(dir, { "*.tmp" }, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    for (; it.hasNext(); it.next())
        ++found;
    return found;
}

} // namespace

class TestFullDriveWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void fullDriveIsToldOnceAndTheVaultSavedOnceThereIsRoom();
};

void TestFullDriveWindow::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server: ctest runs this test under xvfb-run");
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestFullDriveWindow::cleanup()
{
    QThreadPool::globalInstance()->waitForDone();
    VYNVault::setTiming(VaultTiming());
}

void TestFullDriveWindow::fullDriveIsToldOnceAndTheVaultSavedOnceThereIsRoom()
{
    LogonHome setup;
    const QString drive = setup.home.path() + "/small";
    Tmpfs disk(drive, "size=1m");
    KW_NEED_TMPFS(disk);
    const VYNFileSystemEntry full
        = setup.makeVault(QStringLiteral("Full"), { QStringLiteral("Docs") }, drive + "/Full");
    setup.setUp({}, { full });
    VaultTiming fast;
    fast.heartbeat = 50;
    fast.autosave = 100;
    fast.saveRestart = 0;
    fast.saveWaitStep = 10;
    VYNVault::setTiming(fast);

    auto window = startWindow();
    window->resize(1000, 650);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QImage notice;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&](QDialog *box) {
        notice = shootWindow(box);
        saveShot(notice, QStringLiteral("fulldrive_notice.png"));
        box->accept();
    });
    logOn(*window);
    QVERIFY(browserShown(*window));
    VYNVault *vault = rootVault(QStringLiteral("Full"));
    QVERIFY(vault && vault->isLoaded());
    window->showContainer(vault);
    const QString before = window->vaultStatusText()->text();

    QVERIFY(fillDrive(drive + "/filler"));
    containerAt(QStringLiteral("Full/Docs"))->addFolder(QStringLiteral("New"));
    vault->setSaveNeeded();
    QTRY_VERIFY_WITH_TIMEOUT(dialogs.records.size() == 1, 15000);
    QTRY_VERIFY_WITH_TIMEOUT(vault->failedSavesInARow() >= 4, 20000);
    QTest::qWait(200);
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(dialogs.records.first().text,
        QStringLiteral("The vault \"Full\" cannot be saved because the drive that holds it is full.\n\nMake room on "
                       "that drive (the vault is in %1), for example by deleting files you no longer need. The vault "
                       "is saved as soon as there is room; until then your latest changes are kept only while the "
                       "program runs.")
            .arg(drive + "/Full"));
    QVERIFY(markedPixels(notice, notice.rect()) > 300);
    QVERIFY(temporaryFiles(drive) <= 1);
    // Read again after the failure: the drive's free space as it is now, a few KB at most.
    const QString after = window->vaultStatusText()->text();
    QVERIFY2(after != before, qPrintable(after));
    QVERIFY2(after.contains(QRegularExpression(QStringLiteral("\\b[0-9.]+ KB free"))), qPrintable(after));
    saveShot(shootWindow(window.get()), QStringLiteral("fulldrive_window.png"));

    QVERIFY(QFile::remove(drive + "/filler"));
    QTRY_VERIFY_WITH_TIMEOUT(!vault->isSaveNeeded() && vault->failedSavesInARow() == 0, 30000);
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(temporaryFiles(drive), 0);
    QVERIFY(savedChildNames(drive + "/Full", full.key, "/Docs").contains(QStringLiteral("New")));
}

KW_TEST_MAIN(TestFullDriveWindow)
#include "tst_fulldrivewindow.moc"

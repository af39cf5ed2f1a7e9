// What another account can write, met in real windows on an X server (ctest runs this under
// Xvfb): settings on the program's drive that others may change, and a sync peer whose folder is
// another account's. Each is refused and told; the boxes are saved as PNGs in the build tree.

#include "logonfixture.h"
#include "screenshots.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "unprivileged.h"
#include "vaultlisttestutil.h"
#include "vynsettings.h"
#include "vynsync.h"
#include "vynsyncprogressdialog.h"

#include <QAction>
#include <QMessageBox>
#include <QPushButton>

#include <sys/stat.h>
#include <unistd.h>

using namespace LogonTest;

namespace {

// Takes a bare file name: "settings_refused.png" is saved as
// KW_SCREENSHOT_DIR/settings_refused.png. The image is returned as well, so the caller can check
// that it is not blank.
QImage grabShown(QWidget *window, const QString &name)
{
    return grabShownTo(window, QStringLiteral(KW_SCREENSHOT_DIR "/") + name);
}

} // namespace

class TestOwnershipWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void settingsOthersMayChangeAreRefused();
    void peerFolderOfAnotherAccountIsSkipped();
    void peerFolderOfAnOlderListIsAskedForWithItsReaders();
};

void TestOwnershipWindow::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server: ctest runs this test under xvfb-run");
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

// Runs after each test, a failed one included. Pooled work is waited for first, so that no task is
// still running when the file system root is reset.
void TestOwnershipWindow::cleanup()
{
    QThreadPool::globalInstance()->waitForDone();
    resetFileSystemRoot();
}

void TestOwnershipWindow::settingsOthersMayChangeAreRefused()
{
    LogonHome setup;
    setup.setUp();
    // A drive whose file system keeps owners: on FAT the modes would tell nothing.
    const QString stick = setup.attachStick('b', "PORTABLE", QStringLiteral("ext4"));
    const QString driveSettings = stick + QStringLiteral("VYNKeepwell Settings");
    QVERIFY(QDir().mkpath(driveSettings));
    {
        // Written through VYNSettings itself, so the file is a valid one and the refusal has to
        // come from the folder's mode. The block ends the store's life before the window starts.
        VYNSettings store;
        store.setFileName(driveSettings + QStringLiteral("/config.dat"));
        store.setValue(QStringLiteral("passwordhint"), QStringLiteral("planted"));
        QCOMPARE(store.write(), int(VYNSettings::Done));
    }
    // The mode given at creation is cut down by the umask; chmod sets exactly 0777, which lets
    // other accounts write.
    QCOMPARE(::chmod(QFile::encodeName(driveSettings).constData(), 0777), 0);
    QVERIFY(QDir().mkpath(stick + QStringLiteral("Keepwell")));

    QImage box;
    QString told;
    ScriptedDialogs dialogs;
    // Queued before startWindowFrom(), since the box comes up while the window is being started.
    dialogs << ScriptedDialogs::act([&](QDialog *dialog) {
        told = qobject_cast<QMessageBox *>(dialog)->text();
        box = grabShown(dialog, QStringLiteral("settings_refused.png"));
        dialog->accept();
    });
    auto window = startWindowFrom(stick + QStringLiteral("Keepwell"));
    QVERIFY(window->isLoginPageShown());
    QVERIFY2(
        told.contains(driveSettings) && told.contains(QStringLiteral("Other accounts may change")), qPrintable(told));
    // "planted" was stored as the hint on the drive, so an empty hint shows that the refused
    // settings were not read into the window.
    QCOMPARE(window->passwordHint, QString());
    QVERIFY(markedPixels(box, box.rect()) > 300);
    window->resize(900, 600);
    window->show();
    grabShown(window.get(), QStringLiteral("settings_refused_logon.png"));
}

void TestOwnershipWindow::peerFolderOfAnotherAccountIsSkipped()
{
    // Only root may give a file to another owner.
    if (::geteuid() != 0)
        QSKIP("giving a folder to another account (nobody) needs root");
    VaultListHome home;
    QVERIFY(home.ok);
    VYNVault *vault = VaultListTest::rootVault("V");
    const QString theirs = home.path("shared/a folder another account made for everyone/theirs");
    QVERIFY(QDir().mkpath(theirs));
    // With mode 0777 anyone may write there. The folder found empty at the end therefore means
    // that the sync declined it, not that a write failed for lack of permission.
    QVERIFY(giveToNobody(theirs, 0777));
    // The peer is on this very host, so the sync deals with a local folder whose owner can be
    // looked up.
    QCOMPARE(VYNSync::addSyncPeer(vault, Utils::getHostName(), theirs, "/"), 0);
    home.window->resize(1000, 650);
    home.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(home.window.get()));
    home.window->showContainer(vault);

    QImage progress;
    QImage box;
    ScriptedDialogs dialogs;
    // The first step stays with the run's window until it is hidden. The wait keeps events going,
    // so the second step can answer the box that opens meanwhile.
    dialogs << ScriptedDialogs::act([&](QDialog *dialog) {
        auto *run = qobject_cast<VYNSyncProgressDialog *>(dialog);
        QVERIFY(run);
        QTRY_VERIFY_WITH_TIMEOUT(!run->isVisible(), 30000);
    }) << ScriptedDialogs::act([&](QDialog *dialog) {
        box = grabShown(dialog, QStringLiteral("sync_peer_refused.png"));
        // The run's window behind the box still shows its lines.
        if (auto *run = qobject_cast<VYNSyncProgressDialog *>(dialog->parentWidget())) {
            // The box is hidden first so that it does not cover the lines of the run in the second
            // picture. If the box has another parent, progress stays a null image and the pixel
            // check below fails.
            dialog->hide();
            progress = grabShown(run, QStringLiteral("sync_peer_refused_progress.png"));
        }
        dialog->accept();
    });
    home.window->findChild<QAction *>(QStringLiteral("actionSynchronize"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(dialogs.records.size() == 2, 30000);
    QVERIFY2(dialogs.texts().join('|').contains(theirs), qPrintable(dialogs.texts().join('|')));
    QVERIFY(markedPixels(box, box.rect()) > 300);
    QVERIFY(markedPixels(progress, progress.rect()) > 300);
    // Hidden entries are listed too, so housekeeping files of the sync would also be noticed.
    QCOMPARE(QDir(theirs).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

// A link from a list made before the folders chosen were kept: the question says whose the folder
// is and who besides the user can read it (here the user's group).
void TestOwnershipWindow::peerFolderOfAnOlderListIsAskedForWithItsReaders()
{
    VaultListHome home;
    QVERIFY(home.ok);
    VYNVault *vault = VaultListTest::rootVault("V");
    const QString listed = home.path("shared with the group/listed");
    QVERIFY(QDir().mkpath(listed));
    // 0750 lets the group read and shuts all others out, so the group's members are the only
    // readers besides the owner that the mode gives the question to name.
    QCOMPARE(::chmod(QFile::encodeName(listed).constData(), 0750), 0);
    // The list is written straight with writeSyncList(), not through addSyncPeer() as in the test
    // above. That makes the folder one which is listed without having been chosen.
    VYNSyncPeerList peers { VYNSyncPeer { QUuid::createUuid(), Utils::getHostName(), listed, "/" } };
    QCOMPARE(VYNSync::writeSyncList(peers, vault), 0);
    home.window->resize(1000, 650);
    home.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(home.window.get()));
    home.window->showContainer(vault);

    QImage question;
    QString asked;
    ScriptedDialogs dialogs;
    // Three dialogs are expected in this order: the question, answered with No, the run's window,
    // waited for until it is hidden, and a closing box. The text and the picture are taken before
    // the click, which ends the question.
    dialogs << ScriptedDialogs::act([&](QDialog *dialog) {
        asked = qobject_cast<QMessageBox *>(dialog)->text();
        question = grabShown(dialog, QStringLiteral("sync_peer_older_list_question.png"));
        qobject_cast<QMessageBox *>(dialog)->button(QMessageBox::No)->click();
    }) << ScriptedDialogs::act([&](QDialog *dialog) { QTRY_VERIFY_WITH_TIMEOUT(!dialog->isVisible(), 30000); })
            << ScriptedDialogs::button(0);
    home.window->findChild<QAction *>(QStringLiteral("actionSynchronize"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(dialogs.records.size() == 3, 30000);
    QVERIFY2(asked.contains(listed) && asked.contains(QStringLiteral("Besides you, the members of the group")),
        qPrintable(asked));
    QVERIFY(markedPixels(question, question.rect()) > 300);
    // No was the answer, so nothing may have been put into the listed folder.
    QCOMPARE(QDir(listed).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

KW_TEST_MAIN(TestOwnershipWindow)
#include "tst_ownershipwindow.moc"

// The window's sync commands on a logged-on window: the synchronisation of the designated vaults
// in one progress window, a new sync link for a folder, the sync icon and the status dialog.

#include "scripteddialogs.h"
#include "testmain.h"
#include "unprivileged.h"
#include "utils.h"
#include "vaultlisttestutil.h"
#include "vaulttestfixture.h"
#include "vynexception.h"
#include "vynfilesystemmodel.h"
#include "vynsync.h"
#include "vynsyncprogressdialog.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

void trigger(MainWindow &window, const char *action)
{
    window.findChild<QAction *>(QString::fromLatin1(action))->trigger();
}

// Waits until the progress window has closed itself, and notes how many vaults it counted and
// the lines it showed.
ScriptedDialogs::Answer waitForRun(int *finished, QStringList *lines = nullptr)
{
    return ScriptedDialogs::act([finished, lines](QDialog *dialog) {
        QElapsedTimer timer;
        timer.start();
        while (dialog->isVisible() && timer.elapsed() < 30000)
            QTest::qWait(20);
        *finished = static_cast<VYNSyncProgressDialog *>(dialog)->finishedVaults();
        if (lines)
            *lines = dialog->findChild<QPlainTextEdit *>(QStringLiteral("plainTextEdit"))
                         ->toPlainText()
                         .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    });
}

}

class TestSyncCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void synchronizeRootRunsEveryVault();
    void cancelledRunStillAsksAboutDeletions();
    void waitAfterACancelEndsWithTheEngine();
    void folderHeldAfterTheRunStillEndsIt();
    void peerForAFolder();
    void peerFolderChooserStartsAtHome();
    void peerForAFileLinksItsFolder();
    void syncIconSumsDesignatedVaults();
    void statusDialogForTheShownVault();
    void peerFolderOfAnotherAccountIsToldOnce();
    void peerFolderNotChosenHereIsAskedForOrTold_data();
    void peerFolderNotChosenHereIsAskedForOrTold();
    void peerFolderInsideAVaultIsRefused();
};

void TestSyncCommands::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
    MainWindow::setItemTaskWaitMs(5000);
}

void TestSyncCommands::synchronizeRootRunsEveryVault()
{
    VaultListHome home;
    QVERIFY(home.ok);
    home.window->showContainer(VYNFileSystem::instance());
    int finished = -1;
    QStringList lines;
    ScriptedDialogs dialogs;
    dialogs << waitForRun(&finished, &lines) << ScriptedDialogs::button(0);
    trigger(*home.window, "actionSynchronize");
    // The completion box ends inside the progress window's run, so it is recorded first.
    QCOMPARE(dialogs.records.size(), 2);
    QCOMPARE(dialogs.records.at(1).className, QString("VYNSyncProgressDialog"));
    QCOMPARE(finished, 2);
    QCOMPARE(dialogs.records.at(0).text, QString("Synchronization completed successfully."));
    // Neither vault has a link: each says so, and "Done" once.
    QCOMPARE(lines.count(QStringLiteral("No synchronization peers defined.")), 2);
    QCOMPARE(lines.count(QStringLiteral("Done")), 2);
}

void TestSyncCommands::cancelledRunStillAsksAboutDeletions()
{
    VaultListHome home;
    QVERIFY(home.ok);
    VYNVault *vault = VaultListTest::rootVault("V");
    home.window->showContainer(vault);
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&](QDialog *dialog) {
        // A link that finished reports its deletion after the window was closed with Cancel.
        QMetaObject::invokeMethod(
            home.window.get(), [&] { home.window->syncItemRemove(vault, 0, { QStringLiteral("/a") }, {}, {}); },
            Qt::QueuedConnection);
        dialog->findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
    }) << ScriptedDialogs::buttonText(QStringLiteral("Delete"));
    trigger(*home.window, "actionSynchronize");
    QCOMPARE(dialogs.records.size(), 2);
    QVERIFY(
        dialogs.records.at(1).text.startsWith(QStringLiteral("The file listed below will be permanently deleted.")));
    QVERIFY(!vault->findChild(QStringLiteral("a")));
    // No completion box after a cancel.
    QVERIFY(!dialogs.texts().contains(QStringLiteral("Synchronization completed successfully.")));
}

// After Cancel the engine finishes the file it copies: the window waits for it in a modal window
// of its own, in which no second run starts and a lock waits until the engine has ended.
void TestSyncCommands::waitAfterACancelEndsWithTheEngine()
{
    VaultListHome home;
    QVERIFY(home.ok);
    VYNVault *vault = VaultListTest::rootVault("V");
    const QString peer = home.path("peer");
    for (int i = 0; i < 20; ++i)
        QVERIFY(writeTestFile(peer + QStringLiteral("/f%1.txt").arg(i), QByteArray(4000, 'x')));
    QCOMPARE(VYNSync::addSyncPeer(vault, Utils::getHostName(), peer, QStringLiteral("/")), 0);
    home.window->showContainer(vault);
    // The views take the vault's rows before another thread holds it, as in a window shown a while.
    QVERIFY(VYNFileSystemModel::instance()->rowCount() >= 0);
    QCoreApplication::processEvents();
    MainWindow *window = home.window.get();

    std::unique_ptr<HeldElsewhere> held;
    QPointer<QWidget> wait;
    bool waitSeen = false;
    bool modal = false;
    bool lockWaited = false;
    int runsDuringTheWait = -1;
    ScriptedDialogs dialogs;
    // Held by another thread, the vault keeps the engine at its listing after Cancel.
    held.reset(new HeldElsewhere(vault, 60000));
    dialogs << ScriptedDialogs::act([&](QDialog *dialog) {
        QTest::qWait(100);
        dialog->findChild<QPushButton *>(QStringLiteral("btnCancel"))->click();
    });
    QTimer watch;
    watch.setInterval(20);
    connect(&watch, &QTimer::timeout, window, [&] {
        QWidget *modalNow = QApplication::activeModalWidget();
        if (wait || !held || !qobject_cast<QProgressDialog *>(modalNow))
            return;
        wait = modalNow;
        waitSeen = true;
        modal = modalNow->isModal();
        const int before = dialogs.records.size();
        trigger(*window, "actionSynchronize");
        runsDuringTheWait = dialogs.records.size() - before;
        window->timeout_timer();
        lockWaited = !window->isLoginPageShown() && window->isLockWaiting();
        held.reset();
    });
    watch.start();
    // Without a wait window the held vault would keep the engine for ever.
    QTimer::singleShot(10000, window, [&] { held.reset(); });
    trigger(*window, "actionSynchronize");
    watch.stop();
    QVERIFY2(waitSeen, "no wait window");
    QVERIFY(modal);
    QCOMPARE(runsDuringTheWait, 0);
    QVERIFY(lockWaited);
    // The lock came once the engine had ended.
    QVERIFY(window->isLoginPageShown());
    QTRY_VERIFY(!wait);
    QCOMPARE(window->findChildren<VYNSyncProgressDialog *>().size(), 0);
}

// Another thread holds the shown vault once the run has ended: the refresh after it is told
// like any error, and the run still ends: its window goes with it.
void TestSyncCommands::folderHeldAfterTheRunStillEndsIt()
{
    VaultListHome home;
    QVERIFY(home.ok);
    VYNVault *vault = VaultListTest::rootVault("V");
    home.window->showContainer(vault);
    std::unique_ptr<HeldElsewhere> held;
    int finished = -1;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&](QDialog *dialog) {
        waitForRun(&finished).action(dialog);
        held.reset(new HeldElsewhere(vault));
    }) << ScriptedDialogs::button(0)
            << ScriptedDialogs::button(0);
    trigger(*home.window, "actionSynchronize");
    held.reset();
    QCOMPARE(finished, 1);
    QVERIFY2(dialogs.texts().contains(VYNException::standardText(VYNException::Locked)),
        qPrintable(dialogs.texts().join('|')));
    QCOMPARE(home.window->findChildren<VYNSyncProgressDialog *>().size(), 0);
}

void TestSyncCommands::peerForAFolder()
{
    VaultListHome home;
    QVERIFY(home.ok);
    VYNVault *vault = VaultListTest::rootVault("V");
    auto *a = dynamic_cast<VYNItemContainer *>(vault->findChild("a"));
    a->addFolder("b");
    home.window->showContainer(dynamic_cast<VYNItemContainer *>(a->findChild("b")));
    const QString local = home.path("local");
    QVERIFY(QDir().mkpath(local));
    int finished = -1;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::paths({ local }) << waitForRun(&finished) << ScriptedDialogs::button(0);
    trigger(*home.window, "actionAddSyncPeer");
    QCOMPARE(dialogs.records.first().title, QString("Please choose a folder to synchronise this folder with:"));
    QVERIFY(dialogs.records.first().isQtFolderChooser());
    VYNSyncPeerList peers;
    QCOMPARE(VYNSync::readSyncList(peers, vault), 0);
    QCOMPARE(peers.size(), 1);
    QCOMPARE(peers.first().vaultFolder, QString("/a/b"));
    QCOMPARE(peers.first().host, Utils::getHostName());
    QCOMPARE(peers.first().localFolder, local);
    QCOMPARE(finished, 1);
}

// Nothing typed for the user: the chooser opens at the home folder with an empty name field.
void TestSyncCommands::peerFolderChooserStartsAtHome()
{
    VaultListHome home;
    QVERIFY(home.ok);
    home.window->showContainer(VaultListTest::rootVault("V"));
    QString folder;
    QString typed = QStringLiteral("not read");
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&](QDialog *dialog) {
        auto *chooser = qobject_cast<QFileDialog *>(dialog);
        QVERIFY(chooser);
        folder = chooser->directory().absolutePath();
        typed = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
        dialog->reject();
    });
    trigger(*home.window, "actionAddSyncPeer");
    QCOMPARE(folder, QDir::homePath());
    QCOMPARE(typed, QString());
}

void TestSyncCommands::peerForAFileLinksItsFolder()
{
    VaultListHome home;
    QVERIFY(home.ok);
    VYNVault *vault = VaultListTest::rootVault("V");
    auto *a = dynamic_cast<VYNItemContainer *>(vault->findChild("a"));
    writeTestFile(home.path("plain/f.txt"), "f");
    a->addFile(home.path("plain/f.txt"))->encrypt(home.path("plain/f.txt"));
    home.window->showContainer(a);
    QAbstractItemView *view = home.window->findChild<QAbstractItemView *>("treeView");
    view->setCurrentIndex(view->model()->index(0, 0));
    view->selectionModel()->select(view->model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    QCOMPARE(home.window->selectedContainer()->getName(), QString("f.txt"));
    int finished = -1;
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::paths({ home.path("plain") }) << waitForRun(&finished) << ScriptedDialogs::button(0);
    trigger(*home.window, "actionAddSyncPeer");
    VYNSyncPeerList peers;
    QCOMPARE(VYNSync::readSyncList(peers, vault), 0);
    QCOMPARE(peers.size(), 1);
    QCOMPARE(peers.first().vaultFolder, QString("/a"));
}

void TestSyncCommands::syncIconSumsDesignatedVaults()
{
    VaultListHome home;
    QVERIFY(home.ok);
    VaultListTest::rootVault("V")->setSyncScanResult(3, {}, {}, {}, {});
    VaultListTest::rootVault("W")->setSyncScanResult(4, {}, {}, {}, {});
    home.window->setLoggedInActionsVisible(true);
    QAction *action = home.window->findChild<QAction *>("actionSynchronize");
    home.window->showContainer(VYNFileSystem::instance());
    QCOMPARE(action->toolTip(), QString("There are 7 file(s) to be synchronized."));
    home.window->showContainer(VaultListTest::rootVault("V"));
    QCOMPARE(action->toolTip(), QString("There are 3 file(s) to be synchronized."));
    VaultListTest::rootVault("V")->setSyncScanResult(0, {}, {}, {}, {});
    home.window->updateSyncIcon();
    QCOMPARE(action->toolTip(), QString("Start synchronizing files now."));
    QVERIFY(action->isEnabled());
}

void TestSyncCommands::statusDialogForTheShownVault()
{
    VaultListHome home;
    QVERIFY(home.ok);
    home.window->showContainer(VaultListTest::rootVault("W"));
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::closed();
    trigger(*home.window, "actionSyncStatus");
    QCOMPARE(dialogs.records.size(), 1);
    QCOMPARE(dialogs.records.first().className, QString("VYNSyncStatusDialog"));
}

// A link whose local folder was changed (in the vault's list, by whoever can write the vault
// folder) to another account's open folder: the run writes nothing there, and the window says
// so once, with the whole path and the owner.
void TestSyncCommands::peerFolderOfAnotherAccountIsToldOnce()
{
    if (::geteuid() != 0)
        QSKIP("giving a folder to another account (nobody) needs root");
    VaultListHome home;
    QVERIFY(home.ok);
    VYNVault *vault = VaultListTest::rootVault("V");
    const QString theirs = home.path("shared/a rather long folder name that the list would cut short/theirs");
    QVERIFY(QDir().mkpath(theirs));
    QVERIFY(giveToNobody(theirs, 0777));
    QCOMPARE(VYNSync::addSyncPeer(vault, Utils::getHostName(), theirs, "/"), 0);
    home.window->showContainer(vault);
    int finished = -1;
    QStringList lines;
    ScriptedDialogs dialogs;
    dialogs << waitForRun(&finished, &lines) << ScriptedDialogs::button(0);
    trigger(*home.window, "actionSynchronize");
    const QString told
        = QString("Skipped %1: this folder belongs to nobody, not to you, so nothing of the vault was written there. "
                  "Remove this synchronization peer in the vault's properties and choose a folder of your own.")
              .arg(theirs);
    QCOMPARE(dialogs.records.size(), 2);
    QCOMPARE(finished, 1);
    QCOMPARE(dialogs.records.at(0).text, "Synchronization finished with errors.\n\n" + told);
    QCOMPARE(lines.count(told), 1);
    QCOMPARE(QDir(theirs).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
}

void TestSyncCommands::peerFolderNotChosenHereIsAskedForOrTold_data()
{
    QTest::addColumn<QString>("how"); // "older list", or "rewritten": the kept folder differs
    QTest::addColumn<int>("mode"); // of the listed folder
    QTest::addColumn<bool>("theirs"); // the listed folder belongs to another account (nobody)
    QTest::addColumn<QString>("answer"); // to the question; empty: none is asked
    QTest::addColumn<QString>("readers"); // what the question says of them: "alone" or "group"
    QTest::newRow("a list from before, yours alone, confirmed") << "older list" << 0700 << false << "Yes"
                                                                << "alone";
    QTest::newRow("a list from before, yours alone, declined") << "older list" << 0700 << false << "No"
                                                               << "alone";
    QTest::newRow("a list from before, your group reads it") << "older list" << 0750 << false << "Yes"
                                                             << "group";
    QTest::newRow("a list from before, every account reads it") << "older list" << 0755 << false << ""
                                                                << "";
    QTest::newRow("a list from before, another account's folder") << "older list" << 0700 << true << ""
                                                                  << "";
    QTest::newRow("the folder rewritten in the list") << "rewritten" << 0700 << false << ""
                                                      << "";
}

// A link's folder the user never chose in this program's window: one from a list written before
// the choices were kept is asked for, naming the folder, whose it is and who besides the user can
// read it; one that another account owns or every account can read is not asked for but told,
// as is one that differs from the kept choice, with both folders; nothing goes there.
void TestSyncCommands::peerFolderNotChosenHereIsAskedForOrTold()
{
    QFETCH(QString, how);
    QFETCH(int, mode);
    QFETCH(bool, theirs);
    QFETCH(QString, answer);
    QFETCH(QString, readers);
    if (theirs && ::geteuid() != 0)
        QSKIP("giving a folder to another account (nobody) needs root");
    VaultListHome home;
    QVERIFY(home.ok);
    VYNVault *vault = VaultListTest::rootVault("V");
    const QString chosen = home.path("chosen");
    const QString listed = home.path("listed");
    QVERIFY(QDir().mkpath(chosen) && QDir().mkpath(listed));
    QVERIFY(::chmod(QFile::encodeName(listed).constData(), mode_t(mode)) == 0);
    if (theirs)
        QVERIFY(giveToNobody(listed, mode_t(mode)));
    VYNSyncPeerList peers;
    if (how == "rewritten") {
        QCOMPARE(VYNSync::addSyncPeer(vault, Utils::getHostName(), chosen, "/"), 0);
        QCOMPARE(VYNSync::readSyncList(peers, vault), 0);
        peers.first().localFolder = listed;
    } else {
        peers.append(VYNSyncPeer { QUuid::createUuid(), Utils::getHostName(), listed, "/" });
    }
    QCOMPARE(VYNSync::writeSyncList(peers, vault), 0);
    home.window->showContainer(vault);
    int finished = -1;
    QStringList lines;
    ScriptedDialogs dialogs;
    if (!answer.isEmpty())
        dialogs << ScriptedDialogs::buttonText(answer);
    dialogs << waitForRun(&finished, &lines) << ScriptedDialogs::button(0);
    trigger(*home.window, "actionSynchronize");
    QCOMPARE(finished, 1);
    const QStringList written = QDir(listed).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // The completion box ends inside the progress window's run: it is recorded before it.
    const QString closing = dialogs.records.value(dialogs.records.size() - 2).text;
    QCOMPARE(dialogs.records.size(), answer.isEmpty() ? 2 : 3);
    if (!answer.isEmpty()) {
        QString group;
        QStringList members;
        QVERIFY(PeerFolder::groupOf(uint(::getegid()), group, members));
        const QString who = readers == "alone"
            ? QString("No other account on this computer can read it.")
            : (members.isEmpty() ? QString("Besides you, the members of the group %1 can read it.").arg(group)
                                 : QString("Besides you, the members of the group %1 can read it: %2.")
                                       .arg(group, members.join(", ")));
        QCOMPARE(dialogs.records.first().text,
            QString("The vault V is synchronized with the folder %1 on this computer, a link made before this version "
                    "kept the folders you choose. Its files are copied there unencrypted. It is your own folder. "
                    "%2\n\nDo you want to synchronize the vault with %1?")
                .arg(listed, who));
    }
    if (answer == "Yes") {
        QCOMPARE(VYNSync::keptPeerFolder(vault, peers.first().id), listed);
        QVERIFY(!written.isEmpty());
        QCOMPARE(closing, QString("Synchronization completed successfully."));
        return;
    }
    QCOMPARE(written, QStringList());
    QString told;
    if (how == "rewritten") {
        told = QString("Skipped %1: the folder chosen for this synchronization peer on this computer is %2, not this "
                       "one, so nothing of the vault was written there. Someone who can write the vault folder may "
                       "have changed its list of peers: remove this synchronization peer in the vault's properties "
                       "and add the folder you want again.")
                   .arg(listed, chosen);
    } else if (theirs) {
        told = QString("Skipped %1: this folder belongs to nobody, not to you, so nothing of the vault was written "
                       "there. Remove this synchronization peer in the vault's properties and choose a folder of your "
                       "own.")
                   .arg(listed);
    } else if (mode & 05) {
        told = QString("Skipped %1: every account on this computer can read this folder, and it was not confirmed "
                       "for synchronization on this computer, so nothing of the vault was written there. If you want "
                       "the vault's files there unencrypted, remove this synchronization peer in the vault's "
                       "properties and add the folder again.")
                   .arg(listed);
    } else {
        told = QString("Skipped %1: this folder was not confirmed for synchronization on this computer, so nothing of "
                       "the vault was written there. Confirm it when the next synchronization asks.")
                   .arg(listed);
    }
    QCOMPARE(closing, "Synchronization finished with errors.\n\n" + told);
    QCOMPARE(lines.count(told), 1);
    QCOMPARE(VYNSync::keptPeerFolder(vault, peers.first().id), how == "rewritten" ? chosen : QString());
}

// A vault folder, a folder inside one or one that holds one cannot be a link's local folder.
void TestSyncCommands::peerFolderInsideAVaultIsRefused()
{
    VaultListHome home;
    QVERIFY(home.ok);
    VYNVault *vault = VaultListTest::rootVault("V");
    home.window->showContainer(vault);
    const QString inside = vault->getVaultDir() + "/plain";
    QVERIFY(QDir().mkpath(inside));
    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::paths({ inside }) << ScriptedDialogs::button(0);
    trigger(*home.window, "actionAddSyncPeer");
    QCOMPARE(dialogs.records.size(), 2);
    QCOMPARE(dialogs.records.last().text,
        QString("%1 cannot be synchronized with the vault: it is the vault folder %2, lies inside it or holds it.")
            .arg(inside, vault->getVaultDir()));
    VYNSyncPeerList peers;
    QCOMPARE(VYNSync::readSyncList(peers, vault), 0);
    QCOMPARE(peers.size(), 0);
}

KW_TEST_MAIN(TestSyncCommands)

#include "tst_synccommands.moc"

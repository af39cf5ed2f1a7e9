/*
 * Puts a main window through commands, outside events, unasked boxes and wizard input, and judges
 * the auto-lock by the window's autoLockTimer or by the logon page coming up. A test with a _data
 * slot runs once per row on a fresh fixture, so no row inherits another's countdown. Dialogs are
 * answered from a ScriptedDialogs queue, which has to be filled before the call that opens them,
 * because that call comes back after the dialog has ended. Where remaining times are compared, a
 * restarted countdown shows as a larger value and an untouched one as a smaller. The two tests
 * with short intervals let the lock really happen.
 */
#include "../vault/watchedvault.h"
#include "edittestutil.h"
#include "fakedrives.h"
#include "logonfixture.h"
#include "newdevicewizard.h"
#include "shellvalues.h"
#include "testmain.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTimer>
#include <QTreeWidget>

// Every command the user can give runs the auto-lock's countdown again when it ends, also when it
// talked to the user through a box or a dialog on the way (each of those stops the countdown).
class TestAutoLockCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void countdownRunsAfterTheCommand_data();
    void countdownRunsAfterTheCommand();
    // Only the user holds the lock off: what the window does on its own leaves the countdown.
    void outsideEventsLeaveTheCountdown_data();
    void outsideEventsLeaveTheCountdown();
    void unattendedWindowLocksWhileTheVaultChangesOutside();
    // A box the window opens on its own: answering it is the user's doing, so the countdown runs
    // again; left open, the lock closes it.
    void backgroundBoxLeavesTheCountdownRunning_data();
    void backgroundBoxLeavesTheCountdownRunning();
    // Working in the New Flash Drive wizard holds the lock off, as in every other dialog.
    void newFlashDriveInputCounts_data();
    void newFlashDriveInputCounts();
};

void TestAutoLockCommands::initTestCase()
{
    // Qt builds its settings and data paths from these two names, so they are set before a window
    // exists.
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestAutoLockCommands::countdownRunsAfterTheCommand_data()
{
    // The slot is looked up by this name at run time, so renaming a slot of the window breaks its
    // row here, not the build.
    QTest::addColumn<QString>("slot");
    // What the command finds: a file of the vault selected, a local file selected, a notice
    // waiting, or nothing.
    QTest::addColumn<QString>("selection");
    // How many boxes or dialogs the command shows.
    QTest::addColumn<int>("dialogs");
    QTest::newRow("local delete") << "on_actionLocalDeleteItem_triggered"
                                  << "local" << 1;
    QTest::newRow("local rename") << "on_actionLocalRenameItem_triggered"
                                  << "local" << 1;
    QTest::newRow("backup of an empty vault") << "on_actionBackupVault_triggered"
                                              << "" << 1;
    QTest::newRow("restore with no backups") << "on_actionRestore_Vault_triggered"
                                             << "" << 1;
    QTest::newRow("backup of all vaults") << "on_actionBackupAllVault_triggered"
                                          << "" << 1;
    QTest::newRow("delete") << "on_actionDeleteItem_triggered"
                            << "file" << 1;
    QTest::newRow("rename") << "on_actionRenameItem_triggered"
                            << "file" << 1;
    QTest::newRow("new folder") << "on_actionNew_Folder_triggered"
                                << "" << 1;
    QTest::newRow("remove vault") << "on_actionRemove_Vault_triggered"
                                  << "" << 1;
    QTest::newRow("properties") << "on_actionVaultProperty_triggered"
                                << "" << 1;
    QTest::newRow("synchronize") << "on_actionSynchronize_triggered"
                                 << "" << 1;
    QTest::newRow("add sync peer") << "on_actionAddSyncPeer_triggered"
                                   << "" << 1;
    QTest::newRow("sync status") << "on_actionSyncStatus_triggered"
                                 << "" << 1;
    QTest::newRow("new flash drive") << "on_actionNew_Flash_triggered"
                                     << "" << 1;
    // The rows with 0 dialogs cover commands that end without talking to the user: the countdown
    // has to run after them too.
    QTest::newRow("restore a revision of a folder") << "on_actionRestoreItem_triggered"
                                                    << "" << 0;
    QTest::newRow("icons") << "on_actionThumbnail_triggered"
                           << "" << 0;
    QTest::newRow("list") << "on_actionList_triggered"
                          << "" << 0;
    QTest::newRow("details") << "on_actionDetails_triggered"
                             << "" << 0;
    // Not commands, but the same rule: boxes the vaults' signals bring.
    QTest::newRow("mount notice") << "showMountNotice"
                                  << "mount notice" << 1;
    QTest::newRow("damaged vault") << "vault_damaged"
                                   << "" << 1;
}

void TestAutoLockCommands::countdownRunsAfterTheCommand()
{
    QFETCH(QString, slot);
    QFETCH(QString, selection);
    QFETCH(int, dialogs);
    EditFixture fixture;
    // Empty, so that the restore row finds no backups and the backup rows cannot touch a real
    // folder.
    QTemporaryDir backups;
    ShellValues::backupFolder = backups.path();
    MainWindow *window = fixture.window.get();
    // A minute is far longer than a row takes, so the lock cannot come up in the middle of the
    // command.
    window->autoLockTimer->setInterval(60000);
    VYNVault *vault = fixture.addVault(QStringLiteral("V"));
    EditFixture::show(vault);
    if (selection == QLatin1String("file")) {
        VYNFile *file = fixture.addFile(vault, QStringLiteral("f.txt"), "content");
        fixture.select({ file });
    } else if (selection == QLatin1String("mount notice")) {
        // Put in place by hand, so that the row needs no mount that really failed.
        window->pendingMountNotice = QStringLiteral("no FUSE here");
    } else if (selection == QLatin1String("local")) {
        // On the heap and deleted with the window: the model still has this folder as its root
        // when the command runs, and a local object would remove it at the end of this block.
        QTemporaryDir *local = new QTemporaryDir;
        connect(window, &QObject::destroyed, [local] { delete local; });
        QVERIFY(writeTestFile(local->path() + QStringLiteral("/plain.txt"), "x"));
        LocalFileSystemModel *model = window->localFileModel;
        model->setRootPath(local->path());
        // The rows may come later than setRootPath returns. An index taken from a model without
        // rows is invalid and would select nothing.
        QTRY_VERIFY(model->rowCount() >= 1);
        fixture.view("fsTreeView")
            ->selectionModel()
            ->select(model->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    // One answer is queued per expected dialog, and the same number is compared with the records
    // afterwards, so a dialog too few or too many fails the row.
    ScriptedDialogs script;
    for (int i = 0; i < dialogs; ++i)
        script << ScriptedDialogs::closed();
    // Stopped first, so that an active timer at the end is the command's doing. Left running, it
    // would let a command pass that never touches the countdown.
    window->stopTimeOut();
    // The slot itself (whether the action is enabled here is not the question).
    if (slot == QLatin1String("showMountNotice"))
        window->showMountNotice();
    else if (slot == QLatin1String("vault_damaged"))
        QVERIFY(QMetaObject::invokeMethod(window, "vault_damaged", Q_ARG(VYNVault *, vault)));
    else
        QVERIFY(QMetaObject::invokeMethod(window, qPrintable(slot)));
    // Checked before the timer: a command that returned early without its dialog would say nothing
    // about the countdown after a dialog.
    QCOMPARE(script.records.size(), dialogs);
    QVERIFY(window->autoLockTimer->isActive());
}

void TestAutoLockCommands::outsideEventsLeaveTheCountdown_data()
{
    // Each text picks a branch of the test below. A new row needs a branch of its own there, or it
    // would pass without any event having happened.
    QTest::addColumn<QString>("event");
    QTest::newRow("refresh of the shown vault") << "refresh";
    QTest::newRow("refresh of a folder in it") << "folder refresh";
    QTest::newRow("changed vault") << "changed";
    QTest::newRow("drive plugged in") << "drive added";
    QTest::newRow("drive pulled out") << "drive removed";
    QTest::newRow("selection changed by the views") << "selection";
}

void TestAutoLockCommands::outsideEventsLeaveTheCountdown()
{
    QFETCH(QString, event);
    EditFixture fixture;
    MainWindow *window = fixture.window.get();
    VYNVault *vault = fixture.addVault(QStringLiteral("V"));
    vault->addFolder(QStringLiteral("a"));
    VYNFile *file = fixture.addFile(vault, QStringLiteral("f.txt"), "content");
    window->connectVault(vault);
    // As every logon leaves it: Details is the mode.
    fixture.action("actionDetails")->setChecked(true);
    window->showContainer(vault);
    window->autoLockTimer->setInterval(60000);
    // Exact times left: a coarse timer's may round up past the interval.
    window->autoLockTimer->setTimerType(Qt::PreciseTimer);
    window->startTimeOut();
    // Lets a little time run off so that a restart can be seen: of 60000 ms about 59950 are left
    // now, and a restart would lift that back to about 60000.
    QTest::qWait(50);
    const int remaining = window->autoLockTimer->remainingTime();
    QVERIFY2(remaining > 0 && remaining < 60000, qPrintable(QString::number(remaining)));

    if (event == QLatin1String("refresh")) {
        window->vault_refresh(QStringLiteral("V"));
    } else if (event == QLatin1String("folder refresh")) {
        window->vault_refresh(QStringLiteral("V/a"));
    } else if (event == QLatin1String("changed")) {
        emit vault->vaultChanged(vault);
    } else if (event == QLatin1String("drive added") || event == QLatin1String("drive removed")) {
        // A reference to the window's static flag itself, so the check after the call sees whether
        // MountUnmountUSB took the event and cleared it.
        bool &flag = event == QLatin1String("drive added") ? MainWindow::driveAdded : MainWindow::driveRemoved;
        flag = true;
        window->MountUnmountUSB();
        QVERIFY(!flag);
    } else if (event == QLatin1String("selection")) {
        fixture.select({ file });
        // Makes sure that the change of selection reached the window; otherwise the unchanged
        // countdown would prove nothing.
        QCOMPARE(window->selectedItems(), QList<VYNItem *>({ file }));
    }
    // Has to come before the comparison: a stopped QTimer gives -1 as its remaining time, which
    // would pass as "not restarted".
    QVERIFY(window->autoLockTimer->isActive());
    QVERIFY2(window->autoLockTimer->remainingTime() <= remaining,
        qPrintable(QStringLiteral("restarted: %1 ms left").arg(window->autoLockTimer->remainingTime())));
}

// Details on, a short auto-lock, another machine changing a folder of the shown vault every few
// hundred milliseconds and nobody at the window: it locks on time. A command restarts the wait.
void TestAutoLockCommands::unattendedWindowLocksWhileTheVaultChangesOutside()
{
    using namespace LogonTest;
    LogonHome setup;
    setup.setUp();
    auto window = startWindow();
    logOn(*window);
    QVERIFY(browserShown(*window));
    // Details mode is what this test is about, so it is checked that the logon left it on.
    QVERIFY(window->findChild<QAction *>(QStringLiteral("actionDetails"))->isChecked());
    VYNVault *v = rootVault("V");
    auto *a = dynamic_cast<VYNItemContainer *>(v->findChild(QStringLiteral("a")));
    QVERIFY(a);
    window->showContainer(v);
    const QString index = VYNItemContainer::getIndexFilePhysicalName(a, false);
    const QByteArray before = readTestFile(index);
    QVERIFY(!before.isEmpty());
    // Two states of the folder, so that each save from elsewhere changes what it holds: the same
    // index again is nothing to take in.
    QVERIFY(a->addFolder(QStringLiteral("made elsewhere")));
    QCOMPARE(v->save(), int(VYNException::NoError));
    const QByteArray after = readTestFile(index);
    QVERIFY(after != before);
    QSignalSpy refreshes(v, &VYNVault::vaultRefresh);
    int changes = 0;
    // Each copy newer than the last, as another machine's saves are.
    auto changeOutside = [&] {
        // The folder holds the "after" state when the loop starts, so change 1 writes "before",
        // change 2 "after", change 3 "before" again. Begun the other way round, the first change
        // would bring nothing new.
        ++changes;
        QVERIFY(replaceFromOutside(index, changes % 2 ? before : after, QDateTime::currentDateTime().addSecs(changes)));
    };

    const int interval = 2500;
    window->autoLockTimer->setTimerType(Qt::PreciseTimer);
    window->autoLockTimer->setInterval(interval);
    window->startTimeOut();
    QElapsedTimer clock;
    clock.start();
    // With 300 ms between changes about eight fall into one interval of 2500 ms. If they restarted
    // the countdown it would never run out, and the loop would end at its limit of 7500 ms with
    // the browser still shown.
    while (!window->isLoginPageShown() && clock.elapsed() < 3 * interval) {
        changeOutside();
        QTest::qWait(300);
    }
    // Shows that the changes did reach the vault while the countdown ran; a lock without any
    // refresh would prove nothing.
    QVERIFY2(refreshes.count() >= 2, qPrintable(QString::number(refreshes.count())));
    QVERIFY2(window->isLoginPageShown(), "the outside changes held the lock off");

    logOn(*window);
    QVERIFY(browserShown(*window));
    // Looked up again after the second logon, as the pointer from before the lock may no longer be
    // valid.
    v = rootVault("V");
    window->showContainer(v);
    window->autoLockTimer->setInterval(interval);
    window->startTimeOut();
    // Half the interval leaves about 1250 ms, well below the 2000 checked next. The command must
    // then bring it above 2300, so the two states cannot be mixed up by a slow machine.
    QTest::qWait(interval / 2);
    QVERIFY(window->autoLockTimer->remainingTime() < interval - 500);
    window->findChild<QAction *>(QStringLiteral("actionDetails"))->trigger();
    QVERIFY(window->autoLockTimer->remainingTime() > interval - 200);
}

void TestAutoLockCommands::backgroundBoxLeavesTheCountdownRunning_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("answered");
    // Two paths by two ways of ending the box make four rows; the test tells the paths apart by
    // the short text in the first column.
    for (const bool answered : { true, false }) {
        const char *how = answered ? "answered" : "left open";
        QTest::addRow("plug-in of a drive whose vault has no index, repair question %s", how) << "plug-in" << answered;
        QTest::addRow("save failure notice %s", how) << "save failure" << answered;
    }
}

void TestAutoLockCommands::backgroundBoxLeavesTheCountdownRunning()
{
    using namespace LogonTest;
    QFETCH(QString, path);
    QFETCH(bool, answered);
    LogonHome setup;
    // Attached before setUp because the vault's files are made on its mount point, and detached
    // again before the window starts, so that the logon finds the vault absent.
    const QString mountPoint = setup.attachStick('b', "STICK-1");
    setup.setUp({},
        { setup.makeStickVault(
            QStringLiteral("Stick"), mountPoint, QStringLiteral("STICK-1"), { QStringLiteral("docs") }) });
    // Plugged in after the logon, its index gone meanwhile: the load fails and asks to repair.
    setup.detachStick('b');
    auto window = startWindow();
    logOn(*window);
    QVERIFY(browserShown(*window));
    QVERIFY(!rootVault("Stick")->isLoaded());
    // The stick's folder stays on disk while it is detached, so the index can be taken away in
    // between. The mount point must end in a slash, as the path is joined without one.
    QVERIFY(QFile::remove(mountPoint + QStringLiteral("Keepwell Vault/index.dat")));
    const int interval = 1500;
    window->autoLockTimer->setTimerType(Qt::PreciseTimer);
    window->autoLockTimer->setInterval(interval);
    window->startTimeOut();

    bool lockedWhileOpen = false;
    bool boxGone = false;
    ScriptedDialogs dialogs;
    if (answered) {
        dialogs << ScriptedDialogs::button(path == QLatin1String("plug-in") ? 1 : 0);
    } else {
        // Runs while the box is open. The waits process events, so the timer can fire under it,
        // for at most 4500 ms. The findings go into locals and are checked after the box is gone,
        // since a failing QVERIFY in here would leave just the lambda.
        dialogs << ScriptedDialogs::act([&](QDialog *box) {
            QElapsedTimer clock;
            clock.start();
            while (!window->isLoginPageShown() && clock.elapsed() < 3 * interval)
                QTest::qWait(20);
            lockedWhileOpen = window->isLoginPageShown();
            boxGone = !box->isVisible();
        });
    }
    if (path == QLatin1String("plug-in")) {
        setup.attachStick('b', "STICK-1");
        // Plays the part of the system's plug-in event. The flag is static and would outlast this
        // window, so it is put back to false right after the call.
        MainWindow::driveAdded = true;
        window->MountUnmountUSB();
        MainWindow::driveAdded = false;
    } else {
        // The slot is called directly with a write error for V, a vault that is in order, so no
        // disk has to fail for the notice to show.
        QVERIFY(QMetaObject::invokeMethod(window.get(), "vault_saveFailed", Q_ARG(VYNVault *, rootVault("V")),
            Q_ARG(int, int(VYNException::WriteFailed)), Q_ARG(int, 1)));
    }
    QCOMPARE(dialogs.records.size(), 1);
    if (!answered) {
        QVERIFY2(lockedWhileOpen, "the open box held the lock off");
        QVERIFY(boxGone);
        // 0 is QDialog::Rejected: the lock ends the box without giving an answer in the user's
        // place.
        QCOMPARE(dialogs.records.first().result, 0);
        return;
    }
    // The order of the checks matters: not locked yet, the countdown running again, and then the
    // lock within 3000 ms, twice the interval, with nobody touching the window.
    QVERIFY(!window->isLoginPageShown());
    QVERIFY2(window->autoLockTimer->isActive(), "the answered box left the countdown stopped");
    QElapsedTimer clock;
    clock.start();
    while (!window->isLoginPageShown() && clock.elapsed() < 2 * interval)
        QTest::qWait(20);
    QVERIFY2(window->isLoginPageShown(), "nobody at the window, and it did not lock");
}

void TestAutoLockCommands::newFlashDriveInputCounts_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("key in the wizard") << "key";
    QTest::newRow("click on a drive row") << "row";
    QTest::newRow("arrow key in the drive list") << "arrow";
}

void TestAutoLockCommands::newFlashDriveInputCounts()
{
    QFETCH(QString, input);
    EditFixture fixture;
    MainWindow *window = fixture.window.get();
    // Declared before the drives, so it is destroyed after them and their files stay in place as
    // long as they are used.
    QTemporaryDir media;
    FakeDrives drives(media.path() + QStringLiteral("/fake"));
    QVERIFY(drives.mount(QStringLiteral("/dev/sda1"), QStringLiteral("/"), QStringLiteral("ext4")));
    // For 'b' this makes the folder b below the media folder, a drive with serial SERIAL-b, and
    // /dev/sdb1 mounted on that folder; 'c' likewise.
    for (char letter : { 'b', 'c' }) {
        const QString folder = media.path() + QLatin1Char('/') + QLatin1Char(letter);
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(drives.attach(letter, QByteArray("SERIAL-") + letter));
        QVERIFY(drives.mount(QStringLiteral("/dev/sd%1").arg(letter) + QLatin1Char('1'), folder));
    }
    window->autoLockTimer->setInterval(60000);
    window->autoLockTimer->setTimerType(Qt::PreciseTimer);
    // They stay -1 when a check in the lambda fails before the times are read, and the comparison
    // at the end then fails as well.
    int before = -1;
    int after = -1;
    ScriptedDialogs script;
    script << ScriptedDialogs::act([&](QDialog *dialog) {
        QVERIFY(qobject_cast<NewDeviceWizard *>(dialog));
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        auto *tree = dialog->findChild<QTreeWidget *>(QStringLiteral("treeWidget"));
        // Two rows for three mounted drives: sdb and sdc are offered, the one that holds the root
        // is not.
        QVERIFY(tree && tree->topLevelItemCount() == 2);
        // Lets some of the countdown run off, so that a restart by the input shows as more time
        // left.
        QTest::qWait(100);
        before = window->autoLockTimer->remainingTime();
        if (input == QLatin1String("key")) {
            // Shift alone fills in nothing, so it is the key press as such that has to count.
            QTest::keyClick(dialog, Qt::Key_Shift);
        } else if (input == QLatin1String("row")) {
            const QRect row = tree->visualItemRect(tree->topLevelItem(1));
            // Item views take mouse events on their viewport, and visualItemRect gives its
            // rectangle in the viewport's coordinates.
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, row.center());
        } else {
            tree->setFocus();
            tree->setCurrentItem(tree->topLevelItem(0));
            QTest::qWait(100);
            // Read again, because setting the focus and the current row may have moved the
            // countdown already; the arrow key alone is to be measured.
            before = window->autoLockTimer->remainingTime();
            QTest::keyClick(tree, Qt::Key_Down);
        }
        after = window->autoLockTimer->remainingTime();
        // Ends the wizard, so that the command below returns and no drive is set up.
        dialog->reject();
    });
    window->on_actionNew_Flash_triggered();
    QCOMPARE(script.records.size(), 1);
    // The first half rules out a countdown that was stopped while the wizard was open, which would
    // read -1.
    QVERIFY2(before > 0 && after > before,
        qPrintable(QStringLiteral("%1 ms left before the input, %2 after").arg(before).arg(after)));
}

KW_TEST_MAIN(TestAutoLockCommands)
#include "tst_autolockcommands.moc"

// How the window answers its vaults after logon: refresh notices, the damage question, the drive
// pass and the unload after a lock during a long operation.

#include "logonfixture.h"
#include "scripteddialogs.h"
#include "testmain.h"
#include "vaultwritelock.h"

#include <QScopeGuard>
#include <QSignalSpy>
#include <QStatusBar>
#include <QtConcurrent>

using namespace LogonTest;

class TestVaultSignals : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void refreshRedrawsWhatItTouches_data();
    void refreshRedrawsWhatItTouches();
    void connectedTwiceDeliversOnce();
    void refreshWithTheRootHeld();
    void damageQuestion_data();
    void damageQuestion();
    void drivePassFollowsTheFlashDrive();
    void unloadAfterLockSavesFirst();
    void listSurvivesALockThatOutwaitedItsTasks();
    void writableAgainSaysWhatCameBack_data();
    void writableAgainSaysWhatCameBack();
};

void TestVaultSignals::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestVaultSignals::cleanup()
{
    VYNVault::setTiming(VaultTiming());
    MainWindow::driveAdded = false;
    MainWindow::driveRemoved = false;
    QThreadPool::globalInstance()->waitForDone();
}

void TestVaultSignals::refreshRedrawsWhatItTouches_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("redrawn");
    QTest::newRow("root shown, any vault") << QString() << "W"
                                           << "W" << true;
    QTest::newRow("root shown, a folder") << QString() << "V"
                                          << "V/a/b" << true;
    QTest::newRow("folder a, its subfolder") << "V/a"
                                             << "V"
                                             << "V/a/b" << true;
    QTest::newRow("folder a, another vault") << "V/a"
                                             << "W"
                                             << "W" << false;
    QTest::newRow("unknown path") << QString() << "W"
                                  << "X/none" << false;
}

void TestVaultSignals::refreshRedrawsWhatItTouches()
{
    QFETCH(QString, shown);
    QFETCH(QString, sender);
    QFETCH(QString, path);
    QFETCH(bool, redrawn);
    LogonHome setup;
    setup.setUp();
    auto window = startWindow();
    logOn(*window);
    window->showContainer(containerAt(shown));
    window->vaultStatusText()->clear();

    QSignalSpy resets(VYNFileSystemModel::instance(), &QAbstractItemModel::modelReset);
    emit rootVault(sender)->vaultRefresh(path);
    QCOMPARE(resets.count(), redrawn ? 1 : 0);
    QCOMPARE(VYNFileSystemModel::instance()->root(), containerAt(shown));
    // A refresh inside the shown folder's vault brings its status text up to date.
    if (!shown.isEmpty())
        QCOMPARE(window->vaultStatusText()->text().isEmpty(), !redrawn);
}

void TestVaultSignals::connectedTwiceDeliversOnce()
{
    LogonHome setup;
    setup.setUp();
    auto window = startWindow();
    logOn(*window);
    // As the views and the drive pass connect a vault they open again.
    window->connectVault(rootVault("V"));
    window->connectVault(rootVault("V"));
    QSignalSpy resets(VYNFileSystemModel::instance(), &QAbstractItemModel::modelReset);
    emit rootVault("V")->vaultRefresh("V");
    QCOMPARE(resets.count(), 1);
}

void TestVaultSignals::refreshWithTheRootHeld()
{
    LogonHome setup;
    setup.setUp();
    auto window = startWindow();
    logOn(*window);
    LogCapture log;
    {
        // A notice that arrives while another thread holds the root past the limit is dropped.
        HeldElsewhere held(VYNFileSystem::instance());
        emit rootVault("V")->vaultRefresh("V/a");
    }
    QCOMPARE(log.count('E', "vault_refresh failed"), 1);
    QSignalSpy resets(VYNFileSystemModel::instance(), &QAbstractItemModel::modelReset);
    emit rootVault("V")->vaultRefresh("V");
    QCOMPARE(resets.count(), 1);
}

void TestVaultSignals::damageQuestion_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("filesKept");
    QTest::addColumn<bool>("repaired");
    QTest::newRow("Recover later") << "Recover later" << true << false;
    // The repair keeps the folder, whose index it writes again.
    QTest::newRow("Recover now") << "Recover now" << true << true;
    QTest::newRow("Remove orphaned files") << "Remove orphaned files" << false << false;
}

void TestVaultSignals::damageQuestion()
{
    QFETCH(QString, answer);
    QFETCH(bool, filesKept);
    QFETCH(bool, repaired);
    LogonHome setup;
    setup.setUp();
    VaultTiming timing;
    timing.heartbeat = 20;
    timing.damaged = 100;
    VYNVault::setTiming(timing);
    auto window = startWindow();
    logOn(*window);
    VYNVault *vault = rootVault("V");
    const QString indexOfA = VYNItemContainer::getIndexFilePhysicalName(containerAt("V/a"), false);
    const QString indexOfB = VYNItemContainer::getIndexFilePhysicalName(containerAt("V/a/b"), false);
    QVERIFY(QFile::exists(indexOfA));
    QVERIFY(QFile::exists(indexOfB));

    ScriptedDialogs dialogs;
    dialogs << ScriptedDialogs::act([&](QDialog *box) {
        // The heartbeat raises the damage again while the question is open: no second question
        // (it would find no answer queued and be recorded too).
        emit vault->vaultDamaged(vault);
        for (QAbstractButton *button : box->findChildren<QAbstractButton *>()) {
            if (button->text().trimmed() == answer)
                button->click();
        }
    });
    // The repair's completion box.
    dialogs << ScriptedDialogs::button(0);
    QVERIFY(QFile::remove(indexOfA));
    // What the index watch reports for a vanished file (a folder index of this format is noticed
    // by the folder's next read; the report is given here at once).
    vault->indexChanged(indexOfA);
    QTRY_VERIFY_WITH_TIMEOUT(!dialogs.records.isEmpty(), 10000);
    const ScriptedDialogs::Record question = dialogs.records.first();
    QCOMPARE(question.title, QStringLiteral("VYN Keepwell\u2122 - Vault Damaged!"));
    QCOMPARE(question.text,
        QStringLiteral("The folder V/a of the vault V is damaged: its index cannot be read, so its files are not "
                       "shown. Do you want to try repairing the vault now?"));
    QCOMPARE(question.buttons.size(), 3);

    QVERIFY(vault->isLoaded());
    if (repaired) {
        // Run at once, its properties dialog unseen.
        QCOMPARE(dialogs.records.size(), 2);
        QCOMPARE(dialogs.records.last().text, QStringLiteral("Repair completed successfully."));
        QVERIFY(QFile::exists(indexOfA));
        QVERIFY(containerAt("V/a/b"));
    } else {
        QVERIFY(!containerAt("V/a"));
        QCOMPARE(dialogs.records.size(), 1);
    }
    // Removed data goes once the vault's saved index no longer names it.
    QCOMPARE(vault->save(), int(VYNException::NoError));
    QCOMPARE(QFile::exists(indexOfB), filesKept);
    QVERIFY(rootVault("W")->isLoaded());
}

void TestVaultSignals::drivePassFollowsTheFlashDrive()
{
    LogonHome setup;
    const QString mountPoint = setup.attachStick('b', "STICK-1");
    setup.setUp({},
        { setup.makeStickVault(
            QStringLiteral("Stick"), mountPoint, QStringLiteral("STICK-1"), { QStringLiteral("docs") }) });
    auto window = startWindow();
    logOn(*window);
    QVERIFY(rootVault("Stick")->isLoaded());
    rootVault("W")->unload();

    // The poll acts on the flags alone.
    setup.detachStick('b');
    window->MountUnmountUSB();
    QVERIFY(rootVault("Stick")->isLoaded());

    MainWindow::driveRemoved = true;
    window->MountUnmountUSB();
    QVERIFY(!MainWindow::driveRemoved);
    // A removal never unloads the vault: what it has not saved waits for the drive. (Only the
    // fake tables changed here: the folder itself stays, so nothing is refused either.)
    QVERIFY(rootVault("Stick")->isLoaded());
    QVERIFY(!rootVault("Stick")->isDriveGone());
    QVERIFY(rootVault("V")->isLoaded());

    QCOMPARE(setup.attachStick('b', "STICK-1"), mountPoint);
    MainWindow::driveAdded = true;
    window->MountUnmountUSB();
    QVERIFY(!MainWindow::driveAdded);
    QVERIFY(rootVault("Stick")->isLoaded());
    QVERIFY(containerAt("Stick/docs"));
    // Vaults on this computer are neither loaded nor unloaded by the pass.
    QVERIFY(rootVault("V")->isLoaded());
    QVERIFY(!rootVault("W")->isLoaded());
    QCOMPARE(VYNFileSystemModel::instance()->root(), static_cast<VYNItemContainer *>(VYNFileSystem::instance()));
}

void TestVaultSignals::unloadAfterLockSavesFirst()
{
    LogonHome setup;
    setup.setUp();
    auto window = startWindow();
    logOn(*window);

    // While the browser shows nothing happens.
    window->unloadVaultsIfLocked();
    QVERIFY(rootVault("W")->isLoaded());

    // A long operation added an item after the window locked itself.
    rootVault("W")->addFolder(QStringLiteral("late"));
    widget<QStackedWidget>(window.get(), "centralStackedWidget")->setCurrentIndex(0);
    window->unloadVaultsIfLocked();
    QVERIFY(!rootVault("W")->isLoaded());

    // The next logon loads the vaults again, the late folder with them.
    logOn(*window);
    QVERIFY(browserShown(*window));
    QVERIFY(rootVault("W")->isLoaded());
    QVERIFY(containerAt("W/late"));
}

void TestVaultSignals::listSurvivesALockThatOutwaitedItsTasks()
{
    // A vault listed only in memory, as after a list save that failed.
    LogonHome setup;
    setup.setUp();
    const VYNFileSystemEntry late = setup.makeVault(QStringLiteral("Late"));
    auto window = startWindow();
    logOn(*window);
    QVERIFY(browserShown(*window));
    VYNFileSystem *root = VYNFileSystem::instance();
    root->vaultList.append(late);
    root->addVault(late.name, late.path, late.cipherId, late.key)->setVaultType(late.vaultType);

    // A task of the tree that outlasts the lock's wait: the vaults go only once it is over.
    const int waitBefore = MainWindow::itemTaskWaitMs();
    MainWindow::setItemTaskWaitMs(50);
    const auto waitBack = qScopeGuard([&] { MainWindow::setItemTaskWaitMs(waitBefore); });
    QFuture<void> task = QtConcurrent::run([] { QThread::msleep(400); });
    window->trackItemTask(task);
    window->on_actionLock_triggered();
    QVERIFY(rootVault("V")->isLoaded());
    QTRY_VERIFY_WITH_TIMEOUT(!rootVault("V") || !rootVault("V")->isLoaded(), 10000);

    QStringList listed;
    for (const VYNFileSystemEntry &entry : root->vaultList)
        listed << entry.name;
    QCOMPARE(listed, QStringList({ "V", "W", "Late" }));
    logOn(*window);
    QVERIFY(browserShown(*window));
    QVERIFY(rootVault("Late") && rootVault("Late")->isLoaded());
}

void TestVaultSignals::writableAgainSaysWhatCameBack_data()
{
    QTest::addColumn<bool>("otherCopy"); // another copy took the lock meanwhile, then let go
    QTest::addColumn<QString>("said");
    QTest::newRow("another copy closed it")
        << true << "The vault W can be changed here again: the other copy of the program has closed it.";
    QTest::newRow("only the lock file came back")
        << false
        << "The vault W can be changed here again: its folder and lock file are in place again, and this program "
           "holds the lock once more.";
}

// The lock file removed under the writer: once it writes again, the status line says whether
// another copy had the vault meanwhile, never that one closed it where none ran.
void TestVaultSignals::writableAgainSaysWhatCameBack()
{
    QFETCH(bool, otherCopy);
    QFETCH(QString, said);
    LogonHome setup;
    const VYNFileSystemEntryList entries = setup.setUp();
    auto window = startWindow();
    logOn(*window);
    VYNVault *vault = rootVault(QStringLiteral("W"));
    QVERIFY(vault && vault->holdsWriteLock());
    const QString dir = entries.at(1).path;
    QVERIFY(QFile::remove(dir + QLatin1Char('/') + VaultWriteLock::fileName()));
    VaultWriteLock other;
    if (otherCopy)
        QCOMPARE(other.take(dir), VaultWriteLock::Held);
    QVERIFY(vault->isWrittenElsewhere());
    auto *status = window->findChild<QStatusBar *>(QStringLiteral("statusBar"));
    if (otherCopy) {
        QTRY_COMPARE_WITH_TIMEOUT(vault->writeAccess(), int(VaultWriteLock::HeldElsewhere), 5000);
        other.release();
    }
    QTRY_VERIFY_WITH_TIMEOUT(vault->holdsWriteLock(), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(status->currentMessage(), said, 5000);
}

KW_TEST_MAIN(TestVaultSignals)
#include "tst_vaultsignals.moc"

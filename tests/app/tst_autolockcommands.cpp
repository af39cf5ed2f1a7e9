#include "edittestutil.h"
#include "shellvalues.h"
#include "testmain.h"

#include <QTimer>

// Every command the user can give runs the auto-lock's countdown again when it ends, also when it
// talked to the user through a box or a dialog on the way (each of those stops the countdown).
class TestAutoLockCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void countdownRunsAfterTheCommand_data();
    void countdownRunsAfterTheCommand();
};

void TestAutoLockCommands::initTestCase()
{
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestAutoLockCommands::countdownRunsAfterTheCommand_data()
{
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
    QTemporaryDir backups;
    ShellValues::backupFolder = backups.path();
    MainWindow *window = fixture.window.get();
    window->autoLockTimer->setInterval(60000);
    VYNVault *vault = fixture.addVault(QStringLiteral("V"));
    EditFixture::show(vault);
    if (selection == QLatin1String("file")) {
        VYNFile *file = fixture.addFile(vault, QStringLiteral("f.txt"), "content");
        fixture.select({ file });
    } else if (selection == QLatin1String("mount notice")) {
        window->pendingMountNotice = QStringLiteral("no FUSE here");
    } else if (selection == QLatin1String("local")) {
        QTemporaryDir *local = new QTemporaryDir;
        connect(window, &QObject::destroyed, [local] { delete local; });
        QVERIFY(writeTestFile(local->path() + QStringLiteral("/plain.txt"), "x"));
        LocalFileSystemModel *model = window->localFileModel;
        model->setRootPath(local->path());
        QTRY_VERIFY(model->rowCount() >= 1);
        fixture.view("fsTreeView")
            ->selectionModel()
            ->select(model->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }

    ScriptedDialogs script;
    for (int i = 0; i < dialogs; ++i)
        script << ScriptedDialogs::closed();
    window->stopTimeOut();
    // The slot itself (whether the action is enabled here is not the question).
    if (slot == QLatin1String("showMountNotice"))
        window->showMountNotice();
    else if (slot == QLatin1String("vault_damaged"))
        QVERIFY(QMetaObject::invokeMethod(window, "vault_damaged", Q_ARG(VYNVault *, vault)));
    else
        QVERIFY(QMetaObject::invokeMethod(window, qPrintable(slot)));
    QCOMPARE(script.records.size(), dialogs);
    QVERIFY(window->autoLockTimer->isActive());
}

KW_TEST_MAIN(TestAutoLockCommands)
#include "tst_autolockcommands.moc"

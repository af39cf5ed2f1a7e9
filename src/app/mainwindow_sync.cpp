// The sync, backup and restore commands of the window.

#include "mainwindow.h"

#include "backup.h"
#include "backupdialog.h"
#include "commandguard.h"
#include "dialoghost.h"
#include "fileutils.h"
#include "modalrunner.h"
#include "passwordchange.h"
#include "restorewizard.h"
#include "restoteitemdialog.h"
#include "shellvalues.h"
#include "ui_mainwindow.h"
#include "utils.h"
#include "vynexception.h"
#include "vynfiledialog.h"
#include "vynfilesystem.h"
#include "vynfilesystemmodel.h"
#include "vynlogging.h"
#include "vynsyncprogressdialog.h"
#include "vynsyncstatusdialog.h"
#include "vynvault.h"
#include "windowtext.h"

#include <QDir>
#include <QKeyEvent>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QTimer>

namespace {

// The wait for a run's engine: no button, no Escape, no closing; it ends when the engine has.
class EngineWait : public QProgressDialog
{
public:
    using QProgressDialog::QProgressDialog;
    void reject() override { }

protected:
    void keyPressEvent(QKeyEvent *event) override { event->ignore(); }
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

} // namespace

QList<VYNVault *> MainWindow::designatedVaults() const
{
    QList<VYNVault *> vaults;
    const QList<VYNItem *> selection = shownViewSelection();
    for (VYNItem *item : selection) {
        if (item->type() == VYNItem::TypeVault) {
            vaults.append(item->asVault());
            continue;
        }
        VYNVault *vault = nullptr;
        if (item->getVault(vault) == VYNItem::VaultFound && vault) {
            vaults.append(vault);
            break;
        }
    }
    if (!selection.isEmpty())
        return vaults;
    VYNItemContainer *shown = VYNFileSystemModel::instance()->root();
    if (!shown)
        return vaults;
    if (shown->type() == VYNItem::TypeRoot) {
        for (int i = 0; i < shown->childCount(); ++i) {
            VYNItem *child = shown->childAt(i);
            if (child && child->type() == VYNItem::TypeVault)
                vaults.append(child->asVault());
        }
        return vaults;
    }
    VYNVault *vault = nullptr;
    if (shown->getVault(vault) == VYNItem::VaultFound && vault)
        vaults.append(vault);
    return vaults;
}

void MainWindow::syncVaults(QList<VYNVault *> &vaultList)
{
    // One run at a time: the wait for a run's engine is modal, and nothing else starts one.
    if (syncRunning) {
        LOG_WARNING << "a synchronization runs already";
        return;
    }
    for (int i = vaultList.size() - 1; i >= 0; --i) {
        if (skipWrittenElsewhere(vaultList.at(i),
                tr("The synchronization of the vault %1 was skipped: the vault is being changed by another copy of "
                   "the program.")))
            vaultList.removeAt(i);
    }
    if (vaultList.isEmpty())
        return;
    syncRunning = true;
    const auto runEnded = qScopeGuard([this] { syncRunning = false; });
    try {
        for (VYNVault *vault : qAsConst(vaultList))
            confirmPeerFolders(vault);
        // A lock asked for meanwhile stops the run at its next file and comes once its engine
        // has ended: nothing copies into a vault behind the logon page.
        LockHold hold(*this);
        // The run's own engine; it goes once its last task has ended.
        VYNSync *engine = new VYNSync;
        runEngine = engine;
        auto *dialog = new VYNSyncProgressDialog(this, vaultList.size());
        connect(this, &MainWindow::lockDeferred, dialog, &VYNSyncProgressDialog::stopForLock);
        connect(dialog, &VYNSyncProgressDialog::on_Cancel, this, &MainWindow::syncCancel);
        connect(this, &MainWindow::syncRemove, dialog, &VYNSyncProgressDialog::syncRemoveItem);
        connect(this, &MainWindow::syncProgress, dialog, &VYNSyncProgressDialog::updateProgress);
        connect(engine, &VYNSync::syncProgress, this, &MainWindow::updateSyncProgress);
        connect(engine, &VYNSync::syncItemRemove, this, &MainWindow::syncItemRemove);
        connect(engine, &VYNSync::peerRefused, dialog, &VYNSyncProgressDialog::addRefusal);
        connect(this, &MainWindow::on_Cancel, engine, &VYNSync::Cancel);
        QList<QPointer<VYNVault>> vaults;
        for (VYNVault *vault : qAsConst(vaultList)) {
            vaults.append(vault);
            connect(vault, &VYNVault::itemSyncProgress, dialog, &VYNSyncProgressDialog::addSyncProgress);
            connect(vault, &VYNVault::syncDone, dialog, &VYNSyncProgressDialog::progressComplete);
            engine->startScan(vault);
            vault->reportSyncProgress(tr("Getting a list of files to sync..."));
            engine->startSync(vault);
        }
        const int result = DialogHostRun::runTiedToAutoLock(*this, dialog);
        // Closed early (Cancel): a link that finished has its new state written already, and its
        // proposed deletions are still on their way; unasked, the next run would copy the deleted
        // items back. They are asked about now, with no completion box after them. A lock stops
        // the run instead, and nothing more is asked.
        for (const QPointer<VYNVault> &vault : qAsConst(vaults)) {
            if (vault)
                disconnect(vault, &VYNVault::syncDone, dialog, &VYNSyncProgressDialog::progressComplete);
        }
        waitForEngine(engine);
        // The run's last reports, queued before its end.
        QCoreApplication::processEvents();
        // The lock follows the hold: nothing is refreshed or scanned before it.
        const bool lockFollows = lockPending || isLoginPageShown();
        if (!lockFollows) {
            try {
                for (const QPointer<VYNVault> &vault : qAsConst(vaults)) {
                    if (vault)
                        vault->notifyRefresh(QStringLiteral("/"), true);
                }
                if (auto *container = qobject_cast<VYNItemContainer *>(selectedItem())) {
                    saveChanges(container);
                    showContainer(container);
                }
                selectCurrentFolderInTree();
            } catch (const VYNException &e) {
                // Told, and the run still ends: its window and engine go and the rescans start.
                warn(QString::fromUtf8(e.what()));
            }
        }
        // Its destruction cancels what still waits on the engines, the window's included: the
        // rescans start after it.
        delete dialog;
        engine->deleteWhenIdle();
        runEngine = nullptr;
        if (result == QDialog::Rejected && !lockFollows) {
            for (const QPointer<VYNVault> &vault : qAsConst(vaults)) {
                if (vault)
                    sync.startScan(vault);
            }
        }
    } catch (const VYNException &e) {
        warn(QString::fromUtf8(e.what()));
    }
}

void MainWindow::confirmPeerFolders(VYNVault *vault)
{
    if (!vault || !vault->isLoaded())
        return;
    VYNSyncPeerList peers;
    QStringList readers;
    const QString host = Utils::getHostName();
    try {
        // Not waited for: a vault busy elsewhere is asked about at a later run, which skips the
        // link meanwhile and says so.
        VYNItemTryLocker locker(vault, false, 0);
        if (VYNSync::readSyncList(peers, vault) != 0)
            return;
        for (auto it = peers.begin(); it != peers.end();) {
            // A folder kept already needs no question; one the run refuses, or one another
            // account or everyone can read, gets none: the run says why it skips it.
            const bool ask = it->host == host && VYNSync::keptPeerFolder(vault, it->id).isEmpty()
                && VYNSync::unusableFolderText(vault, it->localFolder).isEmpty();
            const QString who = ask ? VYNSync::folderReadersText(it->localFolder) : QString();
            if (who.isEmpty()) {
                it = peers.erase(it);
                continue;
            }
            readers << who;
            ++it;
        }
    } catch (const VYNException &e) {
        LOG_INFO << "links of" << vault->getName() << "not looked at now:" << e.what();
        return;
    }
    for (int i = 0; i < peers.size(); ++i) {
        const VYNSyncPeer &peer = peers.at(i);
        const QString text = tr("The vault %1 is synchronized with the folder %2 on this computer, a link made before "
                                "this version kept the folders you choose. Its files are copied there unencrypted. "
                                "%3\n\nDo you want to synchronize the vault with %2?")
                                 .arg(vault->getName(), peer.localFolder, readers.at(i));
        if (askQuestion(QMessageBox::Question, title() + tr(" - Synchronization"), text,
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            == QMessageBox::Yes)
            VYNSync::keepPeerFolder(vault, peer);
    }
}

void MainWindow::updateSyncProgress(int value)
{
    emit syncProgress(value);
}

void MainWindow::syncItemRemove(VYNVault *vault, qint64 totalSize, QStringList fromVault, QStringList fromDisk,
    QStringList diskPeers, QStringList vaultLinks, QStringList diskLinks)
{
    // Only the running run's deletions reach its window; a report of an engine gone is dropped.
    QObject *from = sender();
    if (from && from != runEngine.data()) {
        LOG_WARNING << "deletions of an ended synchronization dropped";
        return;
    }
    emit syncRemove(vault, totalSize, fromVault, fromDisk, diskPeers, vaultLinks, diskLinks);
}

void MainWindow::waitForEngine(VYNSync *engine)
{
    if (engine->waitIdle(0))
        return;
    EngineWait wait(QString(), QString(), 0, 0, this, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    wait.setWindowTitle(title());
    wait.setCancelButton(nullptr);
    wait.setWindowModality(Qt::ApplicationModal);
    wait.setLabelText(tr("Waiting for the synchronization to stop..."));
    wait.setMinimumDuration(0);
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, &wait, [&wait, engine] {
        if (engine->waitIdle(0))
            wait.accept();
    });
    poll.start();
    // Run here, not through the modal runner: it ends with the engine, not with an answer.
    wait.exec();
}

void MainWindow::syncCancel()
{
    emit on_Cancel();
}

void MainWindow::on_actionSynchronize_triggered()
{
    AutoLockPause pause(*this);
    try {
        QList<VYNVault *> vaults = designatedVaults();
        syncVaults(vaults);
    } catch (const VYNException &e) {
        warn(QString::fromUtf8(e.what()));
    }
}

void MainWindow::on_actionAddSyncPeer_triggered()
{
    AutoLockPause pause(*this);
    try {
        VYNItem *item = selectedContainer();
        // A single file links the folder it lies in.
        if (item && item->type() == VYNItem::TypeFile)
            item = item->getParent();
        if (!item)
            return;
        const QString fullName = item->getFullName();
        const int slash = fullName.indexOf(QLatin1Char('/'));
        const QString vaultFolder = slash < 0 ? QStringLiteral("/") : fullName.mid(slash);
        VYNVault *vault = nullptr;
        if (item->getVault(vault) != VYNItem::VaultFound || !vault) {
            LOG_ERROR << "failed to get vault";
            return;
        }
        // The link is kept in the vault's folder: refused while another program writes it.
        if (refuseWrittenElsewhere(vault))
            return;
        // At the user's home folder, with nothing typed in for them.
        VYNFileDialog dialog(
            this, tr("Please choose a folder to synchronise this folder with:"), QDir::homePath(), QString());
        dialog.chooseFolder();
        dialog.selectFile(QString());
        const QString host = Utils::getHostName();
        if (DialogHostRun::runTiedToAutoLock(*this, &dialog) != QDialog::Accepted)
            return;
        const QString localFolder = dialog.selectedFiles().value(0);
        if (localFolder.isEmpty())
            return;
        const QString unusable = VYNSync::unusableFolderText(vault, localFolder);
        if (!unusable.isEmpty()) {
            warn(tr("%1 cannot be synchronized with the vault: %2.").arg(localFolder, unusable));
            return;
        }
        if (VYNSync::addSyncPeer(vault, host, localFolder, vaultFolder) != 0) {
            LOG_ERROR << "addSyncPeer failed";
            return;
        }
        LOG_DEBUG << "start sync";
        QList<VYNVault *> vaults { vault };
        syncVaults(vaults);
    } catch (const VYNException &e) {
        warn(QString::fromUtf8(e.what()));
    }
}

void MainWindow::on_actionSyncStatus_triggered()
{
    AutoLockPause pause(*this);
    try {
        VYNItem *item = selectedContainer();
        VYNVault *vault = nullptr;
        if (!item || item->getVault(vault) != VYNItem::VaultFound || !vault) {
            LOG_ERROR << "failed to get vault";
            return;
        }
        VYNSyncStatusDialog dialog(vault, &sync, this);
        DialogHostRun::runTiedToAutoLock(*this, &dialog);
    } catch (const VYNException &e) {
        warn(QString::fromUtf8(e.what()));
    }
}

void MainWindow::updateSyncIcon()
{
    unsigned total = 0;
    try {
        for (VYNVault *vault : designatedVaults()) {
            // The icon never waits for a vault another thread is writing: that one counts 0 now
            // and its next scan report draws the icon again.
            try {
                VYNItemTryLocker locker(vault, false, 0);
                total += unsigned(qMax(vault->getSyncCount(), 0));
            } catch (const VYNException &) {
                LOG_DEBUG << "sync count of a busy vault left out";
            }
        }
    } catch (const VYNException &e) {
        LOG_ERROR << "sync icon not updated:" << e.what();
    }
    Utils::updateSyncIconTip(ui->actionSynchronize, total);
    ui->actionSynchronize->setEnabled(true);
}

BackupValues MainWindow::backupValues()
{
    BackupValues values;
    values.backupRoot = ShellValues::backupFolder;
    values.retention = ShellValues::retentionBackup;
    values.numberOfBackups = ShellValues::numberOfBackups;
    values.cipherId = ShellValues::currentVaultCipherId;
    return values;
}

void MainWindow::on_actionBackupVault_triggered()
{
    AutoLockPause pause(*this);
    backupBytesDone = 0;
    VYNItem *item = selectedItem();
    if (!qobject_cast<VYNItemContainer *>(item))
        internalFailure(__LINE__, "on_actionBackupVault_triggered", "container");
    try {
        VYNVault *vault = nullptr;
        if (item->getVault(vault) != VYNItem::VaultFound || !vault) {
            LOG_ERROR << "getVault failed";
            return;
        }
        if (vault->countFiles() < 1) {
            inform(QMessageBox::Information, tr("There is nothing to backup as your vault does not contain any data."));
            return;
        }
        const QString vaultFolder = vault->getVaultDir();
        if (!QDir(vaultFolder).exists()) {
            inform(QMessageBox::Information, tr("Vault %1 does not exist.").arg(vault->getName()));
            return;
        }
        Backup backup(this);
        connect(&backup, SIGNAL(progress(qint64)), this, SLOT(backupVaultProgress(qint64)));
        delete backupProgressDialog.data();
        backupProgressDialog = new QProgressDialog(
            this, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
        backupProgressDialog->setFixedSize(400, 110);
        backupProgressDialog->setWindowModality(Qt::ApplicationModal);
        backupProgressDialog->setWindowTitle(title());
        backupProgressDialog->setCancelButtonText(WindowText::tr("Cancel"));
        backupProgressDialog->setLabelText(tr("Backing up..."));
        backupProgressDialog->setMaximum(100);
        backupProgressDialog->show();
        connect(&backup, &Backup::backupStarted, this, [this](qint64 size) { backupBytesTotal = size; });
        int result;
        {
            // A lock asked for during the copy comes once it is done, and closes the box below.
            LockHold hold(*this);
            result = backup.backupVault(
                vault, ShellValues::backupFolder, ShellValues::retentionBackup, ShellValues::numberOfBackups);
            if (backupProgressDialog) {
                backupProgressDialog->setValue(100);
                backupProgressDialog->close();
            }
        }
        if (isLoginPageShown())
            return;
        if (result == Backup::Copied)
            inform(QMessageBox::Information, tr("Backup completed successfully."));
        else
            warn(BackupDialog::failedText(vault->getName(), backup.errorText()));
    } catch (const VYNException &e) {
        warn(QString::fromUtf8(e.what()));
    }
}

void MainWindow::backupVaultProgress(qint64 bytes)
{
    backupBytesDone += bytes;
    if (!backupProgressDialog)
        return;
    const qint64 percent = backupBytesTotal > 0 ? qMin<qint64>(backupBytesDone * 100 / backupBytesTotal, 100) : 100;
    backupProgressDialog->setValue(int(percent));
}

void MainWindow::on_actionBackupAllVault_triggered()
{
    AutoLockPause pause(*this);
    LOG_DEBUG << "Starting bakup....";
    try {
        BackupDialog *dialog = new BackupDialog(this, backupValues());
        FileUtils::mkpath(ShellValues::backupFolder);
        VYNFileSystem *root = VYNFileSystem::instance();
        for (const VYNFileSystemEntry &entry : root->vaultList) {
            VYNVault *vault = qobject_cast<VYNVault *>(root->findChild(entry.name));
            if (!vault) {
                LOG_ERROR << "vault not found in filesystem";
                delete dialog;
                return;
            }
            if (vault->vaultDirExists())
                dialog->addVault(vault, true);
        }
        connect(dialog, &BackupDialog::runStarted, this, &MainWindow::holdLock);
        connect(dialog, &BackupDialog::runEnded, this, &MainWindow::releaseLock);
        DialogHostRun::runTiedToAutoLock(*this, dialog);
    } catch (const VYNException &e) {
        warn(QString::fromUtf8(e.what()));
    }
}

void MainWindow::on_actionRestore_Vault_triggered()
{
    AutoLockPause pause(*this);
    const QStringList backups = QDir(ShellValues::backupFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (backups.isEmpty()) {
        inform(QMessageBox::Information, tr("You don't have any backup file in backup location"));
        return;
    }
    RestoreWizard *wizard = new RestoreWizard(this, backupValues());
    wizard->fillVaultList();
    // The restored vault is a new object: it reports to the window as every vault does.
    connect(wizard, &RestoreWizard::fileSystemChanged, this, [this, wizard] {
        try {
            VYNFileSystem *root = VYNFileSystem::instance();
            for (const QPointer<VYNVault> &vault : rootVaults()) {
                if (vault)
                    connectVault(vault);
            }
            // A backup older than the password brought back the key chain of that time.
            VYNVault *restored = root->findVaultByName(wizard->restoredName());
            if (restored)
                PasswordChange::followPassword(root, VaultServices::masterKey(), { restored->getUuid() });
        } catch (const VYNException &e) {
            LOG_ERROR << "restored vault not connected:" << e.what();
        }
    });
    connect(wizard, &RestoreWizard::fileSystemChanged, this, &MainWindow::fileSystemChanged);
    connect(wizard, &RestoreWizard::updateRestore, this, &MainWindow::updateRestore);
    connect(wizard, &RestoreWizard::workStarted, this, &MainWindow::holdLock);
    connect(wizard, &RestoreWizard::workEnded, this, &MainWindow::releaseLock);
    // A vault about to be swapped: nothing may scan or sync it, and no pointer of the window keeps it.
    connect(wizard, &RestoreWizard::cancelVaultWork, this, [this] {
        emit on_Cancel();
        selectedVault = nullptr;
    });
    if (DialogHostRun::runTiedToAutoLock(*this, wizard) == 0)
        LOG_DEBUG << "Finished restore wizard";
}

void MainWindow::updateRestore()
{
    try {
        VYNFileSystem *root = VYNFileSystem::instance();
        if (root->saveToFile(VaultServices::vaultListFileName(), VaultServices::masterKey()) != 0)
            LOG_ERROR << "vault list not written after the restore";
        showContainer(root);
        selectCurrentFolderInTree();
    } catch (const VYNException &e) {
        warn(QString::fromUtf8(e.what()));
    }
}

void MainWindow::on_actionRestoreItem_triggered()
{
    AutoLockPause pause(*this);
    VYNItem *item = selectedContainer();
    if (!item || item->type() != VYNItem::TypeFile)
        return;
    // The file's own vault: the one last selected alone may be another.
    VYNVault *vault = nullptr;
    if (item->getVault(vault) != VYNItem::VaultFound)
        vault = nullptr;
    if (refuseWrittenElsewhere(vault))
        return;
    // The dialog deletes itself when it closes.
    QPointer<RestoteItemDialog> dialog = new RestoteItemDialog(this, ShellValues::backupFolder);
    dialog->fillRevisions(vault, item);
    DialogHostRun::runTiedToAutoLock(*this, dialog);
    delete dialog.data();
    // A restored version has its own size and time: the list shows them now, not at the next read.
    VYNFileSystemModel::instance()->refreshRows();
}

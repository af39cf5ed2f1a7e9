// The sync, backup and restore commands of the window.

#include "mainwindow.h"

#include "backup.h"
#include "backupdialog.h"
#include "dialoghost.h"
#include "fileutils.h"
#include "modalrunner.h"
#include "restorewizard.h"
#include "shellvalues.h"
#include "vynexception.h"
#include "vynfilesystem.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QDir>
#include <QProgressDialog>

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
        backupProgressDialog->setCancelButtonText(formText("Cancel"));
        backupProgressDialog->setLabelText(tr("Backing up..."));
        backupProgressDialog->setMaximum(100);
        backupProgressDialog->show();
        connect(&backup, &Backup::backupStarted, this, [this](qint64 size) { backupBytesTotal = size; });
        const int result = backup.backupVault(
            vault, ShellValues::backupFolder, ShellValues::retentionBackup, ShellValues::numberOfBackups);
        if (backupProgressDialog) {
            backupProgressDialog->setValue(100);
            backupProgressDialog->close();
        }
        if (result == Backup::Copied)
            inform(QMessageBox::Information, tr("Backup completed successfully."));
        else
            warn(tr("The backup of %1 is incomplete.").arg(vault->getName()));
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
    startTimeOut();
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
        DialogHostRun::tieToLock(*this, dialog);
        ModalRunner::runModal(dialog);
    } catch (const VYNException &e) {
        warn(QString::fromUtf8(e.what()));
    }
}

void MainWindow::on_actionRestore_Vault_triggered()
{
    const QStringList backups = QDir(ShellValues::backupFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (backups.isEmpty()) {
        inform(QMessageBox::Information, tr("You don't have any backup file in backup location"));
        return;
    }
    RestoreWizard *wizard = new RestoreWizard(this, backupValues());
    wizard->fillVaultList();
    connect(wizard, &RestoreWizard::fileSystemChanged, this, &MainWindow::fileSystemChanged);
    connect(wizard, &RestoreWizard::updateRestore, this, &MainWindow::updateRestore);
    // A vault about to be swapped: nothing may scan or sync it, and no pointer of the window keeps it.
    connect(wizard, &RestoreWizard::cancelVaultWork, this, [this] {
        emit on_Cancel();
        selectedVault = nullptr;
    });
    DialogHostRun::tieToLock(*this, wizard);
    if (ModalRunner::runModal(wizard) == 0)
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
    VYNItem *item = selectedContainer();
    if (!item || item->type() != VYNItem::TypeFile) {
        startTimeOut();
        return;
    }
    // The revision dialog comes with the version archive.
    LOG_INFO << "previous versions asked for" << item->getName();
}

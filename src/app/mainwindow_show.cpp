// Putting a container on screen (title, actions, status bar), saving after a change, the folder
// tree and the properties command.

#include "mainwindow.h"

#include "assertionreport.h"
#include "dialoghost.h"
#include "fileutils.h"
#include "ui_mainwindow.h"
#include "updateservers.h"
#include "utils.h"
#include "vaultservices.h"
#include "vynciphers.h"
#include "vynexception.h"
#include "vynfilesystem.h"
#include "vynfilesystemmodel.h"
#include "vynfilesystemtreemodel.h"
#include "vynfolderproperty.h"
#include "vynlogging.h"
#include "vynstickmanager.h"
#include "vynvault.h"
#include "vynvaultproperty.h"
#include "windowtext.h"

#include <QFileInfo>
#include <QLabel>

namespace {

bool folderExists(const QString &path)
{
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace

void MainWindow::internalFailure(int line, const char *function, const char *condition, const char *source)
{
    failInternalCheck(QString::fromLatin1(source), line, QString::fromLatin1(function), QString::fromLatin1(condition));
}

void MainWindow::showContainer(VYNItemContainer *container)
{
    try {
        leaveSearchMode();
        VYNFileSystemModel *model = VYNFileSystemModel::instance();
        model->setRoot(container);
        VYNItemContainer *shown = model->root();
        if (!shown)
            throw VYNException(VYNException::InvalidPointer);
        VYNItemTryLocker locker(shown, false);

        const bool takesFiles = shown->canAddFiles();
        const bool takesFolders = shown->canAddFolders();
        QString heading = takesFiles ? WindowText::tr("My Protected Files") : WindowText::tr("My Vaults");
        if (takesFiles && shown->type() == VYNItem::TypeFolder)
            heading += QStringLiteral(" - /") + shown->getFullName().section(QLatin1Char('/'), 1);
        ui->lblMyVaults->setText(heading);

        const QList<VYNItem *> selection = selectedItems();
        const bool oneSelected = selection.size() == 1;
        ui->actionDecrypt_File->setEnabled(false);
        ui->actionAddSyncPeer->setEnabled(takesFiles);
        ui->actionAdd_Files->setEnabled(takesFiles);
        ui->actionNew_Folder->setEnabled(takesFolders);
        ui->actionVaultProperty->setEnabled(takesFolders);
        ui->actionRemove_Folder->setEnabled(false);
        for (QAction *action : { ui->actionNew_Vault, ui->actionOptions, ui->actionAdd_Existing_Vault,
                 ui->actionChange_Password, ui->actionSelectAll, ui->actionLock })
            action->setEnabled(loggedIn);
        ui->actionBackupVault->setVisible(loggedIn);
        ui->actionBackupAllVault->setEnabled(true);
        ui->actionBackupAllVault->setVisible(loggedIn);
        ui->actionRestore_Vault->setEnabled(true);
        ui->actionRestore_Vault->setVisible(loggedIn);
        const QString noNewFlash = newFlashDriveUnavailable();
        ui->actionNew_Flash->setEnabled(loggedIn && noNewFlash.isEmpty());
        // Greyed out, it says why (an empty tip is the action's own text again).
        ui->actionNew_Flash->setToolTip(noNewFlash);
        ui->actionNew_Flash->setStatusTip(noNewFlash);
        ui->actionNew_Flash->setVisible(loggedIn);
        ui->actionRenameItem->setEnabled(oneSelected && selection.first()->type() != VYNItem::TypeRoot);
        ui->actionDeleteItem->setEnabled(allSelectedAvailable(selection));
        ui->actionDeleteItem->setVisible(loggedIn);
        const bool noVault = selectionHasNoVault();
        ui->actionCopyItem->setEnabled(noVault);
        ui->actionCutItem->setEnabled(noVault);
        ui->actionMoveItem->setEnabled(noVault);
        ui->actionPasteItem->setEnabled(canPasteItems());
        ui->actionMoveHome->setEnabled(isInsideVault());
        ui->actionMoveBack->setEnabled(navigationPos > 0);
        ui->actionMoveForward->setEnabled(navigationHistory && navigationPos < navigationHistory->size());
        ui->actionRemove_Vault->setEnabled(oneSelected && selection.first()->type() == VYNItem::TypeVault);

        if (shown->type() != VYNItem::TypeRoot)
            updateVaultStats(shown);
        if (ui->actionDetails->isChecked())
            applyDetailsMode();
        ui->treeView->setFocus();
        updateSyncIcon();
    } catch (const VYNException &e) {
        LOG_ERROR << "showing a container failed:" << e.what();
        warn(QString::fromUtf8(e.what()));
    }
}

QString MainWindow::newFlashDriveUnavailable() const
{
    if (VaultServices::runningFromFlashDrive())
        return tr("Not available while VYN Keepwell runs from a flash drive.");
    if (!UpdateServers::hasPackageKey())
        return tr("Not available: this copy of VYN Keepwell was built without an update key, so it cannot put a "
                  "checked copy of the program on a flash drive.");
    if (!VYNStickManager::hasSticks())
        return tr("Attach a USB flash drive to prepare it.");
    return QString();
}

void MainWindow::saveAndShowContainer(const QString &containerPath)
{
    auto *container = dynamic_cast<VYNItemContainer *>(VYNFileSystem::instance()->getItemByPath(containerPath));
    if (!container)
        return;
    {
        // Throws code 13 to the caller when another thread holds the container too long. Released
        // before the save, which takes the vault's save mutex before any item lock.
        VYNItemTryLocker locker(container, false);
    }
    saveChanges(container);
    showContainer(container);
}

void MainWindow::saveChanges(VYNItemContainer *container)
{
    try {
        VYNFileSystem *root = VYNFileSystem::instance();
        if (container && container->type() == VYNItem::TypeRoot) {
            QString reason;
            bool placed = false;
            const int written
                = root->saveToFile(VaultServices::vaultListFileName(), VaultServices::masterKey(), &reason, &placed);
            if (written != VYNException::NoError && placed) {
                // The change is made: the next logon reads the new list.
                warn(WindowText::withCause(tr("The vault list was saved, but the disk could not confirm it."), reason));
            } else if (written != VYNException::NoError) {
                LOG_ERROR << "saving the vault list failed" << written << reason;
                warn(WindowText::withCause(tr("The vault list could not be saved."), reason));
            }
            for (int i = 0; i < root->childCount(); ++i) {
                VYNVault *vault = root->childAt(i)->asVault();
                if (!vault || !folderExists(vault->getVaultDir()))
                    continue;
                if (vault->isLoaded()) {
                    bool needed = false;
                    {
                        VYNItemTryLocker locker(vault, false);
                        needed = vault->isSaveNeeded();
                    }
                    if (needed && vault->save() != 0)
                        LOG_ERROR << "saving vault failed" << vault->getName();
                }
                sync.startScan(vault);
            }
            restoreViewMode();
            refreshFolderTree();
            searchIndexReady = false;
            return;
        }

        // Switching the icon view to the list and back makes it lay its items out anew.
        const bool iconView = ui->actionThumbnail->isChecked() && ui->listView->viewMode() == QListView::IconMode;
        if (iconView)
            ui->listView->setViewMode(QListView::ListMode);
        if (container) {
            VYNItem *up = container;
            while (up && up->type() != VYNItem::TypeVault)
                up = up->getParent();
            VYNVault *vault = up ? up->asVault() : nullptr;
            if (vault && folderExists(vault->getVaultDir())) {
                if (vault->save() != 0)
                    LOG_ERROR << "saving vault failed" << vault->getName();
                sync.startScan(vault);
            }
        }
        refreshFolderTree();
        if (iconView) {
            ui->listView->setViewMode(QListView::IconMode);
            applyItemViewsDragAndDrop();
        }
        rebuildSearchIndexAsync();
    } catch (const VYNException &e) {
        LOG_ERROR << "saving a change failed:" << e.what();
        warn(QString::fromUtf8(e.what()));
    }
}

void MainWindow::refreshFolderTree()
{
    VYNFileSystemTreeModel::instance()->reset(VYNFileSystem::instance());
}

QString MainWindow::vaultStatsText(
    const QString &name, int cipherId, bool diskKnown, quint64 freeBytes, quint64 totalBytes, qint64 sizeOnDisk)
{
    // The share is of the whole disk the vault lies on, not of the vault: the text says so.
    QString text = name + tr(", Vault Protection: %1").arg(VYNCipherProps(cipherId).name()) + QLatin1Char('\n');
    // A disk without a size tells nothing: no share is made up for it. The share is the disk's,
    // whatever the vault holds, so an empty vault shows it as any other.
    Q_UNUSED(sizeOnDisk)
    if (!diskKnown || totalBytes == 0)
        return text;
    // A drive that reports more free than total bytes counts as unused, not as a wrapped count.
    const quint64 taken = freeBytes < totalBytes ? totalBytes - freeBytes : 0;
    const float share = float(taken) / float(totalBytes);
    const QString used = QString::number(double(share * 100.0f), 'f', share <= 0.001f ? 3 : 2);
    return text
        + tr("%1 free on disk out of %2 (%3% of the disk used)")
              .arg(FileUtils::sizeToString(freeBytes), FileUtils::sizeToString(totalBytes), used);
}

void MainWindow::updateVaultStats(VYNItem *item)
{
    if (!dynamic_cast<VYNItemContainer *>(item))
        internalFailure(__LINE__, "updateVaultStats", "container");
    VYNVault *vault = nullptr;
    if (item->getVault(vault) != VYNItem::VaultFound) {
        LOG_ERROR << "getVault failed";
        return;
    }
    if (!vault->isLoaded() || isLoginPageShown()) {
        statusIcon->hide();
        statusText->hide();
        return;
    }
    const QString folder = vault->getVaultDir();
    quint64 freeBytes = 0;
    quint64 totalBytes = 0;
    const bool known = Utils::getFreeDisk(folder, freeBytes) == Utils::DiskKnown
        && Utils::getTotalDisk(folder, totalBytes) == Utils::DiskKnown;
    QString text = vaultStatsText(
        vault->getName(), vault->getCipherId(), known, freeBytes, totalBytes, vault->getPhysicalSize());
    // A label lays its text out the way its first letter reads: a vault named in Latin letters
    // would put the lines of a right-to-left language at the far side, away from the icon, and
    // reverse their parts. Each line reads as the language does.
    if (layoutDirection() == Qt::RightToLeft)
        text = QChar(0x200F) + text.replace(QLatin1Char('\n'), QStringLiteral("\n\u200F"));
    statusText->setText(text);
    statusIcon->show();
    statusText->show();
}

void MainWindow::refreshVaultStats()
{
    // Hidden while no vault is shown.
    if (statusText->isHidden() || isLoginPageShown())
        return;
    VYNItemContainer *shown = VYNFileSystemModel::instance()->root();
    VYNVault *vault = nullptr;
    if (!shown || shown->getVault(vault) != VYNItem::VaultFound)
        return;
    try {
        // A vault busy with a long change is not waited for: the next look reads it.
        VYNItemTryLocker probe(vault, false, 50);
        updateVaultStats(shown);
    } catch (const VYNException &) {
    }
}

void MainWindow::on_actionVaultProperty_triggered()
{
    stopTimeOut();
    try {
        const QList<VYNItem *> selection = selectedItems();
        if (selection.size() == 1 && selection.first()->type() == VYNItem::TypeFolder) {
            VynFolderProperty dialog(this);
            dialog.setWindowTitle(title() + tr(" - Folder Property"));
            // Counting waits for the folder's locks: a time-out shows the warning, not the dialog.
            dialog.setFolder(dynamic_cast<VYNItemContainer *>(selection.first()));
            DialogHostRun::runTiedToAutoLock(*this, &dialog);
            return;
        }
        VYNItem *item = selectedItem();
        if (!dynamic_cast<VYNItemContainer *>(item))
            internalFailure(__LINE__, "on_actionVaultProperty_triggered", "container");
        VYNVault *vault = nullptr;
        if (item->getVault(vault) != VYNItem::VaultFound) {
            LOG_ERROR << "getVault failed";
        } else {
            VynVaultProperty dialog(*this, this);
            dialog.setWindowTitle(title() + tr(" - Vault Property"));
            dialog.setSettingsFileName(configFilePath);
            connect(&dialog, &VynVaultProperty::syncNow, this, &MainWindow::syncVaults);
            // Counting waits for the vault's locks: a time-out shows the warning, not the dialog.
            dialog.setVault(vault);
            DialogHostRun::runTiedToAutoLock(*this, &dialog);
        }
    } catch (const VYNException &e) {
        LOG_ERROR << "properties failed:" << e.what();
        warn(QString::fromUtf8(e.what()));
    }
    startTimeOut();
}

// Delete, New Folder, Remove Folder and Rename: the commands that change the item tree of the
// vaults (and New Folder the local disk) directly.

#include "mainwindow.h"

#include "commandguard.h"
#include "fileutils.h"
#include "localfilesystemmodel.h"
#include "ui_mainwindow.h"
#include "vynexception.h"
#include "vynfilesystem.h"
#include "vynfilesystemmodel.h"
#include "vyninputdialog.h"
#include "vynlogging.h"
#include "vynprogressdialog.h"
#include "vynsearchindex.h"
#include "vynsearchmodel.h"
#include "vynvault.h"

#include <QDir>
#include <QFileSystemModel>
#include <QPointer>
#include <QScopeGuard>
#include <memory>
#include <sys/stat.h>

namespace {

const char *const folderLabel
    = QT_TRANSLATE_NOOP("MainWindow", "Please enter a name for your new folder:                    ");
const char *const renameLabel
    = QT_TRANSLATE_NOOP("MainWindow", "Please enter a new name:                                        ");

// A folder this vault owns: absolute, a real folder and not a link, its "version.dat" naming
// the vault's id. Anything else (an absent drive's empty path, a folder another vault took over)
// is not deleted with the vault.
bool isVaultsOwnFolder(VYNVault *vault)
{
    const QString dir = vault->getVaultDir();
    struct stat info;
    if (dir.isEmpty() || !QDir::isAbsolutePath(dir) || ::lstat(QFile::encodeName(dir).constData(), &info) != 0
        || !S_ISDIR(info.st_mode))
        return false;
    QUuid id;
    QString name;
    CipherId cipher;
    return VYNFileSystem::getVaultInfo(dir + QStringLiteral("/version.dat"), id, name, cipher) == VYNException::NoError
        && id == vault->getUuid();
}

// The item and every ancestor up to the root, each one even when a child was stamped in the
// same millisecond.
void stampModified(VYNItem *item, const QDateTime &now = QDateTime::currentDateTime())
{
    for (VYNItem *current = item; current; current = current->getParent())
        current->setModified(now);
}

}

bool MainWindow::refuseTooLongName(const QString &name)
{
    if (FileUtils::checkFileName(name) != FileUtils::NameTooLong)
        return false;
    // Such a name could never be saved out on Linux.
    showInformation(tr("The name is too long. A name can have at most 255 bytes; letters other than plain Latin "
                       "ones take two to four bytes each."));
    return true;
}

bool MainWindow::refuseReadOnlyVault(VYNItem *item)
{
    VYNVault *vault = nullptr;
    if (!item || item->getVault(vault) != VYNItem::VaultFound || !vault)
        return false;
    if (refuseWrittenElsewhere(vault))
        return true;
    if (vault->writeRefusal() == 0)
        return false;
    // Accepted now, the change would stay in memory only and be written much later, or never.
    warn(tr("The vault %1 is on a read-only drive, so nothing in it can be changed.").arg(vault->getName()));
    return true;
}

QString MainWindow::promptItemName(const QString &label, const QString &text)
{
    VYNInputDialog prompt(this, title(), label);
    prompt.setTextValue(text);
    const auto restart = [this] { startTimeOut(); };
    connect(&prompt, &QWidget::customContextMenuRequested, this, restart);
    connect(&prompt, &QInputDialog::textValueChanged, this, restart);
    connect(&prompt, &QInputDialog::textValueSelected, this, restart);
    if (DialogHostRun::runTiedToAutoLock(*this, &prompt) != QDialog::Accepted)
        return QString();
    return prompt.textValue().trimmed();
}

void MainWindow::removeDeletedVault(VYNVault *vault)
{
    if (selectedVault == vault)
        selectedVault = nullptr;
    const bool ownFolder = isVaultsOwnFolder(vault);
    const QString dir = vault->getVaultDir();
    // Its opened copies go with it, as at Remove Vault.
    if (fileWatcher)
        fileWatcher->clearVault(vault->getUuid());
    vault->unload();
    VYNFileSystem::instance()->removeVaultItem(vault->getName());
    if (ownFolder)
        FileUtils::removePath(dir, false);
    else
        LOG_WARNING << "vault folder not removed, it is not the vault's own:" << dir;
}

void MainWindow::on_actionDeleteItem_triggered()
{
    AutoLockPause pause(*this);
    // Guarded: an item may go while a question is open (the mount, a sync, the lock).
    QList<QPointer<VYNItem>> items;
    for (VYNItem *item : selectedItems())
        items.append(item);
    if (items.isEmpty()) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    for (const QPointer<VYNItem> &item : qAsConst(items)) {
        if (refuseReadOnlyVault(item))
            return;
    }
    setCursor(Qt::WaitCursor);
    repaint();

    // Pairs, not names: siblings may share a name, and the one chosen is the one removed.
    QList<QPair<QPointer<VYNItemContainer>, QPointer<VYNItem>>> removals;
    VYNItemContainer *lastParent = nullptr;
    bool nameTaken = false;
    try {
        for (int i = 0; i < items.size(); ++i) {
            VYNItem *item = items.at(i);
            VYNItemContainer *parent = item ? item->getParent() : nullptr;
            if (!parent)
                continue;
            lastParent = parent;
            VYNVault *vault = item->asVault();
            if (parent->type() == VYNItem::TypeRoot) {
                const bool confirmed = !vault || !QDir(vault->getVaultDir()).exists() || vault->getVaultDir().isEmpty()
                    || askQuestion(QMessageBox::Question, title(),
                           tr("You have choosen to delete the vault titled [%1]. All files within this vault will "
                              "also be deleted. Do you wish to continue?")
                               .arg(item->getName()),
                           QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                        == QMessageBox::Yes;
                // Locked during the question: no further vault is asked about over the logon page,
                // nor removed.
                if (isLoginPageShown())
                    break;
                if (!confirmed || !items.at(i))
                    continue;
            } else if (i == 0
                && askQuestion(QMessageBox::Question, title(), tr("Do you really want to delete the selected item(s)?"),
                       QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                    != QMessageBox::Yes) {
                setCursor(Qt::ArrowCursor);
                return;
            }
            // Gone or moved while the question was open: the one chosen is not there any more.
            if (isLoginPageShown())
                break;
            if (!items.at(i) || item->getParent() != parent)
                continue;
            nameTaken = true;
            if (vault && item->type() == VYNItem::TypeVault)
                removeDeletedVault(vault);
            removals.append({ parent, item });
            stampModified(parent);
        }
    } catch (const VYNException &e) {
        warn(QString::fromUtf8(e.what()));
    }

    const int saveFailuresBefore = saveFailuresTold;
    removeWithProgress(removals);
    // Locked meanwhile: what was shown has gone with the vaults.
    if (isLoginPageShown()) {
        setCursor(Qt::ArrowCursor);
        return;
    }

    if ((!removals.isEmpty() || nameTaken) && lastParent) {
        VYNSearchIndex *index = VYNSearchIndex::instance();
        index->clear();
        index->rebuildSearchIndex();
        VYNSearchModel::instance()->showMatches(ui->qSearchLed->text());
        saveChanges(lastParent);
        tellDeletionsWaitingForRoom(lastParent, saveFailuresBefore);
        showContainer(lastParent);
        try {
            selectCurrentFolderInTree();
        } catch (const VYNException &e) {
            warn(QString::fromUtf8(e.what()));
        }
    }
    setCursor(Qt::ArrowCursor);
}

void MainWindow::removeWithProgress(const QList<QPair<QPointer<VYNItemContainer>, QPointer<VYNItem>>> &removals)
{
    // A few go at once; many are followed in the progress dialog and can be stopped there. It
    // holds the window: no other command may change the tree below a delete.
    std::unique_ptr<VYNProgressDialog> dialog;
    if (removals.size() >= deleteProgressFrom) {
        dialog = std::make_unique<VYNProgressDialog>(this, &progressDialogs);
        connect(this, &MainWindow::appLocked, dialog.get(), &VYNProgressDialog::cancel);
        dialog->reset();
        dialog->showModal();
    }
    int removed = 0;
    const auto sayHowFar = qScopeGuard([&] {
        if (!dialog || !dialog->isCancelled() || isLoginPageShown())
            return;
        dialog->close();
        inform(QMessageBox::Information,
            tr("The delete was cancelled after %1 of %2 items. The others were left as they were.")
                .arg(removed)
                .arg(removals.size()));
    });
    try {
        for (int i = 0; i < removals.size(); ++i, removed = i) {
            const auto &pair = removals.at(i);
            if (dialog) {
                dialog->setTexts(tr("Deleting..."), pair.second ? pair.second->getName() : QString());
                dialog->setValue(i * 100 / removals.size());
                QCoreApplication::processEvents();
                // Cancel (or the lock) in those events: this item stays too.
                if (dialog->isCancelled())
                    break;
            }
            if (pair.first && pair.second)
                pair.first->removeItem(pair.second.data());
        }
    } catch (const VYNException &e) {
        warn(QString::fromUtf8(e.what()));
    }
}

void MainWindow::on_actionNew_Folder_triggered()
{
    AutoLockPause pause(*this);
    if (activeModel && activeModel->objectName() == QLatin1String("LocalFileSystemModel")) {
        createLocalFolder();
        return;
    }

    QPointer<VYNItemContainer> container = qobject_cast<VYNItemContainer *>(selectedItem());
    if (!container)
        internalFailure(__LINE__, "on_actionNew_Folder_triggered", "container");
    if (!container->canAddFolders()) {
        warn(tr("You cannot create a folder here."));
        return;
    }
    if (refuseReadOnlyVault(container))
        return;
    // The prompt runs unlocked: the mount, the autosave and sync would give up on the folder
    // while the user types.
    const QString name = promptItemName(tr(folderLabel), QString());
    // Removed while the prompt was open (the mount, a sync), or the lock came.
    if (name.isEmpty() || !container || isLoginPageShown())
        return;
    if (refuseTooLongName(name))
        return;
    if (!FileUtils::isValidFileName(name)) {
        showInformation(tr("The folder %1 contains characters that are not allowed on all platforms.").arg(name));
        return;
    }
    try {
        VYNItemTryLocker locker(container, true);
        if (container->findChild(name)) {
            locker.unlock();
            showInformation(tr("A folder with the name you specified already exists. Specify a different folder "
                               "name and try again."));
            return;
        }
        VYNFolder *folder = container->addFolder_imp(name);
        locker.unlock();
        appendHistoryUnlessListed(container->getFullName());
        const QDateTime now = QDateTime::currentDateTime();
        folder->setCreated(now);
        stampModified(folder, now);
        saveChanges(container);
        showContainer(container);
        selectCurrentFolderInTree();
    } catch (const VYNException &e) {
        warn(QString::fromUtf8(e.what()));
    }
}

void MainWindow::createLocalFolder()
{
    const QString name = promptItemName(tr(folderLabel), QString());
    if (name.isEmpty())
        return;
    const QString parent = localDirModel->fileInfo(ui->fsDirView->currentIndex()).absoluteFilePath();
    // A name with a slash or a dot name would land somewhere else than the folder shown.
    const bool plain = name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(QLatin1Char('/'));
    if (plain && !parent.isEmpty() && QDir(parent).mkdir(name)) {
        refreshLocalView(parent);
        return;
    }
    warn(tr("Failed to create the '%1' directory").arg(name));
}

void MainWindow::on_actionRemove_Folder_triggered()
{
    AutoLockPause pause(*this);
    if (askQuestion(QMessageBox::Question, title(), tr("Do you really want to remove the selected folder?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    QAbstractItemView *view = ui->vynViewStackedWidget->currentIndex() != 0
        ? static_cast<QAbstractItemView *>(ui->listView)
        : static_cast<QAbstractItemView *>(ui->treeView);
    // The view's own model: in search mode its rows are search results, not the shown folder's.
    const QModelIndex current = view->currentIndex();
    VYNItem *item = nullptr;
    if (view->model() && view->model()->objectName() == QLatin1String("VYNSearchModel"))
        item = VYNSearchModel::itemFromIndex(current);
    else
        item = VYNFileSystemModel::itemFromIndex(current);
    if (!item)
        return;
    if (item->type() != VYNItem::TypeFolder) {
        warn(tr("The selected item is not a folder."));
        return;
    }
    try {
        VYNItemContainer *parent = item->getParent();
        if (!parent)
            return;
        parent->removeItem(item);
        VYNItemContainer *shown = VYNFileSystemModel::instance()->root();
        saveChanges(parent);
        showContainer(shown ? shown : parent);
        selectCurrentFolderInTree();
    } catch (const VYNException &e) {
        warn(QString::fromUtf8(e.what()));
    }
}

void MainWindow::on_actionRenameItem_triggered()
{
    AutoLockPause pause(*this);
    // Guarded across the prompts: the item may be removed while one is open.
    QPointer<VYNItem> item = selectedContainer();
    if (!item || refuseReadOnlyVault(item))
        return;
    const QString oldName = item->getName();
    const QString newName = promptItemName(tr(renameLabel), oldName);
    if (newName.isEmpty() || !item)
        return;
    const bool isFile = item->type() == VYNItem::TypeFile;
    if (refuseTooLongName(newName))
        return;
    if (!FileUtils::isValidFileName(newName)) {
        showInformation(isFile
                ? tr("The filename %1 contains characters that are not allowed on all platforms.").arg(newName)
                : tr("The folder %1 contains characters that are not allowed on all platforms.").arg(newName));
        return;
    }
    if (isFile && FileUtils::completeSuffix(oldName) != FileUtils::completeSuffix(newName)
        && askQuestion(QMessageBox::Question, title(),
               tr("The file name extension is going to be changed. Do you really want to rename it?"),
               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
            != QMessageBox::Yes)
        return;
    if (!item || isLoginPageShown())
        return;
    VYNVault *vault = nullptr;
    if (item->getVault(vault) != VYNItem::VaultFound) {
        LOG_ERROR << "getVault failed";
        return;
    }
    VYNItemContainer *parent = item->getParent();
    if (!parent)
        return;
    try {
        if (QString::compare(oldName, newName, Qt::CaseInsensitive) != 0 && parent->contains(newName)) {
            showInformation(tr("An item with the name you specified already exists. Please try again."));
            return;
        }
        parent->renameChild(item.data(), newName);
        vault->saveVaultVersion();
        // An unloaded vault refuses the save that keeps its index as stored: no failure to report.
        // A failure is told once by the vault's save notice, with the file and the reason.
        if (vault->isLoaded() && vault->save() != VYNException::NoError)
            LOG_ERROR << "the rename could not be saved yet" << vault->getName();
        if (item->type() == VYNItem::TypeVault)
            VYNFileSystem::instance()->renameVaultItem(oldName, newName);
        stampModified(item.data());
        saveChanges(parent);
        showContainer(parent);
        selectCurrentFolderInTree();
    } catch (const VYNException &e) {
        warn(QString::fromUtf8(e.what()));
    }
}

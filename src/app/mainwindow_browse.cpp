// Browsing the vaults and the local disk: the item pane's three presentations, the folder tree kept
// on the shown container, the commands that follow each click, the local pane and the history.

#include "mainwindow.h"

#include "commandguard.h"
#include "localfilesystemmodel.h"
#include "pushbuttonhandle.h"
#include "shellvalues.h"
#include "ui_mainwindow.h"
#include "vynexception.h"
#include "vynfilesystem.h"
#include "vynfilesystemmodel.h"
#include "vynfilesystemtreemodel.h"
#include "vynitemcontainer.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QUrl>

namespace {

// The shown container is the root of the shared item model, so no second record of it is kept
// here. The result can be null, and callers must test it before use.
VYNItemContainer *currentContainer()
{
    return VYNFileSystemModel::instance()->root();
}

// The root has no path and no row in the folder tree; it is always shown as icons. The full
// name answers without a lock, so a folder held by another thread does not stall the switch.
bool showsRoot()
{
    // A model without a container counts as the root, so callers fall back to icons instead of
    // touching a null pointer.
    VYNItemContainer *container = currentContainer();
    return !container || container->getFullName().isEmpty();
}

} // namespace

// Compares each action with the chosen one, so passing one of the three leaves exactly that one
// checked. The check marks are also the memory of the user's choice: restoreViewMode and
// applyRememberedMode read them back. setChecked does not emit triggered, so the slots below do
// not run again from here.
void MainWindow::checkViewMode(QAction *mode)
{
    ui->actionThumbnail->setChecked(mode == ui->actionThumbnail);
    ui->actionList->setChecked(mode == ui->actionList);
    ui->actionDetails->setChecked(mode == ui->actionDetails);
}

// Keeps the user's place when the stacked widget flips between the two vault views. An index means
// something only in the model that made it, so nothing is carried when the views hold different
// models.
void MainWindow::carryCurrentIndex(QAbstractItemView *from, QAbstractItemView *to)
{
    const QModelIndex index = from->currentIndex();
    if (!index.isValid() || from->model() != to->model())
        return;
    // An index that stands for the shown container itself is not an entry in the pane, so it is
    // not made current in the other view.
    if (VYNFileSystemModel::itemFromIndex(index) != currentContainer())
        to->setCurrentIndex(index);
}

// Page 0 holds the tree view with its columns, page 1 the list view that serves both icons and
// list. The current index is carried only on a real flip; if page 1 is already up, the list view
// keeps its own.
void MainWindow::showListPage()
{
    if (ui->vynViewStackedWidget->currentIndex() == 0) {
        ui->vynViewStackedWidget->setCurrentIndex(1);
        carryCurrentIndex(ui->treeView, ui->listView);
    }
}

// Returns true when the root is shown and the icons have been applied, so the caller must stop
// there. False means the caller still has to build its own presentation.
bool MainWindow::chooseMode(QAction *mode)
{
    checkViewMode(mode);
    VYNFileSystemModel::instance()->setThumbnailMode(false);
    if (!showsRoot())
        return false;
    // At the root the choice is only remembered.
    applyThumbnailMode();
    // applyThumbnailMode has just checked its own action, so the user's choice is checked again.
    // Choosing Details at the root thus shows icons but leaves Details checked for the next
    // folder.
    checkViewMode(mode);
    return true;
}

// The view-mode commands are the user's and hold the countdown; the presentations they share
// with showing a container and the refreshes behind it leave the countdown alone.

void MainWindow::on_actionThumbnail_triggered()
{
    // The pause is a local object, so it lasts until the slot returns, by whichever path.
    AutoLockPause pause(*this);
    applyThumbnailMode();
}

void MainWindow::on_actionList_triggered()
{
    AutoLockPause pause(*this);
    applyListMode();
}

void MainWindow::on_actionDetails_triggered()
{
    AutoLockPause pause(*this);
    applyDetailsMode();
}

// Works without a pause of its own because restoreViewMode and chooseMode also call it. It checks
// the thumbnail action, so a caller that wants another choice remembered must save it before and
// check it again after.
void MainWindow::applyThumbnailMode()
{
    vaultEntered = false;
    checkViewMode(ui->actionThumbnail);
    VYNFileSystemModel::instance()->setThumbnailMode(true);
    showListPage();
    QListView *view = ui->listView;
    // Large results show their first screen before the whole layout is done.
    view->setLayoutMode(QListView::Batched);
    view->setViewMode(QListView::IconMode);
    view->setIconSize(QSize(48, 48));
    view->setSpacing(10);
    view->setMovement(QListView::Free);
    view->setResizeMode(QListView::Adjust);
    // setMovement and setViewMode change the drag and drop flags of a QListView by themselves, so
    // the window's own settings have to follow them.
    applyItemViewsDragAndDrop();
}

void MainWindow::applyListMode()
{
    if (chooseMode(ui->actionList))
        return;
    showListPage();
    // Runs even if page 1 was already up, because icons and list share one widget and its spacing,
    // icon size and movement may still be those of the icon view.
    presentAsList();
}

void MainWindow::presentAsList()
{
    QListView *view = ui->listView;
    view->setSpacing(0);
    view->setResizeMode(QListView::Fixed);
    view->setMovement(QListView::Snap);
    view->setIconSize(QSize(16, 16));
    view->setViewMode(QListView::ListMode);
    applyItemViewsDragAndDrop();
}

// The tree view is used for details alone, so flipping to page 0 is enough and no properties need
// resetting. If page 0 is already shown, nothing changes beyond the check mark and the thumbnail
// flag set in chooseMode.
void MainWindow::applyDetailsMode()
{
    if (chooseMode(ui->actionDetails))
        return;
    if (ui->vynViewStackedWidget->currentIndex() == 1) {
        ui->vynViewStackedWidget->setCurrentIndex(0);
        carryCurrentIndex(ui->listView, ui->treeView);
    }
}

// Shows icons while keeping a checked List or Details as the remembered choice. The check marks
// are read first because applyThumbnailMode overwrites them; with thumbnails checked there is
// nothing to put back. The status text and icon are emptied and hidden as well.
void MainWindow::restoreViewMode()
{
    QAction *remembered = nullptr;
    if (ui->actionList->isChecked())
        remembered = ui->actionList;
    else if (ui->actionDetails->isChecked())
        remembered = ui->actionDetails;
    applyThumbnailMode();
    if (remembered)
        checkViewMode(remembered);
    statusText->clear();
    statusIcon->hide();
}

// Depth-first search below one row for the container with exactly this path. Branches whose path
// is not a prefix of the wanted one are cut, so for "/A/B" a row "/A" is entered and a row "/X" is
// skipped. An invalid index means not found. Exceptions are caught at each level of the recursion,
// so a failing branch is logged and the search goes on with its siblings.
QModelIndex MainWindow::findDirViewItem(const QModelIndex &index, const QString &path)
{
    const QAbstractItemModel *model = index.model();
    if (!index.isValid() || !model)
        return QModelIndex();
    try {
        VYNItem *item = VYNFileSystemTreeModel::itemFromIndex(index);
        // Files have no place in the folder tree and end the branch, as does a row without an
        // item.
        if (!item || item->type() == VYNItem::TypeFile)
            return QModelIndex();
        const QString itemPath = item->getPath();
        if (itemPath == path)
            return index;
        // The prefix is compared as plain text, so "/A/B" also lets the search into the branch for
        // "/A/Boat". That costs time but gives no wrong hit, because only an equal path is
        // returned. The equality test above respects case, this one does not.
        if (!path.startsWith(itemPath, Qt::CaseInsensitive))
            return QModelIndex();
        const int rows = model->rowCount(index);
        for (int row = 0; row < rows; ++row) {
            const QModelIndex found = findDirViewItem(model->index(row, 0, index), path);
            if (found.isValid())
                return found;
        }
    } catch (const VYNException &e) {
        LOG_ERROR << e.what();
    }
    return QModelIndex();
}

// Makes the shown container the current row of the folder tree. It throws when there is no
// container, so callers need a handler. An empty path, as at the root, leaves the tree as it was.
void MainWindow::selectCurrentFolderInTree()
{
    VYNItemContainer *container = currentContainer();
    if (!container)
        throw VYNException(VYNException::InvalidPointer);
    // Reading is enough to keep the path steady, and does not queue behind a pool save.
    VYNItemTryLocker locker(container, false);
    const QString path = container->getPath_imp();
    if (path.isEmpty())
        return;
    QAbstractItemModel *model = ui->dirView->model();
    // The tree can have several top-level rows, so each is searched in turn until the first hit.
    // If none matches, the current row stays.
    const int rows = model->rowCount();
    for (int row = 0; row < rows; ++row) {
        const QModelIndex found = findDirViewItem(model->index(row, 0), path);
        if (!found.isValid())
            continue;
        ui->dirView->expand(found);
        ui->dirView->scrollTo(found, QAbstractItemView::EnsureVisible);
        // Setting the current index does not emit clicked, so on_dirView_clicked does not run and
        // the container is not opened a second time.
        ui->dirView->setCurrentIndex(found);
        return;
    }
}

void MainWindow::onModelSorted()
{
    // The reset has to come first: indexes do not outlive a model reset, so the folder must be
    // looked up in the tree as it stands afterwards.
    VYNFileSystemTreeModel::instance()->reset(VYNFileSystem::instance());
    try {
        selectCurrentFolderInTree();
    } catch (const VYNException &e) {
        // A failure here costs only the highlighted row, so it is logged and no message box
        // interrupts the user.
        LOG_WARNING << "current folder not selected in the tree:" << e.what();
    }
}

void MainWindow::browseWarning(const QString &text)
{
    // The button text is looked up in the MainWindowClass translation context, not in that of
    // tr(), which the messages themselves use.
    showMessage(QMessageBox::Warning, windowTitle(), text, { QCoreApplication::translate("MainWindowClass", "OK") });
}

// The column numbers passed by the slots below, 0 for the name up to 4 for the original size, must
// follow the column order of the model in the tree view.
void MainWindow::showColumn(QAction *action, int column)
{
    // A checkable action changes its state before it emits triggered, so isChecked already gives
    // the wanted visibility.
    const bool shown = action->isChecked();
    ui->treeView->setColumnHidden(column, !shown);
    if (shown)
        ui->treeView->resizeColumnToContents(column);
}

void MainWindow::on_actionShowName_triggered()
{
    showColumn(ui->actionShowName, 0);
}

void MainWindow::on_actionShowType_triggered()
{
    showColumn(ui->actionShowType, 1);
}

void MainWindow::on_actionShowDateModified_triggered()
{
    showColumn(ui->actionShowDateModified, 2);
}

void MainWindow::on_actionShowDateCreated_triggered()
{
    showColumn(ui->actionShowDateCreated, 3);
}

void MainWindow::on_actionShowOriginalSize_triggered()
{
    showColumn(ui->actionShowOriginalSize, 4);
}

void MainWindow::pbHandleClicked(bool checked)
{
    // QSplitter treats the sizes as proportions when their sum differs from its own width: at 1200
    // pixels, 350 and 250 become about 700 and 500. A size of 0 collapses the second pane.
    ui->splitter->setSizes(checked ? QList<int> { 350, 250 } : QList<int> { 600, 0 });
}

void MainWindow::onMoveSplitter(int pos, int index)
{
    // Handle 1 lies between the first and second pane, the one the button belongs to; moves of
    // other handles are ignored.
    if (index == 1)
        pbHandle->updateState(pos, ui->splitter->handleWidth(), ui->splitter->height());
}

// The local pane.

void MainWindow::clearVaultSelections()
{
    // clearSelection leaves the current index alone, so keyboard navigation in the vault views
    // resumes where it was.
    ui->treeView->clearSelection();
    ui->listView->clearSelection();
}

// Follows the local file pane: its root path is turned into an index of the separate directory
// model. An empty or unknown path leaves the directory tree as it is, but the vault selections are
// cleared in either case.
void MainWindow::selectLocalDirInTree()
{
    const QString shown = localFileModel->rootPath();
    const QModelIndex index = shown.isEmpty() ? QModelIndex() : localDirModel->index(QDir::cleanPath(shown));
    if (index.isValid()) {
        ui->fsDirView->scrollTo(index, QAbstractItemView::EnsureVisible);
        ui->fsDirView->setCurrentIndex(index);
    }
    clearVaultSelections();
}

void MainWindow::browseLocation(QStandardPaths::StandardLocation location)
{
    AutoLockPause pause(*this);
    setCursor(Qt::WaitCursor);
    const QString path = QStandardPaths::writableLocation(location);
    // writableLocation returns an empty string when the platform has no such folder; the pane then
    // keeps the folder it shows.
    if (!path.isEmpty()) {
        localFileModel->setRootPath(path);
        ui->fsTreeView->setFocus();
        selectLocalDirInTree();
    }
    clearVaultSelections();
    setCursor(Qt::ArrowCursor);
}

void MainWindow::on_actionBrowseDesktop_triggered()
{
    browseLocation(QStandardPaths::DesktopLocation);
}

void MainWindow::on_actionBrowseMyDocuments_triggered()
{
    browseLocation(QStandardPaths::DocumentsLocation);
}

void MainWindow::on_actionBrowseComputer_triggered()
{
    AutoLockPause pause(*this);
    setCursor(Qt::WaitCursor);
    localFileModel->setRootPath(QStringLiteral("/"));
    // Showing "/" has no single row to select, so the directory tree is folded up where the other
    // locations would select theirs.
    ui->fsDirView->collapseAll();
    ui->fsTreeView->setFocus();
    clearVaultSelections();
    setCursor(Qt::ArrowCursor);
}

void MainWindow::on_fsDirView_clicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    AutoLockPause pause(*this);
    const QFileInfo entry = localDirModel->fileInfo(index);
    // The directory may have vanished since the tree was filled. The pane then keeps its folder,
    // yet the local side still becomes the active one.
    if (entry.exists() && entry.isDir()) {
        localFileModel->setRootPath(entry.absoluteFilePath());
        selectLocalDirInTree();
    }
    activeModel = localFileModel;
    ui->fsTreeView->setFocus();
    clearVaultSelections();
}

void MainWindow::on_fsTreeView_clicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    AutoLockPause pause(*this);
    // The vault commands are switched off because the click moved the work to the local disk.
    // updatePaneStates works them out again on the next click in a vault view.
    for (QAction *action :
        { ui->actionDecrypt_File, ui->actionRemove_Vault, ui->actionRemove_Folder, ui->actionRenameItem,
            ui->actionDeleteItem, ui->actionCopyItem, ui->actionCutItem, ui->actionPasteItem, ui->actionMoveItem })
        action->setEnabled(false);
    clearVaultSelections();

    int selected = 0;
    if (ui->fsTreeView->hasFocus()) {
        // The selection lists one index per column, so only column 0 is counted: two rows across
        // four columns give eight indexes but a count of 2. Without focus the count stays 0 and
        // the last branch below is taken.
        for (const QModelIndex &row : ui->fsTreeView->selectionModel()->selectedIndexes())
            selected += row.column() == 0 ? 1 : 0;
    }
    const QString shown = localFileModel->rootPath();
    ui->actionLocalDeleteItem->setVisible(!shown.isEmpty());
    ui->actionLocalRenameItem->setVisible(!shown.isEmpty());
    // Delete works on several entries, rename on one alone. Both actions are added to the window
    // here because paneStatesForOne takes them off again.
    if (selected >= 2) {
        addAction(ui->actionLocalDeleteItem);
        ui->actionLocalDeleteItem->setEnabled(true);
        ui->actionLocalRenameItem->setEnabled(false);
    } else if (selected == 1) {
        addAction(ui->actionLocalDeleteItem);
        addAction(ui->actionLocalRenameItem);
        ui->actionLocalDeleteItem->setEnabled(true);
        ui->actionLocalRenameItem->setEnabled(true);
    } else {
        // With nothing selected the shown folder itself is the target, so a new folder is offered
        // if it exists and can be written to.
        const QFileInfo folder(shown);
        if (folder.exists() && isFolderWritable(folder))
            ui->actionNew_Folder->setEnabled(true);
    }
    activeModel = localFileModel;
}

void MainWindow::on_fsTreeView_doubleClicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    AutoLockPause pause(*this);
    activeModel = localFileModel;
    const QFileInfo entry = localFileModel->fileInfo(index);
    // The listing can lag behind the disk, so an entry that is gone is passed over silently.
    if (!entry.exists())
        return;
    if (entry.isDir()) {
        localFileModel->setRootPath(entry.absoluteFilePath());
        selectLocalDirInTree();
        return;
    }
    // A URL of the plain path: no shell, no command line.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(entry.absoluteFilePath()))) {
        showMessage(QMessageBox::Information, windowTitle(),
            tr("There is no default application specified to open the document [%1]").arg(entry.absoluteFilePath()),
            { QCoreApplication::translate("MainWindowClass", "OK") });
    }
}

// The vault panes.

void MainWindow::on_dirView_clicked(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    AutoLockPause pause(*this);
    try {
        // Rows without an item, or whose item is no container, give null and change nothing in the
        // item pane.
        auto *container = qobject_cast<VYNItemContainer *>(VYNFileSystemTreeModel::itemFromIndex(index));
        if (container) {
            VYNVault *vault = container->type() == VYNItem::TypeVault ? container->asVault() : nullptr;
            // A vault is loaded on its first click. openVaultFromTree reports failures itself and
            // does not throw its VYNException on, so the state is asked again below: a vault that
            // stayed unloaded is not shown.
            if (vault && !vault->isLoaded())
                openVaultFromTree(vault);
            if (!vault || vault->isLoaded())
                showContainer(container);
        }
        activeModel = VYNFileSystemModel::instance();
    } catch (const VYNException &e) {
        browseWarning(QString::fromUtf8(e.what()));
    }
}

// load can fail in two ways, by a result code or by an exception, and both end in one warning.
// connectVault is reached only after a result of NoError.
void MainWindow::openVaultFromTree(VYNVault *vault)
{
    try {
        const int result = vault->load();
        if (result != VYNException::NoError) {
            // As at logon: named, left unloaded and unconnected.
            LOG_ERROR << "vault" << vault->getName() << "not loaded, result" << result;
            browseWarning(tr("%1 could not be opened.").arg(vault->getName()));
            return;
        }
        connectVault(vault);
    } catch (const VYNException &e) {
        browseWarning(tr("This vault could not be loaded, it may be located on another computer or the original vault "
                         "file has been manually removed. The error is: %1")
                          .arg(QString::fromUtf8(e.what())));
    }
}

QString MainWindow::archiveFolderOf(VYNVault *vault)
{
    // The folder is named by the uuid and not by the vault's name, so vaults of the same name keep
    // separate archives. The result ends in a slash, ready for a file name to be appended.
    return ShellValues::backupFolder + QLatin1Char('/') + vault->getUuid().toString() + QStringLiteral("/archive/");
}

void MainWindow::on_listView_clicked(const QModelIndex &index)
{
    // Both vault views share one handler; the index is not used there, since the selection is read
    // from whichever view is shown.
    on_treeView_clicked(index);
}

// Also a refresh that drops selected rows changes the selection: the countdown stays as it is.
void MainWindow::vynSelectionChanged()
{
    updatePaneStates();
}

void MainWindow::on_treeView_clicked(const QModelIndex &)
{
    AutoLockPause pause(*this);
    updatePaneStates();
}

// Recomputes the vault commands from the selection. Most item commands are first switched off,
// then one of three helpers for none, one or several items switches on what applies. A helper that
// leaves out an action from this list therefore leaves it disabled.
void MainWindow::updatePaneStates()
{
    for (QAction *action : { ui->actionDecrypt_File, ui->actionRemove_Vault, ui->actionRemove_Folder,
             ui->actionRenameItem, ui->actionRestoreItem, ui->actionDeleteItem, ui->actionCopyItem, ui->actionCutItem,
             ui->actionPasteItem, ui->actionMoveItem })
        action->setEnabled(false);
    const bool noVault = selectionHasNoVault();
    ui->actionCopyItem->setEnabled(noVault);
    ui->actionCutItem->setEnabled(noVault);
    ui->actionMoveItem->setEnabled(noVault);
    ui->actionPasteItem->setEnabled(canPasteItems());
    // Vault and local pane do not keep a selection side by side; clearVaultSelections does the
    // same in the other direction.
    ui->fsTreeView->clearSelection();

    const QList<VYNItem *> selection = shownViewSelection();
    VYNItemContainer *container = currentContainer();
    if (selection.isEmpty())
        paneStatesForNone(container);
    else if (selection.size() == 1)
        paneStatesForOne(selection.first(), container);
    else
        paneStatesForSeveral(selection, container);
    // Results come from anywhere: nothing is added to the hidden container until the search ends.
    if (isSearchMode()) {
        ui->actionAdd_Files->setEnabled(false);
        ui->actionNew_Folder->setEnabled(false);
    }
    updateSyncIcon();
    activeModel = VYNFileSystemModel::instance();
}

// With nothing selected the commands act on the shown container. Without a container both flags
// are false, so everything that depends on them is disabled or hidden.
void MainWindow::paneStatesForNone(VYNItemContainer *container)
{
    const bool folders = container && container->canAddFolders();
    const bool files = container && container->canAddFiles();
    ui->actionNew_Folder->setEnabled(folders);
    ui->actionAddSyncPeer->setEnabled(folders);
    ui->actionRestoreItem->setVisible(false);
    ui->actionAdd_Files->setEnabled(files);
    ui->actionVaultProperty->setEnabled(files);
    statusText->setVisible(files);
    statusIcon->setVisible(files);
    ui->actionOpenInFinder->setVisible(false);
    ui->actionBackupVault->setEnabled(folders);
}

// For one item the commands depend on its type and on where it is shown. Vaults are finished in
// their own block, which returns early; the lines after it are for files, folders and the root.
// The lock is held for the whole evaluation, and a VYNException ends it with a warning, leaving
// the actions set so far.
void MainWindow::paneStatesForOne(VYNItem *item, VYNItemContainer *container)
{
    try {
        VYNItemTryLocker locker(item, false);
        const int type = item->type();
        ui->actionDecrypt_File->setEnabled(type == VYNItem::TypeFile || type == VYNItem::TypeFolder);
        ui->actionRemove_Folder->setEnabled(type == VYNItem::TypeFolder);
        ui->actionDeleteItem->setEnabled(item->isUnlocked());
        removeAction(ui->actionLocalRenameItem);
        removeAction(ui->actionLocalDeleteItem);

        // Inside a vault the commands act on the shown container, at the root on the item.
        const bool inside = container && !container->getFullName().isEmpty();
        VYNItem *target = inside ? container : item;
        ui->actionNew_Folder->setEnabled(target->canAddFolders());
        ui->actionAdd_Files->setEnabled(target->canAddFiles());
        ui->actionVaultProperty->setEnabled(target->canAddFiles());
        ui->actionBackupVault->setEnabled(true);
        ui->actionBackupAllVault->setEnabled(true);

        if (VYNVault *vault = type == VYNItem::TypeVault ? item->asVault() : nullptr) {
            ui->actionRemove_Vault->setEnabled(true);
            // Other vault commands work on these shared values, so the vault, its key and its
            // archive folder have to change together.
            selectedVault = vault;
            currentVaultKey = vault->getKey();
            ShellValues::archiveFolder = archiveFolderOf(vault);
            ui->actionRenameItem->setEnabled(vault->isLoaded());
            // Overrides the value taken from the target above: a vault's properties stay reachable
            // even if no files can be added, and the same is done for folders further down.
            ui->actionVaultProperty->setEnabled(true);
            statusText->show();
            statusIcon->show();
            // A mount without a folder would open "/".
            const bool mounted = vault->isMounted() && !vault->getMountDir().isEmpty();
            ui->actionOpenInFinder->setVisible(true);
            // For an unmounted vault the command stays visible but disabled; for files and folders
            // it is hidden.
            ui->actionOpenInFinder->setEnabled(mounted);
            updateVaultStats(vault);
            ui->actionAddSyncPeer->setEnabled(vault->canAddFiles());
            return;
        }
        ui->actionRenameItem->setEnabled(type != VYNItem::TypeRoot);
        const bool file = type == VYNItem::TypeFile;
        ui->actionAddSyncPeer->setEnabled(!file);
        ui->actionRestoreItem->setVisible(file);
        ui->actionRestoreItem->setEnabled(file);
        if (type == VYNItem::TypeFolder)
            ui->actionVaultProperty->setEnabled(true);
        ui->actionOpenInFinder->setVisible(false);
    } catch (const VYNException &e) {
        browseWarning(QString::fromUtf8(e.what()));
    }
}

// Commands that need a single target are switched off. Delete is offered only if the whole
// selection is available.
void MainWindow::paneStatesForSeveral(const QList<VYNItem *> &items, VYNItemContainer *container)
{
    ui->actionVaultProperty->setEnabled(false);
    ui->actionOpenInFinder->setVisible(false);
    for (QAction *action : { ui->actionBackupVault, ui->actionNew_Folder, ui->actionAdd_Files, ui->actionAddSyncPeer })
        action->setEnabled(false);
    ui->actionDeleteItem->setEnabled(allSelectedAvailable(items));
    // Search results can mix places, so the items themselves are checked for vaults. Otherwise it
    // is enough that the shown container is not the root.
    if (isSearchMode())
        ui->actionDecrypt_File->setEnabled(listHasNoVault(items));
    else
        ui->actionDecrypt_File->setEnabled(container && !container->getFullName().isEmpty());
}

// Search is recognised by the model in the tree view: any object name other than the normal
// model's counts as search. Renaming that model object without this string would make the window
// think it is searching all the time. A view without a model is not searching.
bool MainWindow::isSearchMode() const
{
    const QAbstractItemModel *model = ui->treeView->model();
    return model && model->objectName() != QLatin1String("VYNFileSystemModel");
}

// Acts on the view with the focus and does nothing when none of the three has it. The vault and
// the local delete actions trade places on the window, so only the one matching the selected side
// is attached.
void MainWindow::on_actionSelectAll_triggered()
{
    try {
        QAbstractItemView *view = nullptr;
        if (ui->listView->hasFocus())
            view = ui->listView;
        else if (ui->treeView->hasFocus())
            view = ui->treeView;
        if (view) {
            view->selectAll();
            removeAction(ui->actionLocalDeleteItem);
            addAction(ui->actionDeleteItem);
            ui->actionDeleteItem->setEnabled(true);
            ui->actionLocalDeleteItem->setEnabled(false);
            // Read after selectAll, so an empty container leaves cut, copy and paste as they were.
            const QList<VYNItem *> items = selectedItems();
            if (!items.isEmpty()) {
                ui->actionCutItem->setEnabled(true);
                ui->actionCopyItem->setEnabled(true);
                ui->actionPasteItem->setEnabled(false);
                if (items.size() >= 2) {
                    ui->actionAdd_Files->setEnabled(false);
                    ui->actionNew_Folder->setEnabled(false);
                }
            }
        } else if (ui->fsTreeView->hasFocus()) {
            ui->fsTreeView->selectAll();
            removeAction(ui->actionDeleteItem);
            addAction(ui->actionLocalDeleteItem);
            ui->actionLocalDeleteItem->setEnabled(true);
            ui->actionDeleteItem->setEnabled(false);
            ui->actionCutItem->setEnabled(false);
            ui->actionCopyItem->setEnabled(false);
        }
    } catch (const VYNException &e) {
        browseWarning(QString::fromUtf8(e.what()));
    }
}

// Navigation history: full names of the containers entered, never shortened.

void MainWindow::appendHistoryUnlessLast(const QString &fullName)
{
    // Blocks direct repeats only: after A, B the name A is added again, while a second B is not.
    // appendHistoryUnlessListed refuses a name found anywhere in the list.
    if (navigationHistory->isEmpty() || navigationHistory->last() != fullName)
        appendHistory(fullName);
}

void MainWindow::appendHistoryUnlessListed(const QString &fullName)
{
    if (!navigationHistory->contains(fullName))
        appendHistory(fullName);
}

void MainWindow::appendHistory(const QString &fullName)
{
    navigationHistory->append(fullName);
    // The position points one past the entry last visited, so after three entries it is 3 and
    // Forward has nothing to do. Appending does not drop entries ahead of the position.
    navigationPos = navigationHistory->size();
}

// Brings back the remembered presentation for the item now shown. An empty full name means the
// root, which gets icons while the choice stays checked. With thumbnails checked, a folder needs
// no change here.
void MainWindow::applyRememberedMode(VYNItem *shown)
{
    if (shown->getFullName().isEmpty()) {
        restoreViewMode();
        return;
    }
    if (ui->actionList->isChecked()) {
        applyListMode();
        checkViewMode(ui->actionList);
    } else if (ui->actionDetails->isChecked()) {
        applyDetailsMode();
        checkViewMode(ui->actionDetails);
    }
}

void MainWindow::on_actionMoveBack_triggered()
{
    AutoLockPause pause(*this);
    if (navigationPos <= 0)
        return;
    try {
        // Back shows the parent of the entry it steps over. With "A" and "A/B" the position is 2:
        // the first step takes "A/B" and shows "A", the second takes "A" and shows its parent. If
        // the entry is not found the position stays lowered, so the next click tries the one
        // before.
        --navigationPos;
        VYNItem *entry = VYNFileSystem::instance()->getItemByPath(navigationHistory->at(navigationPos));
        if (!entry)
            return;
        // Search is left before the container is shown, so that the views are back on the normal
        // model by then.
        leaveSearchMode();
        VYNItem *parent = entry->getParent();
        if (!parent) {
            restoreViewMode();
            return;
        }
        if (auto *container = qobject_cast<VYNItemContainer *>(parent))
            showContainer(container);
        // The mode follows the container, because applyListMode and applyDetailsMode ask the model
        // whether the root is shown.
        applyRememberedMode(parent);
    } catch (const VYNException &e) {
        browseWarning(QString::fromUtf8(e.what()));
    }
}

void MainWindow::on_actionMoveForward_triggered()
{
    AutoLockPause pause(*this);
    if (navigationPos >= navigationHistory->size())
        return;
    try {
        VYNItem *entry = VYNFileSystem::instance()->getItemByPath(navigationHistory->at(navigationPos));
        if (!entry)
            return;
        // The entry is read before the position moves, the mirror of Back: from position 0, "A" is
        // shown and the position becomes 1. An entry that is not found leaves the position
        // unchanged.
        ++navigationPos;
        leaveSearchMode();
        if (auto *container = qobject_cast<VYNItemContainer *>(entry))
            showContainer(container);
        applyRememberedMode(entry);
    } catch (const VYNException &e) {
        browseWarning(QString::fromUtf8(e.what()));
    }
}

void MainWindow::on_actionMoveHome_triggered()
{
    AutoLockPause pause(*this);
    try {
        // Icons are restored before the root is shown, and a checked List or Details survives for
        // the next folder entered.
        restoreViewMode();
        showContainer(VYNFileSystem::instance());
        selectCurrentFolderInTree();
    } catch (const VYNException &e) {
        browseWarning(QString::fromUtf8(e.what()));
    }
}

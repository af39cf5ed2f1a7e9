// Browsing the vaults: the item pane's three presentations and the folder tree kept on the shown
// container.

#include "mainwindow.h"

#include "ui_mainwindow.h"
#include "vynexception.h"
#include "vynfilesystem.h"
#include "vynfilesystemmodel.h"
#include "vynfilesystemtreemodel.h"
#include "vynitemcontainer.h"
#include "vynlogging.h"

#include <QLabel>

namespace {

VYNItemContainer *currentContainer()
{
    return VYNFileSystemModel::instance()->root();
}

// The root has no path and no row in the folder tree; it is always shown as icons. The full
// name answers without a lock, so a folder held by another thread does not stall the switch.
bool showsRoot()
{
    VYNItemContainer *container = currentContainer();
    return !container || container->getFullName().isEmpty();
}

} // namespace

void MainWindow::checkViewMode(QAction *mode)
{
    ui->actionThumbnail->setChecked(mode == ui->actionThumbnail);
    ui->actionList->setChecked(mode == ui->actionList);
    ui->actionDetails->setChecked(mode == ui->actionDetails);
}

void MainWindow::carryCurrentIndex(QAbstractItemView *from, QAbstractItemView *to)
{
    const QModelIndex index = from->currentIndex();
    if (!index.isValid() || from->model() != to->model())
        return;
    if (VYNFileSystemModel::itemFromIndex(index) != currentContainer())
        to->setCurrentIndex(index);
}

void MainWindow::showListPage()
{
    if (ui->vynViewStackedWidget->currentIndex() == 0) {
        ui->vynViewStackedWidget->setCurrentIndex(1);
        carryCurrentIndex(ui->treeView, ui->listView);
    }
}

bool MainWindow::chooseMode(QAction *mode)
{
    checkViewMode(mode);
    VYNFileSystemModel::instance()->setThumbnailMode(false);
    if (!showsRoot())
        return false;
    // At the root the choice is only remembered.
    on_actionThumbnail_triggered();
    checkViewMode(mode);
    return true;
}

void MainWindow::on_actionThumbnail_triggered()
{
    vaultEntered = false;
    checkViewMode(ui->actionThumbnail);
    VYNFileSystemModel::instance()->setThumbnailMode(true);
    showListPage();
    QListView *view = ui->listView;
    view->setViewMode(QListView::IconMode);
    view->setIconSize(QSize(48, 48));
    view->setSpacing(10);
    view->setMovement(QListView::Free);
    view->setResizeMode(QListView::Adjust);
}

void MainWindow::on_actionList_triggered()
{
    if (chooseMode(ui->actionList))
        return;
    showListPage();
    QListView *view = ui->listView;
    view->setSpacing(0);
    view->setResizeMode(QListView::Fixed);
    view->setMovement(QListView::Snap);
    view->setIconSize(QSize(16, 16));
    view->setViewMode(QListView::ListMode);
}

void MainWindow::on_actionDetails_triggered()
{
    if (chooseMode(ui->actionDetails))
        return;
    if (ui->vynViewStackedWidget->currentIndex() == 1) {
        ui->vynViewStackedWidget->setCurrentIndex(0);
        carryCurrentIndex(ui->listView, ui->treeView);
    }
}

void MainWindow::restoreViewMode()
{
    QAction *remembered = nullptr;
    if (ui->actionList->isChecked())
        remembered = ui->actionList;
    else if (ui->actionDetails->isChecked())
        remembered = ui->actionDetails;
    on_actionThumbnail_triggered();
    if (remembered)
        checkViewMode(remembered);
    statusText->clear();
    statusIcon->hide();
}

QModelIndex MainWindow::findDirViewItem(const QModelIndex &index, const QString &path)
{
    const QAbstractItemModel *model = index.model();
    if (!index.isValid() || !model)
        return QModelIndex();
    try {
        VYNItem *item = VYNFileSystemTreeModel::itemFromIndex(index);
        if (!item || item->type() == VYNItem::TypeFile)
            return QModelIndex();
        const QString itemPath = item->getPath();
        if (itemPath == path)
            return index;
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
    const int rows = model->rowCount();
    for (int row = 0; row < rows; ++row) {
        const QModelIndex found = findDirViewItem(model->index(row, 0), path);
        if (!found.isValid())
            continue;
        ui->dirView->expand(found);
        ui->dirView->scrollTo(found, QAbstractItemView::EnsureVisible);
        ui->dirView->setCurrentIndex(found);
        return;
    }
}

void MainWindow::onModelSorted()
{
    VYNFileSystemTreeModel::instance()->reset(VYNFileSystem::instance());
    try {
        selectCurrentFolderInTree();
    } catch (const VYNException &e) {
        LOG_WARNING << "current folder not selected in the tree:" << e.what();
    }
}

// What the user has selected in the vault views: most commands and the views' drop handlers start
// from these answers.

#include "mainwindow.h"

#include "ui_mainwindow.h"
#include "vynfilesystemmodel.h"
#include "vynitemcontainer.h"

namespace {

// The fallback answer of the selection methods below: the model's root, which is the container
// whose contents the views show. It can be null, so callers test it, as isInsideVault does.
VYNItem *currentContainer()
{
    return VYNFileSystemModel::instance()->root();
}

} // namespace

QList<VYNItem *> MainWindow::shownViewSelection() const
{
    if (ui->vynViewStackedWidget->currentIndex() == 1)
        return ui->listView->selectedItems();
    return ui->treeView->selectedItems();
}

// Keyboard focus picks the view: the directory view answers while it has the focus, otherwise the
// view showing in the stack.
QList<VYNItem *> MainWindow::selectedItems() const
{
    if (ui->dirView->hasFocus())
        return ui->dirView->selectedItems();
    return shownViewSelection();
}

// A single selected item is returned as it is, even if it is a file; with none or several
// selected, the shown container stands in.
VYNItem *MainWindow::selectedContainer() const
{
    if (ui->dirView->hasFocus())
        return currentContainer();
    const QList<VYNItem *> items = shownViewSelection();
    if (items.size() == 1)
        return items.first();
    return currentContainer();
}

// Unlike selectedContainer, this turns a file into its parent. Of several items only the first
// one's parent counts, even when search results come from different folders.
VYNItem *MainWindow::selectedItem() const
{
    if (ui->dirView->hasFocus())
        return currentContainer();
    const QList<VYNItem *> items = shownViewSelection();
    if (items.isEmpty())
        return currentContainer();
    if (items.size() == 1) {
        VYNItem *item = items.first();
        return item->type() == VYNItem::TypeFile ? item->getParent() : item;
    }
    return items.first()->getParent();
}

bool MainWindow::isInsideVault() const
{
    VYNItem *container = currentContainer();
    return container && container->type() != VYNItem::TypeRoot;
}

bool MainWindow::selectionHasNoVault() const
{
    return listHasNoVault(selectedItems());
}

// An empty list gives false, so true also means that there is at least one item.
bool MainWindow::listHasNoVault(const QList<VYNItem *> &items)
{
    if (items.isEmpty())
        return false;
    for (VYNItem *item : items)
        if (item->type() == VYNItem::TypeVault || item->type() == VYNItem::TypeRoot)
            return false;
    return true;
}

bool MainWindow::allSelectedAvailable(const QList<VYNItem *> &items)
{
    if (items.isEmpty())
        return false;
    for (VYNItem *item : items)
        if (!item->isUnlocked())
            return false;
    return true;
}

// The start of drags from the tree views and the plain copies that travel with vault items.

#include "vyntreeview.h"

#include "itemexport.h"
#include "vaultservices.h"
#include "vynfilesystemmodel.h"
#include "vynitemcontainer.h"
#include "vynlogging.h"

#include <QPointer>

void VYNTreeView::startDrag()
{
    LOG_DEBUG << "startDrag";
    // Local rows carry no vault items, so they leave here as indexes; the checks below would find
    // an empty selection and refuse them.
    if (showsLocalFiles()) {
        ItemDrag::runLocalDrag(this, selectedIndexes());
        return;
    }
    const QList<VYNItem *> items = selectedItems();
    // Vaults are never dragged.
    bool refused = items.isEmpty();
    if (objectName() != QLatin1String("dirView")) {
        // Outside the folder tree one look at the shown container is enough: at the root the whole
        // selection is refused without asking the items.
        const VYNItemContainer *shown = VYNFileSystemModel::instance()->root();
        refused = refused || (shown && shown->type() == VYNItem::TypeRoot);
    } else {
        // A single vault among the selected folders refuses the whole drag.
        for (VYNItem *item : items)
            refused = refused || item->type() == VYNItem::TypeVault;
    }
    if (refused) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    // The view may be deleted while the drag runs; the callback then still makes the copies, but
    // without this view's warning box.
    QPointer<VYNTreeView> view(this);
    ItemDrag::runItemDrag(this, items, mainWindow, [view](const QList<VYNItem *> &dragged, const QString &folder) {
        return view ? view->prepareUrls(dragged, folder) : ItemCopies::prepareUrls(dragged, folder, nullptr);
    });
}

bool VYNTreeView::exportItem(VYNItem *item, const QString &folder)
{
    return ItemCopies::exportItem(item, folder, ItemCopies::viewWarning(this, mainWindow));
}

QList<QUrl> VYNTreeView::prepareUrls(const QList<VYNItem *> &items, const QString &folder)
{
    return ItemCopies::prepareUrls(items, folder, ItemCopies::viewWarning(this, mainWindow));
}

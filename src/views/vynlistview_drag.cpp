// The start of drags from the icon view.

#include "vynlistview.h"

#include "itemexport.h"
#include "utils.h"
#include "vaultservices.h"
#include "vynfilesystemmodel.h"
#include "vynitemcontainer.h"
#include "vynlogging.h"

// Starts drags from the icon view and makes the copies they offer. startDrag() sends local file
// rows down their own path and gives up when nothing is selected or the root's vaults are shown;
// otherwise it hands the items to runItemDrag(), with an exporter that calls back into
// prepareUrls().
void VYNListView::startDrag()
{
    LOG_DEBUG << "start drag";
    setCursor(Qt::BusyCursor);
    if (model() && model()->objectName() == QLatin1String("LocalFileSystemModel")) {
        ItemDrag::runLocalDrag(this, selectedIndexes());
        setCursor(Qt::ArrowCursor);
        return;
    }
    const QList<VYNItem *> items = selectedItems();
    const VYNItemContainer *shown = VYNFileSystemModel::instance()->root();
    // Vaults are never dragged.
    if (items.isEmpty() || (shown && shown->type() == VYNItem::TypeRoot)) {
        setCursor(Qt::ArrowCursor);
        return;
    }
    // Stays empty where drag export is off, so runItemDrag() gets nothing to write copies with.
    ItemDrag::Exporter exporter;
    if (Utils::dragExportEnabled())
        exporter
            = [this](const QList<VYNItem *> &dragged, const QString &folder) { return prepareUrls(dragged, folder); };
    ItemDrag::runItemDrag(this, items, mainWindow, exporter);
}

bool VYNListView::exportItem(VYNItem *item, const QString &folder)
{
    // With export off the right side is not run: no copy is tried and the answer is false.
    return Utils::dragExportEnabled()
        && ItemCopies::exportItem(item, folder, ItemCopies::viewWarning(this, mainWindow));
}

QList<QUrl> VYNListView::prepareUrls(const QList<VYNItem *> &items, const QString &folder)
{
    LOG_DEBUG << "prepare urls listview";
    if (!Utils::dragExportEnabled())
        return {};
    return ItemCopies::prepareUrls(items, folder, ItemCopies::viewWarning(this, mainWindow));
}

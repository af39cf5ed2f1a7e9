/*
 * Shows vault items or local files in rows and passes mouse, key, paint and drop events to shared
 * helpers. Two names steer it: the model's object name tells local files and search results apart,
 * and the view's own name "dirView" picks the tree model's item lookup and the folder-tree drop
 * rules. A press hands over the position from which a later move is measured before it starts a
 * drag. For drops, entering sets up the drag plan, moves consult it, and leaving or dropping
 * clears it.
 */
#include "vyntreeview.h"

#include "emptyviewhint.h"
#include "eventguard.h"
#include "headerfit.h"
#include "itemviewinput.h"
#include "viewselection.h"
#include "vynfilesystemmodel.h"
#include "vynfilesystemtreemodel.h"
#include "vynitem.h"
#include "vynlogging.h"

#include <QDir>
#include <QDragLeaveEvent>
#include <QHeaderView>
#include <QMouseEvent>

namespace {

const QColor searchTint(245, 244, 237);

}

VYNTreeView::VYNTreeView(QWidget *parent)
    : QTreeView(parent)
{
    // The own move handler starts drags only while this is on.
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setAlternatingRowColors(true);
    setSortingEnabled(true);
    setRootIsDecorated(false);
    // No model is set yet, so this only places the header's arrow; a model set later is sorted by
    // it.
    sortByColumn(0, Qt::AscendingOrder);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setAutoScroll(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setAutoFillBackground(true);
    // Lets the view measure one row and reuse its height, which long result lists need.
    setUniformRowHeights(true);
    setIndentation(0);
    QFont small;
    small.setPixelSize(11);
    setFont(small);
}

void VYNTreeView::setModel(QAbstractItemModel *model)
{
    const bool search = model && model->objectName() == QLatin1String("VYNSearchModel");
    // Search results can run to a hundred thousand rows, and the search sets the column's width
    // right after: their fit reads the rows in sight only, not a thousand of them at each key.
    header()->setResizeContentsPrecision(search ? 0 : 1000);
    // The precision has to be set before this, since the column fit below measures by it.
    QTreeView::setModel(model);
    resizeColumnToContents(0);
    QPalette colours = palette();
    colours.setBrush(QPalette::All, QPalette::Window, QBrush(search ? searchTint : QColor(Qt::white)));
    setPalette(colours);
    header()->setStretchLastSection(true);
    header()->setFixedHeight(header()->sizeHint().height());
    HeaderFit::widenToTitles(header());
}

void VYNTreeView::changeEvent(QEvent *event)
{
    QTreeView::changeEvent(event);
    // Translated titles can be longer than the ones before, so the columns are widened again.
    if (event->type() == QEvent::LanguageChange)
        HeaderFit::widenToTitles(header());
}

QList<VYNItem *> VYNTreeView::selectedItems() const
{
    // Local files, among them, carry no items.
    if (!ViewSelection::carriesItems(model()))
        return {};
    // The choice hangs on the view's name, not on its model: under another name, the folder tree's
    // indexes would go to the wrong lookup.
    const ViewSelection::ItemLookup lookup = objectName() == QLatin1String("dirView")
        ? &VYNFileSystemTreeModel::itemFromIndex
        : &VYNFileSystemModel::itemFromIndex;
    // Whole rows are selected, so the list holds an index for each column; column 0 alone gives
    // each row once.
    return ViewSelection::columnZeroItems(selectedIndexes(), lookup);
}

QStringList VYNTreeView::selectedItemNames() const
{
    return ViewSelection::names(selectedItems());
}

bool VYNTreeView::isItemSelected(VYNItem *item) const
{
    return selectedItems().contains(item);
}

QList<QUrl> VYNTreeView::itemUrls(const QList<VYNItem *> &items, const QString &baseFolder)
{
    QList<QUrl> urls;
    // An item named "a.txt" with baseFolder "/tmp/x" gives the local path "/tmp/x/a.txt".
    for (VYNItem *item : items)
        urls.append(QUrl::fromLocalFile(baseFolder + QDir::separator() + item->getName()));
    return urls;
}

void VYNTreeView::mousePressEvent(QMouseEvent *event)
{
    // The base handler goes in as a callback, so the helper decides whether and when it runs.
    ItemViewInput::press("VYNTreeView::mousePressEvent", this, event, ItemViewInput::PressOnEmpty::Clear,
        dragStartPosition, [&] { QTreeView::mousePressEvent(event); });
}

void VYNTreeView::mouseMoveEvent(QMouseEvent *event)
{
    ItemViewInput::move(
        "VYNTreeView::mouseMoveEvent", this, event, dragStartPosition, [&] { QTreeView::mouseMoveEvent(event); },
        [this] { startDrag(); });
}

void VYNTreeView::keyPressEvent(QKeyEvent *event)
{
    ItemViewInput::key("VYNTreeView::keyPressEvent", this, event, [&] { QTreeView::keyPressEvent(event); });
}

void VYNTreeView::paintEvent(QPaintEvent *event)
{
    runGuarded("VYNTreeView::paintEvent", [&] {
        QTreeView::paintEvent(event);
        // After the base has painted, or the rows' background would cover the hint.
        paintEmptyViewHint(this);
    });
}

bool VYNTreeView::showsLocalFiles() const
{
    return model() && model()->objectName() == QLatin1String("LocalFileSystemModel");
}

ItemDrop::VaultRules VYNTreeView::vaultRules() const
{
    ItemDrop::VaultRules rules;
    rules.folderTree = objectName() == QLatin1String("dirView");
    return rules;
}

void VYNTreeView::selectUnder(const QRect &rect)
{
    // Replaces the selection instead of adding to it, so rows passed earlier in the drag do not
    // stay selected.
    setSelection(rect, QItemSelectionModel::ClearAndSelect);
}

bool VYNTreeView::isOwnDrag(const QDropEvent *event) const
{
    return ItemDrag::isOwnSource(event->source());
}

void VYNTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    runGuarded("VYNTreeView::dragEnterEvent", [&] {
        QTreeView::dragEnterEvent(event);
        dragPlan.enter(event, isOwnDrag(event), QStringLiteral("file://"));
    });
}

void VYNTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    // Starts refused: acceptance has to come from the base class or from the helpers below.
    event->ignore();
    runGuarded("VYNTreeView::dragMoveEvent", [&] {
        // The base goes first, for its auto-scroll and drop indicator; the helper after it has the
        // last word on the event.
        QTreeView::dragMoveEvent(event);
        const ItemDrop::Select select = [this](const QRect &rect) { selectUnder(rect); };
        if (showsLocalFiles())
            ItemDrop::localListDragMove(this, event, isOwnDrag(event), dragPlan, select);
        else
            ItemDrop::vaultDragMove(this, event, isOwnDrag(event), dragPlan, vaultRules(), select);
    });
}

void VYNTreeView::dragLeaveEvent(QDragLeaveEvent *event)
{
    dragPlan.clear();
    event->accept();
    QTreeView::dragLeaveEvent(event);
}

void VYNTreeView::dropEvent(QDropEvent *event)
{
    LOG_DEBUG << "dropEvent";
    runGuarded("VYNTreeView::dropEvent", [&] {
        QTreeView::dropEvent(event);
        // The drop helpers do not take the plan, so it can go before them and is gone whichever
        // branch runs.
        dragPlan.clear();
        if (showsLocalFiles()) {
            ItemDrop::localListDrop(this, event, isOwnDrag(event), mainWindow, moveRequested);
            return;
        }
        ItemDrop::vaultDrop(this, event, isOwnDrag(event), mainWindow, vaultRules(), moveRequested);
    });
}

/*
 * Connects a QListView to the vault's items. Mouse and key events go to ItemViewInput with the
 * base handler as a callback, drops go to ItemDrop after the base handler has run, and selections
 * are translated from indexes to items. dragStartPosition links a press to the moves that follow,
 * and dragPlan lives from drag enter to leave or drop. Each paint settles placeholderRect anew, so
 * addVaultRect() matches what is on screen.
 */
#include "vynlistview.h"

#include "emptyviewhint.h"
#include "eventguard.h"
#include "iconcache.h"
#include "itemdrop.h"
#include "itemviewinput.h"
#include "viewselection.h"
#include "vynfilesystemmodel.h"
#include "vynitemcontainer.h"

#include <QCoreApplication>
#include <QDragLeaveEvent>
#include <QIcon>
#include <QMouseEvent>
#include <QPainter>

namespace {

const QColor searchTint(245, 244, 237);

// Models are told apart by object name, so one whose name changes would get the search tint. No
// model counts as plain.
bool isPlainModel(const QAbstractItemModel *model)
{
    if (!model)
        return true;
    const QString name = model->objectName();
    return name == QLatin1String("VYNFileSystemModel") || name == QLatin1String("VYNFileSystemTreeModel")
        || name == QLatin1String("LocalFileSystemModel");
}

}

VYNListView::VYNListView(QWidget *parent)
    : QListView(parent)
{
    setWrapping(true);
    setDragEnabled(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(true);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setViewMode(QListView::IconMode);
}

void VYNListView::setModel(QAbstractItemModel *model)
{
    QListView::setModel(model);
    QPalette colours = palette();
    // Set for all colour groups, so the background stays the same when the window is inactive or
    // the view disabled.
    colours.setBrush(QPalette::All, QPalette::Base, QBrush(isPlainModel(model) ? QColor(Qt::white) : searchTint));
    setPalette(colours);
}

QList<VYNItem *> VYNListView::selectedItems() const
{
    // Local files, among them, carry no items.
    if (!ViewSelection::carriesItems(model()))
        return {};
    return ViewSelection::columnZeroItems(selectedIndexes(), &VYNFileSystemModel::itemFromIndex);
}

QStringList VYNListView::selectedItemNames() const
{
    return ViewSelection::names(selectedItems());
}

bool VYNListView::isItemSelected(VYNItem *item) const
{
    // Builds the whole selection list on each call, which adds up in a loop over many items.
    return selectedItems().contains(item);
}

void VYNListView::mousePressEvent(QMouseEvent *event)
{
    // Before anything else, so that the main window sees every left press.
    if (event->button() == Qt::LeftButton)
        runGuarded("VYNListView::mbLeftClicked", [&] { emit mbLeftClicked(event->localPos().toPoint()); });
    ItemViewInput::press("VYNListView::mousePressEvent", this, event, ItemViewInput::PressOnEmpty::Clear,
        dragStartPosition, [&] { QListView::mousePressEvent(event); });
}

void VYNListView::mouseMoveEvent(QMouseEvent *event)
{
    ItemViewInput::move(
        "VYNListView::mouseMoveEvent", this, event, dragStartPosition, [&] { QListView::mouseMoveEvent(event); },
        [this] { startDrag(); });
}

void VYNListView::keyPressEvent(QKeyEvent *event)
{
    ItemViewInput::key("VYNListView::keyPressEvent", this, event, [&] { QListView::keyPressEvent(event); });
}

bool VYNListView::paintAddVaultPlaceholder()
{
    const QAbstractItemModel *shown = model();
    if (!shown || shown->rowCount() > 0)
        return false;
    // Having no current container still gives the placeholder; one that can take files does not,
    // as it is merely an empty folder.
    const VYNItemContainer *current = VYNFileSystemModel::instance()->root();
    if (current && current->canAddFiles())
        return false;
    // Spans 10 to 73 both ways: the picture, 52 wide, ends at 61, and the text stands on a
    // baseline at 74, just below the edge.
    placeholderRect = QRect(10, 10, 64, 64);
    QPainter painter(viewport());
    painter.setPen(QColor(QStringLiteral("gray")));
    const QPixmap picture = IconCache::resourceIcon(QStringLiteral(":/res/icon_vault64x64.png")).pixmap(QSize(52, 52));
    painter.drawPixmap(QRect(10, 10, 52, 52), picture);
    painter.drawText(QPoint(10, 74), QCoreApplication::translate("QObject", "Add a Vault"));
    return true;
}

void VYNListView::paintEvent(QPaintEvent *event)
{
    const bool painted = runGuarded("VYNListView::paintEvent", [&] {
        QListView::paintEvent(event);
        // Comes after the base class, whose own painting would otherwise cover the placeholder.
        if (!paintAddVaultPlaceholder())
            placeholderRect = QRect();
        paintEmptyViewHint(this);
    });
    // A click must not land in a placeholder that was not drawn.
    if (!painted)
        placeholderRect = QRect();
}

bool VYNListView::isOwnDrag(const QDropEvent *event) const
{
    // The source is null for a drag that began in another application.
    return ItemDrag::isOwnSource(event->source());
}

void VYNListView::dragEnterEvent(QDragEnterEvent *event)
{
    runGuarded("VYNListView::dragEnterEvent", [&] {
        QAbstractItemView::dragEnterEvent(event);
        dragPlan.enter(event, isOwnDrag(event), QStringLiteral("file://"));
    });
}

void VYNListView::dragMoveEvent(QDragMoveEvent *event)
{
    // Refused at first, so a move that nothing below accepts stays refused.
    event->ignore();
    runGuarded("VYNListView::dragMoveEvent", [&] {
        QListView::dragMoveEvent(event);
        ItemDrop::VaultRules rules;
        rules.listView = true;
        // setSelection() is protected, so the drop code gets it through a lambda.
        ItemDrop::vaultDragMove(this, event, isOwnDrag(event), dragPlan, rules,
            [this](const QRect &rect) { setSelection(rect, QItemSelectionModel::ClearAndSelect); });
    });
}

void VYNListView::dragLeaveEvent(QDragLeaveEvent *event)
{
    dragPlan.clear();
    event->accept();
    QListView::dragLeaveEvent(event);
}

void VYNListView::dropEvent(QDropEvent *event)
{
    // Cleared outside the guard, so no plan outlives the drop even when the handling fails.
    dragPlan.clear();
    runGuarded("VYNListView::dropEvent", [&] {
        QListView::dropEvent(event);
        ItemDrop::VaultRules rules;
        rules.listView = true;
        ItemDrop::vaultDrop(this, event, isOwnDrag(event), mainWindow, rules, moveRequested);
    });
}

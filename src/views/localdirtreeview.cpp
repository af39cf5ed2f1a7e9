#include "localdirtreeview.h"

#include "eventguard.h"
#include "itemdrop.h"
#include "itemviewinput.h"

#include <QCoreApplication>
#include <QDragLeaveEvent>
#include <QHeaderView>
#include <QMouseEvent>

LocalDirTreeView::LocalDirTreeView(QWidget *parent)
    : QTreeView(parent)
{
    setDragDropMode(QAbstractItemView::DragDrop);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAutoScroll(true);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    QFont small;
    small.setPixelSize(11);
    setFont(small);
}

void LocalDirTreeView::setModel(QAbstractItemModel *model)
{
    QTreeView::setModel(model);
    header()->setStretchLastSection(false);
    header()->setFixedHeight(header()->sizeHint().height());
}

void LocalDirTreeView::startDrag()
{
    setCursor(Qt::BusyCursor);
    const QModelIndex current = currentIndex();
    if (current.isValid())
        ItemDrag::runLocalDrag(this, { current.siblingAtColumn(0) }, false);
    setCursor(Qt::ArrowCursor);
}

void LocalDirTreeView::mousePressEvent(QMouseEvent *event)
{
    ItemViewInput::press("LocalDirTreeView::mousePressEvent", this, event, ItemViewInput::PressOnEmpty::Report,
        dragStartPosition, [&] { QTreeView::mousePressEvent(event); });
}

void LocalDirTreeView::mouseMoveEvent(QMouseEvent *event)
{
    ItemViewInput::move(
        "LocalDirTreeView::mouseMoveEvent", this, event, dragStartPosition, [&] { QTreeView::mouseMoveEvent(event); },
        [this] { startDrag(); });
}

void LocalDirTreeView::keyPressEvent(QKeyEvent *event)
{
    ItemViewInput::key("LocalDirTreeView::keyPressEvent", this, event, [&] { QTreeView::keyPressEvent(event); });
}

bool LocalDirTreeView::isOwnDrag(const QDropEvent *event) const
{
    return ItemDrag::isOwnSource(event->source());
}

void LocalDirTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    runGuarded("LocalDirTreeView::dragEnterEvent", [&] {
        QTreeView::dragEnterEvent(event);
        dragPlan.enter(event, isOwnDrag(event), QStringLiteral("file:///"));
    });
}

void LocalDirTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    event->ignore();
    runGuarded("LocalDirTreeView::dragMoveEvent", [&] {
        QTreeView::dragMoveEvent(event);
        ItemDrop::folderTreeDragMove(this, event, isOwnDrag(event), dragPlan, mainWindow,
            [this](const QRect &rect) { setSelection(rect, QItemSelectionModel::ClearAndSelect); });
    });
}

void LocalDirTreeView::dragLeaveEvent(QDragLeaveEvent *event)
{
    dragPlan.clear();
    event->accept();
    QTreeView::dragLeaveEvent(event);
}

void LocalDirTreeView::dropEvent(QDropEvent *event)
{
    runGuarded("LocalDirTreeView::dropEvent", [&] {
        QTreeView::dropEvent(event);
        ItemDrop::folderTreeDrop(this, event, isOwnDrag(event), mainWindow, dragPlan, moveFlag);
    });
}

int LocalDirTreeModel::columnCount(const QModelIndex &) const
{
    return 1;
}

QVariant LocalDirTreeModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid())
        return QFileSystemModel::data(index, role);
    const QFileInfo entry = fileInfo(index);
    if (!entry.fileName().isEmpty())
        return entry.fileName();
    return entry.absoluteFilePath() + QCoreApplication::translate("MainWindowClass", "Drive");
}

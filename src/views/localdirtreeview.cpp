#include "localdirtreeview.h"

#include "eventguard.h"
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

void LocalDirTreeView::startDrag() { }

void LocalDirTreeView::mousePressEvent(QMouseEvent *event)
{
    ItemViewInput::press("LocalDirTreeView::mousePressEvent", this, event, ItemViewInput::PressOnEmpty::Report,
        dragStartPosition, [&] { QTreeView::mousePressEvent(event); });
}

void LocalDirTreeView::mouseMoveEvent(QMouseEvent *event)
{
    ItemViewInput::move(
        "LocalDirTreeView::mouseMoveEvent", event, dragStartPosition, [&] { QTreeView::mouseMoveEvent(event); },
        [this] { startDrag(); });
}

void LocalDirTreeView::keyPressEvent(QKeyEvent *event)
{
    ItemViewInput::key("LocalDirTreeView::keyPressEvent", this, event, [&] { QTreeView::keyPressEvent(event); });
}

void LocalDirTreeView::dragEnterEvent(QDragEnterEvent *event)
{
    event->ignore();
}

void LocalDirTreeView::dragMoveEvent(QDragMoveEvent *event)
{
    event->ignore();
}

void LocalDirTreeView::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
    QTreeView::dragLeaveEvent(event);
}

void LocalDirTreeView::dropEvent(QDropEvent *event)
{
    event->ignore();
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

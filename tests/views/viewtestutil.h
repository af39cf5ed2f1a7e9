#ifndef VIEWTESTUTIL_H
#define VIEWTESTUTIL_H

#include "screenshots.h"
#include "vynfile.h"
#include "vynitemcontainer.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QApplication>
#include <QDragEnterEvent>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QRect>
#include <QUrl>
#include <QVariant>

// The largest picture of an icon held in a model answer, in one comparable format.
inline QImage iconImage(const QVariant &value)
{
    const QIcon icon = qvariant_cast<QIcon>(value);
    const QList<QSize> sizes = icon.availableSizes();
    const QSize size = sizes.isEmpty() ? QSize(64, 64) : sizes.last();
    return icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
}

inline QImage pixmapImage(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Through a pixmap, as the cache keeps pictures.
inline QImage pictureImage(const QString &path)
{
    return pixmapImage(QPixmap(path));
}

// Column 0 of every row below the parent.
inline QStringList rowNames(const QAbstractItemModel *model, const QModelIndex &parent = QModelIndex())
{
    QStringList names;
    for (int row = 0; row < model->rowCount(parent); ++row)
        names << model->index(row, 0, parent).data().toString();
    return names;
}

// A file item with the given sizes and no stored data.
inline VYNFile *addFileItem(VYNItemContainer *container, const QString &name, qint64 size = 0, qint64 stored = 0)
{
    VYNFile *file = container->newFile();
    file->setName_imp(name);
    file->setSize(size);
    file->setPhysicalSize(stored);
    return file;
}

// Drags as the window system delivers them to a view's viewport.

inline QMimeData *urlMime(const QStringList &localPaths)
{
    auto *mime = new QMimeData;
    QList<QUrl> urls;
    for (const QString &path : localPaths)
        urls << QUrl::fromLocalFile(path);
    mime->setUrls(urls);
    return mime;
}

constexpr Qt::DropActions copyOrMove = Qt::CopyAction | Qt::MoveAction;

struct MoveAnswer
{
    bool offered = false;
    Qt::DropAction action = Qt::IgnoreAction;
};

// Enter and one move at pos, as the window system would send them to the viewport. The
// application delivers moves and drops only to the widget that took the enter.
inline MoveAnswer enterAndMove(
    QAbstractItemView *view, const QMimeData *mime, const QPoint &pos, Qt::KeyboardModifiers keys = {})
{
    QDragEnterEvent enter(pos, copyOrMove, mime, Qt::LeftButton, keys);
    QApplication::sendEvent(view->viewport(), &enter);
    QDragMoveEvent move(pos, copyOrMove, mime, Qt::LeftButton, keys);
    QApplication::sendEvent(view->viewport(), &move);
    return { enter.isAccepted() && move.isAccepted(), move.dropAction() };
}

// What a drag over pos is offered; the drag then leaves.
inline MoveAnswer dragOver(
    QAbstractItemView *view, const QMimeData *mime, const QPoint &pos, Qt::KeyboardModifiers keys = {})
{
    const MoveAnswer answer = enterAndMove(view, mime, pos, keys);
    QDragLeaveEvent leave;
    QApplication::sendEvent(view->viewport(), &leave);
    return answer;
}

// A move with the left button held, as after a press.
inline void sendMove(QWidget *viewport, const QPoint &to)
{
    QMouseEvent move(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
}

// Whether the view took the drop.
inline bool sendDrop(QAbstractItemView *view, const QMimeData *mime, const QPoint &pos, Qt::KeyboardModifiers keys = {})
{
    QDropEvent drop(QPointF(pos), copyOrMove, mime, Qt::LeftButton, keys);
    QApplication::sendEvent(view->viewport(), &drop);
    return drop.isAccepted();
}

#endif

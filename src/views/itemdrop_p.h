#ifndef ITEMDROP_P_H
#define ITEMDROP_P_H

#include "itemdrop.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <exception>

class MainWindowServices;
class QAbstractItemView;
class QDragMoveEvent;
class QDropEvent;
class QModelIndex;

// Helpers the drop files share.
namespace ItemDropPrivate {

// Shows the busy cursor on the view (when asked) and the arrow on every way out.
class CursorGuard
{
public:
    CursorGuard(QWidget *view, bool busy)
        : view(view)
    {
        if (busy)
            view->setCursor(Qt::BusyCursor);
    }
    ~CursorGuard()
    {
        if (armed)
            view->setCursor(Qt::ArrowCursor);
    }
    CursorGuard(const CursorGuard &) = delete;
    CursorGuard &operator=(const CursorGuard &) = delete;
    // The way out changes no cursor.
    void release() { armed = false; }

private:
    QWidget *view;
    bool armed = true;
};

QString hostTitle(MainWindowServices *host);
// A warning with one OK button, through the window, so that the lock closes it.
void warn(MainWindowServices *host, const QString &title, const QString &text);
// The exception text of a drop that could not go on, shown and logged.
void reportFailure(MainWindowServices *host, const char *where, const std::exception &e);
QString modifierText(const QDropEvent *event);
// The sources a batch reports written in full, in their order; key (null: none) turns both sides
// into the form compared.
QStringList writtenSources(
    const QStringList &sources, const QStringList &written, QString (*key)(const QString &) = nullptr);

// The first steps of every drag move: data no view takes is ignored (false); the drag is read
// once; index receives the row under the pointer.
bool startMove(QAbstractItemView *view, QDragMoveEvent *event, bool own, ItemDrag::DragPlan &plan, QModelIndex &index);
// The row under the pointer becomes the only selected one (and, when asked, the current one) and
// is repainted, so that the target shows.
void highlight(QAbstractItemView *view, QDragMoveEvent *event, const QModelIndex &index, const ItemDrop::Select &select,
    bool makeCurrent);

}

#endif

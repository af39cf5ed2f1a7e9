#include "itemviewinput.h"

#include "eventguard.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>

void ItemViewInput::press(const char *where, QAbstractItemView *view, QMouseEvent *event, PressOnEmpty empty,
    QPoint &dragStart, const BaseHandler &base)
{
    runGuarded(where, [&] {
        const bool onRow = view->indexAt(event->pos()).isValid();
        base();
        if (event->button() == Qt::LeftButton) {
            dragStart = event->pos();
            if (!onRow && empty == PressOnEmpty::Clear) {
                view->clearSelection();
                if (QItemSelectionModel *selection = view->selectionModel())
                    selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::Select);
                return;
            }
        }
        emit view->clicked(view->currentIndex());
    });
}

void ItemViewInput::move(const char *where, QAbstractItemView *view, QMouseEvent *event, const QPoint &dragStart,
    const BaseHandler &base, const std::function<void()> &startDrag)
{
    runGuarded(where, [&] {
        if (!(event->buttons() & Qt::LeftButton))
            base();
        else if (view->dragEnabled()
            && (event->pos() - dragStart).manhattanLength() >= QApplication::startDragDistance())
            startDrag();
    });
}

void ItemViewInput::key(const char *where, QAbstractItemView *view, QKeyEvent *event, const BaseHandler &base)
{
    runGuarded(where, [&] {
        base();
        if (event->key() == Qt::Key_Return)
            emit view->doubleClicked(view->currentIndex());
    });
}

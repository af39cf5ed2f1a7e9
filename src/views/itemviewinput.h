#ifndef ITEMVIEWINPUT_H
#define ITEMVIEWINPUT_H

#include <QPoint>

#include <functional>

class QAbstractItemView;
class QKeyEvent;
class QMouseEvent;

// The press, move and key rules the item views share. Each runs the view's base handler where
// the rules say, and keeps exceptions inside (logged under the handler's name). Positions are
// viewport positions.
namespace ItemViewInput {

using BaseHandler = std::function<void()>;

enum class PressOnEmpty { Clear, Report };

// After the base handler: a left press records the drag start; with Clear, a left press on no
// row clears the selection and the current index, otherwise (and for every other button) the
// view's clicked reports the current index.
void press(const char *where, QAbstractItemView *view, QMouseEvent *event, PressOnEmpty empty, QPoint &dragStart,
    const BaseHandler &base);

// With the left button held the base handler never runs, so neither a rubber band nor a drag
// selection starts; the drag starts once the pointer went the start-drag distance, and only
// while the view lets drags start (dragEnabled: off over search results).
void move(const char *where, QAbstractItemView *view, QMouseEvent *event, const QPoint &dragStart,
    const BaseHandler &base, const std::function<void()> &startDrag);

// After the base handler: Return (not the keypad's Enter) opens the current row, as a double
// click would.
void key(const char *where, QAbstractItemView *view, QKeyEvent *event, const BaseHandler &base);

}

#endif

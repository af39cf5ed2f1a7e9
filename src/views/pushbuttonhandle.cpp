#include "pushbuttonhandle.h"

#include "iconcache.h"

#include <QApplication>
#include <QEvent>

namespace {

QIcon upArrow()
{
    return IconCache::resourceIcon(QStringLiteral(":/res/icons_up-30.png"));
}

QIcon downArrow()
{
    return IconCache::resourceIcon(QStringLiteral(":/res/icons_down-30.png"));
}

}

PushButtonHandle::PushButtonHandle(QWidget *parent)
    : QPushButton(parent)
{
    installEventFilter(this);
    setIcon(upArrow());
}

void PushButtonHandle::updateState(int position, int size, int maximum)
{
    setOpen(position + size != maximum);
}

void PushButtonHandle::setOpen(bool open)
{
    setChecked(open);
    setIcon(open ? downArrow() : upArrow());
}

bool PushButtonHandle::eventFilter(QObject *object, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter:
        QApplication::setOverrideCursor(Qt::ArrowCursor);
        break;
    case QEvent::Leave:
        QApplication::restoreOverrideCursor();
        break;
    case QEvent::MouseButtonPress:
        // The arrow the click is about to need.
        setIcon(isChecked() ? upArrow() : downArrow());
        break;
    default:
        break;
    }
    return QPushButton::eventFilter(object, event);
}

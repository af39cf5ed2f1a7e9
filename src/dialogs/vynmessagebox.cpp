/*
 * Adds two things to QMessageBox: user activity seen by event() or passed to On_UserAction() goes
 * out as userAction(), and the box is centred over a chosen window when shown.
 */
#include "vynmessagebox.h"

#include "useractivity.h"

VYNMessageBox::VYNMessageBox(QWidget *parent)
    : QMessageBox(parent)
{
}

VYNMessageBox::VYNMessageBox(Icon icon, const QString &title, const QString &text, StandardButtons buttons,
    QWidget *parent, Qt::WindowFlags flags)
    : QMessageBox(icon, title, text, buttons, parent, flags)
{
}

void VYNMessageBox::On_UserAction()
{
    emit userAction();
}

bool VYNMessageBox::event(QEvent *event)
{
    if (isUserActivity(event->type()))
        emit userAction();
    return QMessageBox::event(event);
}

void VYNMessageBox::showEvent(QShowEvent *event)
{
    // The box has its final size only once its own show event has run.
    QMessageBox::showEvent(event);
    // The move takes half the box's size from the window's centre: centre (500, 400) and a box of
    // 300 by 100 give the top left corner (350, 350).
    if (centreWindow && centreWindow->isVisible() && !centreWindow->isMinimized())
        move(centreWindow->frameGeometry().center() - QPoint(width() / 2, height() / 2));
}

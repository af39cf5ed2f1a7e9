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

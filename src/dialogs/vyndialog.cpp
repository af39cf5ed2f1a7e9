/*
 * Reports presses and keys that reach the dialog as userAction(), then handles them as usual.
 */
#include "vyndialog.h"

#include "useractivity.h"

VYNDialog::VYNDialog(QWidget *parent)
    : QDialog(parent)
{
}

void VYNDialog::On_UserAction()
{
    emit userAction();
}

bool VYNDialog::event(QEvent *event)
{
    if (isUserActivity(event->type()))
        emit userAction();
    return QDialog::event(event);
}

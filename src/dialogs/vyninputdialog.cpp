#include "vyninputdialog.h"

#include "useractivity.h"

#include <QChildEvent>
#include <QDialogButtonBox>
#include <QPushButton>

VYNInputDialog::VYNInputDialog(QWidget *parent, const QString &title, const QString &label, InputMode mode)
    : QInputDialog(parent)
{
    // The mode first: the widgets are built by the first of these calls, and the OK button is
    // tied to the text only when they are built for text.
    setInputMode(mode);
    setWindowTitle(title);
    setLabelText(label);
}

void VYNInputDialog::On_UserAction()
{
    emit userAction();
}

void VYNInputDialog::On_textChanged(const QString &text)
{
    if (ok)
        ok->setEnabled(!text.isEmpty());
}

bool VYNInputDialog::event(QEvent *event)
{
    if (isUserActivity(event->type()))
        emit userAction();
    return QInputDialog::event(event);
}

void VYNInputDialog::childEvent(QChildEvent *event)
{
    if (event->added() && !ok) {
        if (auto *box = findChild<QDialogButtonBox *>())
            ok = box->button(QDialogButtonBox::Ok);
        if (ok && inputMode() == TextInput) {
            connect(this, &QInputDialog::textValueChanged, this, &VYNInputDialog::On_textChanged);
            On_textChanged(textValue());
        }
    }
    QInputDialog::childEvent(event);
}

#include "hostdialogs.h"

#include "dialoghost.h"
#include "modalrunner.h"
#include "vynlogging.h"
#include "vynmessagebox.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {

// Tied to the auto-lock with a full interval started, and on top of every window; the flags
// replace those of the construction.
void tieAndRaise(DialogHost &host, VYNMessageBox &box)
{
    DialogHostRun::tieToAutoLock(host, &box);
    host.startTimeOut();
    box.setWindowFlags(Qt::WindowStaysOnTopHint);
    box.centreOver(host.dialogParent());
}

void runAndStop(DialogHost &host, VYNMessageBox &box)
{
    ModalRunner::runModal(&box);
    host.stopTimeOut();
}

} // namespace

namespace HostDialogs {

int showMessage(
    DialogHost &host, QMessageBox::Icon icon, const QString &title, const QString &text, const QStringList &buttons)
{
    VYNMessageBox box(icon, title, text, QMessageBox::NoButton, nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    for (const QString &label : buttons)
        box.addButton(label, QMessageBox::ActionRole);
    tieAndRaise(host, box);
    runAndStop(host, box);
    QAbstractButton *clicked = box.clickedButton();
    const int position = clicked ? box.buttons().indexOf(clicked) : -1;
    LOG_DEBUG << "showMessage returned" << position;
    return position;
}

int askQuestion(DialogHost &host, QMessageBox::Icon icon, const QString &title, const QString &text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    VYNMessageBox box(icon, title, text, buttons, nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    tieAndRaise(host, box);
    box.setDefaultButton(defaultButton);
    if (QAbstractButton *yes = box.button(QMessageBox::Yes))
        yes->setText(QCoreApplication::translate("MainWindow", "Yes"));
    if (QAbstractButton *no = box.button(QMessageBox::No))
        no->setText(QCoreApplication::translate("MainWindow", "No"));
    runAndStop(host, box);
    QAbstractButton *clicked = box.clickedButton();
    return clicked ? int(box.standardButton(clicked)) : 0;
}

}

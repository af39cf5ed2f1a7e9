#include "hostdialogs.h"

#include "dialoghost.h"
#include "modalrunner.h"
#include "vynlogging.h"
#include "vynmessagebox.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {

// Tied to the auto-lock with a full interval started, and on top of every window; the flags
// replace those of the construction. Whether the countdown ran before: see runAndRestore.
bool tieAndRaise(DialogHost &host, VYNMessageBox &box)
{
    const bool countdownRan = host.timeOutRunning();
    DialogHostRun::tieToAutoLock(host, &box);
    host.startTimeOut();
    box.setWindowFlags(Qt::WindowStaysOnTopHint);
    box.centreOver(host.dialogParent());
    return countdownRan;
}

// A command holds the countdown and restarts it when it is done: its box leaves it stopped. A box
// the window opened on its own (a drive plugged in, a save that failed) finds it running, and
// leaves it running afresh: the answer was the user's doing, and no command is there to restart it.
void runAndRestore(DialogHost &host, VYNMessageBox &box, bool countdownRan)
{
    ModalRunner::runModal(&box);
    if (countdownRan)
        host.startTimeOut();
    else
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
    runAndRestore(host, box, tieAndRaise(host, box));
    QAbstractButton *clicked = box.clickedButton();
    const int position = clicked ? box.buttons().indexOf(clicked) : -1;
    LOG_DEBUG << "showMessage returned" << position;
    return position;
}

int askQuestion(DialogHost &host, QMessageBox::Icon icon, const QString &title, const QString &text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    VYNMessageBox box(icon, title, text, buttons, nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    const bool countdownRan = tieAndRaise(host, box);
    box.setDefaultButton(defaultButton);
    if (QAbstractButton *yes = box.button(QMessageBox::Yes))
        yes->setText(QCoreApplication::translate("MainWindow", "Yes"));
    if (QAbstractButton *no = box.button(QMessageBox::No))
        no->setText(QCoreApplication::translate("MainWindow", "No"));
    runAndRestore(host, box, countdownRan);
    QAbstractButton *clicked = box.clickedButton();
    return clicked ? int(box.standardButton(clicked)) : 0;
}

}

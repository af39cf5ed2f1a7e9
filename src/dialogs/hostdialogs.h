#ifndef HOSTDIALOGS_H
#define HOSTDIALOGS_H

#include <QMessageBox>
#include <QString>
#include <QStringList>

class DialogHost;

// The two message boxes through which the window talks to the user. Each box has no parent,
// stays on top and is tied to the host's auto-lock. Both leave the countdown as they found it: a
// command's stopped, for the command restarts it when it is done; one that ran, running afresh.
namespace HostDialogs {

// One push button per text, in order; the place of the clicked one (0 for the first), -1 when the
// box closed without a button (the lock).
int showMessage(
    DialogHost &host, QMessageBox::Icon icon, const QString &title, const QString &text, const QStringList &buttons);
// Qt's standard buttons, Yes and No with the window's texts; the clicked button, 0 when none was.
int askQuestion(DialogHost &host, QMessageBox::Icon icon, const QString &title, const QString &text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton);

}

#endif

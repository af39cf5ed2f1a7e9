#ifndef DIALOGHOST_H
#define DIALOGHOST_H

#include <QString>

class QDialog;
class QObject;
class QWidget;

// What the dialogs need of the window that opens them: the title, the auto-lock countdown and the
// lock that closes them. MainWindow implements it; tests fake it.
class DialogHost
{
public:
    virtual ~DialogHost() = default;

    // "VYN Keepwell" and the trade-mark sign: the title of message boxes and the start of dialog titles.
    virtual QString title() const = 0;
    // Starts a full auto-lock interval; stops the countdown.
    virtual void startTimeOut() = 0;
    virtual void stopTimeOut() = 0;
    // Whether the countdown runs: no command holds it.
    virtual bool timeOutRunning() const = 0;
    // The object whose signal appLocked() closes the open dialogs as cancelled (the host itself
    // is no QObject, so it cannot declare the signal).
    virtual QObject *lockNotifier() = 0;
    // The parent of the dialogs the host opens with a parent; may be null.
    virtual QWidget *dialogParent() = 0;
};

namespace DialogHostRun {

// The host's lock rejects the dialog, as Cancel would.
void tieToLock(DialogHost &host, QDialog *dialog);
// A dialog's userAction() restarts the host's countdown and the host's lock rejects it. A dialog
// without userAction() (a plain QDialog) is tied to the lock only.
void tieToAutoLock(DialogHost &host, QDialog *dialog);
// Tied as above, the countdown started afresh, then run modally: the opener's way to run a dialog.
int runTiedToAutoLock(DialogHost &host, QDialog *dialog);

}

#endif

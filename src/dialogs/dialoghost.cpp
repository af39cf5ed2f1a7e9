#include "dialoghost.h"

#include "modalrunner.h"

#include <QDialog>
#include <QMetaObject>

namespace {

// Carries a dialog's userAction() to the host, which is no QObject; lives as the dialog's child.
class TimeOutRelay : public QObject
{
    Q_OBJECT

public:
    TimeOutRelay(DialogHost &host, QObject *parent)
        : QObject(parent)
        , host(host)
    {
    }

public slots:
    void restart() { host.startTimeOut(); }

private:
    DialogHost &host;
};

} // namespace

namespace DialogHostRun {

void tieToLock(DialogHost &host, QDialog *dialog)
{
    if (QObject *notifier = host.lockNotifier())
        QObject::connect(notifier, SIGNAL(appLocked()), dialog, SLOT(reject()));
}

void tieToAutoLock(DialogHost &host, QDialog *dialog)
{
    // The four dialog bases and the keypad each declare their own userAction(), so the signal is
    // found by name.
    if (dialog->metaObject()->indexOfSignal("userAction()") >= 0)
        QObject::connect(dialog, SIGNAL(userAction()), new TimeOutRelay(host, dialog), SLOT(restart()));
    tieToLock(host, dialog);
}

int runTiedToAutoLock(DialogHost &host, QDialog *dialog)
{
    tieToAutoLock(host, dialog);
    host.startTimeOut();
    return ModalRunner::runModal(dialog);
}

}

#include "dialoghost.moc"

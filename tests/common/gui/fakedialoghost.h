#ifndef FAKEDIALOGHOST_H
#define FAKEDIALOGHOST_H

#include "dialogcommon.h"
#include "dialoghost.h"

#include <QObject>

// A dialog host that counts what the dialogs do to its auto-lock countdown; lock() closes the
// dialogs tied to it as the window's lock does.
class FakeDialogHost : public QObject, public DialogHost
{
    Q_OBJECT

public:
    QString title() const override { return DialogCommon::windowTitle(); }
    void startTimeOut() override
    {
        ++starts;
        running = true;
    }
    void stopTimeOut() override
    {
        ++stops;
        running = false;
    }
    bool timeOutRunning() const override { return running; }
    QObject *lockNotifier() override { return this; }
    QWidget *dialogParent() override { return parent; }

    void lock() { emit appLocked(); }

    int starts = 0;
    int stops = 0;
    bool running = false;
    QWidget *parent = nullptr;

signals:
    void appLocked();
};

#endif

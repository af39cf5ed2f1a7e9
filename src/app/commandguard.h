#ifndef COMMANDGUARD_H
#define COMMANDGUARD_H

#include "dialoghost.h"

// Holds the auto-lock countdown while a command runs and restarts it on every way out. A command
// run from inside another (a view mode applied by showing a container) leaves the restart to the
// outer one, whose work goes on.
class AutoLockPause
{
public:
    explicit AutoLockPause(DialogHost &host)
        : host(host)
    {
        ++depth();
        host.stopTimeOut();
    }
    ~AutoLockPause()
    {
        if (--depth() == 0)
            host.startTimeOut();
    }
    AutoLockPause(const AutoLockPause &) = delete;
    AutoLockPause &operator=(const AutoLockPause &) = delete;

private:
    // GUI thread only.
    static int &depth()
    {
        static int pauses = 0;
        return pauses;
    }
    DialogHost &host;
};

class MainWindow;

// Holds off the lock while a run that must not be cut goes on (MainWindow::holdLock).
class LockHold
{
public:
    explicit LockHold(MainWindow &window);
    ~LockHold();
    LockHold(const LockHold &) = delete;
    LockHold &operator=(const LockHold &) = delete;

private:
    MainWindow &window;
};

#endif

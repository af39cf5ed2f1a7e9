#ifndef COMMANDGUARD_H
#define COMMANDGUARD_H

#include "dialoghost.h"

// Holds the auto-lock countdown while a command runs and restarts it on every way out.
class AutoLockPause
{
public:
    explicit AutoLockPause(DialogHost &host)
        : host(host)
    {
        host.stopTimeOut();
    }
    ~AutoLockPause() { host.startTimeOut(); }
    AutoLockPause(const AutoLockPause &) = delete;
    AutoLockPause &operator=(const AutoLockPause &) = delete;

private:
    DialogHost &host;
};

#endif

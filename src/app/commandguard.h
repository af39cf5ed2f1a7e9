#ifndef COMMANDGUARD_H
#define COMMANDGUARD_H

#include "dialoghost.h"

// Restarts the auto-lock countdown on every way out of a command that stopped it, unless the
// command decided to leave it off (release).
class TimeOutRestart
{
public:
    explicit TimeOutRestart(DialogHost &host)
        : host(host)
    {
    }
    ~TimeOutRestart()
    {
        if (armed)
            host.startTimeOut();
    }
    TimeOutRestart(const TimeOutRestart &) = delete;
    TimeOutRestart &operator=(const TimeOutRestart &) = delete;

    void release() { armed = false; }

private:
    DialogHost &host;
    bool armed = true;
};

// Holds the auto-lock countdown while a command runs and restarts it on every way out, unless
// the command decided to leave it off (release).
class AutoLockPause : public TimeOutRestart
{
public:
    explicit AutoLockPause(DialogHost &host)
        : TimeOutRestart(host)
    {
        host.stopTimeOut();
    }
};

#endif

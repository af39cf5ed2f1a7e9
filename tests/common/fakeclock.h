#ifndef FAKECLOCK_H
#define FAKECLOCK_H

#include "killshim.h"

#include <QFileInfo>
#include <QProcessEnvironment>
#include <QString>

// A program started with clockMovedEnvironment sees its clock moved by offset (libfaketime's
// form: "+1y", "-1d"); the files it writes are dated by the system as ever.
inline QString fakeClockLibrary()
{
    return QStringLiteral("/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1");
}

// Empty when a clock can be moved here, else why not.
inline QString fakeClockUnusable()
{
    if (!killShimUsable())
        return QStringLiteral("no preloaded library in a sanitizer build: its runtime must load first");
    if (!QFileInfo::exists(fakeClockLibrary()))
        return QStringLiteral("libfaketime is not installed (Debian package faketime)");
    return QString();
}

inline QProcessEnvironment clockMovedEnvironment(
    const QString &offset, QProcessEnvironment env = QProcessEnvironment::systemEnvironment())
{
    env.insert(QStringLiteral("LD_PRELOAD"), fakeClockLibrary());
    env.insert(QStringLiteral("FAKETIME"), offset);
    return env;
}

#endif

#pragma once

#include <QProcessEnvironment>
#include <QString>

// A program started with this environment is SIGKILLed right after its n-th successful call of
// `kind` ("rename", "fsync" or "write"). Not usable in sanitizer builds: their runtime must load
// first.
inline QProcessEnvironment killAtEnvironment(
    const QString &kind, int n, QProcessEnvironment env = QProcessEnvironment::systemEnvironment())
{
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KW_KILLSHIM));
    env.insert(QStringLiteral("KW_KILL_ON"), kind);
    env.insert(QStringLiteral("KW_KILL_AFTER"), QString::number(n));
    return env;
}

inline bool killShimUsable()
{
#ifdef KW_NO_KILLSHIM
    return false;
#else
    return true;
#endif
}

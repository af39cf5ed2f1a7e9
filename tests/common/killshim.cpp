/*
 * Builds the environment that loads the shim into a child process; env is a copy, so the caller's
 * stays unchanged.
 */
#include "killshim.h"

QProcessEnvironment killAtEnvironment(const QString &kind, int n, QProcessEnvironment env)
{
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KW_KILLSHIM));
    env.insert(QStringLiteral("KW_KILL_ON"), kind);
    env.insert(QStringLiteral("KW_KILL_AFTER"), QString::number(n));
    return env;
}

bool killShimUsable()
{
#ifdef KW_NO_KILLSHIM
    return false;
#else
    return true;
#endif
}

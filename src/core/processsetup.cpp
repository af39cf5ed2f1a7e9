/*
 * Sets the process's time zone and keeps its memory out of core dumps.
 */
#include "processsetup.h"

#include <QByteArray>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <time.h>

void setUpProcess()
{
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", DefaultTimeZone);
    tzset();
}

bool protectProcessMemory()
{
    const struct rlimit none = { 0, 0 };
    // Both calls run before their results are combined, so one failing never skips the other.
    const bool noCore = ::setrlimit(RLIMIT_CORE, &none) == 0;
    const bool notDumpable = ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0;
    return noCore && notDumpable;
}

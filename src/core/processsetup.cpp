#include "processsetup.h"

#include <QByteArray>

#include <time.h>

void setUpProcess()
{
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", DefaultTimeZone);
    tzset();
}

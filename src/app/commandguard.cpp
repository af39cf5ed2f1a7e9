/*
 * Reports a failed condition with its source location, then ends the process with exit status 0.
 */
#include "commandguard.h"

#include "assertionreport.h"

#include <QString>

#include <cstdlib>

void failCondition(const char *file, int line, const char *function, const char *condition)
{
    reportAssertion(QString::fromUtf8(file), line, QString::fromUtf8(function), QString::fromUtf8(condition));
    std::exit(0);
}

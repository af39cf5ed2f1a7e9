#ifndef ASSERTIONREPORT_H
#define ASSERTIONREPORT_H

#include <QString>

#include <functional>

// Reports an internal condition that failed; returns to the caller. Without a handler the report
// is one line on standard error: "Assertion failed at <file>:<line> inside <function> Condition:
// <condition>"; the program installs its problem report as the handler at start-up.
void reportAssertion(const QString &file, int line, const QString &function, const QString &condition);

using AssertionHandler
    = std::function<void(const QString &file, int line, const QString &function, const QString &condition)>;
// Replaces the report; an empty handler brings back the standard-error line.
void setAssertionHandler(AssertionHandler handler);

// The standard-error line of a report, for handlers that add to it.
void writeAssertionLine(const QString &file, int line, const QString &function, const QString &condition);

// Where a check site ends: the report, then the process ends at once with status 1, no shutdown
// (its steps would run on the state the check found broken).
[[noreturn]] void failInternalCheck(const QString &file, int line, const QString &function, const QString &condition);

#endif

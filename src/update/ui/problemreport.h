#ifndef PROBLEMREPORT_H
#define PROBLEMREPORT_H

#include "updatequery.h"

#include <QString>

#include <functional>

// The report of a failed internal check: the standard-error line, a box that offers to send a
// problem report, the report sent on Ok, and its outcome. Returns in every case; the check site
// then ends the process. Texts untranslated: they must read the same whatever failed. GUI thread.
namespace ProblemReport {

// Where the failure began.
using Inner = UpdateQuery::ReportLocation;

// Makes this the handler of reportAssertion; language gives the current language code.
void install(std::function<QString()> language);

void report(const QString &sourceFile, int line, const QString &function, const QString &condition,
    const Inner *inner = nullptr);

}

// The report with the place where the failure began.
void reportAssertionWithInner(const QString &sourceFile, int line, const QString &function, const QString &condition,
    const ProblemReport::Inner &inner);

#endif

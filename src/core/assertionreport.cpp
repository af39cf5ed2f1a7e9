/*
 * Passes a failed check to the installed handler or, without one, to standard error. One mutex
 * guards the handler, which any thread may replace.
 */
#include "assertionreport.h"

#include <QMutex>

#include <cstdio>
#include <cstdlib>

namespace {

QMutex handlerMutex;

AssertionHandler &installedHandler()
{
    // Built on first use, so a report made while other statics are still being constructed finds
    // it ready.
    static AssertionHandler handler;
    return handler;
}

} // namespace

void writeAssertionLine(const QString &file, int line, const QString &function, const QString &condition)
{
    const QString text = QStringLiteral("Assertion failed at ") + file + QLatin1Char(':') + QString::number(line)
        + QStringLiteral(" inside ") + function + QStringLiteral(" Condition: ") + condition;
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

void reportAssertion(const QString &file, int line, const QString &function, const QString &condition)
{
    // Copied under the lock but called outside it: a handler that reports again or replaces itself
    // would otherwise deadlock.
    AssertionHandler handler;
    {
        QMutexLocker locker(&handlerMutex);
        handler = installedHandler();
    }
    if (handler)
        handler(file, line, function, condition);
    else
        writeAssertionLine(file, line, function, condition);
}

void setAssertionHandler(AssertionHandler handler)
{
    QMutexLocker locker(&handlerMutex);
    installedHandler() = std::move(handler);
}

void failInternalCheck(const QString &file, int line, const QString &function, const QString &condition)
{
    reportAssertion(file, line, function, condition);
    // _Exit does not flush stdio buffers, so they are written out here.
    std::fflush(nullptr);
    std::_Exit(1);
}

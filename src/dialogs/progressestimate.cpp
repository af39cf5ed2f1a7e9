#include "progressestimate.h"

#include <QCoreApplication>

#include <limits>

namespace {

quint64 minus(quint64 a, quint64 b)
{
    return a > b ? a - b : 0;
}

} // namespace

ProgressEstimate::Step ProgressEstimate::update(int percent, quint64 elapsedMs)
{
    Step step;
    if (totalBytes == 0)
        return step;
    const quint64 fraction = quint64(qBound(0, percent, 100));
    const quint64 done = fraction * fileBytes / 100;
    const quint64 doneAll = minus(totalBytes, remainingBytes) + done;
    step.barValue = int(qMin<quint64>(doneAll * 100 / totalBytes, 100));
    if (doneAll != 0 && nextEstimateMs < elapsedMs) {
        nextEstimateMs = elapsedMs + measureEveryMs;
        // Multiplied first: a batch slower than a byte a millisecond still has a rate. Below a
        // byte a second it counts as one, not as no measurement.
        bytesPerSecond = qMax<quint64>(doneAll * 1000 / elapsedMs, 1);
    }
    quint64 seconds = bytesPerSecond != 0 ? minus(remainingBytes, done) / bytesPerSecond : remainingBytes / 300;
    if (done < remainingBytes)
        ++seconds;
    step.secondsLeft = int(qMin<quint64>(seconds, quint64(std::numeric_limits<int>::max())));
    return step;
}

int ProgressEstimate::estimateNumber(int secondsLeft)
{
    if (secondsLeft < 60)
        return secondsLeft;
    if (secondsLeft > 3599)
        return secondsLeft / 3600;
    return secondsLeft / 60;
}

const char *ProgressEstimate::estimateUnit(int secondsLeft)
{
    const bool one = estimateNumber(secondsLeft) == 1;
    if (secondsLeft < 60)
        return one ? QT_TRANSLATE_NOOP("VYNProgressDialog", "second")
                   : QT_TRANSLATE_NOOP("VYNProgressDialog", "seconds");
    if (secondsLeft > 3599)
        return one ? QT_TRANSLATE_NOOP("VYNProgressDialog", "hour") : QT_TRANSLATE_NOOP("VYNProgressDialog", "hours");
    return one ? QT_TRANSLATE_NOOP("VYNProgressDialog", "minute") : QT_TRANSLATE_NOOP("VYNProgressDialog", "minutes");
}

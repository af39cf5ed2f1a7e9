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
    // The first second counts as start-up.
    if (doneAll != 0 && nextEstimateMs < elapsedMs && elapsedMs > 1000) {
        nextEstimateMs += 5000;
        bytesPerSecond = doneAll / (elapsedMs - 1000) * 1000;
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
    if (secondsLeft < 60)
        return QT_TRANSLATE_NOOP("VYNProgressDialog", "seconds");
    if (secondsLeft > 3599)
        return QT_TRANSLATE_NOOP("VYNProgressDialog", "hours");
    return QT_TRANSLATE_NOOP("VYNProgressDialog", "minutes");
}

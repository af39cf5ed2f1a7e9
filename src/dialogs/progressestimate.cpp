#include "progressestimate.h"

#include <QCoreApplication>

#include <limits>

namespace {

quint64 minus(quint64 a, quint64 b)
{
    return a > b ? a - b : 0;
}

} // namespace

void ProgressEstimate::measure(quint64 done, quint64 elapsedMs)
{
    if (done == 0 || nextEstimateMs >= elapsedMs)
        return;
    nextEstimateMs = elapsedMs + measureEveryMs;
    // The rate is taken from the last point at or before the window's start: the oldest one kept,
    // or the batch's start while no point is that old.
    while (samples.size() > 1 && samples[1].ms + windowMs <= elapsedMs)
        samples.pop_front();
    const Sample from
        = !samples.empty() && samples.front().ms + windowMs <= elapsedMs ? samples.front() : Sample { 0, 0 };
    samples.push_back({ elapsedMs, done });
    const quint64 span = elapsedMs - from.ms;
    if (span == 0)
        return;
    // Multiplied first: a batch slower than a unit a millisecond still has a rate. Below a
    // unit a second it counts as one, and a batch that did nothing in the window has none.
    const quint64 moved = minus(done, from.done);
    bytesPerSecond = moved == 0 ? 0 : qMax<quint64>(moved * 1000 / span, 1);
}

int ProgressEstimate::secondsFor(quint64 left, bool started) const
{
    if (bytesPerSecond == 0)
        return noEstimate;
    quint64 seconds = left / bytesPerSecond;
    if (started)
        ++seconds;
    return int(qMin<quint64>(seconds, quint64(std::numeric_limits<int>::max())));
}

ProgressEstimate::Step ProgressEstimate::update(int percent, quint64 elapsedMs)
{
    Step step;
    if (totalBytes == 0)
        return step;
    const quint64 fraction = quint64(qBound(0, percent, 100));
    const quint64 done = fraction * fileBytes / 100;
    const quint64 doneAll = minus(totalBytes, remainingBytes) + done;
    step.barValue = int(qMin<quint64>(doneAll * 100 / totalBytes, 100));
    measure(doneAll, elapsedMs);
    step.secondsLeft = secondsFor(minus(remainingBytes, done), done < remainingBytes);
    return step;
}

ProgressEstimate::Step ProgressEstimate::updateUnits(quint64 done, quint64 total, quint64 elapsedMs)
{
    Step step;
    if (total == 0)
        return step;
    done = qMin(done, total);
    step.barValue = int(done * 100 / total);
    // Counted in millionths of a unit, so that a few items a minute still have a rate.
    constexpr quint64 scale = 1000000;
    measure(done * scale, elapsedMs);
    step.secondsLeft = secondsFor((total - done) * scale, done < total);
    return step;
}

void ProgressEstimate::restart()
{
    samples.clear();
    bytesPerSecond = 0;
    nextEstimateMs = 0;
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

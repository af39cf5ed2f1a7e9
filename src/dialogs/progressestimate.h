#ifndef PROGRESSESTIMATE_H
#define PROGRESSESTIMATE_H

#include <QString>
#include <QtGlobal>

// The bar and the time estimate of a batch: unsigned 64-bit arithmetic with truncating divisions.
// Differences that would go below zero stay at zero and the bar stops at 100: a batch that runs a
// file again after lowering its remaining size (the encrypt batch after a replace question) feeds
// a remaining size below the file's own bytes.
struct ProgressEstimate
{
    quint64 totalBytes = 0;
    quint64 remainingBytes = 0; // the current file included
    quint64 fileBytes = 0;
    quint64 bytesPerSecond = 1500000; // until the first measurement
    // The rate is measured again once the elapsed time passes this: at the first progress signal
    // of a batch, then at most every measureEveryMs, so the estimate follows the speed of this
    // batch instead of a guess.
    quint64 nextEstimateMs = 0;
    static constexpr quint64 measureEveryMs = 250;

    struct Step
    {
        int barValue = 100;
        int secondsLeft = 0;
    };
    // One progress signal: the current file's percent (0 to 100) at the elapsed milliseconds
    // since the batch started (0 while not started: the rate is then never measured).
    Step update(int percent, quint64 elapsedMs);

    // The number and unit word of the estimate: seconds below 60, hours from 3600, else minutes;
    // the unit is singular for the number 1.
    static int estimateNumber(int secondsLeft);
    static const char *estimateUnit(int secondsLeft);
};

#endif

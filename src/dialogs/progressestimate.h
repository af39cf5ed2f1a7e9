#ifndef PROGRESSESTIMATE_H
#define PROGRESSESTIMATE_H

#include <QString>
#include <QtGlobal>

#include <deque>

// The bar and the time estimate of a batch: unsigned 64-bit arithmetic with truncating divisions.
// Differences that would go below zero stay at zero and the bar stops at 100: a batch that runs a
// file again after lowering its remaining size (the encrypt batch after a replace question) feeds
// a remaining size below the file's own bytes.
struct ProgressEstimate
{
    quint64 totalBytes = 0;
    quint64 remainingBytes = 0; // the current file included
    quint64 fileBytes = 0;
    // Units (bytes, or items for a batch counted by items) a second over the last seconds; 0
    // until measured, and no estimate is given then: a guess said minutes for a copy of seconds.
    quint64 bytesPerSecond = 0;
    // The rate is measured again once the elapsed time passes this: at the first progress signal
    // of a batch, then at most every measureEveryMs, so the label does not flicker.
    quint64 nextEstimateMs = 0;
    static constexpr quint64 measureEveryMs = 250;
    // The rate covers this much of the batch's recent past, so a batch that slows down or speeds
    // up is estimated by its speed of now, not by its average since the start.
    static constexpr quint64 windowMs = 5000;

    struct Step
    {
        int barValue = 100;
        int secondsLeft = 0; // noEstimate while no rate is known
    };
    static constexpr int noEstimate = -1;

    // One progress signal: the current file's percent (0 to 100) at the elapsed milliseconds
    // since the batch started (0 while not started: the rate is then never measured).
    Step update(int percent, quint64 elapsedMs);
    // The same for a batch that counts done units against a total (the items of a delete).
    Step updateUnits(quint64 done, quint64 total, quint64 elapsedMs);
    // A new batch: nothing measured yet.
    void restart();

    // The number and unit word of the estimate: seconds below 60, hours from 3600, else minutes;
    // the words stay the same whatever the number ("1 minutes").
    static int estimateNumber(int secondsLeft);
    static const char *estimateUnit(int secondsLeft);

private:
    struct Sample
    {
        quint64 ms;
        quint64 done;
    };
    // Measured points of the window, oldest first; the batch's start (0 ms, nothing done) is
    // the point before the first.
    std::deque<Sample> samples;
    void measure(quint64 done, quint64 elapsedMs);
    int secondsFor(quint64 left, bool started) const;
};

#endif

/*
 * Lets many threads pass at once, or one thread hold the gate after the others have left. enter
 * and leave keep a depth per thread, and tryHold waits on the same mutex and condition. Tracking
 * of written paths has its own mutex. Each enter needs a leave on the same thread, each successful
 * tryHold a release.
 */
#include "changegate.h"

#include <QDeadlineTimer>
#include <QThread>

void ChangeGate::enter()
{
    const Qt::HANDLE self = QThread::currentThreadId();
    QMutexLocker lock(&mutex);
    auto it = inside.find(self);
    // A thread already inside goes deeper even while the gate is held: waiting here would deadlock
    // with a holder that waits for it to leave.
    if (it != inside.end()) {
        ++it.value();
        return;
    }
    while (held && holder != self)
        changed.wait(&mutex);
    inside.insert(self, 1);
}

void ChangeGate::leave()
{
    const Qt::HANDLE self = QThread::currentThreadId();
    QMutexLocker lock(&mutex);
    auto it = inside.find(self);
    if (it == inside.end())
        return;
    if (--it.value() > 0)
        return;
    inside.erase(it);
    if (held)
        changed.wakeAll();
}

bool ChangeGate::tryHold(int ms)
{
    const Qt::HANDLE self = QThread::currentThreadId();
    QDeadlineTimer deadline(ms);
    QMutexLocker lock(&mutex);
    while (held && holder != self) {
        if (!changed.wait(&mutex, deadline))
            return false;
    }
    // Claimed before the wait, so newcomers stop in enter and the others inside can only grow
    // fewer.
    held = true;
    holder = self;
    const auto othersInside = [&] { return inside.size() > (inside.contains(self) ? 1 : 0); };
    while (othersInside()) {
        // Looked at again after a time-out, since the last one may have left just then.
        if (!changed.wait(&mutex, deadline) && othersInside()) {
            held = false;
            holder = nullptr;
            changed.wakeAll();
            return false;
        }
    }
    return true;
}

void ChangeGate::release()
{
    QMutexLocker lock(&mutex);
    held = false;
    holder = nullptr;
    changed.wakeAll();
}

void ChangeGate::startTracking()
{
    QMutexLocker lock(&writtenMutex);
    // Trackings may overlap: only the first clears, so a later one loses no paths of the earlier.
    if (tracking.fetch_add(1) == 0)
        written.clear();
}

QSet<QString> ChangeGate::stopTracking()
{
    QMutexLocker lock(&writtenMutex);
    const QSet<QString> result = written;
    if (tracking.fetch_sub(1) == 1)
        written.clear();
    return result;
}

void ChangeGate::noteWrite(const QString &storagePath)
{
    // Spares the mutex when tracking is off; the test is repeated under it because tracking may
    // stop in between.
    if (tracking.load() == 0)
        return;
    QMutexLocker lock(&writtenMutex);
    if (tracking.load() > 0)
        written.insert(storagePath);
}

/*
 * Grants a recursive read or write lock with a time-out and takes it back. Each lock keeps its own
 * state under its guard, while the waiting is shared by all locks: a try that is refused sleeps on
 * releaseBell until the freed counter moves, then checks its own lock again. unlock() moves that
 * counter when a lock becomes free, and so does a writer that gives up after waiting. RWTryLocker
 * ties one such hold to a scope and turns a refusal into an exception.
 */
#include "rwtrylocker.h"

#include "vynexception.h"
#include "vynlogging.h"

#include <QThread>
#include <QWaitCondition>

#include <atomic>

namespace {

// Waiting is rare (the save's timed reads); every release that frees a lock counts here, and
// wakes the waiters only when there are some.
QMutex waitMutex;
QWaitCondition releaseBell;
std::atomic<quint64> freed { 0 };
std::atomic<int> waiting { 0 };

// Counts first and looks for waiters second, while waitForRelease() registers first and reads the
// count second, so at least one side sees the other and no wake-up is lost.
void noteFreed()
{
    freed.fetch_add(1);
    if (waiting.load() > 0) {
        QMutexLocker locker(&waitMutex);
        releaseBell.wakeAll();
    }
}

// Most tries take no time at all: those ask no clock.
QDeadlineTimer deadlineIn(int timeoutMs)
{
    if (timeoutMs < 0)
        return QDeadlineTimer(QDeadlineTimer::Forever);
    return timeoutMs == 0 ? QDeadlineTimer() : QDeadlineTimer(timeoutMs);
}

}

RecursiveReadWriteLock::~RecursiveReadWriteLock() = default;

bool RecursiveReadWriteLock::waitForRelease(quint64 seen, const QDeadlineTimer &deadline)
{
    if (deadline.hasExpired())
        return false;
    QMutexLocker locker(&waitMutex);
    waiting.fetch_add(1);
    if (freed.load() == seen)
        releaseBell.wait(&waitMutex, deadline);
    waiting.fetch_sub(1);
    // True even when the wait itself timed out: the caller looks at its lock once more before it
    // gives up.
    return true;
}

int *RecursiveReadWriteLock::readsOf(Qt::HANDLE thread)
{
    if (firstReader.first == thread)
        return &firstReader.second;
    if (otherReaders) {
        for (Reader &reader : *otherReaders) {
            if (reader.first == thread)
                return &reader.second;
        }
    }
    return nullptr;
}

void RecursiveReadWriteLock::addReader(Qt::HANDLE thread)
{
    // The slot can be empty while otherReaders still has entries, since dropRead() moves nobody
    // up; hasReaders() therefore looks at both.
    if (!firstReader.first) {
        firstReader = { thread, 1 };
        return;
    }
    if (!otherReaders)
        otherReaders = std::make_unique<std::vector<Reader>>();
    otherReaders->emplace_back(thread, 1);
}

bool RecursiveReadWriteLock::dropRead(Qt::HANDLE thread)
{
    if (firstReader.first == thread) {
        if (--firstReader.second == 0)
            firstReader = { nullptr, 0 };
    } else if (otherReaders) {
        for (auto it = otherReaders->begin(); it != otherReaders->end(); ++it) {
            if (it->first == thread) {
                if (--it->second == 0)
                    otherReaders->erase(it);
                break;
            }
        }
    }
    return !hasReaders();
}

bool RecursiveReadWriteLock::tryLockForRead(int timeoutMs)
{
    const Qt::HANDLE self = QThread::currentThreadId();
    const QDeadlineTimer deadline = deadlineIn(timeoutMs);
    for (;;) {
        // Read before the lock is checked: a release after the check changes the count, and the
        // wait returns at once.
        const quint64 seen = freed.load();
        {
            QMutexLocker locker(&guard);
            // The writer already excludes everyone else.
            if (writerThread == self) {
                ++holdCount;
                ++readsInWrite;
                return true;
            }
            // Tested before waitingWriters, because a nested read held back for a writer would
            // wait for a writer that waits for this very thread.
            if (int *reads = readsOf(self)) {
                ++*reads;
                ++holdCount;
                return true;
            }
            if (!writerThread && waitingWriters == 0) {
                addReader(self);
                ++holdCount;
                return true;
            }
        }
        if (!waitForRelease(seen, deadline))
            return false;
    }
}

bool RecursiveReadWriteLock::tryLockForWrite(int timeoutMs)
{
    const Qt::HANDLE self = QThread::currentThreadId();
    const QDeadlineTimer deadline = deadlineIn(timeoutMs);
    bool counted = false;
    for (;;) {
        const quint64 seen = freed.load();
        {
            QMutexLocker locker(&guard);
            // A thread's own read counts as a reader here, so a read hold is not turned into a
            // write hold.
            if (writerThread == self || (!writerThread && !hasReaders())) {
                if (counted)
                    --waitingWriters;
                writerThread = self;
                ++writeDepth;
                ++holdCount;
                return true;
            }
            if (deadline.hasExpired()) {
                if (!counted)
                    return false;
                --waitingWriters;
                break;
            }
            // New readers stay out while a writer waits.
            if (!counted) {
                ++waitingWriters;
                counted = true;
            }
        }
        if (!waitForRelease(seen, deadline)) {
            QMutexLocker locker(&guard);
            --waitingWriters;
            break;
        }
    }
    // The readers that stayed out for it may go on.
    noteFreed();
    return false;
}

void RecursiveReadWriteLock::unlock()
{
    const Qt::HANDLE self = QThread::currentThreadId();
    bool free = false;
    {
        QMutexLocker locker(&guard);
        if (holdCount == 0)
            return;
        --holdCount;
        // After a write and a nested read holdCount is 2 and readsInWrite 1: the first unlock only
        // brings these to 1 and 0, the second brings writeDepth to 0 and frees the lock.
        if (readsInWrite > 0) {
            --readsInWrite;
            return;
        }
        if (writerThread == self) {
            if (--writeDepth == 0) {
                writerThread = nullptr;
                free = true;
            }
        } else {
            free = dropRead(self);
        }
    }
    if (free)
        noteFreed();
}

int RecursiveReadWriteLock::holds() const
{
    QMutexLocker locker(&guard);
    return holdCount;
}

RWTryLocker::RWTryLocker(RecursiveReadWriteLock *lock, bool write, int timeoutMs)
    : lock(lock)
{
    const bool granted = write ? lock->tryLockForWrite(timeoutMs) : lock->tryLockForRead(timeoutMs);
    if (!granted) {
        LOG_DEBUG << QThread::currentThreadId() << "failed to get " << (write ? "WRITE" : "READ") << " lock on "
                  << QString();
        // No destructor runs for an object whose constructor throws, so a lock that was not
        // granted is not unlocked.
        throw VYNException(VYNException::Locked);
    }
}

RWTryLocker::~RWTryLocker()
{
    lock->unlock();
}

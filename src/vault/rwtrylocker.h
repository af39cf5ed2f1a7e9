#ifndef RWTRYLOCKER_H
#define RWTRYLOCKER_H

#include <QDeadlineTimer>
#include <QMutex>
#include <qnamespace.h>

#include <memory>
#include <utility>
#include <vector>

// The lock of one item: recursive, and the thread that holds the write lock may also read.
// Every call takes a time-out; there is no blocking lock. A reader that comes while a writer
// waits is let in only when it reads already, so nested reads never wait for that writer.
// Every request of the mount takes and drops a few of these: one small mutex each, no heap
// unless more than one thread reads at once.
class RecursiveReadWriteLock
{
public:
    RecursiveReadWriteLock() = default;
    ~RecursiveReadWriteLock();
    RecursiveReadWriteLock(const RecursiveReadWriteLock &) = delete;
    RecursiveReadWriteLock &operator=(const RecursiveReadWriteLock &) = delete;

    bool tryLockForRead(int timeoutMs);
    bool tryLockForWrite(int timeoutMs);
    // Releases one hold of the calling thread; the writer's nested reads count first.
    void unlock();

    // Holds granted now, all threads together.
    int holds() const;

private:
    using Reader = std::pair<Qt::HANDLE, int>;
    // The reads of thread, or null; the caller holds guard.
    int *readsOf(Qt::HANDLE thread);
    bool hasReaders() const { return firstReader.first || (otherReaders && !otherReaders->empty()); }
    void addReader(Qt::HANDLE thread);
    // Drops one read of thread; true when no thread reads any more.
    bool dropRead(Qt::HANDLE thread);
    // Waits for a release anywhere until deadline; false once it passed.
    static bool waitForRelease(quint64 seen, const QDeadlineTimer &deadline);

    Qt::HANDLE writerThread = nullptr;
    int writeDepth = 0;
    int holdCount = 0;
    int readsInWrite = 0;
    int waitingWriters = 0;
    // Almost always one reader at most: the others only while several threads read at once.
    Reader firstReader { nullptr, 0 };
    std::unique_ptr<std::vector<Reader>> otherReaders;
    mutable QMutex guard;
};

// One try on a lock for the probes: throws code 13 when the lock is not had within the limit,
// otherwise holds it until destroyed.
class RWTryLocker
{
public:
    RWTryLocker(RecursiveReadWriteLock *lock, bool write, int timeoutMs);
    ~RWTryLocker();
    RWTryLocker(const RWTryLocker &) = delete;
    RWTryLocker &operator=(const RWTryLocker &) = delete;

private:
    RecursiveReadWriteLock *lock;
};

#endif

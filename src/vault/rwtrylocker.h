#ifndef RWTRYLOCKER_H
#define RWTRYLOCKER_H

#include <QMutex>
#include <QReadWriteLock>
#include <qnamespace.h>

// The lock of one item: recursive, and the thread that holds the write lock may also read.
// Every call takes a time-out; there is no blocking lock.
class RecursiveReadWriteLock
{
public:
    RecursiveReadWriteLock();
    RecursiveReadWriteLock(const RecursiveReadWriteLock &) = delete;
    RecursiveReadWriteLock &operator=(const RecursiveReadWriteLock &) = delete;

    bool tryLockForRead(int timeoutMs);
    bool tryLockForWrite(int timeoutMs);
    // Releases one hold of the calling thread; the writer's nested reads count first.
    void unlock();

    // Holds granted now, all threads together.
    int holds() const;

private:
    // The item lock itself; the fields below only count what it granted.
    QReadWriteLock rwLock;
    Qt::HANDLE writerThread = nullptr;
    int holdCount = 0;
    int readsInWrite = 0;
    // Guards writerThread, holdCount and readsInWrite; never held while waiting for rwLock.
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

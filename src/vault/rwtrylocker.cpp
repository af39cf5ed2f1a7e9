#include "rwtrylocker.h"

#include "vynexception.h"
#include "vynlogging.h"

#include <QThread>

RecursiveReadWriteLock::RecursiveReadWriteLock()
    : rwLock(QReadWriteLock::Recursive)
{
}

bool RecursiveReadWriteLock::tryLockForRead(int timeoutMs)
{
    const Qt::HANDLE self = QThread::currentThreadId();
    {
        QMutexLocker locker(&guard);
        // The writer already excludes everyone else; the read lock of rwLock would refuse it.
        if (writerThread && writerThread == self) {
            ++holdCount;
            ++readsInWrite;
            return true;
        }
    }
    if (!rwLock.tryLockForRead(timeoutMs))
        return false;
    QMutexLocker locker(&guard);
    ++holdCount;
    return true;
}

bool RecursiveReadWriteLock::tryLockForWrite(int timeoutMs)
{
    const bool granted = rwLock.tryLockForWrite(timeoutMs);
    QMutexLocker locker(&guard);
    if (granted) {
        ++holdCount;
        writerThread = QThread::currentThreadId();
    }
    return granted;
}

void RecursiveReadWriteLock::unlock()
{
    QMutexLocker locker(&guard);
    if (readsInWrite > 0) {
        --readsInWrite;
        if (--holdCount == 0)
            writerThread = nullptr;
        return;
    }
    if (--holdCount == 0)
        writerThread = nullptr;
    locker.unlock();
    rwLock.unlock();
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
        throw VYNException(VYNException::Locked);
    }
}

RWTryLocker::~RWTryLocker()
{
    lock->unlock();
}

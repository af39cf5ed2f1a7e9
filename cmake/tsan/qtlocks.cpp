// Built only for ThreadSanitizer runs (KW_TSAN): Qt's mutexes, read-write locks and wait
// conditions live in the uninstrumented Qt library, so TSan cannot see what they order. Every
// program of such a build links this library before Qt; its definitions take the place of Qt's
// for our code's calls, tell TSan about each lock and unlock and call Qt's own. A queued call
// of a functor and a task handed to a thread pool release one token once Qt has them; the
// functor or task acquires it (handoffToken, src/core/threadannotations.h) before it reads
// what it carries.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaObject>
#include <QMutex>
#include <QReadWriteLock>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>

#include <dlfcn.h>
#include <sanitizer/tsan_interface.h>

#include <utility>
#include <vector>

namespace {

// Qt's locks are reentrant where asked; TSan is told all are, so a recursive one is no error.
const unsigned reentrant = __tsan_mutex_write_reentrant | __tsan_mutex_read_reentrant;

template<typename Fn> Fn real(const char *symbol)
{
    void *found = dlsym(RTLD_NEXT, symbol);
    if (!found)
        __builtin_trap();
    return reinterpret_cast<Fn>(found);
}

// The token of src/core/threadannotations.h.
void *handoff()
{
    return reinterpret_cast<void *>(&QCoreApplication::postEvent);
}

// A read-write lock's unlock does not say which hold it ends: each thread keeps its own.
thread_local std::vector<std::pair<const void *, bool>> heldReads;

void noteHold(const void *lock, bool read)
{
    heldReads.emplace_back(lock, read);
}

bool takeHold(const void *lock)
{
    for (auto it = heldReads.rbegin(); it != heldReads.rend(); ++it) {
        if (it->first == lock) {
            const bool read = it->second;
            heldReads.erase(std::next(it).base());
            return read;
        }
    }
    return false;
}

template<typename Lock, typename Call> bool annotatedLock(Lock *lock, unsigned mode, Call call)
{
    __tsan_mutex_pre_lock(lock, reentrant | mode);
    const bool granted = call();
    __tsan_mutex_post_lock(lock, reentrant | mode | (granted ? 0 : __tsan_mutex_try_lock_failed), 0);
    return granted;
}

}

void QMutex::lock() QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto fn = real<void (*)(QMutex *)>("_ZN6QMutex4lockEv");
    annotatedLock(this, 0, [&] {
        fn(this);
        return true;
    });
}

bool QMutex::tryLock(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto fn = real<bool (*)(QMutex *, int)>("_ZN6QMutex7tryLockEi");
    return annotatedLock(this, __tsan_mutex_try_lock, [&] { return fn(this, timeout); });
}

void QMutex::unlock() noexcept
{
    static const auto fn = real<void (*)(QMutex *)>("_ZN6QMutex6unlockEv");
    __tsan_mutex_pre_unlock(this, 0);
    fn(this);
    __tsan_mutex_post_unlock(this, 0);
}

void QReadWriteLock::lockForRead()
{
    static const auto fn = real<void (*)(QReadWriteLock *)>("_ZN14QReadWriteLock11lockForReadEv");
    annotatedLock(this, __tsan_mutex_read_lock, [&] {
        fn(this);
        return true;
    });
    noteHold(this, true);
}

bool QReadWriteLock::tryLockForRead()
{
    return tryLockForRead(0);
}

bool QReadWriteLock::tryLockForRead(int timeout)
{
    static const auto fn = real<bool (*)(QReadWriteLock *, int)>("_ZN14QReadWriteLock14tryLockForReadEi");
    const bool granted = annotatedLock(
        this, __tsan_mutex_read_lock | __tsan_mutex_try_lock, [&] { return fn(this, timeout); });
    if (granted)
        noteHold(this, true);
    return granted;
}

void QReadWriteLock::lockForWrite()
{
    static const auto fn = real<void (*)(QReadWriteLock *)>("_ZN14QReadWriteLock12lockForWriteEv");
    annotatedLock(this, 0, [&] {
        fn(this);
        return true;
    });
    noteHold(this, false);
}

bool QReadWriteLock::tryLockForWrite()
{
    return tryLockForWrite(0);
}

bool QReadWriteLock::tryLockForWrite(int timeout)
{
    static const auto fn = real<bool (*)(QReadWriteLock *, int)>("_ZN14QReadWriteLock15tryLockForWriteEi");
    const bool granted = annotatedLock(this, __tsan_mutex_try_lock, [&] { return fn(this, timeout); });
    if (granted)
        noteHold(this, false);
    return granted;
}

void QReadWriteLock::unlock()
{
    static const auto fn = real<void (*)(QReadWriteLock *)>("_ZN14QReadWriteLock6unlockEv");
    const unsigned mode = takeHold(this) ? __tsan_mutex_read_lock : 0;
    __tsan_mutex_pre_unlock(this, mode);
    fn(this);
    __tsan_mutex_post_unlock(this, mode);
}

// A wait releases the mutex and takes it again before it returns.
bool QWaitCondition::wait(QMutex *lockedMutex, QDeadlineTimer deadline)
{
    static const auto fn
        = real<bool (*)(QWaitCondition *, QMutex *, QDeadlineTimer)>("_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    __tsan_mutex_pre_unlock(lockedMutex, 0);
    __tsan_mutex_post_unlock(lockedMutex, 0);
    const bool woken = fn(this, lockedMutex, deadline);
    __tsan_mutex_pre_lock(lockedMutex, reentrant);
    __tsan_mutex_post_lock(lockedMutex, reentrant, 0);
    return woken;
}

bool QWaitCondition::wait(QMutex *lockedMutex, unsigned long time)
{
    static const auto fn
        = real<bool (*)(QWaitCondition *, QMutex *, unsigned long)>("_ZN14QWaitCondition4waitEP6QMutexm");
    __tsan_mutex_pre_unlock(lockedMutex, 0);
    __tsan_mutex_post_unlock(lockedMutex, 0);
    const bool woken = fn(this, lockedMutex, time);
    __tsan_mutex_pre_lock(lockedMutex, reentrant);
    __tsan_mutex_post_lock(lockedMutex, reentrant, 0);
    return woken;
}

bool QMetaObject::invokeMethodImpl(QObject *object, QtPrivate::QSlotObjectBase *slot, Qt::ConnectionType type, void *ret)
{
    static const auto fn = real<bool (*)(QObject *, QtPrivate::QSlotObjectBase *, Qt::ConnectionType, void *)>(
        "_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBaseEN2Qt14ConnectionTypeEPv");
    __tsan_release(handoff());
    return fn(object, slot, type, ret);
}

// A thread's end is ordered before a successful wait for it by Qt alone; threads of ours tell
// that end (threadRelease on the QThread at the end of run, src/core/threadannotations.h).
bool QThread::wait(QDeadlineTimer deadline)
{
    static const auto fn = real<bool (*)(QThread *, QDeadlineTimer)>("_ZN7QThread4waitE14QDeadlineTimer");
    const bool ended = fn(this, deadline);
    if (ended)
        __tsan_acquire(this);
    return ended;
}

bool QThread::wait(unsigned long time)
{
    static const auto fn = real<bool (*)(QThread *, unsigned long)>("_ZN7QThread4waitEm");
    const bool ended = fn(this, time);
    if (ended)
        __tsan_acquire(this);
    return ended;
}

void QThreadPool::start(QRunnable *runnable, int priority)
{
    static const auto fn = real<void (*)(QThreadPool *, QRunnable *, int)>("_ZN11QThreadPool5startEP9QRunnablei");
    __tsan_release(handoff());
    fn(this, runnable, priority);
}

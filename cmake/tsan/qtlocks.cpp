// Built only for ThreadSanitizer runs (KW_TSAN): Qt's mutexes, read-write locks and wait
// conditions live in the uninstrumented Qt library, so TSan cannot see what they order. Every
// program of such a build links this library before Qt; its definitions take the place of Qt's
// for the calls of our code (Qt's inline code in it included), tell TSan about each lock and
// unlock and call Qt's own; Qt's library's calls for itself stay as they are. A queued call
// of a functor and a task handed to a thread pool release one token once Qt has them; the
// functor or task acquires it (handoffToken, src/core/threadannotations.h) before it reads
// what it carries; a future's end is ordered before a wait that sees it.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QFutureInterfaceBase>
#include <QMetaObject>
#include <QMutex>
#include <QReadWriteLock>
#include <QThread>
#include <QThreadPool>
#include <QWaitCondition>

#include <dlfcn.h>
#include <link.h>
#include <sanitizer/tsan_interface.h>

#include <optional>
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

// The locks this thread took through annotated calls, with whether each hold is a read: a
// read-write lock's unlock does not say which hold it ends, and an unlock is told only when its
// lock was (Qt's inline code in the program may end a hold its library began, or the reverse).
thread_local std::vector<std::pair<const void *, bool>> heldLocks;

void noteHold(const void *lock, bool read)
{
    heldLocks.emplace_back(lock, read);
}

std::optional<bool> takeHold(const void *lock)
{
    for (auto it = heldLocks.rbegin(); it != heldLocks.rend(); ++it) {
        if (it->first == lock) {
            const bool read = it->second;
            heldLocks.erase(std::next(it).base());
            return read;
        }
    }
    return std::nullopt;
}

bool holds(const void *lock)
{
    for (const auto &held : heldLocks) {
        if (held.first == lock)
            return true;
    }
    return false;
}

}

// Libtsan's own annotations for the accesses of the calling thread.
extern "C" void AnnotateIgnoreReadsBegin(const char *file, int line);
extern "C" void AnnotateIgnoreReadsEnd(const char *file, int line);

namespace {

// TSan reads a lock's own bytes at each lock and unlock. Many of Qt's locks live in objects Qt
// made and handed to another thread through orderings TSan cannot see, so that read would race
// with the allocation: it is left out, the ordering the lock makes is kept.
struct QuietAccess {
    QuietAccess() { AnnotateIgnoreReadsBegin(__FILE__, __LINE__); }
    ~QuietAccess() { AnnotateIgnoreReadsEnd(__FILE__, __LINE__); }
    QuietAccess(const QuietAccess &) = delete;
    QuietAccess &operator=(const QuietAccess &) = delete;
};

void preLock(void *lock, unsigned flags)
{
    QuietAccess quiet;
    __tsan_mutex_pre_lock(lock, flags);
}

void postLock(void *lock, unsigned flags)
{
    QuietAccess quiet;
    __tsan_mutex_post_lock(lock, flags, 0);
}

void preUnlock(void *lock, unsigned flags)
{
    QuietAccess quiet;
    __tsan_mutex_pre_unlock(lock, flags);
}

void postUnlock(void *lock, unsigned flags)
{
    QuietAccess quiet;
    __tsan_mutex_post_unlock(lock, flags);
}

template<typename Lock, typename Call> bool annotatedLock(Lock *lock, unsigned mode, Call call)
{
    preLock(lock, reentrant | mode);
    const bool granted = call();
    postLock(lock, reentrant | mode | (granted ? 0 : __tsan_mutex_try_lock_failed));
    return granted;
}

// A task handed to a pool acquires what its start released before it runs. The wrapper hides
// the task from the pool, so a wait for a task not yet started waits instead of running it.
class AcquiringRunnable : public QRunnable
{
public:
    explicit AcquiringRunnable(QRunnable *task)
        : task(task)
    {
        setAutoDelete(true);
    }
    void run() override
    {
        __tsan_acquire(this);
        const bool owned = task->autoDelete();
        task->run();
        if (owned)
            delete task;
    }

private:
    QRunnable *task;
};

// Locks taken by Qt's library for itself are left to Qt, as they are without this library: TSan
// would see only part of what orders them, and their order among themselves is Qt's concern.
// Only the program's own calls, Qt's inline code in it included, are told.
bool fromProgram(const void *returnAddress)
{
    struct Range {
        uintptr_t begin;
        uintptr_t end;
    };
    static const std::vector<Range> code = [] {
        std::vector<Range> found;
        // The first object listed is the program itself.
        dl_iterate_phdr(
            [](dl_phdr_info *info, size_t, void *data) {
                auto *ranges = static_cast<std::vector<Range> *>(data);
                for (int i = 0; i < info->dlpi_phnum; ++i) {
                    const ElfW(Phdr) &header = info->dlpi_phdr[i];
                    if (header.p_type == PT_LOAD && (header.p_flags & PF_X)) {
                        const uintptr_t begin = info->dlpi_addr + header.p_vaddr;
                        ranges->push_back({ begin, begin + header.p_memsz });
                    }
                }
                return 1;
            },
            &found);
        return found;
    }();
    const auto at = reinterpret_cast<uintptr_t>(returnAddress);
    for (const Range &range : code) {
        if (at >= range.begin && at < range.end)
            return true;
    }
    return false;
}

// A future's end is told on its shared state, which every copy of the future points to.
const void *futureState(const QFutureInterfaceBase *future)
{
    static_assert(sizeof(QFutureInterfaceBase) == 2 * sizeof(void *), "a vtable and a private pointer");
    return *reinterpret_cast<void *const *>(reinterpret_cast<const char *>(future) + sizeof(void *));
}

}

void QMutex::lock() QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto fn = real<void (*)(QMutex *)>("_ZN6QMutex4lockEv");
    if (!fromProgram(__builtin_return_address(0)))
        return fn(this);
    annotatedLock(this, 0, [&] {
        fn(this);
        return true;
    });
    noteHold(this, false);
}

bool QMutex::tryLock(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto fn = real<bool (*)(QMutex *, int)>("_ZN6QMutex7tryLockEi");
    if (!fromProgram(__builtin_return_address(0)))
        return fn(this, timeout);
    const bool granted = annotatedLock(this, __tsan_mutex_try_lock, [&] { return fn(this, timeout); });
    if (granted)
        noteHold(this, false);
    return granted;
}

void QMutex::unlock() noexcept
{
    static const auto fn = real<void (*)(QMutex *)>("_ZN6QMutex6unlockEv");
    if (!takeHold(this))
        return fn(this);
    preUnlock(this, 0);
    fn(this);
    postUnlock(this, 0);
}

namespace {

bool tryRead(QReadWriteLock *lock, int timeout, bool ours)
{
    static const auto fn = real<bool (*)(QReadWriteLock *, int)>("_ZN14QReadWriteLock14tryLockForReadEi");
    if (!ours)
        return fn(lock, timeout);
    const bool granted = annotatedLock(
        lock, __tsan_mutex_read_lock | __tsan_mutex_try_lock, [&] { return fn(lock, timeout); });
    if (granted)
        noteHold(lock, true);
    return granted;
}

bool tryWrite(QReadWriteLock *lock, int timeout, bool ours)
{
    static const auto fn = real<bool (*)(QReadWriteLock *, int)>("_ZN14QReadWriteLock15tryLockForWriteEi");
    if (!ours)
        return fn(lock, timeout);
    const bool granted = annotatedLock(lock, __tsan_mutex_try_lock, [&] { return fn(lock, timeout); });
    if (granted)
        noteHold(lock, false);
    return granted;
}

}

void QReadWriteLock::lockForRead()
{
    static const auto fn = real<void (*)(QReadWriteLock *)>("_ZN14QReadWriteLock11lockForReadEv");
    if (!fromProgram(__builtin_return_address(0)))
        return fn(this);
    annotatedLock(this, __tsan_mutex_read_lock, [&] {
        fn(this);
        return true;
    });
    noteHold(this, true);
}

bool QReadWriteLock::tryLockForRead()
{
    return tryRead(this, 0, fromProgram(__builtin_return_address(0)));
}

bool QReadWriteLock::tryLockForRead(int timeout)
{
    return tryRead(this, timeout, fromProgram(__builtin_return_address(0)));
}

void QReadWriteLock::lockForWrite()
{
    static const auto fn = real<void (*)(QReadWriteLock *)>("_ZN14QReadWriteLock12lockForWriteEv");
    if (!fromProgram(__builtin_return_address(0)))
        return fn(this);
    annotatedLock(this, 0, [&] {
        fn(this);
        return true;
    });
    noteHold(this, false);
}

bool QReadWriteLock::tryLockForWrite()
{
    return tryWrite(this, 0, fromProgram(__builtin_return_address(0)));
}

bool QReadWriteLock::tryLockForWrite(int timeout)
{
    return tryWrite(this, timeout, fromProgram(__builtin_return_address(0)));
}

void QReadWriteLock::unlock()
{
    static const auto fn = real<void (*)(QReadWriteLock *)>("_ZN14QReadWriteLock6unlockEv");
    const std::optional<bool> read = takeHold(this);
    if (!read)
        return fn(this);
    const unsigned mode = *read ? __tsan_mutex_read_lock : 0;
    preUnlock(this, mode);
    fn(this);
    postUnlock(this, mode);
}

// A wait releases the mutex and takes it again before it returns.
bool QWaitCondition::wait(QMutex *lockedMutex, QDeadlineTimer deadline)
{
    static const auto fn
        = real<bool (*)(QWaitCondition *, QMutex *, QDeadlineTimer)>("_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    if (!holds(lockedMutex))
        return fn(this, lockedMutex, deadline);
    preUnlock(lockedMutex, 0);
    postUnlock(lockedMutex, 0);
    const bool woken = fn(this, lockedMutex, deadline);
    preLock(lockedMutex, reentrant);
    postLock(lockedMutex, reentrant);
    return woken;
}

bool QWaitCondition::wait(QMutex *lockedMutex, unsigned long time)
{
    static const auto fn
        = real<bool (*)(QWaitCondition *, QMutex *, unsigned long)>("_ZN14QWaitCondition4waitEP6QMutexm");
    if (!holds(lockedMutex))
        return fn(this, lockedMutex, time);
    preUnlock(lockedMutex, 0);
    postUnlock(lockedMutex, 0);
    const bool woken = fn(this, lockedMutex, time);
    preLock(lockedMutex, reentrant);
    postLock(lockedMutex, reentrant);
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
    if (!runnable)
        return;
    auto *wrapper = new AcquiringRunnable(runnable);
    __tsan_release(wrapper);
    __tsan_release(handoff());
    fn(this, wrapper, priority);
}

// Qt makes the runnable of a function inside its library, out of sight of the start above.
void QThreadPool::start(std::function<void()> functionToRun, int priority)
{
    if (functionToRun)
        start(QRunnable::create(std::move(functionToRun)), priority);
}

void QFutureInterfaceBase::reportFinished()
{
    static const auto fn = real<void (*)(QFutureInterfaceBase *)>("_ZN20QFutureInterfaceBase14reportFinishedEv");
    __tsan_release(const_cast<void *>(futureState(this)));
    fn(this);
}

void QFutureInterfaceBase::waitForFinished()
{
    static const auto fn = real<void (*)(QFutureInterfaceBase *)>("_ZN20QFutureInterfaceBase15waitForFinishedEv");
    fn(this);
    __tsan_acquire(const_cast<void *>(futureState(this)));
}

void QFutureInterfaceBase::waitForResult(int resultIndex)
{
    static const auto fn = real<void (*)(QFutureInterfaceBase *, int)>("_ZN20QFutureInterfaceBase13waitForResultEi");
    fn(this, resultIndex);
    __tsan_acquire(const_cast<void *>(futureState(this)));
}

bool QFutureInterfaceBase::isFinished() const
{
    static const auto fn = real<bool (*)(const QFutureInterfaceBase *)>("_ZNK20QFutureInterfaceBase10isFinishedEv");
    const bool finished = fn(this);
    if (finished)
        __tsan_acquire(const_cast<void *>(futureState(this)));
    return finished;
}

// The last copy of a future frees the results the task stored, on whichever thread drops it.
bool QFutureInterfaceBase::derefT() const
{
    static const auto fn = real<bool (*)(const QFutureInterfaceBase *)>("_ZNK20QFutureInterfaceBase6derefTEv");
    void *state = const_cast<void *>(futureState(this));
    __tsan_release(state);
    const bool shared = fn(this);
    if (!shared)
        __tsan_acquire(state);
    return shared;
}

// A signal of ours may be queued to another thread, a posted event of ours too; the receiving
// object's event handler, where it is Qt's own, acquires before it runs the call or deletes.
void QMetaObject::activate(QObject *sender, const QMetaObject *meta, int localSignalIndex, void **argv)
{
    static const auto fn = real<void (*)(QObject *, const QMetaObject *, int, void **)>(
        "_ZN11QMetaObject8activateEP7QObjectPKS_iPPv");
    __tsan_release(handoff());
    fn(sender, meta, localSignalIndex, argv);
}

void QCoreApplication::postEvent(QObject *receiver, QEvent *event, int priority)
{
    static const auto fn = real<void (*)(QObject *, QEvent *, int)>("_ZN16QCoreApplication9postEventEP7QObjectP6QEventi");
    __tsan_release(handoff());
    fn(receiver, event, priority);
}

bool QObject::event(QEvent *event)
{
    static const auto fn = real<bool (*)(QObject *, QEvent *)>("_ZN7QObject5eventEP6QEvent");
    if (event->type() == QEvent::MetaCall || event->type() == QEvent::DeferredDelete)
        __tsan_acquire(handoff());
    return fn(this, event);
}

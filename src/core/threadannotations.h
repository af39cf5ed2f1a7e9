#ifndef THREADANNOTATIONS_H
#define THREADANNOTATIONS_H

// Orderings that Qt makes inside its own library (a pool task starts after its start and is
// waited for, a queued call runs after it was posted, a posted deletion after the post), told
// to ThreadSanitizer in its builds (scripts/test --tsan); nothing in any other build.
#include <QCoreApplication>

// What a queued functor or a pool task acquires first: the TSan build's lock library
// (cmake/tsan/qtlocks.cpp) releases it once Qt has the functor or the task. Not read from the
// functor, whose copy is the ordering to be told.
inline const void *handoffToken()
{
    return reinterpret_cast<const void *>(&QCoreApplication::postEvent);
}

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
inline void threadRelease(const void *token)
{
    __tsan_release(const_cast<void *>(token));
}
inline void threadAcquire(const void *token)
{
    __tsan_acquire(const_cast<void *>(token));
}
#else
inline void threadRelease(const void *) { }
inline void threadAcquire(const void *) { }
#endif

// Releases its token however the scope is left: a thread's every way out of its run.
class ReleaseAtExit
{
public:
    explicit ReleaseAtExit(const void *token)
        : token(token)
    {
    }
    ~ReleaseAtExit() { threadRelease(token); }
    ReleaseAtExit(const ReleaseAtExit &) = delete;
    ReleaseAtExit &operator=(const ReleaseAtExit &) = delete;

private:
    const void *token;
};

#endif

#ifndef WATCHDOG_H
#define WATCHDOG_H

#include <QTest>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <unistd.h>

// Ends the whole test program when a case is still running after its limit: a call that waits on
// a FIFO would otherwise hang the run instead of failing it.
class Watchdog
{
public:
    explicit Watchdog(int seconds)
        : watcher([this, seconds] {
            std::unique_lock<std::mutex> lock(mutex);
            if (!done.wait_for(lock, std::chrono::seconds(seconds), [this] { return finished; })) {
                std::fprintf(stderr, "FAIL!  : %s did not end within %d s: it waits on what never comes\n",
                    QTest::currentTestFunction(), seconds);
                std::fflush(stderr);
                ::_exit(1);
            }
        })
    {
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            finished = true;
        }
        done.notify_one();
        watcher.join();
    }

private:
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    std::thread watcher;
};

#endif

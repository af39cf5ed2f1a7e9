#include "shutdownsignals.h"

#include "vynlogging.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSocketNotifier>
#include <QWidget>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

int g_writeEnd = -1;
// Two signals may be taken on two threads at once: only one of them may count as the first.
std::atomic<int> g_signals { 0 };
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may only use lock-free atomics");
bool g_requested = false;
QPointer<QWidget> g_window;
constexpr int Handled[] = { SIGTERM, SIGINT, SIGHUP };

// Async-signal-safe only: a write to the pipe, or _exit for a second signal.
void onSignal(int number)
{
    if (g_signals.fetch_add(1) > 0)
        _exit(128 + number);
    const unsigned char byte = static_cast<unsigned char>(number);
    const int saved = errno;
    if (::write(g_writeEnd, &byte, 1) < 0) {
        // The pipe is full or gone: the loop wakes for the byte already in it, or never.
    }
    errno = saved;
}

}

bool ShutdownSignals::install()
{
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        LOG_ERROR << "no pipe for the shutdown signals:" << strerror(errno);
        return false;
    }
    g_writeEnd = ends[1];
    new ShutdownSignals(ends[0]);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    bool all = true;
    for (int number : Handled) {
        if (::sigaction(number, &action, nullptr) != 0) {
            LOG_ERROR << "signal handler not set for" << number << strerror(errno);
            all = false;
        }
    }
    return all;
}

void ShutdownSignals::setWindow(QWidget *window)
{
    g_window = window;
}

bool ShutdownSignals::requested()
{
    return g_requested;
}

ShutdownSignals::ShutdownSignals(int readEnd)
    : QObject(QCoreApplication::instance())
    , notifier(new QSocketNotifier(readEnd, QSocketNotifier::Read, this))
    , readEnd(readEnd)
{
    connect(notifier, &QSocketNotifier::activated, this, &ShutdownSignals::take);
}

void ShutdownSignals::take()
{
    unsigned char byte = 0;
    if (::read(readEnd, &byte, 1) != 1)
        return;
    notifier->setEnabled(false);
    LOG_INFO << "ending on signal" << int(byte);
    g_requested = true;
    // As Exit: the window closes and every event loop is left; main's return runs the shutdown.
    if (g_window)
        g_window->close();
    QCoreApplication::exit(0);
}

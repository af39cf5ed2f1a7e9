#ifndef OPENGATE_H
#define OPENGATE_H

#include <QFile>
#include <QString>
#include <QTest>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <poll.h>
#include <sys/fanotify.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

// Holds every open of one file or folder (the object, whatever name it is reached by) until
// onOpen has run with the path it was opened at: a test swaps what lies around it at the very
// moment the code under test opens it. Through fanotify's permission events, so root only;
// reason says why not. onOpen must not open the object itself.
class OpenGate
{
public:
    OpenGate(const QString &path, std::function<void(const QString &opened)> onOpen)
        : onOpen(std::move(onOpen))
    {
        group = ::fanotify_init(FAN_CLASS_CONTENT | FAN_CLOEXEC, O_RDONLY | O_LARGEFILE);
        if (group < 0) {
            reason
                = QStringLiteral("no fanotify permission events here: ") + QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        if (::fanotify_mark(
                group, FAN_MARK_ADD, FAN_OPEN_PERM | FAN_ONDIR, AT_FDCWD, QFile::encodeName(path).constData())
                != 0
            || ::pipe2(stop, O_CLOEXEC) != 0) {
            reason = QStringLiteral("cannot watch ") + path + QStringLiteral(": ")
                + QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        listener = std::thread([this] { listen(); });
    }
    ~OpenGate()
    {
        if (listener.joinable()) {
            (void)!::write(stop[1], "x", 1);
            listener.join();
        }
        for (int fd : { group, stop[0], stop[1] }) {
            if (fd >= 0)
                ::close(fd); // opens still held are let through
        }
    }
    OpenGate(const OpenGate &) = delete;
    OpenGate &operator=(const OpenGate &) = delete;

    bool watching() const { return listener.joinable(); }
    int opens() const { return count.load(); }

    QString reason;

private:
    void listen()
    {
        alignas(fanotify_event_metadata) char buffer[4096];
        for (;;) {
            pollfd fds[2] = { { group, POLLIN, 0 }, { stop[0], POLLIN, 0 } };
            if (::poll(fds, 2, -1) < 0 && errno != EINTR)
                return;
            if (fds[1].revents)
                return;
            if (!(fds[0].revents & POLLIN))
                continue;
            ssize_t n = ::read(group, buffer, sizeof buffer);
            if (n <= 0)
                continue;
            for (auto *event = reinterpret_cast<fanotify_event_metadata *>(buffer); FAN_EVENT_OK(event, n);
                 event = FAN_EVENT_NEXT(event, n)) {
                if (event->fd < 0)
                    continue;
                char link[64];
                char opened[4096];
                std::snprintf(link, sizeof link, "/proc/self/fd/%d", event->fd);
                const ssize_t length = ::readlink(link, opened, sizeof opened - 1);
                ++count;
                onOpen(QFile::decodeName(QByteArray(opened, length > 0 ? int(length) : 0)));
                const fanotify_response allow { event->fd, FAN_ALLOW };
                (void)!::write(group, &allow, sizeof allow);
                // Past ThreadSanitizer: it does not see the kernel make this descriptor in the
                // read, and would take its close for a race with an earlier file's use of the number.
                ::syscall(SYS_close, event->fd);
            }
        }
    }

    std::function<void(const QString &)> onOpen;
    int group = -1;
    int stop[2] = { -1, -1 };
    std::atomic<int> count { 0 };
    std::thread listener;
};

#define KW_NEED_OPEN_GATE(gate)                                                                                        \
    do {                                                                                                               \
        if (!(gate).watching())                                                                                        \
            QSKIP(qPrintable((gate).reason));                                                                          \
    } while (false)

#endif

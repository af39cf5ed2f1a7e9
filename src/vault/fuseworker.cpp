#define FUSE_USE_VERSION 26

#include "fuseworker.h"

#include "fileutils.h"
#include "fuse/fusekernelrequest.h"
#include "fuse/fuseoperations.h"
#include "threadannotations.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QProcess>

#include <fuse.h>
#include <fuse_lowlevel.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <linux/fuse.h>
#include <mutex>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Mounting and unmounting never overlap, so an unmount cannot come before the mount it ends.
QMutex &mountMutex()
{
    static QMutex mutex;
    return mutex;
}

// The kernel's request this loop thread is serving.
thread_local FuseKernel::Request current;

// The threads that take the kernel's requests: the looking one and three beside it, which serve
// eight programs' reads and writes as fast as more threads do.
constexpr int loopThreads = 4;

FuseOperations *ops()
{
    return static_cast<FuseOperations *>(fuse_get_context()->private_data);
}

// Whether a request changes nothing of the mount's own state (FuseOperations::enter): those run
// side by side, every other one alone.
enum Turn { Alone, Shared };

// No exception leaves a C callback.
template<Turn turn = Alone, typename Body> int forward(Body body)
{
    FuseOperations *o = ops();
    if (!o->enter(turn == Shared))
        return -ENOENT; // unmounted: the vault may be gone
    struct Leave
    {
        FuseOperations *o;
        ~Leave() { o->leave(); }
    } leave { o };
    try {
        return body(o);
    } catch (...) {
        return -EIO;
    }
}

// A path as the vault names it: decoded only when its bytes are UTF-8, as every name in a vault
// is. A decoding that replaced bytes would name another entry, and two names could become one.
bool decodePath(const char *path, QString &decoded)
{
    return FileUtils::decodeUtf8(path, int(std::strlen(path)), decoded);
}

int refusedNotUtf8(const char *path)
{
    LOG_WARNING << "fuse: a name that is not UTF-8 is refused:" << QByteArray(path).toPercentEncoding("/");
    return -EILSEQ;
}

// The body gets the decoded path. A path that is not UTF-8 names no entry (-ENOENT), and no new
// entry is given it (-EILSEQ, when making is true).
template<Turn turn = Alone, typename Body> int forwardPath(const char *path, bool making, Body body)
{
    // A file removed while open comes without a path: its handle is what counts.
    if (!path)
        return forward<turn>([&](FuseOperations *o) { return body(o, QString()); });
    QString decoded;
    if (!decodePath(path, decoded))
        return making ? refusedNotUtf8(path) : -ENOENT;
    return forward<turn>([&](FuseOperations *o) { return body(o, decoded); });
}

int cbGetattr(const char *path, struct stat *st)
{
    return forwardPath<Shared>(path, false, [&](FuseOperations *o, const QString &p) { return o->getattr(p, st); });
}

int cbFgetattr(const char *path, struct stat *st, struct fuse_file_info *info)
{
    return forwardPath<Shared>(
        path, false, [&](FuseOperations *o, const QString &p) { return o->fgetattr(p, st, info->fh); });
}

int cbReaddir(const char *path, void *buffer, fuse_fill_dir_t filler, off_t, struct fuse_file_info *)
{
    return forwardPath<Shared>(path, false, [&](FuseOperations *o, const QString &p) {
        QVector<FuseOperations::DirEntry> entries;
        const int result = o->readdir(p, entries);
        // Only the number and the kind count here (use_ino): the kernel asks the rest by lookup.
        struct stat st = {};
        for (const FuseOperations::DirEntry &entry : qAsConst(entries)) {
            st.st_ino = ino_t(entry.inode);
            st.st_mode = entry.folder ? S_IFDIR : S_IFREG;
            if (filler(buffer, entry.name.toUtf8().constData(), &st, 0) != 0)
                break;
        }
        return result;
    });
}

int cbMknod(const char *path, mode_t mode, dev_t)
{
    return forwardPath(path, true, [&](FuseOperations *o, const QString &p) { return o->mknod(p, mode); });
}

int cbMkdir(const char *path, mode_t)
{
    return forwardPath(path, true, [&](FuseOperations *o, const QString &p) { return o->mkdir(p); });
}

int cbUnlink(const char *path)
{
    return forwardPath(path, false, [&](FuseOperations *o, const QString &p) { return o->unlink(p); });
}

int cbRmdir(const char *path)
{
    return forwardPath(path, false, [&](FuseOperations *o, const QString &p) { return o->rmdir(p); });
}

// libfuse renames on its own only to hide a file held open: for an unlink of it, or before a
// rename over it, which names another file than the one libfuse moves.
bool isLibfuseHide(const char *to)
{
    if (current.kind == FuseKernel::Request::Unlink)
        return true;
    const char *name = std::strrchr(to, '/');
    return current.kind == FuseKernel::Request::Rename && name && current.newName != name + 1;
}

int cbRename(const char *from, const char *to)
{
    QString target;
    if (!decodePath(to, target))
        return refusedNotUtf8(to);
    const bool hide = isLibfuseHide(to);
    const bool replacing = current.kind == FuseKernel::Request::Rename;
    return forwardPath(from, false, [&](FuseOperations *o, const QString &p) {
        return hide ? o->hide(p, target, replacing) : o->rename(p, target);
    });
}

int cbChmod(const char *path, mode_t)
{
    return forwardPath(path, false, [&](FuseOperations *o, const QString &p) { return o->chmod(p); });
}

int cbChown(const char *path, uid_t, gid_t)
{
    return forwardPath(path, false, [&](FuseOperations *o, const QString &p) { return o->chown(p); });
}

int cbTruncate(const char *path, off_t size)
{
    return forwardPath(path, false, [&](FuseOperations *o, const QString &p) { return o->truncate(p, size); });
}

int cbFtruncate(const char *path, off_t size, struct fuse_file_info *info)
{
    return forwardPath(
        path, false, [&](FuseOperations *o, const QString &p) { return o->ftruncate(p, size, info->fh); });
}

int cbUtimens(const char *path, const struct timespec tv[2])
{
    return forwardPath(path, false, [&](FuseOperations *o, const QString &p) { return o->utimens(p, tv); });
}

int cbOpen(const char *path, struct fuse_file_info *info)
{
    return forwardPath<Shared>(path, false, [&](FuseOperations *o, const QString &p) {
        quint64 handle = 0;
        const int result = o->open(p, info->flags, handle);
        if (result == 0) {
            info->fh = handle;
            o->noteNode(handle, current.node);
        }
        return result;
    });
}

int cbCreate(const char *path, mode_t, struct fuse_file_info *info)
{
    return forwardPath(path, true, [&](FuseOperations *o, const QString &p) {
        quint64 handle = 0;
        const int result = o->create(p, info->flags, handle);
        if (result == 0)
            info->fh = handle;
        return result;
    });
}

int cbRead(const char *path, char *buffer, size_t size, off_t offset, struct fuse_file_info *info)
{
    return forwardPath<Shared>(path, false, [&](FuseOperations *o, const QString &p) {
        o->noteNode(info->fh, current.node);
        return o->read(p, buffer, size, offset, info->fh);
    });
}

int cbWrite(const char *path, const char *data, size_t size, off_t offset, struct fuse_file_info *info)
{
    return forwardPath<Shared>(path, false, [&](FuseOperations *o, const QString &p) {
        o->noteNode(info->fh, current.node);
        return o->write(p, data, size, offset, info->fh);
    });
}

int cbStatfs(const char *, struct statvfs *st)
{
    return forward<Shared>([&](FuseOperations *o) { return o->statfs(st); });
}

int cbFsync(const char *path, int, struct fuse_file_info *info)
{
    return forwardPath(path, false, [&](FuseOperations *o, const QString &p) { return o->flush(p, info->fh, true); });
}

int cbFsyncdir(const char *path, int, struct fuse_file_info *)
{
    return forwardPath(path, false, [&](FuseOperations *o, const QString &p) { return o->fsyncdir(p); });
}

int cbRelease(const char *path, struct fuse_file_info *info)
{
    return forwardPath<Shared>(
        path, false, [&](FuseOperations *o, const QString &p) { return o->release(p, info->fh); });
}

fuse_operations makeOperations()
{
    fuse_operations o {};
    o.getattr = cbGetattr;
    o.mknod = cbMknod;
    o.mkdir = cbMkdir;
    o.unlink = cbUnlink;
    o.rmdir = cbRmdir;
    o.rename = cbRename;
    o.chmod = cbChmod;
    o.chown = cbChown;
    o.truncate = cbTruncate;
    o.open = cbOpen;
    o.read = cbRead;
    o.write = cbWrite;
    o.statfs = cbStatfs;
    // No flush: writes reach the storage file as they come, so a close has nothing to hand on,
    // and without the operation the kernel stops sending one request at every close.
    o.release = cbRelease;
    o.fsync = cbFsync;
    o.fsyncdir = cbFsyncdir;
    o.readdir = cbReaddir;
    o.create = cbCreate;
    o.ftruncate = cbFtruncate;
    o.utimens = cbUtimens;
    // Without it libfuse drops a request that sets one time only (touch -a, touch -m).
    o.flag_utime_omit_ok = 1;
    o.fgetattr = cbFgetattr;
    // A file removed while open has no path any more; its handles go on without one.
    o.flag_nullpath_ok = 1;
    return o;
}

// A removed file held open may have no path in libfuse any more (its folder went too), and
// libfuse answers the kernel's getattr of it (fstat) with ENOENT: its handles answer instead.
bool answeredAsRemoved(FuseOperations *operations, fuse_chan *channel)
{
    if (current.kind != FuseKernel::Request::Getattr || !operations->holdsRemovedFiles() || !operations->enter(true))
        return false;
    struct stat st;
    const int found = operations->removedNodeAttributes(current.node, &st);
    operations->leave();
    if (found != 0)
        return false;
    const QByteArray reply = FuseKernel::attributesReply(current.unique, st);
    struct iovec part = { const_cast<char *>(reply.constData()), size_t(reply.size()) };
    if (fuse_chan_send(channel, &part, 1) != 0)
        LOG_WARNING << "fuse: the attributes of a removed file could not be sent";
    return true;
}

// A program that asks one thing after another (tar, cat, a database) sends its next request
// within microseconds of an answer, and a thread asleep in the device's read costs a wake-up on
// both sides of each one. So one loop thread reads a second descriptor of the connection, one
// that does not block, and looks again on it for a while after each answer before it sleeps;
// the others sleep in the first one's read. The kernel takes a request's answer on the
// descriptor it was read from, so this channel answers on its own.
class LookingChannel
{
public:
    explicit LookingChannel(fuse_session *session, fuse_chan *main)
    {
        const int fd = ::open("/dev/fuse", O_RDWR | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0)
            return;
        uint32_t from = uint32_t(fuse_chan_fd(main));
        if (::ioctl(fd, FUSE_DEV_IOC_CLONE, &from) != 0) {
            LOG_INFO << "fuse: no second descriptor of the mount, every loop thread sleeps in its read"
                     << std::strerror(errno);
            ::close(fd);
            return;
        }
        fuse_chan_ops ops {};
        ops.receive = receive;
        ops.send = send;
        ops.destroy = destroy;
        channel = fuse_chan_new(&ops, fd, fuse_chan_bufsize(main), session);
        if (!channel)
            ::close(fd);
    }
    ~LookingChannel()
    {
        if (channel)
            fuse_chan_destroy(channel);
    }
    LookingChannel(const LookingChannel &) = delete;
    LookingChannel &operator=(const LookingChannel &) = delete;

    fuse_chan *get() const { return channel; }

private:
    // As libfuse's own channel reads and writes the device, less its messages.
    static int receive(fuse_chan **from, char *buffer, size_t size)
    {
        fuse_chan *ch = *from;
        auto *session = static_cast<fuse_session *>(fuse_chan_data(ch));
        for (;;) {
            const ssize_t n = ::read(fuse_chan_fd(ch), buffer, size);
            const int error = errno;
            if (fuse_session_exited(session))
                return 0;
            if (n >= ssize_t(sizeof(fuse_in_header)))
                return int(n);
            if (n >= 0)
                return -EIO;
            // An interrupted request: the next one is read.
            if (error == ENOENT)
                continue;
            // Unmounted.
            if (error == ENODEV) {
                fuse_session_exit(session);
                return 0;
            }
            return -error;
        }
    }
    static int send(fuse_chan *ch, const struct iovec iov[], size_t count)
    {
        if (!iov)
            return 0;
        // ENOENT: the request was interrupted, and its answer is dropped.
        return ::writev(fuse_chan_fd(ch), iov, int(count)) < 0 ? -errno : 0;
    }
    static void destroy(fuse_chan *ch) { ::close(fuse_chan_fd(ch)); }

    fuse_chan *channel = nullptr;
};

// How long the looking thread looks again for the next request before it sleeps.
constexpr auto lookAgainFor = std::chrono::microseconds(200);

// The next request of a looking channel.
int lookForRequest(fuse_session *session, fuse_buf &request, fuse_chan *&from)
{
    const auto sleepAfter = std::chrono::steady_clock::now() + lookAgainFor;
    for (;;) {
        const int received = fuse_session_receive_buf(session, &request, &from);
        if (received != -EAGAIN)
            return received;
        if (std::chrono::steady_clock::now() < sleepAfter)
            continue;
        // Woken by a request, or by the unmount, whose read then ends the loop.
        pollfd device { fuse_chan_fd(from), POLLIN, 0 };
        if (::poll(&device, 1, -1) < 0 && errno != EINTR)
            return -errno;
        if (fuse_session_exited(session))
            return 0;
    }
}

// While the looking thread serves a request, one other loop thread sleeps in the first
// descriptor's read, so that requests that come side by side are taken side by side; while it
// looks, none does, so that the kernel wakes no thread to take a request the looking thread
// would have taken at once.
class Standby
{
public:
    // The looking thread took a request.
    void lookerBusy()
    {
        std::lock_guard<std::mutex> locker(mutex);
        busy = true;
        callIfNoneReads();
    }
    void lookerIdle()
    {
        std::lock_guard<std::mutex> locker(mutex);
        busy = false;
    }
    // A loop thread's turn to read the first descriptor; false once the mount ends.
    bool awaitTurn()
    {
        std::unique_lock<std::mutex> locker(mutex);
        wake.wait(locker, [this] { return ended || calls > 0; });
        if (ended)
            return false;
        --calls;
        ++reading;
        return true;
    }
    // Another read right after a request served while the looking thread was busy too: requests
    // come side by side, and every thread that serves one takes the next.
    bool readAgain()
    {
        std::lock_guard<std::mutex> locker(mutex);
        if (!busy || ended)
            return false;
        ++reading;
        return true;
    }
    // Its read ended: another takes its place while the looking thread is still busy.
    void readDone()
    {
        std::lock_guard<std::mutex> locker(mutex);
        --reading;
        if (busy)
            callIfNoneReads();
    }
    void end()
    {
        {
            std::lock_guard<std::mutex> locker(mutex);
            ended = true;
        }
        wake.notify_all();
    }

private:
    void callIfNoneReads()
    {
        if (reading + calls > 0)
            return;
        ++calls;
        wake.notify_one();
    }

    std::mutex mutex;
    std::condition_variable wake;
    bool busy = false;
    bool ended = false;
    int calls = 0;
    int reading = 0;
};

// Serves the kernel's requests on the calling thread until the mount ends or more() says no.
// Each loop thread waits in the device's read itself: the kernel wakes one of them for each
// request, with no hand-over between the threads. Where a looking channel (above) is read, the
// thread that reads it looks again before it sleeps (looking set), and the others read the
// first descriptor in turn (standby set).
void serveRequests(fuse_session *session, fuse_chan *channel, FuseOperations *operations,
    const std::function<bool()> &more, bool looking = false, Standby *standby = nullptr)
{
    std::vector<char> buffer(fuse_chan_bufsize(channel));
    bool again = false;
    while (!fuse_session_exited(session) && more()) {
        if (standby && !looking && !again && !standby->awaitTurn())
            return;
        fuse_chan *from = channel;
        fuse_buf request {};
        request.mem = buffer.data();
        request.size = buffer.size();
        const int received
            = looking ? lookForRequest(session, request, from) : fuse_session_receive_buf(session, &request, &from);
        if (standby && !looking)
            standby->readDone();
        if (received == -EINTR)
            continue;
        if (received <= 0)
            return;
        if (standby && looking)
            standby->lookerBusy();
        // What libfuse's callbacks cannot tell: which request they serve.
        if (request.flags & FUSE_BUF_IS_FD)
            current = FuseKernel::Request();
        else
            FuseKernel::read(request.mem, size_t(received), current);
        if (!answeredAsRemoved(operations, from))
            fuse_session_process_buf(session, &request, from);
        current = FuseKernel::Request();
        if (standby && looking)
            standby->lookerIdle();
        again = standby && !looking && standby->readAgain();
    }
}

// While a request steps aside (a growth writing its zeros), this thread takes requests too: the
// rest of the mount goes on even when every loop thread is inside a growth.
class Relief
{
public:
    Relief(fuse_session *session, fuse_chan *channel, FuseOperations *operations)
        : operations(operations)
    {
        operations->setStepAsideHandler([this] {
            {
                std::lock_guard<std::mutex> locker(mutex);
                wanted = true;
            }
            wake.notify_one();
        });
        thread = std::thread([this, session, channel] {
            for (;;) {
                {
                    std::unique_lock<std::mutex> locker(mutex);
                    wake.wait(locker, [this] { return stopping || wanted; });
                    if (stopping)
                        return;
                    wanted = false;
                }
                serveRequests(session, channel, this->operations, [this] { return this->operations->anyAside(); });
            }
        });
    }
    // After the loop: the kernel side is gone, so a request this thread waits for never comes.
    ~Relief()
    {
        {
            std::lock_guard<std::mutex> locker(mutex);
            stopping = true;
        }
        wake.notify_one();
        thread.join();
        operations->setStepAsideHandler(nullptr);
    }
    Relief(const Relief &) = delete;
    Relief &operator=(const Relief &) = delete;

private:
    FuseOperations *operations;
    std::mutex mutex;
    std::condition_variable wake;
    bool wanted = false;
    bool stopping = false;
    std::thread thread;
};

// Named for the ThreadSanitizer suppression of the capture's descriptors (scripts/tsan.supp).
static void closeCaptureStream(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

// libfuse tells why it cannot mount only on standard error (so does fusermount, which it may
// start): that stream goes into memory while it mounts. Mounts never overlap (the mount mutex),
// and whatever else was written meanwhile is passed on to the real stream afterwards.
class ErrorCapture
{
public:
    ErrorCapture()
    {
        std::fflush(stderr);
        memory = memfd_create("keepwell-fuse-errors", MFD_CLOEXEC);
        saved = memory >= 0 ? ::dup(STDERR_FILENO) : -1;
        if (saved < 0 || ::dup2(memory, STDERR_FILENO) < 0)
            release();
    }
    ~ErrorCapture() { finish(); }
    ErrorCapture(const ErrorCapture &) = delete;
    ErrorCapture &operator=(const ErrorCapture &) = delete;

    // The lines of libfuse and fusermount, joined; the real stream is back.
    QString finish()
    {
        if (saved < 0)
            return reason;
        std::fflush(stderr);
        ::dup2(saved, STDERR_FILENO);
        QByteArray text;
        char buffer[4096];
        ssize_t count = 0;
        for (off_t at = 0; (count = ::pread(memory, buffer, sizeof buffer, at)) > 0; at += count)
            text.append(buffer, int(count));
        if (!text.isEmpty() && ::write(STDERR_FILENO, text.constData(), size_t(text.size())) < 0)
            LOG_WARNING << "standard error lost during the mount";
        QStringList lines;
        for (const QByteArray &line : text.split('\n')) {
            const QString trimmed = QString::fromLocal8Bit(line).trimmed();
            if (trimmed.startsWith(QLatin1String("fuse")))
                lines.append(trimmed);
        }
        reason = lines.join(QLatin1Char(' '));
        release();
        return reason;
    }

private:
    void release()
    {
        closeCaptureStream(saved);
        closeCaptureStream(memory);
        saved = memory = -1;
    }

    int memory = -1;
    int saved = -1;
    QString reason;
};

// Detaches a mount whose process went away, which would otherwise block the folder.
void detachMount(const QString &path)
{
    if (geteuid() == 0) {
        if (umount2(path.toUtf8().constData(), MNT_DETACH) != 0)
            LOG_WARNING << "cannot detach" << path << errno;
        return;
    }
    QProcess process;
    process.start(QStringLiteral("fusermount"), { QStringLiteral("-uz"), path });
    if (!process.waitForFinished(5000) || process.exitCode() != 0)
        LOG_WARNING << "fusermount -uz failed for" << path;
}

// "~/My Vaults" names the user's vaults: made 0700, narrowed when wider, and never a link or
// another account's folder, which is looked at before anything is done to it. Empty when it
// can be used, else why not and what to do, for the user.
QString refusedMountParent(const QString &base)
{
    int found = FileUtils::ownershipOf(base, true);
    // Made, or narrowed to the user alone, only where it is no link and no other account's.
    if (found == FileUtils::NoEntry || found == FileUtils::OwnEntry || found == FileUtils::OthersMayWrite) {
        if (!FileUtils::mkPrivatePath(base)) {
            const QString reason = QString::fromLocal8Bit(std::strerror(errno));
            LOG_ERROR << "cannot make" << base << reason;
            return FuseWorker::tr("The folder %1 could not be made (%2). Make sure that you can write to your "
                                  "home folder, then lock and log on again.")
                .arg(QDir::toNativeSeparators(base), reason);
        }
        found = FileUtils::ownershipOf(base, true);
    }
    if (found == FileUtils::OwnEntry)
        return QString();
    LOG_ERROR << "not a folder of the user's own, no vault is mounted in it:" << base << found;
    const QString what = found == FileUtils::LinkEntry ? FuseWorker::tr("%1 is a link, not a folder of your own.")
        : found == FileUtils::OtherOwner               ? FuseWorker::tr("%1 belongs to another account.")
                                                       : FuseWorker::tr("%1 is not a folder of your own.");
    return what.arg(QDir::toNativeSeparators(base)) + QLatin1Char(' ')
        + FuseWorker::tr("Move it aside or remove it, then lock and log on again: the vaults are then shown there.");
}

}

FuseWorker::FuseWorker(QObject *parent)
    : QThread(parent)
{
}

FuseWorker::~FuseWorker()
{
    if (isRunning())
        wait();
    threadAcquire(this);
}

QString FuseWorker::mountPointFor(const QString &vaultName)
{
    QString name = vaultName;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    name.replace(QChar(0), QLatin1Char('_'));
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    return QDir::homePath() + QStringLiteral("/My Vaults/") + name;
}

int FuseWorker::detachStaleMounts()
{
    const QByteArray base = QFile::encodeName(QDir::homePath() + QStringLiteral("/My Vaults"));
    DIR *dir = ::opendir(base.constData());
    if (!dir)
        return 0;
    int detached = 0;
    // Names only: a stat through QDir would skip the very entries that answer with an error.
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        const QByteArray point = base + '/' + entry->d_name;
        struct stat st;
        if (::stat(point.constData(), &st) == 0 || errno != ENOTCONN)
            continue;
        LOG_INFO << "detaching the dead mount of an earlier run" << QFile::decodeName(point);
        detachMount(QFile::decodeName(point));
        ++detached;
    }
    ::closedir(dir);
    return detached;
}

int FuseWorker::mountDir(VYNVault *vault)
{
    const QString point = mountPointFor(vault->getName());
    if (point.isEmpty()) {
        LOG_ERROR << "no mount folder for the vault name" << vault->getName();
        return Failed;
    }
    struct stat st;
    if (::stat(point.toUtf8().constData(), &st) != 0 && errno == ENOTCONN)
        detachMount(point);
    const QString base = QDir::homePath() + QStringLiteral("/My Vaults");
    const QString refused = refusedMountParent(base);
    if (!refused.isEmpty()) {
        // Nothing runs to tell it later: told now, to whoever shows the vault.
        failed.store(true);
        emit mountFailed(refused);
        return Failed;
    }
    if (!FileUtils::mkpath(point)
        || QFileInfo(QFileInfo(point).canonicalFilePath()).path() != QFileInfo(base).canonicalFilePath()) {
        LOG_ERROR << "cannot make the mount folder" << point;
        return Failed;
    }
    mountPoint = point;
    LOG_INFO << "Starting fuse drive on" << mountPoint;
    vault->setMountDir(mountPoint);
    this->vault = vault;
    operations = std::make_unique<FuseOperations>(vault);
    threadRelease(this);
    start();
    return Done;
}

void FuseWorker::run()
{
    threadAcquire(this);
    const ReleaseAtExit ended(this);
    LOG_INFO << "starting fusing";
    const QByteArray point = mountPoint.toUtf8();
    // use_ino: the numbers are the items' own, kept while they exist; libfuse's change at every
    // lookup. No hard_remove: libfuse then keeps a node, and a path, for a file removed while
    // open, so the kernel's getattr of it (fstat) reaches FuseOperations, which has taken the file
    // out of its folder already and answers for it by libfuse's hidden name.
    const QByteArray options = QByteArray("big_writes,max_write=%1,max_read=%1,use_ino")
                                   .replace("%1", QByteArray::number(FuseOperations::transferSize));
    const char *argv[] = { "keepwell", point.constData(), "-o", options.constData() };
    fuse_args args = FUSE_ARGS_INIT(4, const_cast<char **>(argv));
    char *parsedPoint = nullptr;
    int multithreaded = 0;
    int foreground = 0;
    {
        QMutexLocker locker(&mountMutex());
        if (stopping) {
            fuse_opt_free_args(&args);
            return;
        }
        ErrorCapture errors;
        if (fuse_parse_cmdline(&args, &parsedPoint, &multithreaded, &foreground) != 0 || !parsedPoint) {
            LOG_WARNING << "fuse_parse_cmdline failed";
            fuse_opt_free_args(&args);
            fail(errors.finish());
            return;
        }
        channel = fuse_mount(parsedPoint, &args);
        if (!channel) {
            LOG_WARNING << "fuse_mount return NULL, err = " << -1;
            fuse_opt_free_args(&args);
            free(parsedPoint);
            fail(errors.finish());
            return;
        }
        const fuse_operations callbacks = makeOperations();
        handle = fuse_new(channel, &args, &callbacks, sizeof callbacks, operations.get());
        if (!handle) {
            LOG_WARNING << "fuse_new return NULL, err = " << -1;
            fuse_unmount(parsedPoint, channel);
            channel = nullptr;
            fuse_opt_free_args(&args);
            free(parsedPoint);
            fail(errors.finish());
            return;
        }
    }
    // Returns once the kernel side is unmounted.
    {
        fuse_session *session = fuse_get_session(handle);
        Relief relief(session, channel, operations.get());
        // fuse_loop_mt's loop, with what the requests carry read on the way: each thread takes
        // the next request off the one channel, so the kernel's read-ahead, a program's
        // reads and the closes it does not wait for run side by side. Every thread ends once the
        // kernel side is gone.
        const LookingChannel looking(session, channel);
        Standby standby;
        Standby *inTurn = looking.get() ? &standby : nullptr;
        const auto serve = [&] {
            serveRequests(
                session, channel, operations.get(), [] { return true; }, false, inTurn);
        };
        std::vector<std::thread> loops;
        for (int i = 1; i < loopThreads; ++i)
            loops.emplace_back(serve);
        if (looking.get()) {
            serveRequests(
                session, looking.get(), operations.get(), [] { return true; }, true, inTurn);
            // Unmounted: the threads that wait for their turn end too.
            standby.end();
        } else {
            serve();
        }
        for (std::thread &loop : loops)
            loop.join();
        fuse_session_reset(session);
    }
    {
        QMutexLocker locker(&mountMutex());
        fuse_unmount(parsedPoint, channel);
        channel = nullptr;
        fuse_destroy(handle);
        handle = nullptr;
    }
    fuse_opt_free_args(&args);
    free(parsedPoint);
}

void FuseWorker::fail(const QString &reason)
{
    const QString text = reason.isEmpty() ? QStringLiteral("libfuse gave no reason") : reason;
    LOG_WARNING << "cannot mount" << mountPoint << ":" << text;
    // An empty folder that shows nothing only misleads; one that holds entries is not ours to take.
    QDir().rmdir(mountPoint);
    failed.store(true);
    emit mountFailed(text);
}

int FuseWorker::unmount()
{
    if (mountPoint.size() < 2) {
        LOG_ERROR << "Unmount failed for drive" << mountPoint;
        return Failed;
    }
    LOG_INFO << "unmounting" << mountPoint;
    if (operations && !operations->detach(1000))
        LOG_WARNING << "a request on" << mountPoint << "was still running at unmount";
    {
        QMutexLocker locker(&mountMutex());
        stopping = true;
        // The loop thread cleans up its libfuse objects once the kernel has let go.
        if (channel)
            detachMount(mountPoint);
    }
    // Detached at once, so the folder is a plain one again; the vault waits for the thread.
    QDir().rmdir(mountPoint);
    return Done;
}

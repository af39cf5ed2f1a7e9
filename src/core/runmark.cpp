#include "runmark.h"

#include "fileutils.h"
#include "vynlogging.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace RunMark {

namespace {

QAtomicInteger<quint64> g_nextTemp { 0 };
std::atomic<void (*)(const QString &)> g_makingHook { nullptr };
QMutex g_holdMutex;

// How long a run's lock is tried: 100 times 20 ms.
const int lockTries = 100;
const useconds_t lockTryMicroseconds = 20000;

bool isRunId(const QString &text)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{16}$"));
    return hex.match(text).hasMatch();
}

}

QString id()
{
    static const QString own
        = QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
    return own;
}

QString tempName(const QString &target)
{
    return target + QLatin1Char('.') + id() + QStringLiteral(".tmp");
}

QString uniqueTempName(const QString &target)
{
    return target + QLatin1Char('.') + id() + QLatin1Char('.') + QString::number(g_nextTemp.fetchAndAddRelaxed(1))
        + QStringLiteral(".tmp");
}

QString runOf(const QString &fileName)
{
    static const QRegularExpression form(QStringLiteral("\\.([0-9a-f]{16})(\\.[0-9]+)?\\.tmp$"));
    const QRegularExpressionMatch match = form.match(fileName);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString lockName(const QString &runId)
{
    return QStringLiteral(".run-") + runId + QStringLiteral(".lock");
}

QString runOfLock(const QString &fileName)
{
    if (!fileName.startsWith(QLatin1String(".run-")) || !fileName.endsWith(QLatin1String(".lock")))
        return QString();
    const QString runId = fileName.mid(5, fileName.size() - 10);
    return isRunId(runId) ? runId : QString();
}

void setMakingHookForTests(void (*hook)(const QString &folder))
{
    g_makingHook.store(hook);
}

bool Hold::take(const QString &folder, QString *refusal)
{
    if (held())
        return true;
    // Only this process makes or removes its run's lock files: one at a time, so that a second
    // holder never opens a file the first is removing.
    QMutexLocker locker(&g_holdMutex);
    const QString name = folder + QLatin1Char('/') + lockName(id());
    path = QFile::encodeName(name);
    // Readable by every program that may judge the run; only this run writes nothing to it.
    // Another vault object of this run may hold it already: then it is shared.
    fd = FileUtils::openLockFile(name, 0644, FileUtils::LockOpen::ExistingOnly, refusal);
    const bool missing = fd < 0 && errno == ENOENT;
    QByteArray making;
    if (missing) {
        // Made under a name no sweep looks at, locked, then put at its name: a sweep never finds
        // it unlocked, as it finds the lock of an ended run.
        making = path + ".making";
        fd = FileUtils::openLockFile(QFile::decodeName(making), 0644, FileUtils::LockOpen::MakeMissing, refusal);
    }
    if (fd < 0) {
        LOG_ERROR << "cannot hold the run's lock file" << name << std::strerror(errno);
        return false;
    }
    if (auto hook = g_makingHook.load(); hook && missing)
        hook(folder);
    // Never waits: another program judging this run holds it for a moment at most, and anything
    // held for longer is none of this run's.
    for (int tries = 0; ::flock(fd, LOCK_SH | LOCK_NB) != 0; ++tries) {
        if ((errno != EWOULDBLOCK && errno != EINTR) || tries >= lockTries) {
            LOG_ERROR << "cannot hold the run's lock file" << name << std::strerror(errno);
            if (missing)
                ::unlink(making.constData());
            ::close(fd);
            fd = -1;
            return false;
        }
        ::usleep(lockTryMicroseconds);
    }
    if (missing && ::rename(making.constData(), path.constData()) != 0) {
        LOG_ERROR << "cannot put the run's lock file in place" << name << std::strerror(errno);
        ::unlink(making.constData());
        ::close(fd);
        fd = -1;
        return false;
    }
    return true;
}

void Hold::release()
{
    if (fd < 0)
        return;
    QMutexLocker locker(&g_holdMutex);
    // Another vault object of this run may still hold it: then it stays.
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlink(path.constData());
    ::close(fd);
    fd = -1;
}

EndedRuns::EndedRuns(const QString &folder)
{
    const QStringList names
        = QDir(folder).entryList({ QStringLiteral(".run-*.lock") }, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QString runId = runOfLock(name);
        if (runId.isEmpty() || runId == id())
            continue;
        const QByteArray path = QFile::encodeName(folder + QLatin1Char('/') + name);
        // Anything else at the name (a FIFO, a link, another account's file) is no run's.
        const int fd = FileUtils::openLockFile(QFile::decodeName(path), 0, FileUtils::LockOpen::ExistingOnly);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd); // held: that run is working
            continue;
        }
        runs.append({ runId, fd, path });
    }
}

EndedRuns::~EndedRuns()
{
    for (const Run &run : qAsConst(runs))
        ::close(run.fd);
}

bool EndedRuns::contains(const QString &runId) const
{
    for (const Run &run : runs) {
        if (run.id == runId)
            return true;
    }
    return false;
}

bool EndedRuns::isEmpty() const
{
    return runs.isEmpty();
}

void EndedRuns::removeLocks()
{
    for (const Run &run : qAsConst(runs)) {
        if (::unlink(run.path.constData()) != 0 && errno != ENOENT)
            LOG_ERROR << "cannot remove the lock file of an ended run" << QFile::decodeName(run.path)
                      << std::strerror(errno);
    }
}

}

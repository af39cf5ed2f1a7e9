#include "runmark.h"

#include "fileutils.h"
#include "vynlogging.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace RunMark {

namespace {

QAtomicInteger<quint64> g_nextTemp { 0 };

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

bool Hold::take(const QString &folder)
{
    if (held())
        return true;
    path = QFile::encodeName(folder + QLatin1Char('/') + lockName(id()));
    // Readable by every program that may judge the run; only this run writes nothing to it.
    fd = ::open(path.constData(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0 && ::flock(fd, LOCK_SH) == 0) {
        FileUtils::shareWithFolderGroup(fd, folder);
        return true;
    }
    LOG_ERROR << "cannot hold the run's lock file" << QFile::decodeName(path) << std::strerror(errno);
    if (fd >= 0)
        ::close(fd);
    fd = -1;
    return false;
}

void Hold::release()
{
    if (fd < 0)
        return;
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
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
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

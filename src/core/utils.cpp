#include "utils.h"

#include "vynlogging.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSysInfo>
#include <QThread>

#include <cerrno>
#include <sys/vfs.h>

QString Utils::hostNameFromNodeName(const QString &nodeName)
{
    const int dot = nodeName.indexOf(QLatin1Char('.'));
    return dot > 0 ? nodeName.left(dot) : nodeName;
}

QString Utils::getHostName()
{
    return hostNameFromNodeName(QSysInfo::machineHostName());
}

namespace {
bool statPath(const QString &path, struct statfs &info)
{
    if (::statfs(QFile::encodeName(path).constData(), &info) == 0)
        return true;
    LOG_ERROR << "statfs returned with errno" << errno;
    return false;
}
}

int Utils::getFreeDisk(const QString &path, quint64 &bytes)
{
    struct statfs info;
    if (!statPath(path, info))
        return 0;
    bytes = quint64(info.f_bsize) * quint64(info.f_bfree);
    return 1;
}

int Utils::getTotalDisk(const QString &path, quint64 &bytes)
{
    struct statfs info;
    if (!statPath(path, info))
        return 0;
    bytes = quint64(info.f_bsize) * quint64(info.f_blocks);
    return 1;
}

void Utils::waitWithEvents(int milliseconds)
{
    QDeadlineTimer deadline(qMax(0, milliseconds), Qt::PreciseTimer);
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, int(qMax<qint64>(0, deadline.remainingTime())));
        if (deadline.hasExpired())
            return;
        QThread::msleep(1);
    }
}

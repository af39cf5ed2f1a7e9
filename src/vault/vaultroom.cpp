#include "vaultroom.h"

#include "vynlogging.h"

#include <QFile>

#include <cerrno>
#include <sys/statvfs.h>

namespace {

// Far above the reserve the figure is read once a second; within this of it, at every ask, so
// that the last bytes are judged by the drive itself.
const qint64 nearReserve = qint64(64) << 20;
const qint64 readEveryMs = 1000;

qint64 inBlocks(qint64 size, qint64 block)
{
    return size <= 0 ? block : (size + block - 1) / block * block;
}

}

void VaultRoom::setFolder(const QString &folder)
{
    QMutexLocker locker(&mutex);
    folderPath = QFile::encodeName(folder);
    sizes.clear();
    indexBytes.store(0);
    pendingGrowth.store(0);
    freeBytes = -1;
    claimedSinceRead = 0;
    sinceRead.invalidate();
    struct statvfs vfs;
    if (!folderPath.isEmpty() && ::statvfs(folderPath.constData(), &vfs) == 0 && vfs.f_frsize > 0)
        blockSize = qint64(vfs.f_frsize);
}

void VaultRoom::setIndexSizes(const QHash<QString, qint64> &found)
{
    QMutexLocker locker(&mutex);
    // Written since the walk began: the newer size stands.
    for (auto it = found.cbegin(); it != found.cend(); ++it) {
        if (!sizes.contains(it.key()))
            sizes.insert(it.key(), inBlocks(it.value(), blockSize));
    }
    qint64 total = 0;
    for (const qint64 size : qAsConst(sizes))
        total += size;
    indexBytes.store(total);
}

void VaultRoom::noteIndexWritten(const QString &path, qint64 size)
{
    QMutexLocker locker(&mutex);
    const qint64 now = inBlocks(size, blockSize);
    const qint64 before = sizes.value(path, 0);
    sizes.insert(path, now);
    indexBytes.fetch_add(now - before);
}

qint64 VaultRoom::reserve() const
{
    return indexBytes.load() + pendingGrowth.load() + JournalRoom + Margin;
}

int VaultRoom::claim(qint64 growth)
{
    QMutexLocker locker(&mutex);
    if (folderPath.isEmpty())
        return 0;
    const qint64 need = reserve();
    const qint64 left = estimateLocked(growth);
    if (left < 0 && freeBytes < 0)
        return 0; // the writes tell
    // More than the whole drive: refused by the file's own check, with EFBIG past the largest
    // file the file system takes, as a plain disk answers. Looked at only when it cannot fit.
    struct statvfs vfs;
    if (left < 0 && ::statvfs(folderPath.constData(), &vfs) == 0
        && growth > qint64(vfs.f_blocks) * qint64(vfs.f_frsize))
        return 0;
    if (left < need) {
        if (!refusalTold)
            LOG_WARNING << "refused: the drive of" << QFile::decodeName(folderPath) << "would keep" << left
                        << "bytes free, the vault's next save needs" << need;
        refusalTold = true;
        return ENOSPC;
    }
    refusalTold = false;
    claimedSinceRead += qMax<qint64>(0, growth);
    return 0;
}

qint64 VaultRoom::estimateLocked(qint64 growth)
{
    const bool stale = freeBytes < 0 || !sinceRead.isValid() || sinceRead.elapsed() > readEveryMs
        || freeBytes - claimedSinceRead - growth < reserve() + nearReserve;
    if (stale) {
        struct statvfs vfs;
        if (::statvfs(folderPath.constData(), &vfs) != 0) {
            freeBytes = -1;
            return -1;
        }
        freeBytes = qint64(vfs.f_bavail) * qint64(vfs.f_frsize);
        claimedSinceRead = 0;
        sinceRead.start();
    }
    return freeBytes - claimedSinceRead - qMax<qint64>(0, growth);
}

bool VaultRoom::isShort()
{
    QMutexLocker locker(&mutex);
    if (folderPath.isEmpty())
        return false;
    const qint64 left = estimateLocked(0);
    return freeBytes >= 0 && left < reserve() + nearReserve;
}

qint64 VaultRoom::freeNow()
{
    QMutexLocker locker(&mutex);
    if (folderPath.isEmpty())
        return -1;
    sinceRead.invalidate();
    return estimateLocked(0);
}

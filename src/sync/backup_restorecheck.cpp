// Backup: what a restore checks, before it copies (the backup itself, the room) and after (the
// stored files of the restored vault).

#include "backup.h"

#include "backup_p.h"
#include "fileutils.h"
#include "vynfile.h"
#include "vynvault.h"

#include <QFileInfo>

#include <atomic>
#include <sys/statvfs.h>

using namespace BackupPrivate;

namespace {

// Sums the bytes a restore would write below an open backup folder; false with the reason at the
// first entry that is neither a folder nor a file, or a folder that cannot be read.
bool sumRestorable(int folderFd, const QString &relative, qint64 *bytes, QString *reason)
{
    QVector<FolderEntry> list;
    if (!listFolder(folderFd, &list)) {
        *reason = Backup::tr("The folder %1 of the backup cannot be read: %2.").arg(relative, errorName(errno));
        return false;
    }
    for (const FolderEntry &entry : qAsConst(list)) {
        const QString path = relative + QLatin1Char('/') + entry.name;
        if (S_ISLNK(entry.info.st_mode)) {
            *reason = Backup::tr("The backup holds a link, %1, which a restore never follows.").arg(path);
            return false;
        }
        if (S_ISDIR(entry.info.st_mode)) {
            const Fd sub(openFolderAt(folderFd, entry.nativeName));
            if (!sub.isOpen()) {
                *reason = Backup::tr("The folder %1 of the backup cannot be read: %2.").arg(path, errorName(errno));
                return false;
            }
            if (!sumRestorable(sub.get(), path, bytes, reason))
                return false;
        } else if (!S_ISREG(entry.info.st_mode)) {
            *reason = Backup::tr("The backup holds %1, which is neither a file nor a folder.").arg(path);
            return false;
        } else if (Backup::isBackedUp(QFileInfo(entry.name))) {
            *bytes += entry.info.st_size;
        }
    }
    return true;
}

}

int Backup::checkRestorable(const QString &backupFolder, const QString &target, qint64 *bytes, QString *reason)
{
    *bytes = 0;
    const Fd fd(::open(native(backupFolder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.isOpen()) {
        *reason = tr("The backup folder %1 cannot be read: %2.").arg(backupFolder, errorName(errno));
        return BackupDamaged;
    }
    if (!sumRestorable(fd.get(), QString(), bytes, reason))
        return BackupDamaged;
    const QString place = existingAbove(target);
    struct statvfs space;
    if (::statvfs(native(place).constData(), &space) != 0) {
        *reason = tr("The free space of %1 cannot be read: %2.").arg(place, errorName(errno));
        return NoRoom;
    }
    const qint64 free = qint64(space.f_bavail) * qint64(space.f_frsize);
    if (*bytes > free) {
        *reason = tr("Restoring this backup needs %1, but only %2 are free on the vault's drive.")
                      .arg(FileUtils::sizeToString(quint64(*bytes)), FileUtils::sizeToString(quint64(free)));
        LOG_ERROR << "restore refused:" << *bytes << "bytes to write," << free << "free below" << place;
        return NoRoom;
    }
    return Restorable;
}

namespace {

// What is wrong with one file's stored data; empty when it fits its record.
QString storedFileFault(VYNFile *file, const VYNKey &key, int cipherId)
{
    const QString storage = file->getFullPhysicalFileName();
    const QString name = file->getInternalPath();
    struct stat info;
    if (::lstat(native(storage).constData(), &info) != 0) {
        // Only a file made empty has no stored data yet.
        if (file->getSize() == 0 && file->getPhysicalSize() == 0)
            return QString();
        return Backup::tr("The stored data of %1 is missing.").arg(name);
    }
    if (!S_ISREG(info.st_mode))
        return Backup::tr("The stored data of %1 is not a file.").arg(name);
    if (info.st_size < FileHeaderSize)
        return Backup::tr("The stored data of %1 is too short to hold its header.").arg(name);
    if (info.st_size - FileHeaderSize < file->getSize())
        return Backup::tr("The stored data of %1 is shorter than its record.").arg(name);
    int cipher = cipherId;
    if (readFileHeader(storage, nullptr, nullptr, &cipher, key) != ReadHeaderFileResult::Done)
        return Backup::tr("The stored data of %1 has a damaged header.").arg(name);
    return QString();
}

}

bool Backup::checkStoredFiles(VYNVault *vault, QString *reason)
{
    reason->clear();
    std::atomic<int> stop { 0 };
    const VYNKey key = vault->getKey();
    const int cipherId = vault->getCipherId();
    vault->forEachContainer(
        [&](VYNItemContainer *container) {
            if (!reason->isEmpty())
                return;
            if (!container->isLoaded()) {
                *reason = tr("The folder index of %1 cannot be read.").arg(container->getInternalPath());
            } else {
                for (int i = 0; reason->isEmpty(); ++i) {
                    VYNItem *child = container->childAt(i);
                    if (!child)
                        break;
                    if (auto *file = qobject_cast<VYNFile *>(child))
                        *reason = storedFileFault(file, key, cipherId);
                }
            }
            if (!reason->isEmpty())
                stop.store(1);
        },
        &stop);
    if (!reason->isEmpty())
        LOG_ERROR << "restored vault refused:" << *reason;
    return reason->isEmpty();
}

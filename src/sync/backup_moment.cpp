// Backup: one moment of a vault that its mount may go on writing while the copy runs.
//
// The storage files are copied first, then the files beside them and the folder indexes while
// no save of the vault can run, so that the indexes taken belong to one save and the journal
// that follows it. A stored file written since its copy (its change time tells) is copied
// again, after the vault is saved once more, and the indexes with it, until a pass finds nothing
// changed: every stored file then is as it was when the indexes were taken.

#include "backup.h"

#include "backup_p.h"
#include "fileutils.h"
#include "vynexception.h"
#include "vynvault.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSet>

using namespace BackupPrivate;

namespace {

// Passes before a file that never stops changing is given up on.
const int kPasses = 8;
const QString kIndexFolder = QStringLiteral("idx");

qint64 nanoseconds(const struct timespec &time)
{
    return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
}

}

int Backup::saveFirst(VYNVault *vault)
{
    int saved = 0;
    try {
        saved = vault->isLoaded() ? vault->saveIfNeeded() : 0;
    } catch (const VYNException &e) {
        LOG_ERROR << "vault" << vault->getName() << "not saved before its backup:" << e.what();
        saved = e.code() != 0 ? e.code() : 1;
    }
    if (saved != 0)
        LOG_ERROR << "vault" << vault->getName() << "not saved before its backup:" << saved;
    return saved;
}

Backup::FileStamp Backup::stampOf(const struct stat &info)
{
    FileStamp stamp;
    stamp.dev = quint64(info.st_dev);
    stamp.ino = quint64(info.st_ino);
    stamp.size = qint64(info.st_size);
    stamp.modifiedNs = nanoseconds(info.st_mtim);
    stamp.changedNs = nanoseconds(info.st_ctim);
    return stamp;
}

bool Backup::inPart(Part part, const QString &name, bool folder)
{
    switch (part) {
    case StoragePart:
        return folder && name != kIndexFolder;
    case IndexPart:
        return !folder || name == kIndexFolder;
    case WholeFolder:
        break;
    }
    return true;
}

void Backup::report(qint64 bytes)
{
    if (holdProgress)
        heldProgress += bytes;
    else
        emit progress(bytes);
}

void Backup::failFile(const QString &what, const QString &path, int error)
{
    if (lastError.isEmpty())
        lastError = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), errorName(error));
    LOG_ERROR << what.arg(path) << errorName(error);
}

int Backup::copyMoment(VYNVault *vault, const QString &source, const QString &target, int *saved)
{
    stamps.clear();
    recordStamps = true;
    QStringList changed;
    int result = Copied;
    for (int pass = 0; pass < kPasses; ++pass) {
        if (pass > 0 && *saved == 0)
            *saved = saveFirst(vault);
        if (pass == 0) {
            part = StoragePart;
            result = copyFolder(source, target, false);
            part = WholeFolder;
        } else {
            result = copyAgain(source, target, changed);
        }
        if (result != Copied)
            break;
        {
            // Short, and without an event: a save waiting here holds no item lock.
            const QMutexLocker noSave(vault->getSaveMutex());
            holdProgress = true;
            part = IndexPart;
            result = copyFolder(source, target, false);
            part = WholeFolder;
            holdProgress = false;
        }
        const qint64 held = heldProgress;
        heldProgress = 0;
        if (held > 0)
            emit progress(held);
        if (result != Copied)
            break;
        changed = changedSince(source);
        if (changed.isEmpty())
            break;
        LOG_INFO << "changed while the backup copied them, copied again:" << changed;
    }
    recordStamps = false;
    stamps.clear();
    if (result == Copied && !changed.isEmpty()) {
        lastError = tr("%1 kept changing while it was copied.").arg(QDir::toNativeSeparators(changed.first()));
        LOG_ERROR << "the backup of" << source << "gave up on files that kept changing:" << changed;
        return FilesFailed;
    }
    return result;
}

QStringList Backup::changedSince(const QString &source) const
{
    QStringList changed;
    QSet<QString> seen;
    const QString indexes = source + QLatin1Char('/') + kIndexFolder + QLatin1Char('/');
    QDirIterator it(source, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // What the index pass takes is taken whole by every pass.
        if (QFileInfo(path).path() == source || path.startsWith(indexes) || !isBackedUp(it.fileInfo()))
            continue;
        seen.insert(path);
        struct stat info;
        const auto stamp = stamps.constFind(path);
        if (stamp == stamps.constEnd() || ::lstat(native(path).constData(), &info) != 0 || !S_ISREG(info.st_mode)
            || !(stampOf(info) == *stamp))
            changed << path;
    }
    // A stored file removed since its copy: a save that no longer names it came first.
    for (auto stamp = stamps.constBegin(); stamp != stamps.constEnd(); ++stamp) {
        const QString &path = stamp.key();
        if (!seen.contains(path) && QFileInfo(path).path() != source && !path.startsWith(indexes))
            changed << path;
    }
    return changed;
}

int Backup::copyAgain(const QString &source, const QString &target, const QStringList &paths)
{
    QSet<QString> folders;
    for (const QString &path : paths) {
        const QString to = target + path.mid(source.size());
        struct stat info;
        if (::lstat(native(path).constData(), &info) != 0) {
            stamps.remove(path);
            if (::unlink(native(to).constData()) != 0 && errno != ENOENT) {
                fail(QStringLiteral("cannot remove %1:").arg(to), errno);
                return FilesFailed;
            }
        } else if (!makeFolder(QFileInfo(to).path()) || copyOne(path, to) != FileCopied) {
            return FilesFailed;
        }
        folders.insert(QFileInfo(to).path());
        folders.insert(QFileInfo(QFileInfo(to).path()).path());
    }
    for (const QString &folder : qAsConst(folders)) {
        if (const int err = syncFolder(folder)) {
            fail(QStringLiteral("folder not synced %1:").arg(folder), err);
            return FilesFailed;
        }
    }
    return Copied;
}

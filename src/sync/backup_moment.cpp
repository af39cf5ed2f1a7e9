// Backup: one moment of a vault that its mount and its window may go on changing while the
// copy runs.
//
// The storage files are copied first while the vault goes on. Then every change of the vault is
// held for a moment (its change gate and its save mutex): what the changes noted goes into the
// journal, the files beside the storage folders and the folder indexes are copied, and so is
// every stored file that came, went, changed its identity or times, or was written in place
// since its copy (the vault tells which, so no drive's coarse times hide one). Then the changes
// go on: the copy is one state of the vault.

#include "backup.h"

#include "backup_p.h"
#include "fileutils.h"
#include "vynexception.h"
#include "vynvault.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QSet>
#include <QThread>
#include <QUuid>

#include <atomic>

using namespace BackupPrivate;

namespace {

// How long one claim of the vault's changes waits for those already under way: one that waits
// for a lock a waiting change holds never ends, so the claim is let go and tried again.
const int kHoldTryMs = 100;
// A vault whose changes never pause that long fails its backup.
const int kHoldLimitMs = 60000;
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
    failFile(what, path, errorName(error));
}

void Backup::failFile(const QString &what, const QString &path, const QString &reason)
{
    if (lastError.isEmpty()) {
        failedFile = path;
        failedReason = reason;
        lastError = copyFailedText(QDir::toNativeSeparators(path), reason);
    }
    LOG_ERROR << what.arg(path) << reason;
}

QString Backup::copyFailedText(const QString &shown, const QString &reason)
{
    return tr("%1 could not be copied: %2.").arg(shown, reason);
}

QString Backup::shownName(VYNVault *vault, const QString &path)
{
    const QString below = vault->getVaultDir() + QLatin1Char('/');
    if (!path.startsWith(below))
        return QDir::toNativeSeparators(path);
    const QStringList parts = path.mid(below.size()).split(QLatin1Char('/'));
    if (parts.size() == 1)
        return tr("%1 of the vault").arg(parts.first());
    // A stored file (or what stands at its name) is named by its item's id, a revision by the
    // same id and its time, a folder index by its folder's id.
    const QString &stored = parts.at(1);
    const QUuid id = stored.size() >= 32 ? FileUtils::uuidFromHex(stored.left(32)) : QUuid();
    const bool index = parts.first() == kIndexFolder;
    VYNItem *item = id.isNull() ? nullptr : itemWithId(vault, id, index);
    if (!item)
        return index ? tr("a folder index that no folder of the vault names")
                     : tr("stored data that no file of the vault names");
    const QString name = item->getInternalPath();
    if (index)
        return tr("the folder index of %1").arg(name);
    return stored.size() > 32 && parts.size() == 2 ? tr("an earlier version of %1").arg(name) : name;
}

VYNItem *Backup::itemWithId(VYNVault *vault, const QUuid &id, bool container)
{
    if (container && vault->getUuid() == id)
        return vault;
    VYNItem *found = nullptr;
    std::atomic<int> stop { 0 };
    try {
        vault->forEachContainer(
            [&](VYNItemContainer *folder) {
                if (container && folder->getUuid() == id)
                    found = folder;
                for (int i = 0; !found && !container; ++i) {
                    VYNItem *child = folder->childAt(i);
                    if (!child)
                        break;
                    if (child->getUuid() == id && child->type() == VYNItem::TypeFile)
                        found = child;
                }
                if (found)
                    stop.store(1);
            },
            &stop);
    } catch (const VYNException &e) {
        LOG_ERROR << "the item of" << id << "not found:" << e.what();
    }
    return found;
}

Backup::HoldResult Backup::holdChanges(VYNVault *vault)
{
    ChangeGate &gate = vault->changeGate();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < kHoldLimitMs) {
        if (gate.tryHold(kHoldTryMs)) {
            if (vault->getSaveMutex()->tryLock(kHoldTryMs)) {
                const CatchUp caught = journalCaughtUp(vault);
                if (caught == CaughtUp)
                    return Held;
                vault->getSaveMutex()->unlock();
                if (caught == CatchUpFailed) {
                    gate.release();
                    return JournalBehind;
                }
            }
            gate.release();
        }
        // The changes that waited go on for a moment.
        QThread::msleep(2);
    }
    LOG_ERROR << "the changes of" << vault->getName() << "could not be held for the end of its backup";
    return NotPaused;
}

Backup::CatchUp Backup::journalCaughtUp(VYNVault *vault)
{
    if (!vault->isLoaded() || vault->isWrittenElsewhere() || !vault->journalHasPending())
        return CaughtUp;
    // What a change noted and has not yet kept (a content just replaced) goes into the journal,
    // so that the records taken follow the stored data taken. Its records are read under the
    // vault's lock, which one that waits at the gate may hold: then the hold is tried again.
    try {
        const VYNItemTryLocker records(vault, false, kHoldTryMs);
        const int kept = vault->commitJournal(false);
        if (kept == VYNException::NoError)
            return CaughtUp;
        // The records taken would not follow the stored data taken: no moment to copy.
        LOG_ERROR << "the journal of" << vault->getName() << "not brought up to date for its backup:" << kept;
    } catch (const VYNException &e) {
        if (e.code() == VYNException::Locked)
            return TryAgain;
        LOG_ERROR << "the journal of" << vault->getName() << "not brought up to date for its backup:" << e.what();
    }
    return CatchUpFailed;
}

void Backup::releaseChanges(VYNVault *vault)
{
    vault->getSaveMutex()->unlock();
    vault->changeGate().release();
}

int Backup::copyMoment(VYNVault *vault, const QString &source, const QString &target)
{
    stamps.clear();
    recordStamps = true;
    strictKinds = true;
    ChangeGate &gate = vault->changeGate();
    gate.startTracking();
    bool tracking = true;
    const auto done = qScopeGuard([&] {
        if (tracking)
            gate.stopTracking();
        recordStamps = false;
        strictKinds = false;
        stamps.clear();
    });
    part = StoragePart;
    int result = copyFolder(source, target, false);
    part = WholeFolder;
    if (result != Copied)
        return result;
    switch (holdChanges(vault)) {
    case Held:
        break;
    case NotPaused:
        lastError = tr("The vault's changes did not pause for the end of its backup. Try again when it is less busy.");
        return FilesFailed;
    case JournalBehind:
        lastError = tr("The vault's latest changes could not be written to its journal, so the backup could not "
                       "take them. Make room on the vault's drive and try again.");
        return FilesFailed;
    }
    // No event runs while the changes wait: a save waiting here holds no item lock.
    holdProgress = true;
    QElapsedTimer held;
    held.start();
    {
        const auto letGo = qScopeGuard([&] {
            releaseChanges(vault);
            holdProgress = false;
            LOG_INFO << "the changes of" << vault->getName() << "waited" << held.elapsed()
                     << "ms for the end of its backup";
        });
        part = IndexPart;
        result = copyFolder(source, target, false);
        part = WholeFolder;
        if (result == Copied) {
            // Nothing is written now: what was written in place since the first pass is known
            // whole, whatever the drive's times tell.
            QStringList changed = changedSince(source);
            const QSet<QString> written = gate.stopTracking();
            tracking = false;
            const QString below = source + QLatin1Char('/');
            for (const QString &path : written) {
                if (path.startsWith(below) && !changed.contains(path))
                    changed << path;
            }
            if (!changed.isEmpty())
                LOG_INFO << "changed while the backup copied them, copied again:" << changed.size();
            result = copyAgain(source, target, changed);
        }
    }
    const qint64 heldBytes = heldProgress;
    heldProgress = 0;
    if (heldBytes > 0)
        emit progress(heldBytes);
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
        const QString folder = QFileInfo(to).path();
        struct stat info;
        if (::lstat(native(path).constData(), &info) != 0) {
            if (errno != ENOENT) {
                failFile(QStringLiteral("cannot read %1:"), path, errno);
                return FilesFailed;
            }
            // Gone since its copy: only a copy that was made is removed, and its folder synced.
            stamps.remove(path);
            if (::unlink(native(to).constData()) == 0)
                folders.insert(folder);
            else if (errno != ENOENT && errno != ENOTDIR) {
                fail(QStringLiteral("cannot remove %1:").arg(to), errno);
                return FilesFailed;
            }
            continue;
        }
        const bool madeFolder = !QFileInfo(folder).isDir();
        if (!makeFolder(folder) || copyOne(path, to) != FileCopied)
            return FilesFailed;
        folders.insert(folder);
        if (madeFolder)
            folders.insert(QFileInfo(folder).path());
    }
    for (const QString &folder : qAsConst(folders)) {
        if (const int err = syncFolder(folder)) {
            fail(QStringLiteral("folder not synced %1:").arg(folder), err);
            return FilesFailed;
        }
    }
    return Copied;
}

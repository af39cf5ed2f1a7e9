// The two-way run: folders and files copied both ways, deletions proposed, the new state written.

#include "vynsync.h"

#include "vynsync_p.h"

#include "fileutils.h"
#include "peerfolder.h"
#include "safepath.h"
#include "utils.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynitemcontainer.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QUuid>
#include <QVector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <algorithm>
#include <numeric>

namespace {

// What the user reads for a failed save or write: the system's reason for a full drive.
QString failureCause(int code)
{
    return code == VYNException::DiskFull ? QString::fromLocal8Bit(std::strerror(ENOSPC))
                                          : VYNException::standardText(code);
}

// A disk path below the peer's folder; empty for a name that could lead elsewhere.
QString diskPathOf(const QString &localFolder, const QString &path)
{
    return SafePath::join(localFolder, path.split(QLatin1Char('/')));
}

// The file system keeps more than the second the usual time setter gives: the tags compare
// milliseconds. Set through the descriptor of the file written: its name may lead elsewhere.
bool setTimesExactly(int fd, const QDateTime &time)
{
    const qint64 ms = time.toMSecsSinceEpoch();
    const qint64 seconds = ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
    struct timespec times[2];
    times[0].tv_sec = time_t(seconds);
    times[0].tv_nsec = long(ms - seconds * 1000) * 1000000L;
    times[1] = times[0];
    return ::futimens(fd, times) == 0;
}

// Hidden, so that no listing takes it for a file of the folder.
QByteArray hiddenTempName()
{
    return QByteArray(partialCopyPrefix) + FileUtils::uuidHex(QUuid::createUuid()).left(partialCopyDigits).toLatin1()
        + QByteArray(partialCopySuffix);
}

// The name still leads to the file written, through no link: what is renamed into place is
// that file and nothing put in its stead.
bool isStillAt(int folderFd, const QByteArray &name, int fd)
{
    struct stat atName;
    struct stat written;
    if (::fstatat(folderFd, name.constData(), &atName, AT_SYMLINK_NOFOLLOW) != 0 || ::fstat(fd, &written) != 0)
        return false;
    if (S_ISREG(atName.st_mode) && atName.st_dev == written.st_dev && atName.st_ino == written.st_ino)
        return true;
    LOG_WARNING << "the copy's temporary was replaced meanwhile:" << QFile::decodeName(name);
    return false;
}

// A partial plain copy is overwritten, through its own descriptor, before its name goes.
void dropPartialCopy(int folderFd, const QByteArray &name, int fd)
{
    struct stat info;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        const QByteArray zeros(65536, '\0');
        for (off_t at = 0; at < info.st_size;) {
            const ssize_t written
                = ::pwrite(fd, zeros.constData(), size_t(qMin<off_t>(zeros.size(), info.st_size - at)), at);
            if (written <= 0)
                break;
            at += written;
        }
        ::fsync(fd);
    }
    ::unlinkat(folderFd, name.constData(), 0);
}

void letEventsRun()
{
    Utils::waitWithEvents(0);
}

// The folder part of a listing path: "" for a path in the peer folder itself.
QString folderOf(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash);
}

// What the listing says of a link, said again when one takes a name's place before its copy.
QString linkLeftAlone(const QString &diskPath)
{
    return VYNSync::tr("Left alone %1: a link that leads outside the folder, nowhere or into a folder above it")
        .arg(diskPath);
}

// Longer paths first, as sortLongestFirst orders them, each list beside them kept by its place.
void sortWithPlaces(QStringList &paths, std::initializer_list<QStringList *> beside)
{
    QVector<int> order(paths.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(
        order.begin(), order.end(), [&paths](int a, int b) { return paths.at(a).size() > paths.at(b).size(); });
    QStringList sortedPaths;
    for (int i : qAsConst(order))
        sortedPaths.append(paths.at(i));
    paths = sortedPaths;
    for (QStringList *list : beside) {
        QStringList sorted;
        for (int i : qAsConst(order))
            sorted.append(list->value(i));
        *list = sorted;
    }
}

}

// ---- two sides changed -----------------------------------------------------------------------

namespace {

bool sameBytes(int a, int b)
{
    QByteArray left(65536, Qt::Uninitialized);
    QByteArray right(65536, Qt::Uninitialized);
    if (::lseek(a, 0, SEEK_SET) != 0 || ::lseek(b, 0, SEEK_SET) != 0)
        return false;
    for (;;) {
        const ssize_t got = ::read(a, left.data(), size_t(left.size()));
        if (got < 0)
            return false;
        ssize_t other = 0;
        while (other < got) {
            const ssize_t more = ::read(b, right.data() + other, size_t(got - other));
            if (more <= 0)
                return false;
            other += more;
        }
        if (got == 0) {
            char extra;
            return ::read(b, &extra, 1) == 0;
        }
        if (std::memcmp(left.constData(), right.constData(), size_t(got)) != 0)
            return false;
    }
}

// The disk file at name in the folder as opened, read through no link.
PeerFolder::Descriptor openDiskFile(int folderFd, const QString &name)
{
    return PeerFolder::Descriptor(
        ::openat(folderFd, QFile::encodeName(name).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
}

// Whether the vault file holds what the disk file at name holds: decrypted beside it, as a copy
// to disk would be, compared and dropped. The caller holds the vault.
bool holdsTheSame(VYNFile *file, int folderFd, const QString &name)
{
    const PeerFolder::Descriptor disk = openDiskFile(folderFd, name);
    if (!disk.isOpen())
        throw VYNException(QString::fromLocal8Bit(std::strerror(errno)));
    const QByteArray temp = hiddenTempName();
    const PeerFolder::Descriptor made(
        ::openat(folderFd, temp.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!made.isOpen())
        throw VYNException(QString::fromLocal8Bit(std::strerror(errno)));
    bool same = false;
    try {
        QFile out;
        if (!out.open(made.get(), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
            throw VYNException(VYNException::WriteFailed);
        file->decryptInto(out);
        same = sameBytes(made.get(), disk.get());
    } catch (...) {
        dropPartialCopy(folderFd, temp, made.get());
        throw;
    }
    dropPartialCopy(folderFd, temp, made.get());
    return same;
}

// Two sides holding the same bytes under other times: the disk file takes the vault's time, so
// that both give one tag.
void takeVaultTime(int folderFd, const QString &name, const QDateTime &time)
{
    const PeerFolder::Descriptor disk = openDiskFile(folderFd, name);
    if (!disk.isOpen() || !setTimesExactly(disk.get(), time))
        LOG_WARNING << "cannot date" << name << "as its vault twin:" << std::strerror(errno);
}

}

// The version the other side's replaces: on disk renamed beside itself, before the copy goes
// over its name. Its new name, free on both sides.
QString VYNSync::setAsideOnDisk(int folderFd, const QString &path, const PeerLists &lists, const QDateTime &when)
{
    const QString name = FileUtils::fileName(path);
    const QString folder = folderOf(path);
    for (int number = 1; number < 1000; ++number) {
        const QString copy = FileUtils::conflictCopyName(name, when, number, lists.disk.value(path).isDir);
        const QString copyPath = folder.isEmpty() ? copy : folder + QLatin1Char('/') + copy;
        if (lists.vault.contains(copyPath) || lists.disk.contains(copyPath))
            continue;
        const int error
            = FileUtils::renameNoReplace(folderFd, QFile::encodeName(name), folderFd, QFile::encodeName(copy));
        if (error == 0)
            return copyPath;
        if (error != EEXIST)
            throw VYNException(QString::fromLocal8Bit(std::strerror(error)));
    }
    throw VYNException(VYNException::FileExists);
}

// The same in the vault: the item is renamed beside itself. The caller holds the vault.
QString VYNSync::setAsideInVault(VYNItem *item, const QString &path, const PeerLists &lists, const QDateTime &when)
{
    VYNItemContainer *parent = item->getParent();
    const QString folder = folderOf(path);
    for (int number = 1; number < 1000; ++number) {
        const QString copy
            = FileUtils::conflictCopyName(item->getName(), when, number, item->type() == VYNItem::TypeFolder);
        const QString copyPath = folder.isEmpty() ? copy : folder + QLatin1Char('/') + copy;
        if (parent->findChild(copy) || lists.disk.contains(copyPath) || lists.vault.contains(copyPath))
            continue;
        parent->renameChild(item, copy);
        return copyPath;
    }
    throw VYNException(VYNException::FileExists);
}

bool VYNSync::keepDiskVersion(VYNVault *vault, const QString &vaultPath, int folderFd, const QString &path,
    const PeerLists &lists, const QDateTime &when, QString &keptAs)
{
    const QString name = FileUtils::fileName(path);
    if (lists.vault.value(path).size == lists.disk.value(path).size) {
        VYNItemTryLocker locker(vault, true, VYNItemTryLocker::defaultTimeout());
        auto *file = qobject_cast<VYNFile *>(findVaultItem(vault, vaultPath));
        if (!file)
            return false; // the copy tells it is gone
        if (holdsTheSame(file, folderFd, name)) {
            takeVaultTime(folderFd, name, file->getModified());
            return true;
        }
    }
    keptAs = setAsideOnDisk(folderFd, path, lists, when);
    return false;
}

bool VYNSync::keepVaultVersion(VYNVault *vault, const QString &vaultPath, const PeerFolder &disk, const QString &path,
    const PeerLists &lists, const QDateTime &when, QString &keptAs)
{
    auto *file = qobject_cast<VYNFile *>(findVaultItem(vault, vaultPath));
    if (!file)
        return false; // the copy makes a new one, or refuses a folder
    if (lists.vault.value(path).size == lists.disk.value(path).size) {
        PeerFolder::Descriptor folder;
        if (disk.openFolder(folderOf(path), false, folder) != PeerFolder::Opened)
            throw VYNException(disk.errorText());
        const QString name = FileUtils::fileName(path);
        if (holdsTheSame(file, folder.get(), name)) {
            takeVaultTime(folder.get(), name, file->getModified());
            return true;
        }
    }
    keptAs = setAsideInVault(file, path, lists, when);
    return false;
}

void VYNSync::recordAsItIs(
    VYNVault *vault, const QString &vaultPath, const QString &path, VYNSyncFileList &listed, QSet<QString> &recordKept)
{
    // The vault's item now holds part of the disk's new content under an older time: recorded as
    // it is, it counts as unchanged, and the disk's as the change the next run copies.
    auto *file = qobject_cast<VYNFile *>(findVaultItem(vault, vaultPath));
    if (!file) {
        listed.remove(path);
        recordKept.insert(path);
        return;
    }
    VYNSyncFileInfo info;
    info.path = path;
    info.modified = file->getModified();
    info.size = file->getSize_imp();
    info.tag = SyncRules::fileTag(file->getName(), info.modified, info.size);
    listed.insert(path, info);
}

// ---- the run --------------------------------------------------------------------------------

int VYNSync::syncFolders(VYNVault *vault)
{
    return run(vault, cancelGeneration.load());
}

int VYNSync::run(VYNVault *vault, quint64 generation)
{
    QMutexLocker locker(&runLock());
    if (cancelledSince(generation))
        return 1;
    vault->resetSyncFailures();
    reportLine(vault, tr("Starting..."));
    RunReport report;
    int result = 1;
    try {
        result = runPeers(vault, generation, report);
    } catch (const VYNException &e) {
        reportFailure(vault, tr("Sync failed: %1").arg(QString::fromUtf8(e.what())));
        result = 1;
    }
    // A cancelled run still reports what its finished links proposed: their new state is
    // written, so unasked deletions would be undone by the next run.
    if (report.cancelled && report.fromVault.isEmpty() && report.fromDisk.isEmpty())
        return 1;
    // One report per vault, so that its deletions are asked about once and the vault counts once.
    sortWithPlaces(report.fromVault, { &report.vaultLinks });
    sortWithPlaces(report.fromDisk, { &report.diskPeers, &report.diskLinks });
    emit syncItemRemove(vault, report.totalSize, report.fromVault, report.fromDisk, report.diskPeers, report.vaultLinks,
        report.diskLinks);
    return result;
}

int VYNSync::runPeers(VYNVault *vault, quint64 generation, RunReport &report)
{
    if (!vault->isLoaded()) {
        reportFailure(vault, tr("Sync failed: the vault %1 is not loaded").arg(vault->getName()));
        return 1;
    }
    // Nothing of either side is touched: the run's record lives in the vault.
    vault->refuseIfWrittenElsewhere();
    VYNSyncPeerList peers;
    if (readSyncList(peers, vault) != 0) {
        LOG_ERROR << "readSyncList failed";
        reportFailure(vault, tr("Failed to read the list of synchronization peers"));
        return 1;
    }
    if (peers.isEmpty()) {
        // "Done" follows from the report's deletion pass, as for a vault with links.
        reportLine(vault, tr("No synchronization peers defined."));
        return 0;
    }
    const QString host = Utils::getHostName();
    // Partial copies older than this are no copy of this round's.
    const qint64 roundStart = QDateTime::currentMSecsSinceEpoch();
    report.started = QDateTime::fromMSecsSinceEpoch(roundStart);
    for (const VYNSyncPeer &peer : qAsConst(peers)) {
        bool gone = false;
        if (!resolvePeerFolder(vault, peer, gone)) {
            if (!gone) {
                reportFailure(vault, tr("Skipped %1: the vault folder cannot be read").arg(peer.vaultFolder));
                continue;
            }
            LOG_ERROR << "vault folder" << peer.vaultFolder << "not found, erasing from syncfile";
            VYNItemTryLocker locker(vault, true, -1);
            delSyncPeer(vault, peer.host, peer.localFolder, peer.vaultFolder);
            continue;
        }
        if (peer.host != host)
            continue;
        reportLine(vault,
            QStringLiteral("Starting synchronization on %1 %2 to %3")
                .arg(peer.host, peer.localFolder, peer.vaultFolder));
        // Whoever can write the vault folder can change a link's local folder: plain copies go
        // only into a folder of the user's own, and nothing (not even a leftover's removal) into
        // another.
        const QString refused = refusedPeerText(vault, peer);
        if (!refused.isEmpty()) {
            reportFailure(vault, refused);
            emit peerRefused(vault, refused);
            continue;
        }
        PeerLists lists;
        const PeerResult listed
            = listPeer(vault, peer, generation, VYNItemTryLocker::defaultTimeout(), lists, roundStart);
        if (listed == PeerSkipped)
            continue;
        if (listed != PeerListed)
            return 1;
        if (!syncPeer(vault, peer, generation, lists, report)) {
            report.cancelled = true;
            return 1;
        }
    }
    return 0;
}

bool VYNSync::syncPeer(
    VYNVault *vault, const VYNSyncPeer &peer, quint64 generation, PeerLists &lists, RunReport &report)
{
    VYNSyncFileList &listed = lists.vault;
    const QString vaultPrefix = folderPrefix(peer.vaultFolder);
    const PeerFolder disk(peer.localFolder);
    reshape(vault, peer, lists, &report.started);
    VYNSyncChanges changes;
    SyncRules::decide(lists.vault, lists.disk, lists.state, changes);
    // Each file counts as well as its bytes (a file's own cost: its open, create and sync), so a
    // run of many small files moves the bar file by file; each new figure is said once.
    // Folders are made, not copied: their listed sizes count for nothing, or the bar would stop
    // short of its end.
    constexpr qint64 fileCost = 65536;
    qint64 totalCost = 0;
    for (const VYNSyncFileList *list : { &changes.toDisk, &changes.toVault }) {
        for (const VYNSyncFileInfo &entry : *list) {
            if (!entry.isDir)
                totalCost += entry.size + fileCost;
        }
    }
    qint64 done = 0;
    int shown = -1;
    auto advance = [&](qint64 size) {
        if (totalCost <= 0)
            return;
        done += size + fileCost;
        const int percent = int(qMin<qint64>(done * 100 / totalCost, 100));
        if (percent == shown)
            return;
        shown = percent;
        emit syncProgress(percent);
    };
    // A path that could not be copied keeps the record it had: the side that changed is still
    // seen as changed at the next run, and a change of the other side meanwhile as both.
    QSet<QString> recordKept;
    auto keepRecord = [&](const QString &path) {
        listed.remove(path);
        recordKept.insert(path);
    };
    auto diskPathOrSkip = [&](const QString &path) {
        const QString diskPath = diskPathOf(peer.localFolder, path);
        if (diskPath.isEmpty()) {
            reportFailure(vault, tr("Skipped %1: the name cannot be used on disk").arg(vaultPrefix + path));
            keepRecord(path);
        }
        return diskPath;
    };
    // What was kept over a deletion on the other side, told once copied.
    auto tellKept = [&](const QString &path, bool toDisk) {
        if (!changes.keptOverDeletion.contains(path))
            return;
        const QString folder = folderOf(path);
        const bool itself = folder.isEmpty() || (toDisk ? lists.disk : lists.vault).contains(folder);
        const QString shown = toDisk ? diskPathOf(peer.localFolder, path) : vaultPrefix + path;
        QString text;
        if (toDisk && itself)
            text = tr("Copied back %1: it was deleted on disk but changed in the vault since the last synchronization");
        else if (toDisk)
            text = tr("Copied back %1: its folder was deleted on disk, but it was added or changed in the vault since "
                      "the last synchronization");
        else if (itself)
            text = tr("Copied back %1: it was deleted in the vault but changed on disk since the last synchronization");
        else
            text = tr("Copied back %1: its folder was deleted in the vault, but it was added or changed on disk since "
                      "the last synchronization");
        reportLine(vault, text.arg(shown));
        vault->addSyncConflict();
    };

    // Folders on disk, each before its contents.
    QStringList diskFolders;
    QHash<QString, QString> diskFolderPaths;
    for (const VYNSyncFileInfo &entry : qAsConst(changes.toDisk)) {
        if (!entry.isDir)
            continue;
        const QString diskPath = diskPathOrSkip(entry.path);
        if (diskPath.isEmpty())
            continue;
        diskFolders.append(diskPath);
        diskFolderPaths.insert(diskPath, entry.path);
    }
    SyncRules::sortShortestFirst(diskFolders);
    for (const QString &diskPath : qAsConst(diskFolders)) {
        LOG_DEBUG << "need to make path on disk" << diskPath;
        const QString path = diskFolderPaths.value(diskPath);
        PeerFolder::Descriptor made;
        const PeerFolder::Result result = disk.openFolder(path, true, made);
        if (result == PeerFolder::Opened)
            continue;
        if (result == PeerFolder::LinkMet)
            reportFailure(vault, linkLeftAlone(diskPath));
        else
            reportFailure(vault, tr("Failed to create folder %1").arg(diskPath));
        keepRecord(path);
    }

    // Folders in the vault, each before its contents.
    QStringList vaultFolders;
    QHash<QString, VYNSyncFileInfo> vaultFolderEntries;
    for (const VYNSyncFileInfo &entry : qAsConst(changes.toVault)) {
        if (cancelledSince(generation))
            return false;
        if (!entry.isDir)
            continue;
        vaultFolders.append(vaultPrefix + entry.path);
        vaultFolderEntries.insert(vaultPrefix + entry.path, entry);
    }
    SyncRules::sortShortestFirst(vaultFolders);
    for (const QString &vaultPath : qAsConst(vaultFolders)) {
        LOG_DEBUG << "need to make path in vault" << vaultPath;
        if (createVaultFolder(vault, vaultPath) == 0) {
            const VYNSyncFileInfo entry = vaultFolderEntries.value(vaultPath);
            listed.insert(entry.path, entry);
        } else {
            reportFailure(vault, tr("Failed to create folder %1").arg(vaultPath));
        }
    }

    // Files to disk.
    for (const VYNSyncFileInfo &entry : qAsConst(changes.toDisk)) {
        if (cancelledSince(generation))
            return false;
        if (!entry.isDir) {
            const QString vaultPath = vaultPrefix + entry.path;
            const QString diskPath = diskPathOrSkip(entry.path);
            if (!diskPath.isEmpty()) {
                LOG_DEBUG << "need to copy" << vaultPath << "to disk" << diskPath;
                reportLine(vault, QStringLiteral("Copy %1 from vault to disk %2").arg(vaultPath, diskPath));
                try {
                    PeerFolder::Descriptor folder;
                    const PeerFolder::Result opened = disk.openFolder(folderOf(entry.path), false, folder);
                    QString keptAs;
                    if (opened == PeerFolder::LinkMet) {
                        reportFailure(vault, linkLeftAlone(diskPath));
                        keepRecord(entry.path);
                    } else if (opened != PeerFolder::Opened) {
                        throw VYNException(disk.errorText());
                    } else if (changes.conflicts.contains(entry.path)
                        && keepDiskVersion(vault, vaultPath, folder.get(), entry.path, lists, report.started, keptAs)) {
                        // Both hold the same: nothing to copy.
                    } else if (decryptVaultItem(vault, vaultPath, diskPath, folder.get()) != 0) {
                        keepRecord(entry.path); // gone from the vault meanwhile
                    } else if (!keptAs.isEmpty()) {
                        reportLine(vault,
                            tr("%1 was changed on both sides: it holds the vault's version, and the disk's version "
                               "is kept as %2")
                                .arg(diskPath, diskPathOf(peer.localFolder, keptAs)));
                        vault->addSyncConflict();
                    } else {
                        tellKept(entry.path, true);
                    }
                } catch (const VYNException &e) {
                    reportFailure(vault, tr("Failed to copy %1: %2").arg(vaultPath, QString::fromUtf8(e.what())));
                    keepRecord(entry.path);
                }
                advance(entry.size);
            }
        }
        letEventsRun();
    }

    // Files into the vault, in path order.
    QStringList toVaultPaths = changes.toVault.keys();
    toVaultPaths.sort();
    for (const QString &path : qAsConst(toVaultPaths)) {
        if (cancelledSince(generation))
            return false;
        const VYNSyncFileInfo &entry = changes.toVault[path];
        bool replaced = false;
        if (!entry.isDir) {
            VYNItemTryLocker locker(vault, true, -1);
            const QString vaultPath = vaultPrefix + path;
            const QString diskPath = diskPathOf(peer.localFolder, path);
            LOG_DEBUG << "need to copy" << diskPath << "to vault" << vaultPath;
            advance(entry.size);
            reportLine(vault, QStringLiteral("Copy %1 from disk to vault %2").arg(diskPath, vaultPath));
            try {
                if (diskPath.isEmpty())
                    throw VYNException(VYNException::InvalidName);
                PeerFolder::File source;
                const PeerFolder::Result opened = disk.openFile(path, source);
                QString keptAs;
                if (opened == PeerFolder::LinkMet) {
                    reportFailure(vault, linkLeftAlone(diskPath));
                    keepRecord(path);
                } else if (opened != PeerFolder::Opened) {
                    throw VYNException(disk.errorText());
                } else if (changes.conflicts.contains(path)
                    && keepVaultVersion(vault, vaultPath, disk, path, lists, report.started, keptAs)) {
                    // Both hold the same: nothing to copy.
                } else {
                    const int copied = encryptVaultItem(vault, vaultPath, diskPath, &source, &replaced);
                    if (copied == 0) {
                        listed.insert(path, entry);
                        if (!keptAs.isEmpty()) {
                            reportLine(vault,
                                tr("%1 was changed on both sides: it holds the disk's version, and the vault's "
                                   "version is kept as %2")
                                    .arg(vaultPath, vaultPrefix + keptAs));
                            vault->addSyncConflict();
                        } else {
                            tellKept(path, false);
                        }
                    } else if (copied == ChangedWhileCopied) {
                        reportFailure(vault,
                            tr("Skipped %1: it changed while it was copied; the next synchronization copies it")
                                .arg(diskPath));
                        recordAsItIs(vault, vaultPath, path, listed, recordKept);
                    } else {
                        // Its folder could not be made in the vault, or is no folder there.
                        reportFailure(vault,
                            tr("Failed to copy %1: %2")
                                .arg(diskPath, VYNException::standardText(VYNException::NoDestination)));
                        keepRecord(path);
                    }
                }
            } catch (const VYNException &e) {
                reportFailure(vault, tr("Failed to copy %1: %2").arg(diskPath, QString::fromUtf8(e.what())));
                keepRecord(path);
            }
        }
        if (replaced)
            VYNFile::commitReplacement(vault);
        letEventsRun();
    }

    // Deletions are only proposed, and each keeps its record until the user answers it: a run
    // cut short before that proposes it again. They join the report once this link's state is
    // written, so a cancel never reports those of a link cut short.
    QStringList proposedFromVault;
    QStringList proposedFromDisk;
    QStringList fromVault = changes.delFromVault.keys();
    for (const QString &path : qAsConst(fromVault))
        keepRecord(path);
    QStringList fromDisk = changes.delFromDisk.keys();
    for (const QString &path : qAsConst(fromDisk))
        keepRecord(path);
    SyncRules::sortLongestFirst(fromVault);
    for (const QString &path : qAsConst(fromVault)) {
        if (cancelledSince(generation))
            return false;
        proposedFromVault.append(vaultPrefix + path);
        LOG_DEBUG << "delete from vault" << vaultPrefix + path;
        letEventsRun();
    }
    SyncRules::sortLongestFirst(fromDisk);
    for (const QString &path : qAsConst(fromDisk)) {
        if (cancelledSince(generation))
            return false;
        const QString diskPath = diskPathOf(peer.localFolder, path);
        if (diskPath.isEmpty()) {
            reportFailure(vault, tr("Skipped %1: the name cannot be used on disk").arg(path));
        } else {
            proposedFromDisk.append(diskPath);
            LOG_DEBUG << "delete from disk" << diskPath;
        }
        letEventsRun();
    }
    VYNSyncState state;
    state.reserve(listed.size());
    // Each entry as both sides now hold it: a copy gave the target the source's time to the
    // millisecond, and so its tag.
    for (auto it = listed.constBegin(); it != listed.constEnd(); ++it)
        state.insert(it.key(), it->isDir ? 0 : qint32(it->tag));
    // Neither side of what the run skipped or left alone changed through it.
    for (auto it = lists.unchanged.constBegin(); it != lists.unchanged.constEnd(); ++it)
        state.insert(it.key(), it->isDir ? 0 : qint32(it->tag));
    SyncRules::keepBelow(lists.state, lists.leftAlone, state);
    for (const QString &path : qAsConst(recordKept)) {
        const auto was = lists.state.constFind(path);
        if (was != lists.state.constEnd())
            state.insert(path, was.value());
        else
            state.remove(path);
    }
    // The state says what both sides hold: it follows the save that puts this run's copies into
    // the vault's indexes, so that a run cut short before that leaves the last run's state, and
    // the next run copies again instead of proposing to delete what the vault never held.
    QString reason;
    const int saved = vault->saveIfNeeded();
    if (saved != VYNException::NoError)
        reportFailure(vault, tr("Sync state not written: the vault could not be saved: %1").arg(failureCause(saved)));
    else if (writeSyncDBList(lists.statePath, vault, state, &reason) != 0)
        reportFailure(vault,
            tr("Failed to write sync state file: %1")
                .arg(reason.isEmpty() ? failureCause(VYNException::WriteFailed) : reason));
    report.fromVault += proposedFromVault;
    report.fromDisk += proposedFromDisk;
    for (int i = 0; i < proposedFromDisk.size(); ++i) {
        report.diskPeers.append(peer.localFolder);
        report.diskLinks.append(linkName(peer));
    }
    for (int i = 0; i < proposedFromVault.size(); ++i)
        report.vaultLinks.append(linkName(peer));
    report.totalSize += changes.totalBytes;
    return true;
}

// ---- one item -------------------------------------------------------------------------------

int VYNSync::createVaultFolder(VYNVault *vault, const QString &vaultPath)
{
    if (!vault)
        throw VYNException(VYNException::InvalidPointer);
    const int slash = vaultPath.lastIndexOf(QLatin1Char('/'));
    const QString name = vaultPath.mid(slash + 1);
    const QString parentPath = vaultPath.left(slash + 1);
    VYNItemTryLocker locker(vault, true, -1);
    VYNItemContainer *parent = findVaultFolder(vault, parentPath);
    if (!parent) {
        LOG_ERROR << "Can't create a directory inside the Vault";
        return 1;
    }
    if (findVaultItem(vault, vaultPath)) {
        LOG_ERROR << "Directory already exists";
        return 1;
    }
    VYNFolder *folder = nullptr;
    if (parent->canAddFolders()) {
        try {
            folder = parent->addFolder_imp(name);
        } catch (const VYNException &e) {
            LOG_ERROR << e.what();
        }
    }
    if (!folder) {
        LOG_ERROR << "Can't create a directory inside the Vault";
        return 1;
    }
    folder->setLoaded(true);
    vault->setSaveNeeded_imp();
    vault->reportSyncProgress(folder->getName());
    return 0;
}

int VYNSync::decryptVaultItem(VYNVault *vault, const QString &vaultPath, const QString &diskPath, int folderFd)
{
    const int limit = VYNItemTryLocker::defaultTimeout();
    VYNItemTryLocker vaultLocker(vault, true, limit);
    auto *file = qobject_cast<VYNFile *>(findVaultItem(vault, vaultPath));
    if (!file)
        return 1;
    // The folder's read lock keeps the file in it, the file's own keeps its content as it is.
    VYNItemTryLocker folderLocker(file->getParent(), false, limit);
    VYNItemTryLocker fileLocker(file, false, limit);
    vaultLocker.unlock();
    LOG_DEBUG << "decrypt" << vaultPath << "to" << diskPath;
    vault->reportSyncProgress(vaultPath);
    // Everything is made and renamed inside the folder as opened: a name on the way there that
    // becomes a link meanwhile leads nowhere else.
    PeerFolder::Descriptor own;
    if (folderFd < 0) {
        own = PeerFolder::Descriptor(::open(
            QFile::encodeName(FileUtils::absolutePath(diskPath)).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!own.isOpen())
            throw VYNException(VYNException::NoDestination);
        folderFd = own.get();
    }
    // Made, written, dated and named through descriptors alone.
    const QByteArray name = QFile::encodeName(FileUtils::fileName(diskPath));
    const QByteArray temp = hiddenTempName();
    const PeerFolder::Descriptor made(
        ::openat(folderFd, temp.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!made.isOpen()) {
        LOG_ERROR << "cannot make the copy of" << vaultPath << "beside" << diskPath << std::strerror(errno);
        throw VYNException(VYNException::WriteFailed);
    }
    try {
        // The file it replaces keeps the mode the user gave it, before any content goes in: only
        // one of the user's own that no one else may write, and never a set-id bit. Whoever can
        // write the folder can plant a file open to all at the name.
        struct stat replaced;
        if (::fstatat(folderFd, name.constData(), &replaced, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(replaced.st_mode)
            && replaced.st_uid == ::geteuid() && (replaced.st_mode & (S_IWGRP | S_IWOTH)) == 0
            && ::fchmod(made.get(), replaced.st_mode & 0777) != 0) {
            LOG_ERROR << "cannot give the copy of" << vaultPath << "the mode of" << diskPath << std::strerror(errno);
            throw VYNException(VYNException::WriteFailed);
        }
        QFile out;
        if (!out.open(made.get(), QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::DontCloseHandle))
            throw VYNException(VYNException::WriteFailed);
        file->decryptInto(out);
        if (::fsync(made.get()) != 0 || !setTimesExactly(made.get(), file->getModified())
            || !isStillAt(folderFd, temp, made.get())
            || ::renameat(folderFd, temp.constData(), folderFd, name.constData()) != 0) {
            LOG_ERROR << "cannot put the copy of" << vaultPath << "at" << diskPath << std::strerror(errno);
            throw VYNException(VYNException::WriteFailed);
        }
    } catch (...) {
        // A kill leaves it to the next round, which knows its name.
        dropPartialCopy(folderFd, temp, made.get());
        throw;
    }
    // The new name is durable before the state can record it; the copy itself is whole.
    if (const int err = FileUtils::syncFolder(folderFd)) {
        LOG_ERROR << "cannot make the copy of" << vaultPath << "at" << diskPath << "durable" << std::strerror(err);
        throw VYNException(VYNException::WriteFailed);
    }
    return 0;
}

int VYNSync::encryptVaultItem(
    VYNVault *vault, const QString &vaultPath, const QString &diskPath, const PeerFolder::File *source, bool *replaced)
{
    // Read through the file as opened: a name swapped for a link meanwhile leads nowhere else.
    PeerFolder::File own;
    if (!source) {
        const PeerFolder folder(FileUtils::absolutePath(diskPath));
        if (folder.openFile(FileUtils::fileName(diskPath), own) != PeerFolder::Opened)
            throw folder.errorText().isEmpty() ? VYNException(VYNException::AccessDenied)
                                               : VYNException(folder.errorText());
        source = &own;
    }
    // From its start, whatever an earlier try read of it.
    QFile reading;
    if (::lseek(source->fd(), 0, SEEK_SET) != 0
        || !reading.open(source->fd(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        throw VYNException(VYNException::ReadFailed);
    if (VYNItem *item = findVaultItem(vault, vaultPath)) {
        auto *file = qobject_cast<VYNFile *>(item);
        if (!file)
            throw VYNException(VYNException::FileExists);
        LOG_DEBUG << "encrypt (existing)" << vaultPath << "from" << diskPath;
        const QDateTime before = file->getModified();
        const bool replacing = file->encryptOpened(reading);
        if (replaced)
            *replaced = replacing;
        if (source->changedSinceOpened()) {
            // The vault's time stays older than the disk's, so the next round copies it again.
            LOG_WARNING << diskPath << "changed while it was copied";
            file->setModifiedExactly(qMin(before, source->modifiedNow().addSecs(-1)));
            vault->setSaveNeeded_imp();
            return ChangedWhileCopied;
        }
        vault->reportSyncProgress(diskPath);
        vault->setSaveNeeded_imp();
        return 0;
    }
    VYNItemContainer *parent = findVaultFolder(vault, vaultPath.left(vaultPath.lastIndexOf(QLatin1Char('/')) + 1));
    if (!parent)
        return 1;
    LOG_DEBUG << "encrypt (new)" << vaultPath << "from" << diskPath;
    LOG_DEBUG << "folder name is" << parent->getName();
    VYNFile *file = parent->addFile_imp(diskPath);
    try {
        file->encryptOpened(reading);
    } catch (...) {
        // Content that took its place, though not durably, stays its item's.
        if (!QFileInfo::exists(file->getFullPhysicalFileName_imp()))
            parent->freeChild(file);
        throw;
    }
    if (source->changedSinceOpened()) {
        // No save ran meanwhile (the caller holds the vault): nothing names its storage yet.
        LOG_WARNING << diskPath << "changed while it was copied";
        QFile::remove(file->getFullPhysicalFileName_imp());
        parent->freeChild(file);
        return ChangedWhileCopied;
    }
    vault->reportSyncProgress(diskPath);
    vault->setSaveNeeded_imp();
    return 0;
}

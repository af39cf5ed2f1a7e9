// What a cut save or a kill leaves in a vault folder: temporary files and stored data that no index
// names, found at the load and told.
#include "vynvault.h"

#include "fileutils.h"
#include "fuseworker.h"
#include "runmark.h"
#include "storeddata.h"
#include "vaultservices.h"
#include "vyncryptofile.h"
#include "vyndatastream.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynitemcontainer_p.h"
#include "vynlogging.h"
#include "vynvault_p.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QRegularExpression>

#include <QScopeGuard>
#include <QSet>
#include <QThread>
#include <QTimer>
#include <optional>

#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isStorageName(const QString &name)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{32}$"));
    return hex.match(name).hasMatch();
}

} // namespace

namespace {

// The folders a vault's temporary files lie in, each opened inside the vault folder and never
// through a link: the vault folder itself, "idx" and the storage folders (two hexadecimal digits).
struct LeftoverPlace
{
    QString path;
    int fd;
};

QList<LeftoverPlace> openLeftoverPlaces(const QString &dir)
{
    QList<LeftoverPlace> places;
    const int top = ::open(QFile::encodeName(dir).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (top < 0)
        return places;
    places.append({ dir, top });
    DIR *listing = ::fdopendir(::dup(top));
    if (!listing)
        return places;
    // The copy shares the folder's position: listed from the start, and again below.
    ::rewinddir(listing);
    static const QRegularExpression storageFolder(QStringLiteral("^[0-9a-f]{2}$"));
    while (const dirent *entry = ::readdir(listing)) {
        const QString name = QFile::decodeName(entry->d_name);
        if (name != QLatin1String("idx") && !storageFolder.match(name).hasMatch())
            continue;
        // A link planted at the name is no folder of the vault's: the open refuses it.
        const int fd = ::openat(top, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd >= 0)
            places.append({ dir + QLatin1Char('/') + name, fd });
    }
    ::closedir(listing);
    return places;
}

// The size of name in the open folder when it is a plain file there, else 0.
qint64 plainSizeAt(int folderFd, const char *name)
{
    struct stat info;
    return ::fstatat(folderFd, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode) ? qint64(info.st_size)
                                                                                               : 0;
}

// Removes name from the open folder when it is a plain file there (never a link, a FIFO or a
// folder).
bool removePlainFileAt(int folderFd, const char *name)
{
    struct stat info;
    return ::fstatat(folderFd, name, &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(info.st_mode)
        && ::unlinkat(folderFd, name, 0) == 0;
}

}

void VYNVault::checkLeftovers()
{
    const QString dir = vaultDir;
    if (dir.isEmpty())
        return;
    // A temporary file's time says nothing here: the program that wrote it may run on a machine
    // whose clock is another. Only the files of a run that holds its lock no more are left over.
    RunMark::EndedRuns ended(dir);
    // Checked every so many names: an unload waits for this task.
    const int namesPerLook = 256;
    auto stopped = [this] { return leftoverStop.load() != 0; };
    const QList<LeftoverPlace> places = openLeftoverPlaces(dir);
    const auto closePlaces = qScopeGuard([&places] {
        for (const LeftoverPlace &place : places)
            ::close(place.fd);
    });
    // Names only: a stat for each of many thousand storage files would cost more than the rest.
    // The index files alone are measured: the room kept for the next save follows them.
    QHash<QString, QString> stored;
    QHash<QString, qint64> indexSizes;
    const QString indexDir = indexDirOf(dir);
    const QString ownLock = RunMark::lockName(RunMark::id());
    bool otherRunLive = false;
    int removed = 0;
    int seen = 0;
    for (const LeftoverPlace &place : places) {
        DIR *listing = ::fdopendir(::dup(place.fd));
        if (!listing)
            continue;
        ::rewinddir(listing);
        const bool storageFolder = place.path != dir && !place.path.endsWith(QLatin1String("/idx"));
        while (const dirent *entry = ::readdir(listing)) {
            if (++seen % namesPerLook == 0 && stopped())
                break;
            const QString fileName = QFile::decodeName(entry->d_name);
            const QString path = place.path + QLatin1Char('/') + fileName;
            if (place.path == indexDir && isStorageName(fileName)) {
                indexSizes.insert(path, plainSizeAt(place.fd, entry->d_name));
            } else if (place.path == dir && fileName == QLatin1String("index.dat")) {
                indexSizes.insert(path, plainSizeAt(place.fd, entry->d_name));
            } else if (place.path == dir && fileName != ownLock && !RunMark::runOfLock(fileName).isEmpty()
                && !ended.contains(RunMark::runOfLock(fileName))) {
                // Another program works here now: what it stores is named once it saves.
                otherRunLive = true;
            } else if (fileName.endsWith(QLatin1String(".tmp"))) {
                // A save or copy that a crash cut short, never renamed into place.
                if (!ended.isEmpty() && ended.contains(RunMark::runOf(fileName))
                    && removePlainFileAt(place.fd, entry->d_name))
                    ++removed;
            } else if (storageFolder && isStorageName(fileName) && place.path.endsWith(fileName.left(2))) {
                stored.insert(fileName, place.path + QLatin1Char('/') + fileName);
            }
        }
        ::closedir(listing);
        if (stopped())
            break;
    }
    if (removed > 0)
        LOG_INFO << "removed" << removed << "unfinished temporary files in" << dir;
    if (!stopped()) {
        ended.removeLocks();
        saveRoom.setIndexSizes(indexSizes);
    }
    if (stopped() || !isLoaded())
        return;
    // Folder index files of format 2 lie beside the storage files: every item id counts.
    QSet<QString> listed;
    QStringList unreadable;
    QStringList namedTwice;
    const bool complete = collectStoredIds(this, listed, leftoverStop, &unreadable, &namedTwice);
    // Told at the logon, not only once the folder is opened.
    for (const QString &path : qAsConst(unreadable))
        reportDamagedIndex(nullptr, path);
    tellNamedTwice(namedTwice);
    if (!complete || leftoverStop.load())
        return; // stopped, or an index unreadable: no count without every index
    for (const QString &id : qAsConst(listed))
        stored.remove(id);
    {
        // Removed from the tree, freed once the save that no longer names them is written.
        QMutexLocker locker(&deletionMutex);
        for (const PendingDeletion &entry : qAsConst(pendingDeletions))
            stored.remove(FileUtils::fileName(entry.path));
    }
    if (stored.isEmpty())
        return;
    QList<VYNLeftover> found;
    qint64 total = 0;
    for (const QString &path : qAsConst(stored)) {
        if (stopped())
            return;
        VYNLeftover leftover;
        leftover.path = path;
        leftover.size = QFileInfo(path).size();
        QDateTime time;
        int cipher = 0;
        if (readFileHeader(path, &time, &leftover.name, &cipher, key) != 0)
            leftover.name.clear();
        total += leftover.size;
        found.append(leftover);
    }
    LOG_INFO << found.size() << "stored files that no index names," << total << "bytes, in" << dir;
    if (otherRunLive) {
        LOG_INFO << "another program uses the vault: they may be its own, not yet saved";
        return;
    }
    std::sort(found.begin(), found.end(), [](const VYNLeftover &a, const VYNLeftover &b) {
        return a.size > b.size || (a.size == b.size && a.path < b.path);
    });
    {
        QMutexLocker locker(&leftoverMutex);
        leftovers = found;
    }
    emit leftoversFound(this);
}

void VYNVault::tellNamedTwice(const QStringList &names)
{
    if (names.isEmpty())
        return;
    // Both items stay: a removal of either keeps the data the other names.
    LOG_ERROR << "stored data that two items name, both kept:" << names.join(QStringLiteral(", "));
    const QStringList separated = separateNamedTwice();
    QStringList lines;
    if (!separated.isEmpty()) {
        lines << tr("Items that named the same stored data as another item of the vault, after an earlier crash: "
                    "%1. Both are kept, each now on a copy of its own.")
                     .arg(separated.join(QStringLiteral(", ")));
    }
    if (separated.size() < names.size()) {
        lines << tr("Items that name the same stored data as another item of the vault, after an earlier "
                    "crash: %1. Both are kept; a change through one shows in the other. Copy such a file to "
                    "give it data of its own.")
                     .arg(names.join(QStringLiteral(", ")));
    }
    noteConflicts(lines);
    tellConflicts();
}

QStringList VYNVault::separateNamedTwice()
{
    QStringList separated;
    if (isWrittenElsewhere() || driveRefusal() != 0 || leftoverStop.load())
        return separated;
    // The second file item met on one stored file, by the ids of its folders and its own: the
    // objects themselves may go while the walk runs.
    QList<VYNJournal::Change> twins;
    QSet<QUuid> seen;
    try {
        forEachContainer(
            [&](VYNItemContainer *folder) {
                VYNItemTryLocker locker(folder, false);
                QList<QUuid> chain;
                for (VYNItemContainer *at = folder; at && at != this; at = at->getParent())
                    chain.prepend(at->getUuid());
                for (int i = 0; i < folder->childCount_imp(); ++i) {
                    VYNItem *child = folder->childAt_imp(i);
                    if (child->type() == TypeFile && !seen.contains(child->getUuid()))
                        seen.insert(child->getUuid());
                    else if (child->type() == TypeFile)
                        twins.append({ chain, child->getUuid() });
                }
            },
            &leftoverStop);
        VYNItemTryLocker locker(this, true);
        for (const VYNJournal::Change &twin : qAsConst(twins)) {
            VYNItemContainer *at = resolveChain(twin.chain);
            VYNItemTryLocker folderLock(at ? at : this, true);
            auto *file = at ? qobject_cast<VYNFile *>(at->childById_imp(twin.item)) : nullptr;
            if (!file)
                continue;
            VYNItemTryLocker fileLock(file, true);
            if (file->takeStorageOfItsOwn(this))
                separated.append(file->getPath_imp());
        }
    } catch (const VYNException &e) {
        LOG_ERROR << "the items named twice could not all be given data of their own:" << e.what();
    }
    if (!separated.isEmpty()) {
        LOG_INFO << "items that named one stored file, each given a copy of its own:" << separated;
        commitJournal();
    }
    return separated;
}

QList<VYNLeftover> VYNVault::takeLeftoverNotice()
{
    QMutexLocker locker(&leftoverMutex);
    QList<VYNLeftover> taken;
    taken.swap(leftovers);
    return taken;
}

int VYNVault::removeLeftovers(const QList<VYNLeftover> &candidates)
{
    // Under the save mutex: no save or promise names a new file meanwhile.
    QMutexLocker saveLock(&saveMutex);
    if (!isLoaded())
        return 0;
    QSet<QString> listed;
    const std::atomic<int> never { 0 };
    if (!collectStoredIds(this, listed, never))
        return 0; // an index that cannot be read may name any of them
    {
        QMutexLocker locker(&deletionMutex);
        for (const PendingDeletion &entry : qAsConst(pendingDeletions))
            listed.insert(FileUtils::fileName(entry.path));
    }
    int removedCount = 0;
    for (const VYNLeftover &leftover : candidates) {
        const QString id = FileUtils::fileName(leftover.path);
        if (!isStorageName(id) || listed.contains(id) || !leftover.path.startsWith(vaultDir + QLatin1Char('/')))
            continue;
        // Changed since it was found: someone writes it.
        if (QFileInfo(leftover.path).size() != leftover.size)
            continue;
        if (QFile::remove(leftover.path)) {
            ++removedCount;
            LOG_INFO << "removed a stored file that no index names:" << leftover.path;
        } else {
            LOG_ERROR << "cannot remove a stored file that no index names:" << leftover.path;
        }
    }
    return removedCount;
}

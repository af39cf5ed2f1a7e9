#include "vynitemcontainer.h"

#include "fileutils.h"
#include "vyndatastream.h"
#include "vynexception.h"
#include "vynitemcontainer_p.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <memory>

// The merge of another program's newer index into this program's unsaved changes.

namespace {

// Each folder index's file time as this vault object last read or wrote it, by path: the
// identity the index watch goes by. Kept apart from the folders, which a save may no longer reach.
QMutex indexTimesMutex;
QHash<QPair<const VYNVault *, QString>, QDateTime> ownIndexTimes;

QDateTime ownIndexTime(const VYNVault *vault, const QString &path)
{
    QMutexLocker locker(&indexTimesMutex);
    return ownIndexTimes.value(qMakePair(vault, path));
}

}

void VYNItemContainer::noteOwnIndexTime(const VYNVault *vault, const QString &path)
{
    const QDateTime time = FileUtils::lastModified(path);
    QMutexLocker locker(&indexTimesMutex);
    ownIndexTimes.insert(qMakePair(vault, path), time);
}

uint VYNItemContainer::recordBytesHash(const char *record, int size)
{
    // The parent path says where the folder is, not what the record holds: a folder or vault
    // renamed above changes no record below it. Type, then the path's length and characters.
    if (size < 8)
        return qHashBits(record, size_t(size));
    const quint32 length = qFromBigEndian<quint32>(record + 4);
    const int pathBytes = length == 0xFFFFFFFFu ? 0 : int(qMin<quint32>(length, quint32(size - 8)));
    const uint typeHash = qHashBits(record, 4);
    return qHashBits(record + 8 + pathBytes, size_t(size - 8 - pathBytes), typeHash);
}

uint VYNItemContainer::recordHash(VYNItem *child, int format)
{
    QByteArray bytes;
    VYNDataStream out(&bytes, QIODevice::WriteOnly);
    child->writeRecord(out, format, QString());
    return recordBytesHash(bytes.constData(), bytes.size());
}

void VYNItemContainer::noteSavedRecords_imp(int format)
{
    savedRecords.clear();
    for (VYNItem *child : qAsConst(children))
        savedRecords.insert(child->uuid, recordHash(child, format));
}

bool VYNItemContainer::takeNewerIndex_imp(VYNVault *vault, const QString &path)
{
    const int format = vault->getWriteFormatVersion();
    const QList<VYNItem *> before = children;
    QList<VYNItem *> onDisk;
    try {
        // Records equal to a child give that child back; the children left are what differs here.
        if (readIndexFile(vault, path, onDisk) != VYNException::NoError) {
            restoreChildren_imp(before, onDisk);
            return false;
        }
    } catch (const VYNException &) {
        return false;
    }
    const QSet<VYNItem *> matched(before.cbegin(), before.cend());
    const QSet<VYNItem *> leftover(children.cbegin(), children.cend());
    QHash<QUuid, VYNItem *> mine;
    for (VYNItem *child : qAsConst(children))
        mine.insert(child->uuid, child);
    const auto unchanged = [&](VYNItem *item) {
        // A folder with unsaved changes below it has changed, whatever its record says yet.
        const VYNItemContainer *folder = item->type() == TypeFolder ? asContainer(item) : nullptr;
        if (folder && leftover.contains(item) && folder->saveNeeded.load())
            return false;
        const auto saved = savedRecords.constFind(item->uuid);
        return saved != savedRecords.constEnd() && saved.value() == recordHash(item, format);
    };
    // What the other program saved, for the records of the merged list.
    QHash<QUuid, uint> taken;
    for (VYNItem *item : qAsConst(onDisk))
        taken.insert(item->uuid, recordHash(item, format));
    QList<VYNItem *> merged;
    QList<VYNItem *> dropMine;
    QList<VYNItem *> dropDisk;
    QList<QPair<VYNItem *, VYNItem *>> renamedThere;
    bool safe = true;
    for (VYNItem *disk : qAsConst(onDisk)) {
        if (matched.contains(disk) && !leftover.contains(disk)) {
            merged.append(disk); // the same record in both
            continue;
        }
        VYNItem *own = mine.take(disk->uuid);
        if (!own) {
            // Removed here: it goes unless the other program changed it meanwhile.
            const bool removedHere = savedRecords.contains(disk->uuid);
            safe = safe && !(removedHere && !unchanged(disk));
            if (removedHere)
                dropDisk.append(disk);
            else
                merged.append(disk);
            continue;
        }
        if (unchanged(own) && own->type() == TypeFile) {
            merged.append(disk);
            dropMine.append(own);
        } else if (own->type() == TypeFolder && disk->type() == TypeFolder) {
            // A folder keeps its object and what is loaded below it; its own index is merged by
            // its save. Renamed or dated there only: that record is taken.
            if (unchanged(own) && !unchanged(disk))
                renamedThere.append(qMakePair(own, disk));
            merged.append(own);
            dropDisk.append(disk);
        } else if (unchanged(disk)) {
            merged.append(own);
            dropDisk.append(disk);
        } else {
            safe = false;
            merged.append(disk);
            dropMine.append(own);
        }
    }
    for (VYNItem *own : qAsConst(mine)) {
        // Gone on disk: removed there, unless it is new here.
        if (!savedRecords.contains(own->uuid)) {
            merged.append(own);
        } else {
            safe = safe && unchanged(own);
            dropMine.append(own);
        }
    }
    QSet<QString> names;
    for (VYNItem *item : qAsConst(merged)) {
        const auto there = std::find_if(renamedThere.cbegin(), renamedThere.cend(),
            [item](const QPair<VYNItem *, VYNItem *> &pair) { return pair.first == item; });
        const QString key = (there != renamedThere.cend() ? there->second->name : item->name).toCaseFolded();
        safe = safe && !names.contains(key);
        names.insert(key);
    }
    if (!safe) {
        LOG_ERROR << "the index" << path << "was changed by another program in what is unsaved here; not written over";
        restoreChildren_imp(before, onDisk);
        return false;
    }
    LOG_INFO << "the index" << path << "was changed by another program; its changes are taken with these on top";
    for (VYNItem *own : qAsConst(merged)) {
        if (leftover.contains(own))
            takeChild_imp(own);
    }
    clear_imp(); // what the other program removed, or replaced by a changed record
    setChildren_imp(merged);
    for (const auto &pair : qAsConst(renamedThere)) {
        if (pair.first->name != pair.second->name)
            pair.first->setName_imp(pair.second->name);
        pair.first->setCreated(pair.second->getCreated());
        pair.first->setModifiedExactly(pair.second->getModified());
    }
    for (VYNItem *disk : qAsConst(dropDisk))
        discardUnattached(disk);
    savedRecords = taken;
    indexTime = FileUtils::lastModified(path);
    noteOwnIndexTime(vault, path);
    return true;
}

bool VYNItemContainer::isNewerOnDisk(const QString &path) const
{
    VYNVault *vault = nullptr;
    if (const_cast<VYNItemContainer *>(this)->getVault(vault) != VYNItem::VaultFound)
        return false;
    const QDateTime own = ownIndexTime(vault, path);
    // Only a file there can be another program's index: anything else the write itself fails on.
    return own.isValid() && QFileInfo(path).isFile() && FileUtils::lastModified(path) != own;
}

int VYNItemContainer::takeNewerIndex(VYNVault *vault, const SaveChain &chain, bool evenIfSaved)
{
    VYNItemContainer *folder = chain.last();
    if (vault->getWriteFormatVersion() < 2)
        return VYNException::NoError;
    const bool top = chain.size() < 2;
    std::vector<std::unique_ptr<VYNItemTryLocker>> held;
    // A folder moved or removed meanwhile is left to the save below, which finds it so.
    if (!top
        && (!lockChain(chain.mid(0, chain.size() - 1), held) || !chain.at(chain.size() - 2)->children.contains(folder)))
        return VYNException::NoError;
    // The vault writes its "index.dat" at every save, changed here or not.
    if (!folder->loaded.load() || (!top && !evenIfSaved && !folder->saveNeeded.load()))
        return VYNException::NoError;
    const QString path = top ? vault->getIndexFileName() : getIndexFilePhysicalName(folder, true);
    if (path.isEmpty() || !folder->isNewerOnDisk(path))
        return VYNException::NoError;
    std::unique_ptr<VYNItemTryLocker> own;
    try {
        own = std::make_unique<VYNItemTryLocker>(folder, true, saveLockMs);
    } catch (const VYNException &e) {
        if (e.code() != VYNException::Locked)
            throw;
        return VYNException::Locked;
    }
    if (!folder->isNewerOnDisk(path))
        return VYNException::NoError;
    if (folder->takeNewerIndex_imp(vault, path)) {
        vault->folderSavedAgain(folder);
        // The views show what was taken, as after the index watch's reload; the notice needs the
        // vault's write lock, and a vault held past a moment goes without it.
        const QString shown = top ? QStringLiteral("/") : folder->getInternalPath_imp();
        own.reset();
        held.clear();
        try {
            VYNItemTryLocker notice(vault, true, saveLockMs);
            vault->notifyRefresh_imp(shown, false);
        } catch (const VYNException &e) {
            if (e.code() != VYNException::Locked)
                throw;
        }
        return VYNException::NoError;
    }
    // Nothing is written over the other program's index: the save of this folder waits.
    folder->saveNeeded.store(true);
    vault->reportChangedElsewhere(folder, folder->getPath_imp());
    return VYNException::Locked;
}

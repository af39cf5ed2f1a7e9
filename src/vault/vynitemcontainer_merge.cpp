#include "vynitemcontainer.h"

#include "fileutils.h"
#include "vyndatastream.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynitemcontainer_p.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QSet>
#include <QtEndian>

#include <algorithm>
#include <memory>

// The merge of another program's newer index into this program's unsaved changes.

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
        savedRecords.insert(child->uuid, { recordHash(child, format), child->name });
}

namespace {

// An own item the other program removed is kept only where its changes can still be had.
QString changedBothText(const QString &name, const QString &folder, const QString &beside)
{
    return QCoreApplication::translate("MainWindowClass",
        "\"%1\" in %2 was changed by another program and here: the other program's version is kept as \"%1\", "
        "the version made here as \"%3\".")
        .arg(name, folder, beside);
}

bool storedDataKept(VYNItem *item)
{
    if (auto *file = qobject_cast<VYNFile *>(item)) {
        const QString storage = file->getFullPhysicalFileName_imp();
        return file->getSize_imp() == 0 || (!storage.isEmpty() && QFileInfo::exists(storage));
    }
    const VYNItemContainer *folder = asContainer(item);
    return folder && folder->isLoaded();
}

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
        // A folder with unsaved changes below it has changed, whatever its record says yet. One
        // never read holds none: its record is as it was read.
        const VYNItemContainer *folder = item->type() == TypeFolder ? asContainer(item) : nullptr;
        if (folder && leftover.contains(item) && folder->loaded.load() && folder->saveNeeded.load())
            return false;
        const auto saved = savedRecords.constFind(item->uuid);
        return saved != savedRecords.constEnd() && saved.value().hash == recordHash(item, format);
    };
    const auto renamed = [&](VYNItem *item) {
        const auto saved = savedRecords.constFind(item->uuid);
        return saved != savedRecords.constEnd() && saved.value().name != item->name;
    };
    // What the other program saved, for the records of the merged list.
    SavedRecords taken;
    for (VYNItem *item : qAsConst(onDisk))
        taken.insert(item->uuid, { recordHash(item, format), item->name });
    const QString shown = getPath_imp();
    const QDateTime now = QDateTime::currentDateTime();
    QStringList notices;
    QList<VYNItem *> merged;
    QList<VYNItem *> dropDisk;
    // Own files the other program changed too: kept beside its version, on stored data of their own.
    QList<VYNItem *> beside;
    // Own folders that take the other program's name (and, left alone here, its dates).
    QList<QPair<VYNItem *, VYNItem *>> renamedThere;
    for (VYNItem *disk : qAsConst(onDisk)) {
        if (matched.contains(disk) && !leftover.contains(disk)) {
            merged.append(disk); // the same record in both
            continue;
        }
        VYNItem *own = mine.take(disk->uuid);
        if (!own) {
            // Removed here: it goes unless the other program changed it meanwhile.
            const bool removedHere = savedRecords.contains(disk->uuid);
            if (removedHere && unchanged(disk)) {
                dropDisk.append(disk);
                continue;
            }
            merged.append(disk);
            if (removedHere)
                notices << QCoreApplication::translate("MainWindowClass",
                    "\"%1\" in %2, removed here, was changed by another program: its version is kept.")
                               .arg(disk->name, shown);
            continue;
        }
        if (own->type() == TypeFolder && disk->type() == TypeFolder) {
            // A folder keeps its object and what is loaded below it; its own index is merged by
            // its save. Renamed or dated there only: that record is taken.
            if (unchanged(own) && !unchanged(disk)) {
                renamedThere.append(qMakePair(own, disk));
            } else if (renamed(disk) && own->name != disk->name) {
                if (renamed(own))
                    notices << QCoreApplication::translate("MainWindowClass",
                        "The folder \"%1\" in %2 was renamed by another program to \"%3\": that name is kept, and "
                        "the name given here, \"%1\", is not. Nothing inside it is lost.")
                                   .arg(own->name, shown, disk->name);
                renamedThere.append(qMakePair(own, disk));
            }
            merged.append(own);
            dropDisk.append(disk);
        } else if (unchanged(own) && onlyNameDiffers(own, disk)) {
            // Renamed there alone: the item keeps its object, so what holds it (a view, the mount,
            // a copy opened outside) follows it to the other program's name.
            renamedThere.append(qMakePair(own, disk));
            merged.append(own);
            dropDisk.append(disk);
        } else if (unchanged(own)) {
            merged.append(disk);
        } else if (unchanged(disk)) {
            merged.append(own);
            dropDisk.append(disk);
        } else {
            // Both changed it: the other program's version keeps the name.
            merged.append(disk);
            beside.append(own);
        }
    }
    for (VYNItem *own : qAsConst(mine)) {
        // Gone on disk: removed there, unless it is new here or changed here and still there.
        const bool keep = !savedRecords.contains(own->uuid) || (!unchanged(own) && storedDataKept(own));
        if (keep)
            merged.append(own);
    }
    // Names as the merged list will hold them: what came from the other program first, then the
    // rest here; an own item whose name is taken is kept beside under a conflict name.
    QSet<QString> names;
    const auto finalName = [&](VYNItem *item) {
        for (const auto &pair : qAsConst(renamedThere)) {
            if (pair.first == item)
                return pair.second->name;
        }
        return item->name;
    };
    QList<VYNItem *> ownNamed;
    for (VYNItem *item : qAsConst(merged)) {
        const auto there = taken.constFind(item->uuid);
        if (there != taken.constEnd() && there.value().name == finalName(item))
            names.insert(finalName(item).toCaseFolded());
        else
            ownNamed.append(item);
    }
    QList<QPair<VYNItem *, QString>> renamedHere;
    const auto besideName = [&](VYNItem *item) {
        const bool folder = item->type() == TypeFolder;
        QString name = FileUtils::conflictCopyName(item->name, now, 1, folder);
        for (int n = 2; names.contains(name.toCaseFolded()); ++n)
            name = FileUtils::conflictCopyName(item->name, now, n, folder);
        names.insert(name.toCaseFolded());
        return name;
    };
    for (VYNItem *item : qAsConst(ownNamed)) {
        const QString name = finalName(item);
        if (!names.contains(name.toCaseFolded())) {
            names.insert(name.toCaseFolded());
            continue;
        }
        const QString other = besideName(item);
        renamedHere.append(qMakePair(item, other));
        // The mount moved a file changed here to data of its own: the other program changed it too.
        const auto *file = qobject_cast<VYNFile *>(item);
        const bool changedThere = file && savedRecords.contains(file->copiedFrom());
        notices << (changedThere ? changedBothText(name, shown, other)
                                 : QCoreApplication::translate("MainWindowClass",
                                     "Another program saved an item named \"%1\" in %2 too: that one keeps the name, "
                                     "and the one made here is kept as \"%3\".")
                                       .arg(name, shown, other));
    }
    for (VYNItem *own : qAsConst(beside)) {
        auto *file = qobject_cast<VYNFile *>(own);
        if (!file || !file->takeStorageOfItsOwn(vault)) {
            // Nothing is written over the other program's index while this version has no place.
            LOG_ERROR << "the version made here of" << own->name << "could not be kept beside the other program's";
            restoreChildren_imp(before, onDisk);
            return false;
        }
    }
    for (VYNItem *own : qAsConst(beside)) {
        const QString other = besideName(own);
        renamedHere.append(qMakePair(own, other));
        notices << changedBothText(own->name, shown, other);
    }
    LOG_INFO << "the index" << path << "was changed by another program; its changes are taken with these on top";
    merged += beside;
    for (VYNItem *own : qAsConst(merged)) {
        if (leftover.contains(own))
            takeChild_imp(own);
    }
    clear_imp(); // what the other program removed, or replaced by a changed record
    setChildren_imp(merged);
    for (const auto &pair : qAsConst(renamedThere))
        takeRecordOf(pair.first, pair.second, unchanged(pair.first));
    for (const auto &pair : qAsConst(renamedHere))
        pair.first->setName_imp(pair.second);
    for (VYNItem *disk : qAsConst(dropDisk))
        discardUnattached(disk);
    if (!notices.isEmpty())
        vault->noteConflicts(notices);
    savedRecords = taken;
    indexTime = FileUtils::lastModified(path);
    noteOwnIndexTime(vault, path);
    return true;
}

bool VYNItemContainer::onlyNameDiffers(VYNItem *own, VYNItem *read)
{
    // The same content under another name, whatever the cached hash says.
    return own->type() == TypeFile && read->type() == TypeFile && own->name != read->name
        && own->size.load() == read->size.load() && own->physicalSize.load() == read->physicalSize.load()
        && own->getCreated() == read->getCreated() && own->getModified() == read->getModified();
}

void VYNItemContainer::takeRecordOf(VYNItem *own, VYNItem *read, bool dates)
{
    if (own->name != read->name)
        own->setName_imp(read->name);
    if (dates) {
        own->setCreated(read->getCreated());
        own->setModifiedExactly(read->getModified());
    }
    // Last: each change above forgets it.
    if (own->type() == TypeFile)
        own->cacheHash(own->hashState.load(), read->cachedHash());
}

void VYNItemContainer::keepChangedChildren_imp(QList<VYNItem *> &items)
{
    // The children still listed are those no record matched as it stands.
    QHash<QUuid, VYNItem *> left;
    for (VYNItem *child : qAsConst(children))
        left.insert(child->uuid, child);
    if (left.isEmpty())
        return;
    for (VYNItem *&item : items) {
        VYNItem *own = left.take(item->uuid);
        if (!own)
            continue;
        const bool folders = own->type() == TypeFolder && item->type() == TypeFolder;
        if (!folders && !onlyNameDiffers(own, item))
            continue;
        takeChild_imp(own);
        takeRecordOf(own, item, true);
        if (folders) {
            // What is loaded below it is summed again; unloaded, it shows what its record says.
            own->size.store(item->size.load());
            own->physicalSize.store(item->physicalSize.load());
            own->sizeDirty = true;
        }
        discardUnattached(item);
        item = own;
    }
}

bool VYNItemContainer::isNewerOnDisk(const QString &path) const
{
    VYNVault *vault = nullptr;
    if (const_cast<VYNItemContainer *>(this)->getVault(vault) != VYNItem::VaultFound)
        return false;
    const QDateTime own = vault->ownIndexTime(path);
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

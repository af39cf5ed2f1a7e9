#ifndef VYNITEMCONTAINER_H
#define VYNITEMCONTAINER_H

#include "utils.h"
#include "vynitem.h"

#include <QDateTime>
#include <QList>
#include <QMultiHash>
#include <QMutex>
#include <QSet>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class VYNFile;
class VYNFolder;
class VYNKey;
class VYNVault;
class QIODevice;

// An item with children: the base of folders, vaults and the root. Public operations take the
// container's lock and call their "_imp" twin; code that already holds the lock calls the twin.
// A container's save mark. Every change sets it; a save of the container's index leaves it set
// ("saving") and clears it only once that index is on disk and nothing changed meanwhile, so a
// save that stops half-way never has to reach the container again to keep it marked.
class SaveMark
{
public:
    SaveMark(bool marked)
        : state(marked ? Changed : Clean)
    {
    }
    bool load() const { return state.load() != Clean; }
    void store(bool marked) { state.store(marked ? Changed : Clean); }
    void beginSave() { state.store(Saving); }
    void endSave()
    {
        int saving = Saving;
        state.compare_exchange_strong(saving, Clean);
    }

private:
    enum : int { Clean, Changed, Saving };
    std::atomic<int> state;
};

// A child's record as this program last read or wrote it: its hash, and its name apart, so that
// a merge knows which side renamed it.
struct SavedRecord
{
    uint hash = 0;
    QString name;
};
using SavedRecords = QHash<QUuid, SavedRecord>;

class VYNItemContainer : public VYNItem
{
    Q_OBJECT

public:
    VYNItemContainer(const QString &name, VYNItemContainer *parent);
    VYNItemContainer(const QString &name, VYNItemContainer *parent, FromRecord);
    ~VYNItemContainer() override;

    qint64 getSize() override;
    qint64 getSize_imp() override;
    qint64 getPhysicalSize() override;
    qint64 getPhysicalSize_imp() override;
    // 0 while the children are not loaded and the hash is not known: without them it cannot be had.
    uint getHash() override;
    // Locks each sub-folder for reading while it reads that one's hash.
    uint computeHash() override;
    bool checkChildLocks(bool write, int timeoutMs) override;
    int type() const override;
    int serialize(QDataStream &out, int format) override;
    int serialize_imp(QDataStream &out, int format) override;
    void deserialize(QDataStream &in, int format) override;

    virtual qint64 recalcSize();
    qint64 recalcSize_imp();
    // Sums the children again, and first those of changed sub-folders.
    void refreshChangedSize_imp();
    // Refuses names that could leave the folder they are joined to (code 3).
    virtual VYNVault *addVault(const QString &name, const QString &vaultDir, int cipherId, const VYNKey &key);
    virtual VYNFolder *addFolder(const QString &name);
    virtual VYNFolder *addFolder_imp(const QString &name);
    virtual VYNFile *addFile(const QString &sourcePath);
    virtual VYNFile *addFile_imp(const QString &sourcePath);
    virtual VYNFile *newFile();
    virtual VYNFile *newFile_imp();
    virtual int childCount_imp();
    virtual int childCount();
    virtual int folderCount_imp();
    virtual int folderCount();
    // The sub-folders, without reading the index: -1 while it is not loaded.
    int loadedFolderCount_imp() const { return isLoaded() ? subFolders : -1; }
    virtual void renameItem(const QString &oldName, const QString &newName);
    virtual void renameItem_imp(const QString &oldName, const QString &newName);
    virtual bool removeItem_imp(const QString &name);
    virtual bool removeItem(const QString &name);
    // The same for this very child: siblings may share a name. False when it is not a child here.
    bool removeItem_imp(VYNItem *child);
    bool removeItem(VYNItem *child);
    // Removes, as removeItem_imp would, a child that removeChildItem_imp took out and kept aside
    // until the save that no longer names it: false when it is not one of this container's.
    bool removeSetAside_imp(VYNItem *child);
    // Removes a file that programs hold open through the mount as removeItem_imp removes it (its
    // record, and its stored data once no saved index names them), but hands the object to the
    // caller, which keeps it for the open handles alone and disposes of it at their last close.
    // The holders of items are told now; the object has no parent from here on. The caller
    // holds this container's and the file's write locks.
    bool detachOpenFile_imp(VYNFile *file);
    // Renames this very child; a change of letter case alone is a rename too. Throws like
    // renameItem for a name that is unsafe or taken by another child, and for an item that is
    // not a child here.
    void renameChild(VYNItem *child, const QString &newName);
    virtual int save() const;
    virtual int save_imp();
    virtual int load();
    virtual int load_imp();
    virtual void setLoaded(bool value);
    virtual int countFiles(VYNItemContainer *c = nullptr);
    virtual void updateHash();

    // What the vault above a container tells it; a tree without a vault has no storage.
    virtual int getFormatVersion() const;
    virtual int getTargetFormatVersion() const;
    virtual QString getVaultDir_imp() const;
    virtual void removeIndexWatcher_imp(const QString &path);

    // Lookups ignore letter case and read a never-loaded container first.
    VYNItem *findChild(const QString &name);
    // The child named exactly so, letter case included: the mount's look-up, where another case
    // is another name.
    VYNItem *findChildExact(const QString &name);
    bool contains_imp(const QString &name);
    bool contains(const QString &name);
    VYNItem *childAt_imp(int i);
    // The child with this id, the first in list order if damage gave two the same; loads this
    // container first. The caller holds its lock.
    VYNItem *childById_imp(const QUuid &id);
    VYNItem *childAt(int i);
    VYNItemContainer *findContainerByPath_imp(const QString &path);
    VYNItemContainer *findContainerByPath(const QString &path);
    VYNItem *findItem(const QString &path);
    VYNItem *findSameItem(VYNItem *item);

    void addItem_imp(VYNItem *item);
    void addItem(VYNItem *item);
    void removeChild_imp(const QString &name);
    void removeChild(const QString &name);
    void removeChildItem_imp(VYNItem *item);
    void removeChildItem(VYNItem *item);
    void freeChild(VYNItem *item);
    // Frees an item taken out of its folder (removeChildItem_imp) that nothing put back, as
    // freeChild frees a child: this container stands in as its parent for the walk to the vault.
    void freeDetached_imp(VYNItem *item);
    void clear_imp();
    void clear();
    // Removes every child with its stored data; the data is freed once holder's index (this one's
    // when null) has been saved without them. A damaged folder (its children unknown) refuses it,
    // unless damaged is given: the folder's path is added there and its index, with whatever it
    // names, stays, while everything else goes.
    void deleteAll_imp(VYNItemContainer *holder = nullptr, QStringList *damaged = nullptr);
    // What a removed vault left behind in its folder because these folders could not be read.
    static QString leftBehindText(const QString &vaultName, const QStringList &folders, const QString &vaultDir);
    void deleteAll();
    void setSaveNeeded();
    bool isSaveNeeded() const { return saveNeeded.load(); }
    bool isLoaded() const { return loaded.load(); }
    // Its index is missing or cannot be read (cut, damaged, another key) and nothing of it was
    // loaded: it is told as damaged, nothing is put into it and its index is never written over,
    // until the repair sets that index aside.
    bool isIndexDamaged() const { return indexDamaged.load() && !loaded.load(); }
    void clearIndexDamaged() { indexDamaged.store(false); }
    // Throws VYNException ReadFailed naming the folder when it is damaged; reads it first.
    void refuseIfDamaged_imp();
    static QString damagedFolderText(const QString &folderPath);
    QDateTime getIndexTime() const { return indexTime; }
    void sort(int column, int order);
    void sort_imp(int column, int order);
    QString makeUniqueName(const QString &name);

    // Reads one item record; null for a record of another type or a damaged one. From format 2 on
    // the caller installs the result; a format 1 record attaches itself below the folder its
    // parent path names, and is damaged when that names none. With listed (the items this read
    // has given so far, which it adds to), a record of an item there from before replaces it.
    static VYNItem *readItem(QDataStream &in, int format, VYNItemContainer *parent, QSet<VYNItem *> *listed = nullptr);
    // One record as it stands, made below context (which it does not join) and matched with no child.
    static VYNItem *readRecord(QDataStream &in, int format, VYNItemContainer *context, QString *parentPath = nullptr);
    // Post-order over this container and the folders and vaults below it; false when stopped.
    bool forEachContainer(
        const std::function<void(VYNItemContainer *)> &callback, const std::atomic<int> *stop = nullptr);
    // A folder that could not be loaded (vault path, why), left out of a transfer.
    using UnloadedList = QList<QPair<QString, QString>>;
    // The folders whose index cannot be read go to damaged with their vault paths, without their
    // content; those that cannot be loaded for another reason (a lock held too long) go to
    // unloaded. Without the list, such a folder's load throws.
    static bool collectTransferEntries(const QList<VYNItem *> &items, TransferList &out, const QString &targetBase,
        qint64 &totalSize, QStringList *damaged = nullptr, UnloadedList *unloaded = nullptr);
    // False when the folder's load failed and it went to unloaded.
    static bool loadForTransfer(VYNItemContainer *container, QStringList *damaged, UnloadedList *unloaded);
    static QList<VYNItem *> collectItems(const QList<VYNItem *> &items, const QString &basePath, QStringList &paths);
    static bool isValidFileName(const QString &name);
    // The folder index of a container: its current place, or with targetPlace the place of the
    // format an upgrade is moving to.
    static QString getIndexFilePhysicalName(VYNItemContainer *container, bool targetPlace);
    // Rewrites a container's index at the target place. The old file is deleted, or with
    // oldFiles given, its path is handed there for the caller to delete later.
    // Ids of every item the vault's tree names: the loaded folders' children as they stand (the
    // journal's changes with them), the others' from their index files on disk, none loaded for
    // it. False when an index could not be read, or once stop is raised. The indexes that exist
    // but cannot be read go to unreadable when it is given. Each folder is read once; an id met
    // again (one stored file or index that two items name) is walked once and its item's name
    // goes to namedTwice.
    static bool collectStoredIds(VYNVault *vault, QSet<QString> &ids, const std::atomic<int> &stop,
        QStringList *unreadable = nullptr, QStringList *namedTwice = nullptr);
    static int moveIndexToCurrentFormat(VYNItemContainer *container, QStringList *oldFiles = nullptr);

protected:
    // Installs a loaded children list in file order.
    void setChildren_imp(const QList<VYNItem *> &items);
    // Detaches without marking a save: the record read again equals the child.
    bool takeChild_imp(VYNItem *item);
    // Item records up to the end of an index payload; throws for a record of another type or a
    // damaged one, with the children as they were.
    void readRecords(QDataStream &in, int storedVersion, QList<VYNItem *> &items);
    // Reads the folder index at path into items whose container is this one; 0, 12 for an
    // index of another key, 1 when it cannot be read. Throws for a damaged record. The vault
    // reads its "index.dat".
    virtual int readIndexFile(VYNVault *vault, const QString &path, QList<VYNItem *> &items);
    // The stream an index payload is read from: the file's own, or one on the unpacked bytes;
    // null for a damaged compressed payload.
    static QDataStream *payloadStream(
        QDataStream &fileIn, bool compressed, QByteArray &plain, std::unique_ptr<QDataStream> &holder);
    void restoreChildren_imp(const QList<VYNItem *> &before, const QList<VYNItem *> &readItems);
    // A reload over loaded children: a folder whose record changed, or a file whose name alone
    // did, keeps its object (and what is loaded below it) with the record read, in items.
    void keepChangedChildren_imp(QList<VYNItem *> &items);
    // The same file record but for the name: a rename.
    static bool onlyNameDiffers(VYNItem *own, VYNItem *read);
    // Own takes read's name (and, with dates, its dates); a file's cached hash too, so its record is
    // read's byte for byte.
    static void takeRecordOf(VYNItem *own, VYNItem *read, bool dates);
    // A folder record with the id of this container or one above it.
    bool namesContainerAbove(VYNItem *item) const;
    // An id an earlier record of the same index already gave; notes it in ids otherwise.
    static bool namesIdTwice(VYNItem *item, QSet<QUuid> &ids);
    static void discardUnattached(VYNItem *item);
    // The loaded part of collectStoredIds, each folder under its read lock; the folders not
    // loaded go to onDisk.
    static bool collectLoadedIds(VYNItemContainer *container, QSet<QString> &ids, QList<QUuid> &onDisk,
        const std::atomic<int> &stop, QStringList *namedTwice);

    // The folders from the vault down to the one a save writes.
    using SaveChain = QVector<VYNItemContainer *>;
    // Read-locks the chain from the top, each folder only while it is still a child of the one
    // above; false, holding nothing, when one was moved or removed.
    static bool lockChain(const SaveChain &chain, std::vector<std::unique_ptr<VYNItemTryLocker>> &held);
    // Saves the last folder of the chain and the changed ones below it. Its records are taken
    // under the chain's read locks; the files are written with no item lock held, so the mount
    // waits for a save only while one folder's records are copied.
    // HeldByMerge when nothing failed but a folder waits for a merge (Locked to callers).
    static int saveChain(VYNVault *vault, const SaveChain &chain);
    enum { HeldByMerge = -1 };
    static int publicResult(int result);
    // The result of a save of several folders: the first failure, one that waits counting last.
    static int firstFailure(int sofar, int next);
    // Before a folder's index is written over a newer one (the vault's "index.dat" with a chain
    // of the vault alone): takeNewerIndex_imp under the folder's write lock; NoError to write,
    // Locked when the write of this folder's index waits (its folders below are saved still). A folder with nothing
    // unsaved is left to the index watch unless evenIfSaved.
    static int takeNewerIndex(VYNVault *vault, const SaveChain &chain, bool evenIfSaved = false);
    bool isNewerOnDisk(const QString &path) const;
    // The index at path as this vault object has just read or written it: the identity the
    // newer-index check and the index watch go by.
    static void noteOwnIndexTime(VYNVault *vault, const QString &path);
    // The modification time of a file just written, taken from the file itself (before a rename
    // puts it where another program may write over it).
    static QDateTime writtenTime(const QString &path);
    // The records of the children, each under its lock; with format 2 or later the sub-folders to
    // save go to subfolders. The caller holds this container's lock.
    // With records, each child's record is noted there as the bytes' hash.
    int snapshotRecords_imp(int format, QDataStream &out, SaveChain *subfolders, SavedRecords *records = nullptr);
    // A child's record as a save writes it, hashed without its parent path.
    static uint recordHash(VYNItem *child, int format);
    static uint recordBytesHash(const char *record, int size);
    // The records of the children as they stand, into savedRecords.
    void noteSavedRecords_imp(int format);
    // The index at path was written by another program since this one read or wrote it: its
    // records are taken with this program's unsaved changes on top, as a reload would take them.
    // Where both changed one file, the other's version keeps the name and this one's is kept
    // beside it on stored data of its own; a change wins over a removal; a name both gave keeps
    // the other's item, this one's goes beside; each is noted for the vault to tell. False, with
    // the children as they were, only where the index cannot be read or a version cannot be kept.
    bool takeNewerIndex_imp(VYNVault *vault, const QString &path);
    static int writeIndexFile(
        VYNVault *vault, const QString &path, const QString &headerName, const QByteArray &records);

    QList<VYNItem *> children;
    std::atomic<bool> loaded { false };
    SaveMark saveNeeded { true };
    std::atomic<bool> indexDamaged { false };
    QDateTime indexTime;
    // Each child's record in the index as last read or written here: what changed since, here
    // or on disk.
    SavedRecords savedRecords;

private:
    friend class VYNItem;

    void ensureLoaded(bool throughSlot);
    void noteUnreadableIndex(VYNVault *vault, const QString &path);
    int runLoad(bool throughSlot);
    QList<VYNItem *> lockedChildren();
    void appendChild_imp(VYNItem *item);
    VYNItem *takeChildAt_imp(int i);
    VYNItem *firstNamed(const QString &name) const;
    void childRenamed(VYNItem *item, const QString &oldName);
    void childIdChanged(VYNItem *item, const QUuid &oldId);
    void forgetIndexWatch();
    void retire(VYNItem *item);
    // Empties a removed child, retires it and queues its stored data; attached: taken out too.
    void release_imp(VYNItem *child, bool attached);

    // Case-folded name to child, so that lookups and unique names do not scan the siblings.
    QMultiHash<QString, VYNItem *> nameIndex;
    // Id to child: an fsync finds what changed without a walk of a large folder.
    QMultiHash<QUuid, VYNItem *> idIndex;
    // Children that are not files, counted as they come and go.
    int subFolders = 0;
    // Serialises the first load of this container; loaderThread lets that load's own lookups through.
    QMutex loadGuard;
    std::atomic<Qt::HANDLE> loaderThread { nullptr };
};

class VYNFolder : public VYNItemContainer
{
    Q_OBJECT

public:
    VYNFolder(VYNItemContainer *parent, const QString &name);
    VYNFolder(VYNItemContainer *parent, FromRecord);
    ~VYNFolder() override;

    int type() const override;
    bool isRoot() const override;
    bool canAddFolders() const override;
    bool canAddFiles() const override;
};

#endif

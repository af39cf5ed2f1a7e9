#ifndef VYNITEM_H
#define VYNITEM_H

#include "rwtrylocker.h"

#include <QDataStream>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUuid>

#include <atomic>
#include <optional>

class QMutex;
class VYNItem;
class VYNItemContainer;
class VYNVault;

// Takes one item's lock and, in the same step under one process-wide mutex, makes sure no
// ancestor (and, when asked, no descendant) is held against it by another thread. Polls every
// 5 ms and throws VYNException code 13 when the limit passes; -1 waits without limit.
class VYNItemTryLocker
{
public:
    VYNItemTryLocker(VYNItem *item, bool write, int timeoutMs = defaultTimeout(), bool probeChildren = false);
    ~VYNItemTryLocker();
    VYNItemTryLocker(const VYNItemTryLocker &) = delete;
    VYNItemTryLocker &operator=(const VYNItemTryLocker &) = delete;

    // Early release; the destructor then has nothing left to do.
    void unlock();
    bool isLocked() const { return locked; }
    VYNItem *getItem() const { return item; }

    // The limit of every locked item operation (20000 ms); tests lower it.
    static int defaultTimeout();
    static void setDefaultTimeout(int timeoutMs);
    // While set on a thread, its lockers give up with code 13 as soon as the flag turns true, so
    // a request of an unmounted vault stops waiting instead of outliving the vault.
    static void setThreadCancel(const std::atomic<bool> *flag);
    static bool threadCancelled();
    // Wakes the lockers waiting for their next try; every release of an item lock calls it.
    static void noteRelease();

private:
    bool attempt(bool write, bool probeChildren);

    VYNItem *item;
    RecursiveReadWriteLock *lock;
    bool locked = false;
    bool probesPassed = false;
};

// Write locks on the two items a move changes together, taken in the program's lock order: an
// ancestor before its descendant, otherwise the source before the target. probeSource asks the
// subtree probe for the source.
class VYNItemPairLocker
{
public:
    VYNItemPairLocker(VYNItem *source, VYNItem *target, bool probeSource);
    VYNItemPairLocker(const VYNItemPairLocker &) = delete;
    VYNItemPairLocker &operator=(const VYNItemPairLocker &) = delete;

private:
    std::optional<VYNItemTryLocker> first;
    std::optional<VYNItemTryLocker> second;
};

// A node of the item tree: the root, vaults, folders and files.
class VYNItem : public QObject
{
    Q_OBJECT

public:
    enum { TypeFile = 1, TypeFolder = 2, TypeVault = 3, TypeRoot = 7, TypeContainer = 12 };

    // Marks the constructors of the index readers: the record read next gives the id and the dates,
    // so neither the clock nor the random generator is asked for them.
    struct FromRecord
    {
    };

    // A new item: a fresh id, created and modified now.
    explicit VYNItem(const QString &name);
    VYNItem(const QString &name, FromRecord);
    ~VYNItem() override;

    virtual qint64 getSize();
    virtual qint64 getSize_imp();
    virtual qint64 getPhysicalSize();
    virtual qint64 getPhysicalSize_imp();
    virtual uint getHash();
    // Computes the hash from the current state and caches it unless a change reset it meanwhile;
    // returns what it computed. The caller holds this item's lock.
    virtual uint computeHash();
    // A change of size, time, name or children makes the cached hashes from here up to the vault
    // stale: they are computed again when asked for (a sync compares them with the disk).
    void resetHash();
    // The hash rule, one place for the items and the sync listing of disk files and folders.
    static uint fileHash(const QString &name, const QDateTime &modified, qint64 size);
    static uint folderHash(const QString &name, uint childrenXor);
    virtual QString getFullName();
    virtual QString getPath();
    virtual QString getPath_imp();
    virtual QString getInternalPath();
    virtual QString getInternalPath_imp();
    virtual bool checkChildLocks(bool write, int timeoutMs);
    virtual int type() const = 0;
    virtual bool isRoot() const = 0;
    virtual bool canAddFolders() const = 0;
    virtual bool canAddFiles() const = 0;
    virtual bool isVault() const;
    virtual bool isUnlocked() const;
    // Return 0, or the result of the folder index save a container's record triggers.
    virtual int serialize(QDataStream &out, int format);
    virtual int serialize_imp(QDataStream &out, int format);
    // Reads the record body (name to hash); type and parent path were read by the caller.
    virtual void deserialize(QDataStream &in, int format);
    // Answered by the vault class itself; getVault relies on it.
    virtual VYNVault *asVault();

    // The record of an index, parent path given; the caller holds the parent's lock and this one's.
    void writeRecord(QDataStream &out, int format, const QString &parentPath);

    QString getName() const { return name; }
    void setName_imp(const QString &newName);
    void setName(const QString &newName);
    QUuid getUuid() const { return uuid; }
    void setUuid(const QUuid &id);
    // Changes the parent pointer as a locker's probe expects: under the locker mutex, since the
    // probe walks up through it holding only this item's lock.
    void setParentForProbes(VYNItemContainer *container);
    QDateTime getCreated() const;
    QDateTime getModified() const;
    void setSize(qint64 value)
    {
        size = value;
        resetHash();
    }
    void setPhysicalSize(qint64 value) { physicalSize = value; }
    // Raise the ancestors' dates where they are older. A file takes its modification date as
    // given; folders' dates only move forward.
    void setCreated(const QDateTime &date);
    void setModified(const QDateTime &date);
    // Takes the date as given, an earlier one too (a copy keeping its source's time).
    void setModifiedExactly(const QDateTime &date);
    // A change of its content or entries: its date becomes now, also from a later one, as a
    // Linux file system stamps it; the folders above only move forward to it.
    void stampChanged();
    QString getParentPath();
    VYNItemContainer *getParent() const { return parent; }

    // Results of getVault: found with the vault above (or this) item, or none and out unchanged.
    enum VaultResult : int { VaultFound = 0, NoVault = 1 };
    int getVault(VYNVault *&out);
    // The nearest container of type 3 from this item up, or null.
    VYNItemContainer *vaultContainer() const;
    QMutex *getVaultMutex() const;

    // The inode number the mount shows for it: 0 until the first ask, which gives it offered;
    // from then on the same number, whatever its name, place or id.
    quint64 mountInode(quint64 offered)
    {
        quint64 none = 0;
        return inode.compare_exchange_strong(none, offered) ? offered : none;
    }
    quint64 mountInode() const { return inode.load(); }

    int incrementOpenCount();
    int decrementOpenCount();
    int getOpenCount() const { return openCount; }

    bool checkParentLocks(bool write, int timeoutMs);
    RecursiveReadWriteLock *getLock() { return &lock; }

    // Names read from index files or given to an item end up in paths: none may be empty, "."
    // or "..", or hold "/" or NUL. Other characters stay allowed for older vaults.
    static bool isSafeName(const QString &name);

    // Deletes a detached item on the application's thread, after the holders of raw pointers
    // (models, index) were told through the root's itemsRetiring; at once when there is no
    // application. The item loses its parent here.
    static void dispose(VYNItem *item);

protected:
    uint computeFileHash();
    // Both dates as given, neither moving the ancestors'.
    void setDates(const QDateTime &createdAt, const QDateTime &modifiedAt);
    // Stores a computed hash unless resetHash ran since seen was read.
    uint cacheHash(quint64 seen, uint value);
    uint cachedHash() const { return uint(hashState.load()); }

    QString name;
    QUuid uuid;
    // Written by the mount's thread while a save reads them: atomic.
    std::atomic<qint64> size { 0 };
    std::atomic<qint64> physicalSize { 0 };
    // Guarded by the process-wide dates mutex (vynitem.cpp): a change of a file moves the dates
    // of every folder above it, whose locks it does not hold.
    QDateTime created;
    QDateTime modified;
    VYNItemContainer *parent = nullptr;
    // A vault's own mutex, guarding nothing: no code locks it; getVaultMutex hands it out.
    QMutex *vaultMutex = nullptr;
    int openCount = 0;
    // Guards this item's fields and, for containers, the children list; taken through VYNItemTryLocker.
    RecursiveReadWriteLock lock;
    // Set when a child's size changed since size was summed; cleared by the one that sums.
    std::atomic<bool> sizeDirty { false };
    // The cached hash (low 32 bits, 0 = not known) and a count of resets (high 32 bits), so a hash
    // computed while a change reset it is never cached.
    std::atomic<quint64> hashState { 0 };
    std::atomic<quint64> inode { 0 };

    friend class VYNItemContainer;
    friend bool operator==(VYNItem &a, VYNItem &b);
};

bool operator==(VYNItem &a, VYNItem &b);

// Fields 3-8 of the record: no type, parent path or hash.
QDataStream &operator<<(QDataStream &out, VYNItem *item);

#endif

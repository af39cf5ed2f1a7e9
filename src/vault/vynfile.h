#ifndef VYNFILE_H
#define VYNFILE_H

#include "storeddatafile.h"
#include "vynciphers.h"
#include "vynitem.h"

#include <QByteArray>
#include <QFile>

#include <atomic>
#include <optional>

// A user file of a vault; its content lives in one storage file named by the item's id: a
// 512-byte header, then the data encrypted at its absolute offsets with the vault's key.
class VYNFile : public VYNItem
{
    Q_OBJECT

public:
    // An empty new file; this constructor and the other two throw without a container.
    explicit VYNFile(VYNItemContainer *parent);
    // The file of an index record, which the reader fills in.
    VYNFile(VYNItemContainer *parent, FromRecord);
    // For a file added by path or name: takes the file-name part, made unique among the siblings.
    VYNFile(VYNItemContainer *parent, const QString &sourcePath);
    ~VYNFile() override;

    int type() const override;
    bool isRoot() const override;
    bool canAddFolders() const override;
    bool canAddFiles() const override;
    // The item's own reader has read the whole record.
    void deserialize(QDataStream &in, int format) override;

    // Whole-file transfer; both replace their target only once it is complete and throw
    // VYNException when that fails. encrypt keeps the item's id (takeStorage) and takes the
    // file's write lock only to move the new content in; decrypt takes no item lock.
    // A replacement of stored content is durable when encrypt returns: the new record is in the
    // vault's journal (or a full save), so a crash right after it loads the new content whole;
    // when neither can be written it throws WriteFailed, the new content held only in memory.
    // The caller holds no item lock. reason, when given, takes the system's text of a write
    // that failed ("No space left on device").
    virtual void encrypt(const QString &sourcePath, QString *reason = nullptr);
    // The same for a caller that holds item locks; true when stored content was replaced, which
    // the caller then makes durable with commitReplacement once it holds none.
    bool encryptHeld(const QString &sourcePath, QString *reason = nullptr);
    // permissions: the plain copy's bits (less the umask) from its first moment.
    virtual void decrypt(const QString &targetPath, int permissions = 0666);
    // The same through files the caller opened (by descriptor, in a folder others may write):
    // the source is read from where it stands and its dates come from its descriptor; the plain
    // content is written into target, which the caller syncs, dates and names.
    // encryptOpened answers as encryptHeld: true when stored content was replaced.
    bool encryptOpened(QFile &source);
    void decryptInto(QFile &target);

    // Vault folder / first two id digits / the 32 id digits; empty without a vault.
    QString getFullPhysicalFileName_imp() const;
    QString getFullPhysicalFileName();
    // Where the item of this id keeps its data in a vault folder; empty for an absent folder.
    static QString storagePath(const QString &vaultDir, const QUuid &id);
    // Where new content is written whole before takeStorage moves it in: beside the storage
    // file, under a random name; empty without a vault.
    QString stagedStoragePath() const;
    // Moves staged over the storage file under its own name, so the id and all that names it
    // (indexes, journal, revisions) stay; the sizes follow the new file, and a storage file the
    // mount holds open is opened again on it. The caller holds this file's write lock and calls
    // storageReplaced once the dates are set. Throws VYNException when the move fails: the old
    // content stays and staged is removed. False when the new content took its place but the
    // folder could not be synced: the item follows it all the same, and the caller goes on as
    // for a replacement, then reports the failure.
    bool takeStorage(const QString &staged);
    // Marks the folder for saving and notes the new record for the vault's journal; every
    // takeStorage that returned is followed by it, on the same thread.
    void storageReplaced();
    // Every replacement ends here once its caller holds no item lock (the vault's save mutex
    // comes before them): the noted record appended to the journal and flushed, or the vault
    // saved in full when the journal cannot take it. False when neither could be done.
    static bool commitReplacement(VYNVault *vault);
    // True once since the last call when the content changed: an fsync then saves the index.
    bool takeUnsyncedChange();
    // Whether an index or the journal on disk may name the file: it was read from one, or a save
    // or a promise has taken its record. Only then does its stored data, once it is removed,
    // wait for the save of an index without it; before, nothing could be left naming data gone.
    bool mayBeNamedOnDisk() const { return namedOnDisk.load(); }
    void noteNamedOnDisk() { namedOnDisk.store(true); }

    // Moves the item to stored data of its own, a copy of what it names now under a new id: from
    // then on its changes never reach data another program's index names. Only for vaults
    // written without the write lock (a drive that takes none), and for the merge's copies. The old data goes
    // once the folder's index without it is saved. The caller holds the folder's write lock.
    bool takeStorageOfItsOwn(VYNVault *vault);
    // The id whose data the last such move copied; null before one.
    QUuid copiedFrom() const { return replacedId; }

    bool ownsStorage() const { return storageOwned.load(); }

    // Whether a change of the file's data needs a journal entry for its record: none was taken in
    // this count of the vault's saves (VYNVault::journalEpoch). Notes the count when it does.
    // Asked before the file's lock is taken, by writes that run side by side: atomic.
    bool journalTurnTaken(quint64 epoch) const { return journalledEpoch.load(std::memory_order_relaxed) == epoch; }
    bool takeJournalTurn(quint64 epoch)
    {
        if (journalledEpoch.load(std::memory_order_relaxed) == epoch)
            return false;
        journalledEpoch.store(epoch, std::memory_order_relaxed);
        return true;
    }
    // The entry that took the turn was not written: the next change asks for one again.
    void forgetJournalTurn() { journalledEpoch.store(~quint64(0), std::memory_order_relaxed); }
    // The stored data tells the plain size: a record that says otherwise (a crash of the program
    // after a change through the mount, before its save) takes the size of the stored file of
    // storedSize bytes, named in the log. True when the record changed. The caller holds the
    // file's write lock.
    bool followStoredSize(qint64 storedSize);
    // A growth to end plain bytes about to begin: the record's stored size says so until the
    // growth has taken it (markGrowth), so that a journal entry written now tells the load that a
    // stored file shorter than that is a growth a crash cut short. The caller holds the lock.
    void markGrowth(qint64 end) { setPhysicalSize(end + FileHeaderSize); }
    bool hasGrowthMark() const { return physicalSize.load() > size.load() + FileHeaderSize; }
    // The record's stored size as the open stored data has it again (a growth refused or not begun).
    void dropGrowthMark()
    {
        if (file.isOpen())
            setPhysicalSize(storageSize);
    }
    // At a load, a marked record against its stored data of storedSize: the growth done takes the
    // new size; one cut short is taken back to the record's size. True when the record changed.
    bool settleGrowth(qint64 storedSize);

    // Positioned access for the mount: offsets are plain (without the header). seek and its read
    // and write share one position, for one thread at a time under the file's write lock;
    // readPlainAt asks none, so that readers under the file's read lock run side by side.
    // Written in place while this program holds the vault's write lock; without it, the first
    // write or resize of data this program did not make takes stored data of its own first, so
    // its caller then holds the folder's write lock (ownsStorage tells).
    bool open(QIODevice::OpenMode mode);
    bool isOpen() const;
    // Open on storage that is no longer this item's (a move took it to another vault): closed
    // without touching the item, so nothing more goes into the file the move deletes.
    bool dropStaleStorage();
    bool seek(qint64 offset);
    // What read and write answer for an error, as QIODevice does.
    enum { IoFailed = -1 };
    qint64 read(char *buffer, qint64 size);
    // Up to size plain bytes from offset on, as far as the stored data holds; IoFailed when the
    // file is not open or offset is negative.
    qint64 readPlainAt(qint64 offset, char *buffer, qint64 size);
    // Encrypts the buffer in place.
    qint64 write(char *buffer, qint64 length);
    // Encrypts data into scratch, which holds length bytes, and leaves data as it is.
    qint64 write(const char *data, char *scratch, qint64 length);
    // Why the last failed write, resize or open failed, as an errno for the mount: ENOSPC or EDQUOT
    // for the drive's room, else EIO.
    int writeError() const { return lastWriteError; }
    // Closes the storage file; true when this opening changed it, so the caller marks the vault
    // for saving once it holds no item lock (the vault's lock comes first).
    bool release();
    // Forces the storage file's data to the disk: through the open file when there is one.
    bool syncStorage();
    // Removed from its folder while the mount holds it open (detachOpenFile_imp): no parent, no
    // record, and its open storage file, key and position still serve the mount's handles, which
    // write the data in place when writesInPlace (no vault is reached to take data of its own).
    void keepDetached(bool writesInPlace);
    bool isKeptDetached() const { return keptDetached; }

    QIODevice::OpenMode openMode() const;
    bool isReadable() const;
    bool isWritable() const;
    qint64 pos();
    bool resize(qint64 plainSize);

private:
    void attachTo(VYNItemContainer *container);
    // The vault above, or null with the log line the data path gives for a detached file.
    VYNVault *vaultAbove();
    void openStorage(QIODevice::OpenMode mode);
    // Its storage file made new and opened; false, with nothing opened, where it cannot be made
    // (one is there already: the caller opens that).
    bool makeStorage(VYNVault *vault);
    // Whether the drive takes the storage file grown to end; else lastWriteError says why.
    bool growthFits(qint64 end);
    bool writeZerosUpTo(qint64 end);
    // A new content from the first byte: a new storage file with a fresh IV takes the old one's
    // place, and the open file moves to it, so no two contents share a key stream. untouched: the
    // old stored data are still there, as they were.
    bool beginAfresh(bool &untouched);
    // Empties the stored data: begun afresh, or, where no new stored file can be written,
    // shortened in place.
    bool emptyStorage();
    // Positioned transfers on the open storage file (stored offsets); short only at its end or
    // on an error, IoFailed when nothing moved.
    qint64 readAt(char *buffer, qint64 length, qint64 at);
    qint64 writeAt(const char *buffer, qint64 length, qint64 at);
    void takeStorageSize(qint64 storedSize);
    // The staged name for new content, its folder made; throws when there is none.
    QString prepareStaging();
    // Moves the staged content in under the file's write lock with its dates; staged goes on failure.
    // True when it replaced content a record already named.
    bool takeStaged(const QString &staged, const QDateTime &created, const QDateTime &modified);
    void forgetKey();
    // A storage file the mount holds open is opened again at the item's storage path.
    void reopenOnStorage();
    bool ensureOwnStorage();
    // Tells a backup under way that the stored data is written in place now.
    void noteWriteInPlace();
    // The vault's change gate, passed from takeStorage to storageReplaced, let go.
    void endReplacement();
    // The revisions beside the storage file from, named again for the storage file to.
    void carryRevisions(const QString &from, const QString &to);

    char iv[16] = {};
    StoredDataFile file;
    qint64 position = 0;
    // The vault's key and cipher while the storage file is open, so the data path asks nothing.
    std::optional<VYNKey> key;
    int cipherId = 0;
    qint64 storageSize = 0;
    bool wrote = false;
    bool unsynced = false;
    // A new storage file took the name since the last sync: the folder is synced with the data.
    bool folderUnsynced = false;
    std::atomic<quint64> journalledEpoch { 0 };
    int lastWriteError = 0;
    std::atomic<bool> namedOnDisk { false };
    // Its stored data was made by this program (a new item, or one moved to data of its own):
    // no other program's index names it yet, so the mount writes it in place.
    std::atomic<bool> storageOwned { true };
    QUuid replacedId;
    bool keptDetached = false;
    // The vault whose change gate a replacement passed; guarded by the file's write lock.
    VYNVault *replacing = nullptr;
};

#endif

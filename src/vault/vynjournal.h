#ifndef VYNJOURNAL_H
#define VYNJOURNAL_H

#include "vynciphers.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QRecursiveMutex>
#include <QSet>
#include <QString>
#include <QUuid>

// The write-ahead journal of one vault, "journal.dat" beside "index.dat": what changed since the
// last full save, as whole entries appended by each change through the mount before its answer
// (written, so a crash of the program loses none) and synced by an fsync, so that a promise costs
// one entry and one data sync instead of a save of every changed index. The full save empties it; a load replays it.
// Entries are encrypted with the vault key and carry a keyed checksum; the header names the vault
// and the "index.dat" they follow. The byte layout is in docs/file-format.md.
class VYNJournal
{
public:
    enum : int { HeaderSize = 84, EntryOverhead = 44, MaxEntryBody = 16 * 1024 * 1024 };
    // Past this size the next promise (an fsync) folds the journal into a full save instead of
    // growing it; a change's own entry folds it only where canTake refuses.
    enum : qint64 { FoldSize = 4 * 1024 * 1024 };
    // No writer leaves a larger file: one entry past the fold size, its fold note and the room
    // written ahead. A larger one is damage, set aside unread.
    enum : qint64 { MaxFileSize = FoldSize + MaxEntryBody + 2 * 1024 * 1024 };
    // Kinds of the changes inside an entry's payload.
    enum : quint8 { OpUpsert = 1, OpRemove = 2, OpFolded = 3 };

    // What reading a journal found.
    enum Status {
        Missing, // no file, or no bytes: nothing to apply
        Usable, // header for this vault and this "index.dat"; entries (maybe none) to apply
        Undecryptable, // damaged header or entry, or another key: nothing applies
        OtherVault, // made for another vault
        OtherSave, // follows another "index.dat" than the one on disk
        Unreadable, // the file is there but cannot be opened or read: left alone
        DamagedEntry, // an entry other than the last is damaged: the whole ones before it apply
    };
    struct ReadResult
    {
        Status status = Missing;
        QList<QByteArray> payloads; // the whole entries' payloads, in order
        quint64 lastSequence = 0;
        qint64 validEnd = 0; // bytes up to the end of the last whole entry
        qint64 fileSize = 0; // with the zero bytes kept as room for later entries
        bool tornTail = false; // bytes after validEnd were an entry cut short, ignored
        QByteArray iv; // the journal's own IV (Usable only)
        QByteArray followedIndex; // the identity its header names
        QString reason; // for the log
    };

    // What identifies one save of "index.dat": its IV (every save draws a new one) and its size,
    // 16 bytes; empty when the file cannot be read.
    static QByteArray indexIdentity(const QString &indexPath);
    static QByteArray header(
        const QByteArray &iv, const QUuid &vaultId, const QByteArray &indexIdentity, int cipherId, const VYNKey &key);
    static QByteArray entry(
        const QByteArray &journalIv, quint64 sequence, const QByteArray &payload, int cipherId, const VYNKey &key);
    // Reads a journal's bytes; never throws, whatever they hold.
    static ReadResult read(const QByteArray &bytes, const QUuid &vaultId, const QByteArray &indexIdentity, int cipherId,
        const VYNKey &key);
    // The same from a file, entry by entry: never more than one entry in memory, and nothing of
    // a file larger than MaxFileSize. Missing when there is no such file; Unreadable when it
    // cannot be read.
    static ReadResult readFile(
        const QString &path, const QUuid &vaultId, const QByteArray &indexIdentity, int cipherId, const VYNKey &key);

    // A change noted for the next entry: the item's id and the ids of the folders above it, from
    // the vault's child down to its parent.
    struct Change
    {
        QList<QUuid> chain;
        QUuid item;
    };
    struct Pending
    {
        QHash<QUuid, QList<QUuid>> touched; // id -> chain at the last change
        QList<Change> removed;
        QSet<QUuid> chained; // the folders those chains pass through
        bool isEmpty() const { return touched.isEmpty() && removed.isEmpty(); }
        void touch(const QList<QUuid> &chain, const QUuid &item);
        // Takes in the notes made after these, as if noted here one by one.
        void merge(const Pending &later);
    };

    explicit VYNJournal(const QString &path);
    ~VYNJournal();
    VYNJournal(const VYNJournal &) = delete;
    VYNJournal &operator=(const VYNJournal &) = delete;

    // The journal is written only under an advisory lock (flock) that every program on the vault
    // takes, on ".journal.lock" beside it (the journal itself is replaced by rename, the lock
    // file never). Held while it lives, nested as the same journal's calls take it again;
    // false when it could not be had within the item locks' limit.
    class Lock
    {
    public:
        explicit Lock(VYNJournal &journal);
        ~Lock();
        Lock(const Lock &) = delete;
        Lock &operator=(const Lock &) = delete;
        bool held() const { return taken; }

    private:
        VYNJournal &journal;
        bool taken = false;
    };
    // Under the lock: follows what another program appended since, or the journal it began anew,
    // so that this program's next entry goes after theirs. The entries this program neither wrote
    // nor replayed go to others, when given. False when the file is gone or cannot be read.
    bool followDisk(int cipherId, const VYNKey &key, QList<QByteArray> *others = nullptr);
    void setOwner(const QUuid &vaultId);
    // The entries on disk, once taken into this program's tree, count as its own.
    void takeAllAsKnown();

    // ".journal.lock" beside the journal at journalPath.
    static QString lockPathOf(const QString &journalPath);
    // Why the last Lock did not use what stands at the lock's name (a link, a FIFO, another
    // account's file), in words for the user; empty when it was taken, or failed for another reason.
    QString refusedLock() const { return lockRefusal; }

    // Every file operation of the journal takes it; the vault holds it across one that must not
    // be split (an entry built from the tree and appended, a save's switch to a new journal).
    // Taken before any item lock, after the save mutex.
    QRecursiveMutex &mutex() const { return fileMutex; }
    QString path() const;
    void setPath(const QString &path);
    void noteTouched(const QList<QUuid> &chain, const QUuid &item);
    void noteRemoved(const QList<QUuid> &chain, const QUuid &item);
    bool hasPending() const;
    // With what a running save took and no entry has named since.
    Pending takePending();
    // Gives back what a failed save took; later notes win.
    void restorePending(const Pending &taken);

    // From a save's copy of the records (taken, the notes it took) to the new journal's start:
    // what the entries written meanwhile named, which that save's index may lack. The first entry
    // after it also names what the save took, whose changes the index on disk does not hold yet.
    void beginCarry(const Pending &taken);
    void noteWritten(const Pending &named, qint64 payloadSize);
    Pending carried() const;
    void endCarry();

    // The file state, kept by the vault under its save mutex.
    bool isStarted() const;
    quint64 sequence() const;
    qint64 size() const;
    // Continues the journal a load found usable (a torn tail is cut off first); every entry of it
    // counts as replayed.
    bool resume(const ReadResult &found, const QUuid &vaultId);
    // Writes a new, empty journal that follows the given "index.dat" (atomically: an old journal
    // stays whole until the new one is in place). A journal that already follows that "index.dat"
    // and holds entries of another program is continued instead: they are never dropped.
    // A first entry of firstPayload, when given, is written with the header in the same write.
    bool start(const QUuid &vaultId, const QByteArray &indexIdentity, int cipherId, const VYNKey &key,
        const QByteArray &firstPayload = QByteArray());
    // Writes a new journal that follows the given "index.dat" and holds these entries, over
    // whatever is on disk: the caller took all of it in.
    bool startOver(const QUuid &vaultId, const QByteArray &indexIdentity, int cipherId, const VYNKey &key,
        const QList<QByteArray> &payloads);
    // Whether an entry of this payload, and after it the note of a full save, leave the file no
    // larger than a load reads (MaxFileSize).
    bool canTake(qint64 payloadSize) const;
    // Appends one entry and syncs its data; false when it is not on disk. The journal is then
    // stalled: its entries on disk still count, and only a full save starts it anew. Without
    // sync the entry is only written: in the kernel's hands, kept through a crash of the program.
    bool append(const QByteArray &payload, int cipherId, const VYNKey &key, bool sync = true);
    // Room written ahead, as an append writes it, so that the next entries of up to ahead bytes in
    // all need no more of the drive; false when the drive did not take it (nothing lost: the room
    // is given back). Only for the sole writer, whose file this state describes.
    bool reserve(qint64 ahead);
    // Syncs the entries appended without sync since the last sync; true when there were none.
    bool syncWritten();
    // This program holds the vault's write lock: no other program writes the journal, so an
    // append neither takes the journal's lock nor looks for another program's entries first.
    void setSoleWriter(bool sole);
    bool isStalled() const;
    // Stops appends until a full save begins it anew: its entries on disk are still needed.
    void stall();
    // Forgets the file state (unload, or a journal set aside); the next append starts anew.
    void forget();
    // Renames the file aside; the new name, or empty when it could not be moved.
    QString setAside();

private:
    // Replaces path atomically through a temporary of this run's naming.
    static bool writeWhole(const QString &path, const QByteArray &bytes);
    bool writeNew(const QUuid &vaultId, const QByteArray &indexIdentity, int cipherId, const VYNKey &key,
        const QList<QByteArray> &payloads);
    // The journal's descriptor, opened at its first use after the file changed; -1 when it cannot
    // be opened.
    int heldFile();
    void closeFile();
    bool unchangedOnDisk();
    // The file held is still the one at the journal's name (one lstat): an entry written into a
    // file removed or replaced behind the program's back would be read by no load.
    bool heldAtName() const;

    mutable QRecursiveMutex fileMutex;
    QString filePath;
    mutable QMutex pendingMutex; // innermost: only the pending notes under it
    Pending pending;
    Pending owed; // what a running save took, until an entry names it
    bool carrying = false;
    Pending carriedNotes;
    qint64 carriedBytes = 0;
    int fd = -1;
    quint64 fdDevice = 0;
    quint64 fdInode = 0;
    bool started = false;
    bool stalled = false;
    bool unsyncedEntries = false;
    bool soleWriter = false;
    QByteArray iv;
    quint64 lastSequence = 0;
    qint64 fileSize = 0; // the end of the last entry
    qint64 allocated = 0; // the end of the room written ahead
    QUuid owner; // the vault whose journal it is
    QByteArray followed; // the "index.dat" it follows
    QSet<quint64> known; // the entries written or replayed here
    int lockFd = -1;
    int lockDepth = 0;
    QString lockRefusal;
};

#endif

#ifndef FUSEOPERATIONS_H
#define FUSEOPERATIONS_H

#include <QHash>
#include <QMutex>
#include <QReadWriteLock>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUuid>
#include <QVector>

#include <atomic>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/types.h>

class VYNFile;
class VYNItem;
class VYNItemContainer;
class VYNItemTryLocker;
class VYNVault;
namespace fuseops {
struct FuseHandle;
}

// What the mount's requests do to a vault's item tree, with no kernel in between: every call
// returns 0 (or a byte count) or a negative errno and lets no exception out. A handle is an
// opaque number the caller keeps between open/create and release.
class FuseOperations
{
public:
    explicit FuseOperations(VYNVault *vault);
    ~FuseOperations();

    // The most one read or write request carries.
    static constexpr int transferSize = 131072;

    VYNVault *vault() const { return vaultPtr; }

    // An unmount is finished by the kernel only once no program holds a file of the mount open,
    // and the vault may be gone by then: after detach no request touches the vault. It waits up
    // to ms for a request in progress; false when that one was still running.
    bool detach(int ms);
    // Every kernel request runs between these; enter is false once detached. Requests take
    // their turn there, on whichever of the loop's threads they come: one that changes none of
    // the fields below (shares: a look-up, listing, read, statfs, an open, a release, or a write,
    // which changes only its file, under the file's write lock) runs beside the others that
    // share, every other one alone.
    bool enter(bool shares = false);
    void leave();
    // Told on the request's thread when a request steps aside: that loop thread is busy until it
    // leaves, so another must take the requests meanwhile.
    void setStepAsideHandler(std::function<void()> handler) { asideHandler = std::move(handler); }
    bool anyAside() const { return aside.load() > 0; }

    int getattr(const QString &path, struct stat *st);
    // The same for an open handle, whose file may have been removed meanwhile (a null path).
    int fgetattr(const QString &path, struct stat *st, quint64 handle);
    struct DirEntry
    {
        QString name;
        quint64 inode;
        bool folder;
    };
    int readdir(const QString &path, QVector<DirEntry> &entries);
    int readdir(const QString &path, QStringList &names);
    // Regular files only (mode's type 0 or S_IFREG).
    int mknod(const QString &path, mode_t mode = S_IFREG);
    int mkdir(const QString &path);
    int unlink(const QString &path);
    int rmdir(const QString &path);
    // A program's rename: whatever the new name, the entry takes it.
    int rename(const QString &from, const QString &to);
    // libfuse's own removal of a file held open: a rename to a hidden name of its own in the same
    // folder, made for an unlink or, with replacing, as the first of the two steps of a rename
    // over the open file. That step claims the room and makes the checks of the rename that
    // follows, so a refusal comes while the file still has its name.
    int hide(const QString &path, const QString &to, bool replacing);
    // Opened for reading alone when flags only read.
    int open(const QString &path, int flags, quint64 &handle);
    int open(const QString &path, quint64 &handle) { return open(path, O_RDWR, handle); }
    int create(const QString &path, int flags, quint64 &handle);
    int read(const QString &path, char *buffer, size_t size, qint64 offset, quint64 handle);
    int write(const QString &path, const char *data, size_t size, qint64 offset, quint64 handle);
    int release(const QString &path, quint64 handle);
    int truncate(const QString &path, qint64 size);
    int ftruncate(const QString &path, qint64 size, quint64 handle);
    // Items carry no owner or mode: 0 on a writable vault. A missing item is told by the getattr
    // that libfuse asks right after.
    int chmod(const QString &path);
    int chown(const QString &path);
    // Both times set to the same whole second.
    int utimens(const QString &path, qint64 modifiedSeconds);
    // Access, then modification time, as utimensat takes them: UTIME_OMIT leaves one as it is,
    // UTIME_NOW sets the current time.
    int utimens(const QString &path, const struct timespec times[2]);
    // Writes go to the storage file as they come; a sync also forces them to the disk (fsync)
    // and answers only once every index naming the file's state is saved. A plain flush (every
    // close) only checks the handle, so closing many files stays cheap.
    int flush(const QString &path, quint64 handle, bool sync);
    // Saves the indexes when the folder or anything below it changed.
    int fsyncdir(const QString &path);
    int statfs(struct statvfs *st);

    // The kernel's number of the file a handle serves (libfuse's node), noted by the requests
    // that carry both.
    void noteNode(quint64 handle, quint64 node);
    // Whether a removed file is held open: only then can a node be one (any thread).
    bool holdsRemovedFiles() const { return keptFiles.load() > 0; }
    // The attributes of the removed file held open as node, in turn; -ENOENT for another node.
    int removedNodeAttributes(quint64 node, struct stat *st);

    // The number an item has for as long as it exists, whatever its name, place or id; 1 for the
    // mount's root. No two items of the process share one.
    quint64 inodeOf(VYNItem *item) const;

    // "/" for "/a.txt", "/Letters" for "/Letters/a.txt".
    static void splitPath(const QString &path, QString &parentPath, QString &name);

private:
    // Held for reading by every request from enter to leave; detach takes it for writing.
    QReadWriteLock gate;
    // Set once by detach; a request that enters afterwards leaves at once.
    std::atomic<bool> detached { false };
    // Held for reading by the requests that share, for writing by all others: the fields below
    // change only under the write hold. Writers come first: a stream of reads never holds a
    // change back.
    QReadWriteLock turn;
    // A growth of a file writes its zeros out of turn, holding the file's lock (and its folder's
    // for reading), so that requests elsewhere go on meanwhile.
    void stepAside();
    // A request that shares its turn and finds it must change the fields below takes the turn
    // alone instead, before it changes anything.
    void takeTurnAlone();
    std::atomic<int> aside { 0 };
    std::function<void()> asideHandler;

    // Runs one request; exceptions become the failure value and an Error log line.
    // A template, not a std::function: every request passes through, and a capture that does not
    // fit a std::function's own room would cost an allocation each time.
    template<typename Body> int guarded(const char *what, int failure, Body &&body);
    void fillAttributes(VYNItem *item, struct stat *st) const;
    // A file removed while held open: its own size and times, and no link.
    int removedAttributes(VYNFile *file, struct stat *st);
    int removeEntry(const QString &path, bool folder);
    // Removes a child of a folder whose write lock the caller holds; a file that handles still
    // hold open leaves the folder at once and stays for them alone (keptOpen).
    void removeChild(VYNItemContainer *parent, VYNItem *child);
    // The kept files go once nothing can reach them: at their last release or at detach.
    void disposeKept(VYNFile *file);
    // 1 when from is no file held open here, which is then renamed as any other.
    int hideOpenFile(const QString &from, const QString &hiddenName, bool replacing);
    // The removed file held open that libfuse names name, or null.
    VYNFile *hiddenFile(const QString &path) const;
    // The checks and the change of a rename, under the folders' locks.
    int renameLocked(VYNItemContainer *source, VYNItemContainer *target, const QString &from, const QString &toParent,
        const QString &oldName, const QString &newName, bool *replaced = nullptr);
    // The handle's file when it is still the item at path; the parent's read lock is held during
    // the action, so the item cannot be removed meanwhile, and the file's own lock, for writing
    // with write (actions that change the file).
    template<typename Action> int withHandleFile(const QString &path, quint64 handle, bool write, Action &&action);
    // The item at path, looked up under its folder's read lock, which folder keeps while the
    // caller uses the item: no removal can detach it meanwhile. Null when there is none.
    // The folder held for writing where the file may move to stored data of its own.
    VYNItem *childUnderLock(const QString &path, std::unique_ptr<VYNItemTryLocker> &folder, bool writing = false);
    int openFile(VYNFile *file, bool write, quint64 &handle);
    // The writer of the vault, or a file whose stored data this program made, changes the data
    // where they are; else a first change moves the file to data of its own first.
    bool writesInPlace(VYNFile *file) const;
    int resizeFile(VYNFile *file, qint64 size);
    // The one guard of every change, by path or through a handle: -EROFS, -EIO or -EACCES where
    // the vault is not written here now (VYNVault::changeRefusal); else 0.
    int refusedWrite(const char *what, const QString &path);
    int saveIndexes();
    // A change answered 0 is written to the vault's journal before the answer (not synced), so a
    // crash of the program loses none of it; result when it is a failure already, or when this
    // program writes the vault without its write lock. The caller holds no item lock.
    int keep(int result);
    // Before a change that keep then writes to the journal: the journal's room for its entry, so
    // that a drive without it refuses the change (-ENOSPC) before anything is made; 0 when ready,
    // or when keep writes no entry here. The caller holds no item lock.
    int readyToKeep();
    // A change of a file's data names the file in the journal before it is made (noteForJournal,
    // then keep), so that a crash in its middle leaves a change the replay explains and an entry
    // that cannot be written leaves the data as they were; 0, or the failure (nothing changed).
    // The file of the handle, else the one at path. The caller holds no item lock. A growth to
    // growTo plain bytes is marked in that entry (markGrowth).
    int journalBefore(const QString &path, quint64 handle, bool always, qint64 growTo = -1);
    // keep for a change that can be taken back: one the journal did not take is undone (under the
    // item locks undo takes itself), so that a change answered with an error is not made.
    template<typename Undo> int keepOrUndo(Undo &&undo);
    // Takes back an item just added to the folder at parentPath under name, when it is still there.
    void undoAddition(const QString &parentPath, const QString &name, VYNItem *added);
    // The journal's or a save's failure code as the mount answers it: want of room is ENOSPC.
    int journalErrno(int code);
    // Notes a file's record for the journal after a change of its data or size: a write only when
    // no entry named it since the vault's last save began (its stored data tells the size), a
    // resize always. True when noted. The caller holds the file's lock.
    bool noteForJournal(VYNFile *file, bool always = false);
    // -ENOSPC when growth more bytes of stored data, and a record when one is added or renamed,
    // would take the room the vault keeps for its next save; else 0. A change that adds neither
    // (a write in place, a shrink, a removal) is never refused for room.
    int roomRefusal(qint64 growth, bool record);
    int ownerOrModeChange(const char *what, const QString &path);

    VYNVault *vaultPtr;
    // The vault's folder, encoded: it stays the same while the vault is loaded; statfs asks it.
    const QByteArray vaultFolder;
    // Times set while a file is open: closing a written file stamps it with the current time,
    // so a copy that keeps its source's time (cp -a) gets it only after the close.
    QHash<QUuid, qint64> pendingTimes;
    // Access times set through the mount, in seconds; items keep none.
    QHash<QUuid, qint64> accessTimes;
    // Files removed while open: in no folder, owned here, used by the request in turn alone.
    QSet<VYNFile *> keptOpen;
    std::atomic<int> keptFiles { 0 };
    void keptChanged() { keptFiles.store(keptOpen.size()); }
    // Every handle not yet released; opened and released by requests that share their turn, so
    // under a mutex of its own (a leaf: no other lock is taken under it).
    QMutex handlesMutex;
    QSet<fuseops::FuseHandle *> handles;
    void forgetHandle(fuseops::FuseHandle *h);
    // The names libfuse gives them (".fuse_hidden" and 16 hex digits, unique in the mount): the
    // kernel names them so while they are held, in whatever folder their old one is now.
    QHash<QString, VYNFile *> hiddenNames;
};

#endif

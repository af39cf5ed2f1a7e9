#ifndef RESTOREFOLDERS_H
#define RESTOREFOLDERS_H

#include "peerfolder.h"
#include "restorerecovery.h"
#include "vynciphers.h"

#include <QByteArray>
#include <QString>

#include <functional>

#include <sys/types.h>

// The folders a restore makes and swaps beside a vault (or, for a vault folder something is
// mounted on, inside it), where another account that may write the folder can rename anything.
// The folder that holds them is opened once; each folder is made with mkdirat and used only
// through its descriptor, and a name is acted on only while it still leads to the folder this
// restore opened or made (compared by device and inode, never through a link). When it does not,
// nothing more is done at that name and replaced() says which.
class RestoreFolders
{
public:
    // The moments a test may act at, as another account could.
    enum Moment { BeforeSwap, AsideMoved, AfterSwap, CleanupStarted };
    using MomentHook = std::function<void(Moment)>;
    static void setMomentHook(MomentHook hook);

    RestoreFolders() = default;
    ~RestoreFolders();
    RestoreFolders(const RestoreFolders &) = delete;
    RestoreFolders &operator=(const RestoreFolders &) = delete;

    // A listed vault's folder: it and the folder that holds it are opened (the vault folder's own
    // folder, inPlace, for a mount point), and the staging folder is made beside it, 0700.
    bool openVault(const QString &vaultFolder, bool inPlace);
    // A new vault folder name inside folder, made exclusively with mode; it is the staging folder.
    bool makeNewFolder(const QString &folder, const QString &name, mode_t mode);

    int stagingFd() const { return staging.get(); }
    QString stagingPath() const;
    // The restored copy gets the vault folder's mode (nothing for one in place).
    bool giveStagingVaultMode();
    // The staging folder's name still leads to it; replaced() set otherwise.
    bool stagingInPlace();

    // The record that lets the next start settle a swap cut short (see RestoreRecovery), of the
    // vault of that name: written before the staging folder is made, again once it is (naming it
    // by its identity; no copy without it) and before the first rename, removed once the old
    // folder is gone or back in place.
    void recordSwapIn(const QString &recordFile, const VYNKey &key, const QString &vaultName);

    // The staged copy takes the vault folder's place; the vault folder goes aside, to
    // "<vault>.before-restore" (or "_1", ...). False, with the folders as they were, when a name
    // no longer leads to its folder or a rename fails.
    bool swap();
    // Undoes swap: the vault folder back in its place, the restored copy removed.
    void unswap();
    // After a swap: the files the aside folder holds and the restored vault lacks move in, at
    // the same places; what is not there stays.
    void moveMissingFiles();
    // After a swap that is kept: the files moved in, then what is left of the aside folder (and,
    // inside, of the staging folder) removed. Beside the vault, the aside folder first takes the
    // name of a finished restore's leftover (RestoreRecovery::finishedSuffix), so that a removal
    // cut short is only finished at the next start, never taken for a cut restore.
    void finishSwap();
    // Removes the staging folder: what is in it through its descriptor, its name only while it
    // leads to it.
    void discardStaging();
    // The same for the aside folder, on the global pool.
    void discardAsideLater();

    // A swap that a cut restore left, as its record names it (the restored copy at the vault
    // folder, the old vault aside beside it, each of the recorded identity), taken on, so that it
    // can be finished or undone as above.
    bool adoptSwap(const RestoreRecovery::Record &swap);
    // The aside folder removed now; false when some of it is left.
    bool discardAside();
    // What the restored copy, or the old folder, holds is a vault of that id alone
    // (RestoreRecovery::holdsOnlyVault).
    bool restoredHoldsOnlyVault(const QUuid &id) const;
    bool asideHoldsOnlyVault(const QUuid &id) const;

    // The vault folder's name leads to the folder this restore opened as the vault, no link: only
    // then is the vault loaded from it again after a swap that stopped.
    bool vaultBackInPlace() const;

    // The path whose name led to something this restore did not make or open; empty if none.
    QString replaced() const { return replacedPath; }
    // The system's reason of the last failure, for a message.
    QString errorText() const { return error; }

private:
    struct Identity
    {
        dev_t dev = 0;
        ino_t ino = 0;
    };
    static Identity identityOf(int fd);
    // name in dirFd is the folder of identity, looked at without following a link.
    static bool isAt(int dirFd, const QByteArray &name, const Identity &identity);
    bool checkAt(int dirFd, const QByteArray &name, const Identity &identity);
    bool fail(int err, const QString &what);
    QString pathOf(const QByteArray &name) const;
    bool swapBeside();
    bool swapInside();
    void unswapBeside();
    void unswapInside();
    // The entries of fromFd, but ours, moved into toFd; all or none.
    bool moveEntries(int fromFd, int toFd);
    QByteArray freeAsideName() const;
    bool noteSwap(const QByteArray &asideAt);
    // The record removed once the vault folder is the old one again.
    void dropRecordIfBack();
    void markAsideFinished();
    // Empties the folder fd through it and removes name while it leads there.
    void discard(int fd, const QByteArray &name, const Identity &identity);
    // The old vault folder once aside, and the restored one once in place.
    int asideFd() const { return inside ? aside.get() : vault.get(); }
    int restoredFd() const { return inside ? vault.get() : staging.get(); }

    QString holderPath; // the folder that holds staging and aside
    bool inside = false;
    PeerFolder::Descriptor holder;
    PeerFolder::Descriptor vault;
    PeerFolder::Descriptor staging;
    PeerFolder::Descriptor aside; // the vault folder once it went aside (inside: a folder of its own)
    QByteArray vaultName; // beside: the vault folder's name in holder
    QByteArray stagingName; // where the staging folder is, as far as this restore moved it
    QByteArray asideName; // where the aside folder is; empty before the swap
    Identity vaultId, stagingId, asideId;
    QString replacedPath;
    QString error;
    QString recordPath;
    VYNKey recordKey;
    RestoreRecovery::Record record;
};

#endif

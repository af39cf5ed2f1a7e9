#ifndef VYNSYNC_H
#define VYNSYNC_H

#include "peerfolder.h"
#include "syncrules.h"
#include "vynsyncfileinfo.h"
#include "vynsyncpeer.h"

#include <QFuture>
#include <QHash>
#include <QMutex>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <atomic>

class VYNItem;
class VYNItemContainer;
class VYNVault;

// What the disk listing records beside its table.
struct VYNSyncDiskIndex
{
    // Folder path ("" for the listed folder itself) to the paths of its direct entries, so that
    // a skipped folder's entries go without a look at the rest of the listing.
    QHash<QString, QStringList> entries;
    // Links that are not followed (outside the listed folder, broken, or into a folder of their
    // own descent): neither side touches them.
    QStringList leftAlone;
    // Folders that cannot be read: left alone too, and a failure.
    QStringList unreadable;
    // Devices, pipes and sockets: no kind a vault holds; left alone, and a failure.
    QStringList special;
    // Entries under the hidden name of a rename of letter case (caseRenameName) that was cut
    // short between its two renames.
    QStringList unfinishedRenames;
    // When set (ms since the epoch): the listing removes the hidden partial copies of ours
    // (".keepwell-<hex>.part...", regular files) older than this, which a killed run left.
    qint64 removeLeftoversBefore = 0;
    int leftoversRemoved = 0;
};

// Two-way synchronisation of vault folders with disk folders. Scans and runs go on the global
// pool, one at a time in the whole process; the engine only proposes deletions (syncItemRemove)
// and carries out the copies.
class VYNSync : public QObject
{
    Q_OBJECT

public:
    VYNSync();
    // Waits for the tasks still running on this engine; prefer deleteWhenIdle.
    ~VYNSync() override;

    // ---- the peer list of a vault ("synclist.dat") ----
    // 0 read (also without a file: empty); 1 the file cannot be opened, decrypted or read whole.
    static int readSyncList(VYNSyncPeerList &list, VYNVault *vault);
    // 0 written; 1 not written (the old file stays).
    static int writeSyncList(const VYNSyncPeerList &list, VYNVault *vault);
    // 0 added, its local folder kept as the user's choice; 1 the list cannot be read (nothing
    // written); 2 the same link exists; 3 not written; 4 the folder can be no link's
    // (unusableFolderText).
    static int addSyncPeer(
        VYNVault *vault, const QString &host, const QString &localFolder, const QString &vaultFolder);
    // 0 removed; 1 the list cannot be read; 2 no such link; 3 the list cannot be written (the
    // state file then stays too).
    static int delSyncPeer(
        VYNVault *vault, const QString &host, const QString &localFolder, const QString &vaultFolder);

    // ---- the state file of a link ----
    static QString stateFileName(const QUuid &peerId);

    // Plain copies go only where the user chose: the local folder chosen in the window for a link
    // is kept per vault and link in the user's private settings; empty when none is kept (a list
    // made before this was kept). keepPeerFolder writes the settings at once.
    static QString keptPeerFolder(VYNVault *vault, const QUuid &peerId);
    static void keepPeerFolder(VYNVault *vault, const VYNSyncPeer &peer);
    // Why a local folder can be no link's: its path is relative; it is a vault folder, lies inside
    // one or holds one; it lies in "~/My Vaults", where the vaults are mounted (or holds it while
    // they are); or it is the settings folder. Empty when it can be. Nothing inside a mount is
    // looked at.
    static QString unusableFolderText(VYNVault *vault, const QString &localFolder);
    // A link's folder the user did not choose in this version (a list made before the choices
    // were kept) is asked about only when it is the user's own (or on a drive that keeps no
    // owners) and no other account but its group's can read it: then whose it is and who besides
    // the user can read it, for the question. Empty when it is not asked about; the run then
    // says why it skips the link. Call it only for a folder unusableFolderText accepts.
    static QString folderReadersText(const QString &localFolder);
    // 0 read (also without a file: empty); otherwise VYNCryptoFile's open result, or
    // VYNException::ReadFailed for a payload that does not read whole.
    static int readSyncDBList(const QString &path, VYNVault *vault, VYNSyncState &state);
    // 0 written; otherwise the open result, or VYNException::WriteFailed (the old file stays).
    // reason, when given, takes the system's text of a failed write ("No space left on device").
    static int writeSyncDBList(
        const QString &path, VYNVault *vault, const VYNSyncState &state, QString *reason = nullptr);
    // The user kept these proposed deletions (in-vault paths, disk paths, each with the link that
    // proposed it, by place, as syncItemRemove names them): their record goes from that link's
    // state alone, so that its next run copies them back as new; another link over the same
    // folder keeps what it recorded. Until then, and for a deletion nobody answered, the record
    // stays and the next run proposes it again. Takes the run lock; 0, or the first failure's code.
    static int forgetRecords(VYNVault *vault, const QStringList &vaultPaths, const QStringList &vaultLinks,
        const QStringList &diskPaths, const QStringList &diskLinks);
    // How syncItemRemove and forgetRecords name a link.
    static QString linkName(const VYNSyncPeer &peer);

    // ---- listings ----
    // Lists a disk folder by path relative to it: 0, or 1 when it does not exist. Hidden entries
    // take no part; links are followed only to a target inside the folder and never into a
    // folder of their own descent.
    static int getFolderInfo(const QString &localFolder, VYNSyncFileList &listing, VYNSyncDiskIndex *index = nullptr);
    // The same table without tags, walked with a stack instead of recursion; stops when this
    // engine is cancelled (2). Nothing calls it.
    int getFolderInfoByStack(const QString &localFolder, VYNSyncFileList &listing);
    // Lists a vault container below prefix against the disk listing: a folder not loaded yet whose
    // tag equals its disk twin's is skipped on both sides (into skipped), its index never read;
    // its disk entries, which both sides hold, go into unchanged. The caller holds the vault's
    // write lock. Hidden children take no part. Throws VYNException when a folder's index cannot
    // be read.
    static int getFolderInfo(const QString &prefix, VYNSyncFileList &listing, VYNSyncFileList &diskListing,
        VYNItemContainer *container, const VYNSyncDiskIndex *index = nullptr, QStringList *skipped = nullptr,
        VYNSyncFileList *unchanged = nullptr);
    static VYNItemContainer *findVaultFolder(VYNItemContainer *container, const QString &vaultPath);
    static VYNItem *findVaultItem(VYNItemContainer *container, const QString &vaultPath);

    // The hidden name a rename of letter case alone passes through on a drive that folds case,
    // beside the entry at path (relative to the link's folder): it tells that path in any letter
    // case, so that the next run gives an entry a cut rename left there its recorded name back.
    static QString caseRenameName(const QString &path);

    // ---- scan and run ----
    // 0 done (also without links); 1 the list cannot be read, a local folder is missing, the vault
    // is not loaded, or cancelled.
    int scanVault(VYNVault *vault);
    // 0 every link of this machine handled, or none; 1 otherwise (see scanVault). One
    // syncItemRemove per call unless cancelled.
    int syncFolders(VYNVault *vault);
    // The same as pool tasks of the vault. A Cancel after the call, on any thread, ends them with
    // 1 at their next test; later calls run normally.
    QFuture<int> startScan(VYNVault *vault);
    QFuture<int> startSync(VYNVault *vault);
    // True once no task of this engine runs; false when ms (-1: no limit) passed first. Processes
    // the calling thread's events meanwhile.
    bool waitIdle(int ms);
    // Deletes the engine once its last task has ended (at once when none runs).
    void deleteWhenIdle();

    // ---- steps of the run, for one item ----
    // 0 created; 1 not created.
    int createVaultFolder(VYNVault *vault, const QString &vaultPath);
    // 0 copied; 1 no file at the vault path. Decrypts beside the target and renames it over,
    // inside folderFd (the target's folder as opened; -1: diskPath's folder, opened here);
    // throws VYNException when the copy fails, the old file untouched.
    int decryptVaultItem(VYNVault *vault, const QString &vaultPath, const QString &diskPath, int folderFd = -1);
    // A result of encryptVaultItem: the disk file changed while it was read. A new item is not
    // kept; an existing one keeps a time older than the disk's, so the next round copies again.
    enum { ChangedWhileCopied = 2 };
    // 0 copied; 1 no folder for it in the vault; ChangedWhileCopied. Reads source, the disk file
    // as the caller opened it (null: diskPath, opened here without following a link). The caller
    // holds the vault's write lock; throws VYNException when the copy fails, without an item of
    // its own left behind. replaced, when given, is set when stored content was replaced: the
    // caller then makes that durable (VYNFile::commitReplacement) once it holds no lock.
    int encryptVaultItem(VYNVault *vault, const QString &vaultPath, const QString &diskPath,
        const PeerFolder::File *source = nullptr, bool *replaced = nullptr);

public slots:
    // Ends the scans and runs started before it; not those started after it.
    void Cancel();

signals:
    void syncProgress(int value);
    // The deletions a run proposes, in-vault paths and disk paths, longer first; diskPeers holds
    // the peer folder of each disk path, by its place, for the deletion to start from, and
    // vaultLinks and diskLinks the link that proposed each path (linkName).
    void syncItemRemove(VYNVault *vault, qint64 totalSize, QStringList fromVault, QStringList fromDisk,
        QStringList diskPeers, QStringList vaultLinks, QStringList diskLinks);
    // A link the run skipped because its local folder is not the user's own, or not the one the
    // user chose: the whole text for the user, also a progress line of the vault, once per run.
    void peerRefused(VYNVault *vault, QString text);

private:
    struct PeerLists;
    struct RunReport;
    enum PeerResult { PeerListed, PeerSkipped, PeerEndsRun, PeerCancelled };

    // One scan or run at a time in the whole process, on any engine and for any vault.
    static QMutex &runLock();
    bool cancelledSince(quint64 generation) const { return cancelGeneration.load() != generation; }
    // A progress line; a failure is also counted on the vault.
    static void reportLine(VYNVault *vault, const QString &text);
    static void reportFailure(VYNVault *vault, const QString &text);
    static QString folderPrefix(const QString &folder);
    // What the user is told of a link whose local folder is not the user's own (another
    // account's, or a link at its name): nothing of the vault goes there. Empty otherwise.
    static QString refusedFolderText(const QString &localFolder);
    // The same for everything that keeps a link out of a run: its folder is not the user's own,
    // cannot be a link's, or is not the one the user chose for it on this computer.
    static QString refusedPeerText(VYNVault *vault, const VYNSyncPeer &peer);

    int scan(VYNVault *vault, quint64 generation);
    int scanPeers(VYNVault *vault, quint64 generation);
    int run(VYNVault *vault, quint64 generation);
    int runPeers(VYNVault *vault, quint64 generation, RunReport &report);
    // The peer's vault folder; gone tells whether it surely no longer exists.
    static VYNItemContainer *resolvePeerFolder(VYNVault *vault, const VYNSyncPeer &peer, bool &gone);
    // roundStartMs: a run's start, before which partial copies of ours are leftovers; 0 for a
    // scan, which changes nothing on disk.
    PeerResult listPeer(VYNVault *vault, const VYNSyncPeer &peer, quint64 generation, int lockMs, PeerLists &lists,
        qint64 roundStartMs = 0);
    // Takes out of both listings what neither side may touch: links not followed, unreadable
    // folders, names the vault cannot hold and folders that hold an entry a cut rename left under
    // a hidden name, each with everything below it. False when the link's folder itself holds one.
    static bool leaveAlone(VYNVault *vault, const VYNSyncPeer &peer, const VYNSyncDiskIndex &index,
        const QStringList &skipped, PeerLists &lists);
    // Carries what the copies alone cannot: a change of letter case alone (a rename on the side
    // that still holds the recorded spelling) and a change of kind (the entry of the kind the
    // last run recorded set aside beside its replacement: proposed for deletion when unchanged
    // since, kept when changed too), and leaves names that truly clash in case alone, named as a
    // failure. Each change re-keys the listings and the state as both sides then hold them.
    // carryAt null (the scan): neither side is touched and nothing is told; else the time in the
    // names of what is set aside. The case renames carried, into renames.
    static void reshape(VYNVault *vault, const VYNSyncPeer &peer, PeerLists &lists, const QDateTime *carryAt,
        QList<SyncRules::CaseRename> *renames = nullptr);
    // Gives the entries of unfinished (disk paths of caseRenameName entries) the recorded names
    // they stand for, where a record names one and the name is free; how many.
    static int finishCaseRenames(
        VYNVault *vault, const VYNSyncPeer &peer, const VYNSyncState &state, const QStringList &unfinished);
    static bool renameCase(VYNVault *vault, const VYNSyncPeer &peer, const SyncRules::CaseRename &rename, QString &why);
    // The entry of a kind change that gives way, renamed beside itself on its side; its new path.
    // Throws VYNException.
    static QString setKindAside(VYNVault *vault, const VYNSyncPeer &peer, const QString &path, bool inVault,
        const PeerLists &lists, const QDateTime &when);
    // Where both sides changed a file: the version that loses its name is renamed beside it, on
    // its own side, as FileUtils::conflictCopyName says; the new path. Throws VYNException.
    static QString setAsideOnDisk(int folderFd, const QString &path, const PeerLists &lists, const QDateTime &when);
    static QString setAsideInVault(VYNItem *item, const QString &path, const PeerLists &lists, const QDateTime &when);
    // A file both sides changed, before the copy that gives its name the other side's version:
    // true when both hold the same bytes (nothing to copy; the disk file takes the vault's time),
    // else the version replaced is set aside and keptAs names its new path. The caller of
    // keepVaultVersion holds the vault.
    static bool keepDiskVersion(VYNVault *vault, const QString &vaultPath, int folderFd, const QString &path,
        const PeerLists &lists, const QDateTime &when, QString &keptAs);
    static bool keepVaultVersion(VYNVault *vault, const QString &vaultPath, const PeerFolder &disk, const QString &path,
        const PeerLists &lists, const QDateTime &when, QString &keptAs);
    // After a copy into the vault cut short by a change on disk: the vault's item as it now is.
    static void recordAsItIs(VYNVault *vault, const QString &vaultPath, const QString &path, VYNSyncFileList &listed,
        QSet<QString> &recordKept);
    // False when cancelled.
    bool syncPeer(VYNVault *vault, const VYNSyncPeer &peer, quint64 generation, PeerLists &lists, RunReport &report);
    QFuture<int> startTask(VYNVault *vault, const char *what, int (VYNSync::*body)(VYNVault *, quint64));
    void taskEnded();

    std::atomic<quint64> cancelGeneration { 0 };
    std::atomic<int> activeTasks { 0 };
    // A task's end, the destructor and deleteWhenIdle decide under it, so a task that counts
    // itself off touches nothing of an engine already being destroyed.
    QMutex endMutex;
    bool deleteRequested = false;
    bool deleteIssued = false;
};

#endif

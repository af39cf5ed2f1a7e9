#ifndef VYNVAULT_H
#define VYNVAULT_H

#include "changegate.h"
#include "runmark.h"
#include "vaultroom.h"
#include "vaultwritelock.h"
#include "vynciphers.h"
#include "vynitemcontainer.h"
#include "vynjournal.h"
#include "vynsyncfileinfo.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFuture>
#include <QHash>
#include <QMutex>
#include <QPointer>
#include <QRecursiveMutex>
#include <QSet>
#include <QStringList>
#include <QUuid>

#include <atomic>
#include <functional>
#include <sys/types.h>

class FuseWorker;
class VYNCryptoFile;
class QFileSystemWatcher;
class QListWidgetItem;
class QTimer;

// Where a vault folder lies; stored as a 32-bit integer. 1 is only read, never assigned.
enum VaultType : qint32 {
    VaultTypeUndefined = 0,
    VaultTypeUsbOld = 1,
    VaultTypeUsb = 2,
    VaultTypeLocal = 3,
    VaultTypeNetwork = 4
};

QDataStream &operator<<(QDataStream &out, const VaultType &type);
QDataStream &operator>>(QDataStream &in, VaultType &type);

// One index file reported changed that was missing when the report was handled.
struct PendingIndex
{
    QString path;
    QElapsedTimer timer;
};

// Pace of the autosave and the index watch, in ms; process-wide so that tests can shorten it.
struct VaultTiming
{
    int heartbeat = 1000; // heartbeat interval
    int damaged = 5000; // a missing index file counts as damaged after this
    int autosave = 5000; // quiet time of the save timer before an autosave
    int saveRestart = 6000; // a change restarts the save timer only after this
    int saveWaitStep = 100; // event-processing step while a heartbeat save runs
};

// Where a save stopped: the file or folder it could not write, and the system's reason for it
// ("No space left on device"); either may be empty where the save gave none.
struct VYNSaveFailure
{
    QString path;
    QString reason;
};

// A stored file that no index names, found at the load: what a save that failed or a program
// that ended left. Its header gives the path it was stored under.
struct VYNLeftover
{
    QString path; // the stored file
    QString name; // the in-vault path of its header; empty when the header cannot be read
    qint64 size = 0;
};

// One encrypted store of user files in a folder of its own: owns the key, reads and writes
// "index.dat" and "version.dat", resolves in-vault paths and mounts itself when loaded.
class VYNVault : public VYNItemContainer
{
    Q_OBJECT

public:
    // Each index file's time as this vault object last read or wrote it, by path: the identity
    // the newer-index check goes by. Released with the vault.
    void recordOwnIndexTime(const QString &path, const QDateTime &time);
    QDateTime ownIndexTime(const QString &path) const;
    enum { CurrentFormatVersion = 3 };
    // The four sets of a sync scan.
    enum SyncSet { SyncToDisk, SyncToVault, SyncDeleteFromDisk, SyncDeleteFromVault };

    static VaultTiming timing();
    // Applies to timers started afterwards.
    static void setTiming(const VaultTiming &value);
    // The points a full save passes, in order; a test's hook may hold the save at one of them.
    enum class SavePhase { RecordsTaken, FoldNoted, IndexReplaced, JournalBegun };
    static void setSavePhaseHookForTests(void (*hook)(SavePhase));

    // Only VYNItemContainer::addVault constructs vaults.
    VYNVault(VYNItemContainer *parent, const QString &name, const QString &vaultDir, int cipherId, const VYNKey &key);
    ~VYNVault() override;

    QString getInternalPath() override;
    QString getInternalPath_imp() override;
    int type() const override;
    bool isRoot() const override;
    bool canAddFolders() const override;
    bool canAddFiles() const override;
    bool isVault() const override;
    bool isUnlocked() const override;
    VYNVault *asVault() override;
    int serialize(QDataStream &out, int format) override;
    // Refused while the vault is not loaded and an index of it is stored.
    int save() const override;
    int load() override;
    int load_imp() override;
    void setLoaded(bool value) override;
    virtual int getCipherId() const;
    virtual bool indexExists() const;

    // What the folder indexes below ask of their vault.
    int getFormatVersion() const override;
    int getTargetFormatVersion() const override;
    QString getVaultDir_imp() const override;
    void removeIndexWatcher_imp(const QString &path) override;

    const VYNKey &getKey() const { return key; }
    VaultType getVaultType() const { return vaultType; }
    void setVaultType(VaultType type) { vaultType = type; }
    int getFileSystemType() const { return fileSystemType; }
    // The version folder indexes are written in: during an upgrade the target's.
    int getWriteFormatVersion() const;

    // Files and folders.
    QString getVaultDir();
    void setVaultDir(const QString &dir);
    bool vaultDirExists();
    // EROFS when the vault's folder lies on a read-only drive, EACCES when this user may not write
    // it, 0 otherwise (a missing folder included: that is told where it is used).
    int writeRefusal();
    // The same for a folder named by its encoded path.
    static int writeRefusalOf(const char *folder);
    // One writer per vault: the state of this program's hold on the vault's write lock
    // (VaultWriteLock::State), taken at the load or the vault's making.
    int writeAccess() const { return writeState.load(); }
    // A way out: a lost lock is had again now where the vault stands at its name again, rather
    // than at the next heartbeat, so that its changes are saved.
    void retakeLostLock();
    // Read-only here: another program writes the vault, or its lock file is not the program's or
    // cannot be had, or the lock held is no longer the file at its name, or another holds it
    // too. Nothing of the vault is written here, and every change is refused. writeAccess()
    // then tells which (Lost: the lock was lost while writing, and is being had again).
    bool isWrittenElsewhere() const;
    // No other program writes the vault while this one has it loaded, and the lock it holds is
    // still the file at the lock file's name.
    bool holdsWriteLock() const;
    // The one writer: it holds the lock, or its token stands in for one on a drive without locks
    // (as the state tells: asked after a guard that looked at the lock). No other program writes
    // the journal then.
    bool writesAlone() const;
    // Changes made here not yet saved: marked when a save of them is refused or fails, or when
    // the write lock goes while they wait, and cleared only by a save that writes everything.
    // While marked the vault is this program's to keep, whoever holds its lock: no way out
    // unloads it unasked.
    bool hasUnsavedOwnChanges() const { return ownChangesUnsaved.load(); }
    // Marks them when any change waits for a save (what a lock lost or yielded leaves).
    void noteUnsavedOwnChanges() const;
    // What kept this program from writing before its last takeover (VaultWriteLock::State):
    // HeldElsewhere when another program wrote the vault meanwhile; NotTried before any.
    int takenOverFrom() const { return takeoverFrom.load(); }
    // This program wrote the vault until another's token was found the live one (it was stopped,
    // or two held it): it reads now, its changes kept; cleared once it writes again.
    bool yieldedToAnother() const { return yielded.load(); }
    // Tests stand in for such a yield, as the heartbeat notes it.
    void noteYieldedForTests() { yielded.store(true); }
    // The one question every path asks before it writes anything of the vault (stored data,
    // indexes, revisions, the version file): throws WriteProtected while another program writes
    // it, so that a refusal leaves the disk as it was.
    void refuseIfWrittenElsewhere() const;
    // Who holds the lock, for the user: host and time where its file names them.
    QString writerHost() const;
    QDateTime writerSince() const;
    QString writeLockRefusal() const;
    // Where the lock file could not be had: the file and the system's reason, as a failed save
    // tells them.
    VYNSaveFailure writeLockFailure() const;
    QString getIndexFileName();
    QString getVersionFileName();
    QString getSyncListFileName();
    QString getKeyChainFileName();
    int createStorageDirs();
    bool isMounted() const;
    QString getMountDir() const;
    // libfuse's reason when the mount of this load was refused; empty otherwise.
    QString getMountFailure() const { return mountFailure; }
    void setMountDir(const QString &dir);
    // The mount alone, the vault staying loaded: a vault the lock could not save keeps its
    // changes in memory, but nothing reaches it through the mount until the next logon.
    void startMount();
    // Detaches the mount; the files it still had open take their stored size first.
    void stopMount();

    // Version file; both return false on success. A version file that is cut short, of a format
    // this program does not know, of another vault than the list names, or gone beside a stored
    // index is damage: nothing of it is taken, and the vault neither loads nor saves until
    // rewriteVersionFile.
    bool saveVaultVersion();
    bool readVaultVersion();
    struct VersionFields
    {
        qint32 format = 0;
        QUuid id;
        VaultType type = VaultTypeUndefined;
        qint32 cipher = 0;
    };
    // Why the fields of an open version file cannot be taken (cut short, an unknown format), or
    // null when they can; a vault folder not yet listed is judged by this alone.
    static const char *readVersionFields(QIODevice &file, VersionFields &fields);
    bool isVersionDamaged() const { return versionDamaged.load(); }
    // Why the last load refused the vault: something not this program's own stands at one of its
    // lock files' names (a link, a FIFO, another account's file), in words for the user. Empty
    // after a load that was not refused so.
    QString loadRefusal() const;
    // The id the vault list gives this vault; its version file must name it.
    void setListedId(const QUuid &id) { listedId = id; }
    // The vault's name is this user's, as the vault list holds it: its index and version file
    // keep the name their folder had (another user's, for a shared vault), and a load no longer
    // takes the name from them.
    void setNamedByList(bool value) { namedByList.store(value); }
    // The name the vault's own files hold: its name unless the list gave it another.
    QString getStoredName_imp() const { return storedName.isEmpty() ? name : storedName; }
    // Sets a damaged version file aside and writes it again from the index and the list: the
    // name it was set aside under ("-" when there was none), empty on failure.
    QString rewriteVersionFile();
    // Rewrites every index in the current format; 0 on success.
    int upgradeVault();

    // Deletes the children without saving, stops the mount and forgets the index watch list.
    void unload();
    // Unloads as the vault leaves the root for good, deleting what it stores: "index.dat" and the
    // journal first, so that nothing names what follows, then the stored files and folder indexes
    // of its items (and of removals still queued). Nothing else in its folder is touched, and no
    // save writes the index again. False, with the data kept, when "index.dat" cannot be removed.
    // A damaged folder stays with what it names; its path is added to leftBehind when given.
    bool unloadDeletingData(QStringList *leftBehind = nullptr);
    void startTimers();
    void stopTimers();

    // Marks the vault as needing a save.
    void setSaveNeeded_imp();
    void setSaveNeeded();
    // Asks the main window to refresh a folder ("/", "/Docs"); notices for one folder coalesce
    // until the next heartbeat.
    void notifyRefresh_imp(const QString &folderPath, bool immediate);
    void notifyRefresh(const QString &folderPath, bool immediate);

    // Index watch list: every index file of the loaded vault with its owner.
    void addIndexWatcher_imp(VYNItemContainer *owner, const QString &path);
    void addIndexWatcher(VYNItemContainer *owner, const QString &path);
    void removeIndexWatcher(const QString &path);
    bool isIndexWatched(const QString &path) const;
    int indexWatchCount() const;

    // Pool-side reactions to a watcher notice.
    void indexChanged(const QString &path);
    void reloadChangedIndex(const QString &path);
    void reloadIndexDir(const QString &folderPath);

    // Recovery from index files that stayed missing or cannot be read.
    // A folder whose index could not be read when it was loaded; told once per load of the vault
    // through vaultDamaged at the next heartbeat. Any thread, under the folder's lock.
    void reportDamagedIndex(VYNItemContainer *owner, const QString &path);
    // A stored file of storedBytes whose record gives recordedBytes, and no change of this
    // program's explains it: told once per load (storedDataDamaged), the record kept.
    void reportDamagedStorage(
        const QString &itemPath, const QString &storage, qint64 storedBytes, qint64 recordedBytes);
    // The stored files told since the last call, one line each ("<path>: <why>").
    QStringList takeStoredDamage();
    // A folder whose index write waits because another program's newer index of it cannot be
    // read here: told once, until it is saved again.
    void reportChangedElsewhere(VYNItemContainer *folder, const QString &folderPath);
    void folderSavedAgain(VYNItemContainer *folder);
    // What a merge of another program's index kept of both sides, one line each; told through
    // conflictsKept once the save or merge that settled them ends.
    void noteConflicts(const QStringList &lines);
    void tellConflicts();
    // Before an edit is written into item: the index of its folder that another program saved
    // since this one read it is taken in first, with this program's unsaved changes on top, as a
    // save takes it (an item both changed is kept beside the other's version, and told). NoError
    // when the folder is up to date; Locked when it cannot be brought up to date now (the other
    // index cannot be read, or the folder is held); GeneralError when the item is in no folder
    // of this vault.
    int takeNewerIndexAbove(VYNItem *item);
    // Renames a damaged file beside itself, never over another; the new path, empty on failure.
    static QString setDamagedAside(const QString &path);
    // How "index.dat" reads without loading it: Done, WrongKey (its key check fails, as with
    // another key or a damaged header), or GeneralError (missing, cut short or damaged).
    int probeIndex();
    QStringList getDamagedIndexes();
    // The damaged folders by their paths from the vault's name ("Work/Docs"), as far as known.
    QStringList getDamagedFolderNames();
    // When a journal entry between whole ones was damaged at the last load: the time of the full
    // save it followed (some changes made after it are lost); invalid otherwise.
    QDateTime getJournalLoss() const;
    // The same, once per loss, for the window to tell.
    QDateTime takeJournalLossNotice();
    void clearDamagedList();
    void removeDamagedFolders();
    void dropDamagedFolders();

    // Synchronisation state.
    void setSyncScanResult(int total, const VYNSyncFileList &toDisk, const VYNSyncFileList &toVault,
        const VYNSyncFileList &deleteFromDisk, const VYNSyncFileList &deleteFromVault);
    void setSyncDone();
    int getSyncCount();
    VYNSyncFileList getSyncEntries(SyncSet set);
    // Failures of the last synchronisation run (lines already reported); the run resets them,
    // and its conflicts with them. text, when given, names what was left undone for the box at
    // the run's end.
    void addSyncFailure(const QString &text = QString());
    int getSyncFailures() const;
    QStringList getSyncFailureTexts() const;
    void resetSyncFailures();
    // Files of the last run that both sides changed, or that one changed and the other deleted:
    // both versions kept, each named in a line already reported.
    void addSyncConflict();
    int getSyncConflicts() const;
    // The lines of the sync status dialog; the caller owns list and items. Defined on the widgets
    // side (kw_views), so that this library links no Qt Widgets.
    QList<QListWidgetItem *> *getSyncStatusItems();
    void emitItemArchiveScan(int n);

    // Serialises this vault's saves: "index.dat" and every folder index.
    QRecursiveMutex *getSaveMutex() const { return &saveMutex; }
    // Every change of the vault through the mount, and each stored content the window replaces,
    // passes here; a backup holds it for its closing moment (taken before the save mutex).
    ChangeGate &changeGate() const { return changes; }

    // Stored data of a removed item (a storage file, a folder index) stays on disk until an index
    // save that no longer names it has finished: holder is the folder whose index listed it.
    // Call after marking the holder for saving.
    void queueStoredDeletion(const QString &path, VYNItemContainer *holder);
    // The same for stored data another program may still name, where this one writes without
    // the lock: queued only once two heartbeats found the token this program's own since (a
    // program that took it in the same moment is found by then). Else it stays, for the look for
    // leftovers of a later load.
    void queueSharedDeletion(const QString &path, VYNItemContainer *holder);
    int pendingDeletionCount() const;
    // The item paths of the files that programs had open for writing through the mount when it
    // stopped (a lock, an unload): what they wrote last may be missing. Each is handed out once.
    QStringList takeCutWrites();
    // Saves now when anything is marked; 0 when nothing needed it. For promises such as fsync.
    int saveIfNeeded();
    // Saves in a row that could not be written (a folder held by another thread counts for
    // nothing); 0 after a good one. The autosave waits longer after each.
    int failedSavesInARow() const { return failedSaves.load(); }
    // Where and why the last save (of the vault or of a folder) stopped; empty after one that
    // wrote everything.
    VYNSaveFailure lastSaveFailure() const;
    // A save's write that failed; the first of a save is kept. The caller holds the save mutex.
    void noteSaveFailure(const QString &path, const QString &reason);
    // Write-ahead journal: the containers note each child added, renamed or removed; a promise
    // (fsync) appends what was noted as one entry, or saves in full when the journal cannot take it.
    // Without sync the entry is written and not synced: what the mount answers for a change, so
    // that a crash of the program loses none of it. The caller holds no item lock.
    QString getJournalFileName();
    void noteJournalChange(VYNItemContainer *parent, const QUuid &item, bool removed);
    int commitJournal(bool sync = true);
    // Makes the journal ready for a change's entry before the change is made: begun (after a full
    // save where it cannot begin otherwise), with room written ahead for the entry. NoError;
    // DiskFull for want of room, so that the change is refused rather than made and then answered
    // with an error; another code for a drive that fails. The caller holds no item lock.
    int readyJournal();
    // A journal's or a save's failure code, DiskFull when the drive has no room left whatever write
    // it names.
    int journalFailure(int code);
    // Counts the saves that began taking the tree's records: a file whose record the journal took
    // in the current count needs no new entry for a write, its stored data telling its size.
    quint64 journalEpoch() const { return journalEpochCount.load(); }
    // While a save frees the stored data it released, after the journal began anew: a change's
    // entry is appended beside it instead of waiting for its end.
    void openJournalBeside(bool open);
    // Changes noted for the journal and not yet appended; any thread.
    bool journalHasPending() const { return journal.hasPending(); }
    // True while "journal.dat" holds entries a load would replay; the caller holds the save mutex.
    bool journalHoldsEntries() const { return (journal.isStarted() || journal.isStalled()) && journal.sequence() > 0; }
    // Snapshot taken by a save before it reads the tree, and what it frees once written: every
    // entry queued before the snapshot (holder null: the whole vault was saved) or that holder's.
    quint64 deletionMark() const { return deletionSeq.load(); }
    void storedDataReleased(VYNItemContainer *holder, quint64 mark);
    // The same by the holder's id; a null id releases what any holder queued.
    void storedDataReleased(const QUuid &holder, quint64 mark);

    // In-vault paths ("/", "/a/b"); with exactCase each part must match letter case too.
    VYNItemContainer *findFolderByPath(const QString &path, bool exactCase = false);
    // The caller owns the locker; null when the path does not resolve. -1 waits for ever.
    VYNItemTryLocker *getItem(
        const QString &path, bool write, int timeoutMs, bool probeChildren, bool exactCase = false);
    bool removeItemByPath(const QString &path);
    bool removeItemByPath_imp(const QString &path);
    VYNItem *createFileAt(const QString &parentPath, const QString &name);

    void reportSyncProgress(const QString &text);
    // Runs body on the global pool; exceptions end at its boundary. The vault waits for its
    // tasks before it goes. Any thread may start one.
    QFuture<void> startPoolTask(const char *what, std::function<void()> body);
    // The look for leftovers that the last load started; finished when none runs.
    QFuture<void> leftoverCheck() const { return leftoverTask; }
    // What that look found that no index names, once per load (told through leftoversFound);
    // empty when nothing was found, while it runs, or once taken.
    QList<VYNLeftover> takeLeftoverNotice();
    // Removes those of the leftovers that still no index, journal or queued deletion names and
    // that are still as they were found; the number removed. Any thread but the mount's.
    int removeLeftovers(const QList<VYNLeftover> &leftovers);
    // The room kept free on the vault's drive for its next save.
    VaultRoom &room() { return saveRoom; }
    // The one check of every change through the mount, before anything is made: 0 where this
    // program writes the vault in the folder it loaded; EROFS while another program writes it,
    // its lock is lost or its drive cannot be written; EIO while the folder at its path is not
    // the one loaded (gone, another folder, another drive); EACCES where this user may not
    // write it. Any thread, no item lock; where all is well, one look at the lock file's name
    // and one at whether the folder can be written.
    int changeRefusal();
    // EIO when the folder at the vault's path is not the one loaded (by device and inode): its
    // drive was removed, or another folder stands there. Nothing may be made there, and the loss
    // is told once through driveRemoved at the next heartbeat. 0 when it is, also again (the same
    // drive mounted back). Any thread, no item lock.
    int driveRefusal();
    // One mount request on this thread, from open to close: the first answer of each check of
    // the vault's state (the lock at its name, the folder at its path, the drive writable)
    // stands for the rest of the request, so a change asks the disk once, not at every step. A
    // change of that state anywhere drops what was remembered. Outside, every check asks anew.
    static void openRequestChecks(const VYNVault *vault);
    static void closeRequestChecks();
    // As the last look found it.
    bool isDriveGone() const { return driveGone.load(); }
    // What stands at the vault's path where the folder loaded does not, for the user.
    enum StandIn {
        NoVaultThere, // nothing, the folder loaded, or a folder that holds no vault
        AnotherVault, // the folder of another vault
        CopyOfTheVault, // another folder of the same vault: a copy, older or not
    };
    StandIn standingAtPath() const;
    // The drive is back with the vault's folder at dir (where its drive is mounted now) as this
    // program left it: changes go there again. The caller then saves what waited and starts the
    // mount, as at a logon. False, with nothing changed, when dir is not that folder.
    bool reconnectFolder(const QString &dir);

signals:
    void vaultRefresh(QString folderPath);
    void itemSyncProgress(QString name);
    void itemSyncScan(uint total);
    void syncDone();
    void itemArchiveScan(int total);
    void vaultDamaged(VYNVault *vault);
    void vaultChanged(VYNVault *vault);
    // At the heartbeat after any change was marked (the mount, the file watcher, a sync, the
    // window): the views showing the vault take its items again, row by row.
    void itemsChanged(VYNVault *vault);
    // What the vault's write lock allows changed, or is to be told once: read-only while
    // another program writes it, writable again after it let go, written without a lock.
    void writeAccessChanged(VYNVault *vault, int access);
    // The mount of this load was refused; the vault works on without it.
    void mountFailed(VYNVault *vault, const QString &reason);
    // Another program saved an index of the folder that cannot be read here; the folder's own
    // index write waits, the rest of the vault is saved.
    void folderChangedElsewhere(VYNVault *vault, const QString &folderPath);
    // Another program and this one changed the same items: what each line says was kept of both.
    // From any thread, possibly under the save mutex: receivers connect queued.
    void conflictsKept(VYNVault *vault, const QStringList &lines);
    // A stored file was found not to hold what its record says (takeStoredDamage). From any
    // thread, possibly under item locks: receivers connect queued.
    void storedDataDamaged(VYNVault *vault);
    // A save of the vault could not be written (code: DiskFull when its drive is full); failures
    // counts the failed saves in a row, 1 for the first since the last good one. From any
    // thread, possibly under the save mutex: receivers connect queued.
    void saveFailed(VYNVault *vault, int code, int failures);
    // The look after the load found stored files that no index names (takeLeftoverNotice). From
    // the pool: receivers connect queued.
    void leftoversFound(VYNVault *vault);
    // The vault's drive was removed while it was loaded: its changes wait in memory, and the
    // mount and the saves refuse everything until reconnectFolder.
    void driveRemoved(VYNVault *vault);

public slots:
    void heartbeat();
    void on_indexChanged(QString path);

private:
    // Closes the files left open through a detached mount, each taking what its stored data
    // holds; true when one changed. Those open for writing are added to cut.
    static bool releaseMountedFiles(VYNItemContainer *container, QStringList &cut);

    int saveIndex();
    void takeWriteLock();
    void releaseWriteLock();
    // On the heartbeat: checks the lock held (still at its name, the token its own), or takes the
    // lock another program let go of, or the one now at the name, then the vault over.
    void checkWriteLock();
    // The lock held is no longer the file at its name: marked lost (told by the heartbeat).
    bool lostWriteLock() const;
    // On a drive without locks: this program's token was not renewed for a while.
    bool tokenLapsed() const;
    // A heartbeat found the token this program's own: what was held back for two is queued.
    void tokenConfirmed();
    // The index watch had again at the same names, after the lock was had from a folder or file
    // that replaced the one loaded; what changed meanwhile is read as a change.
    void watchAfresh();
    // The other program's last indexes and journal read before anything is written here.
    void takeOverWriting();
    // With the vault's write lock: every watched folder whose index is newer on disk, read again.
    void reloadNewerFolders_imp();
    // Saves the folders of the top level while "index.dat" waits; result as it stands before.
    int saveFoldersBelow(int result);
    // Counts a save's result and tells a failure through saveFailed.
    void noteSaveResult(int result);
    // The quiet time before the next autosave: the usual one, doubled after each failed save.
    qint64 autosavePause() const;
    bool unloadVault(bool deleteData, QStringList *leftBehind = nullptr);
    bool deleteStoredData_imp(QStringList &leftBehind);
    int readIndex(VYNCryptoFile &file, int storedVersion);
    // The records of "index.dat" at path, for a save that finds it newer than this program's;
    // the date before them goes to newerIndexModified.
    int readIndexFile(VYNVault *vault, const QString &path, QList<VYNItem *> &items) override;
    // Opens "index.dat" for reading: NoError, WrongKey or GeneralError, each told in the log.
    int openIndex(VYNCryptoFile &file, int &fileCipher, int &storedVersion);
    // Opens "index.dat" at path and hands the stream of its records to read, with the version
    // that wrote them and the vault's date before them; read's result, or why it was not reached.
    int readIndexRecords(const QString &path,
        const std::function<int(QDataStream &in, int storedVersion, const QDateTime &modified)> &read);
    VYNItemTryLocker *getItemAttempt(const QString &path, bool write, bool probeChildren, bool exactCase);
    void clearIndexWatch();
    // QFileSystemWatcher belongs to the vault's thread; other threads queue their changes.
    void watchPath(const QString &path, bool add);
    VYNItemContainer *watchedOwner(const QString &path) const;
    void watchAgain(const QString &path, VYNItemContainer *owner);
    // Reads an owner's index again unless it holds unsaved changes; true when it did.
    bool reloadOwner(VYNItemContainer *owner, const QString &path);
    // Another program's "index.dat" taken in as a save takes it, this program's changes on top:
    // the top-level items stay the objects the views, the mount and the copies opened outside hold.
    void takeNewerTopLevel(const QString &path);
    // With the save mutex held: the last folder of chain merged with what another program saved
    // of it, the vault's date following the other's; the merge's result.
    int takeNewerIndexOf(const SaveChain &chain);
    bool checkPendingIndexes_imp();
    // Moves the damage reported since the last heartbeat into the damaged list; true when new.
    bool takeReportedDamage_imp();
    bool takeAutosave_imp();
    void runHeartbeatSave();
    void autosave();
    void restartSaveTimer();
    template<typename Action> void forEachDamagedFolder(const char *what, Action action);
    // Leftovers of a process that died, looked for on the pool after the session's first load:
    // saves and copies cut short (".tmp" files of a run that holds its lock no more) are removed, storage files that
    // neither the tree (with the journal's changes) nor the indexes name are counted for the
    // repair and left in place. Stops within a moment of leftoverStop.
    void checkLeftovers();
    // Told once per load: what the look for leftovers found named by two items.
    void tellNamedTwice(const QStringList &names);
    // Gives each file item but the first on one stored file a copy of its own; their paths.
    QStringList separateNamedTwice();
    VYNItemContainer *resolveChain(const QList<QUuid> &chain);
    QByteArray journalPayload(const VYNJournal::Pending &pending);
    // False when the entries made since the save copied the records are not all written after
    // its note: the new index then must not take its place.
    bool journalBeforeIndexReplace(const QString &tmpPath);
    // Before a full save: the journal's entries that another program appended, into the tree.
    void takeOtherProgramsEntries();
    void batchReleases(bool on);
    void removeReleased(const QStringList &ready);
    void journalAfterSave(const QString &indexPath);
    void replayJournal(const QString &indexPath);
    void keepJournalPrefix(const VYNJournal::ReadResult &found, const QString &indexPath, const QByteArray &identity);
    // A file the journal adds beside one of the same name that another program made: the one
    // there is kept under a conflict name.
    void keepBesideTheName(VYNItemContainer *at, VYNItem *record);
    // What a replay of journal entries carries from one change to the next.
    struct JournalReplay
    {
        QSet<QUuid> upserted; // ids an upsert gave after their last removal
        QList<QPair<QUuid, QString>> removedStored; // id and stored data of each removal
        // Items a removal took out, by id: a move's upsert puts the very object back, with every
        // change the entries before made in it; the rest are freed at the end.
        QHash<QUuid, VYNItem *> held;
        QList<QUuid> heldOrder;
    };
    void applyJournalPayload(const QByteArray &payload, JournalReplay &replay);
    // Frees what no upsert put back and queues the data of what the journal removed for good.
    void finishJournalReplay(JournalReplay &replay);
    // The folder a chain of ids names, through the items the replay holds taken out.
    VYNItemContainer *resolveReplayChain(const QList<QUuid> &chain, const JournalReplay &replay);
    // Files whose last record the journal gave marks a growth in flight, settled once every entry
    // is in: taken back where a crash cut the growth short and this program writes the vault,
    // else followed as their stored data go.
    QList<QPair<QPointer<VYNItemContainer>, QUuid>> growthMarks;
    void settleGrowths(bool takeBack);

    VYNKey key;
    // Read by the pool's walks while a repair or a reload reads "version.dat" again.
    std::atomic<int> cipherId;
    int fileSystemType = 0;
    std::atomic<VaultType> vaultType { VaultTypeUndefined };
    std::atomic<bool> versionDamaged { false };
    QUuid listedId;
    std::atomic<bool> namedByList { false };
    // Written under the vault's write lock; empty while it is the vault's name.
    QString storedName;
    FuseWorker *fuseWorker = nullptr;
    QString mountDir;
    QString mountFailure;
    QList<PendingIndex *> pendingIndexes;
    QStringList damagedIndexes;
    // Guards damageReported and damageTold; innermost, like watchMutex.
    mutable QMutex damageMutex;
    QStringList damageReported;
    QSet<QString> damageTold;
    QSet<QUuid> changedElsewhereTold;
    QStringList conflictLines;
    QStringList storedDamageLines;
    QDateTime journalLoss;
    bool journalLossTold = false;
    QString vaultDir;
    int syncCount = 0;
    VYNSyncFileList syncToDisk;
    VYNSyncFileList syncToVault;
    VYNSyncFileList syncDeleteFromDisk;
    VYNSyncFileList syncDeleteFromVault;
    // Set under the save mutex once the vault's data is deleted: no save may write it again.
    std::atomic<bool> dataDeleted { false };
    std::atomic<int> failedSaves { 0 };
    // Guards saveFailure and refusedLoad alone; innermost.
    mutable QMutex saveFailureMutex;
    VYNSaveFailure saveFailure;
    QString refusedLoad;
    // Holds this run's lock file and checks the vault's other lock names: empty, or what stands
    // at one of them that is not this program's own.
    QString takeOwnLocks();
    // Claimed by the heartbeat that starts an autosave and cleared when it ends: one at a time.
    std::atomic<bool> saveRunning { false };
    // Off from the start of an unload until the next load: no notice reloads anything then.
    std::atomic<bool> indexWatchActive { false };
    QList<QFuture<void>> poolTasks;
    // Guards poolTasks; innermost, like watchMutex.
    mutable QMutex poolTaskMutex;
    std::atomic<int> syncFailures { 0 };
    std::atomic<int> syncConflicts { 0 };
    // Guards syncFailureTexts; innermost.
    mutable QMutex syncFailureMutex;
    QStringList syncFailureTexts;
    QFuture<void> leftoverTask;
    // Guards leftovers alone.
    QMutex leftoverMutex;
    QList<VYNLeftover> leftovers;
    VaultRoom saveRoom;
    // The folder loaded, by path and identity, noted when the vault is loaded or reconnected:
    // the one place that knows which folder is the vault's.
    void noteLoadedFolder();
    void noteDriveGone();
    // 0 where this program writes the vault and the folder loaded stands at its path; else
    // EROFS (another writes it, the lock is lost) or EIO (the folder is not at its path).
    int writeGuard();
    // The checks above, answered once per mount request where they found all well.
    bool lockFileAtName() const;
    VaultFolder::Look folderLook() const;
    int driveWriteRefusal() const;
    // The lock's or the folder's state changed: what a request remembered is asked again.
    void forgetRequestChecks() const { checksEpoch.fetch_add(1); }
    // Whether the folder at dir is this vault as this program left it: its id, its key, and an
    // index no older than the last this program wrote or read at oldDir.
    bool holdsThisVault(const QString &dir, const QString &oldDir);
    VaultFolder loadedFolder;
    std::atomic<bool> driveGone { false };
    std::atomic<bool> driveLossToTell { false };
    // Stored data waits for a save to be freed while the drive is short of room: the next
    // heartbeat saves without the autosave's pause.
    std::atomic<bool> roomWanted { false };
    // This run's lock file in the vault folder, held while the vault is loaded.
    RunMark::Hold runHold;
    // Guards writeLock; innermost, like watchMutex.
    mutable QMutex writeLockMutex;
    VaultWriteLock writeLock;
    mutable std::atomic<int> writeState { VaultWriteLock::NotTried };
    mutable std::atomic<quint32> checksEpoch { 0 };
    mutable std::atomic<bool> writeAccessToTell { false };
    mutable std::atomic<bool> ownChangesUnsaved { false };
    std::atomic<bool> yielded { false };
    std::atomic<bool> takingOver { false };
    std::atomic<int> takeoverFrom { VaultWriteLock::NotTried };
    QFuture<void> takeoverTask;
    std::atomic<int> leftoverStop { 0 };
    bool refreshPending = false;
    QString pendingRefreshPath;
    QTimer *heartbeatTimer = nullptr;
    QElapsedTimer *saveTimer = nullptr;
    QFileSystemWatcher *indexWatcher = nullptr;
    QHash<QString, VYNItemContainer *> indexWatchMap;
    // Guards indexWatchMap; innermost of the vault's locks (only the log is locked under it).
    mutable QMutex watchMutex;
    // Guards saveTimer; innermost, like watchMutex.
    mutable QMutex timerMutex;
    // Guards the writing of "index.dat" and of every folder index; taken before any item lock.
    mutable QRecursiveMutex saveMutex;
    mutable ChangeGate changes;
    struct PendingDeletion
    {
        QString path;
        QUuid holder; // an id, not a pointer: a freed folder's address can come back
        quint64 seq;
    };
    // Guards pendingDeletions; taken last, after any item lock or the save mutex.
    mutable QMutex deletionMutex;
    mutable QMutex ownIndexMutex;
    QHash<QString, QDateTime> ownIndexTimes;
    QList<PendingDeletion> pendingDeletions;
    // seq: the heartbeats that found the token this program's own since.
    QList<PendingDeletion> sharedDeletions;
    // During a save: what its folders freed, removed once at its end after one look at every index.
    bool releaseBatching = false;
    QStringList releasedInSave;
    // Guards cutWrites alone.
    QMutex cutWritesMutex;
    QStringList cutWrites;
    std::atomic<quint64> deletionSeq { 0 };
    // Read by the leftover check on the pool while an upgrade changes them.
    std::atomic<int> formatVersion { CurrentFormatVersion };
    std::atomic<int> targetFormatVersion { 0 };
    // Guarded by the save mutex, but for its pending notes.
    VYNJournal journal { QString() };
    std::atomic<quint64> journalEpochCount { 1 };
    // Under the journal's mutex: a save runs and a change's entry goes beside it.
    bool journalOpenBeside = false;
    void replayEntries(const QList<QByteArray> &payloads);
    // False when the entry could not go beside the save: the caller waits for the save's end.
    bool appendBesideTheSave(int &result);
    // The date of another program's "index.dat" that this save read; guarded by the save mutex.
    QDateTime newerIndexModified;
};

#endif

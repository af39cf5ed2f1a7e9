#ifndef OPENEDCOPIES_H
#define OPENEDCOPIES_H

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>
#include <QUuid>

#include <functional>

class QFileSystemWatcher;
class VYNFile;
class VYNItem;

// The bookkeeping of the plain copies of vault files opened in desktop applications: watches
// them and encrypts a copy back into its item, then saves the vault, once a change of it has
// settled: its size, time (to the nanosecond) and inode left alone for a short quiet period, longer
// for a copy emptied over stored data, since an editor that truncates and then writes passes
// through that state. Keeps what could not be written back, lists its copies for the next start
// and recovers what an earlier run kept. Headless: what it has to tell goes to its error reporter
// (the window's file watcher shows it). GUI thread.
class OpenedCopies : public QObject
{
    // Its texts are the file watcher's, as the window shows them.
    Q_DECLARE_TR_FUNCTIONS(VYNFileWatcher)

public:
    // Tells the user one error text; logged only unless replaced.
    using ErrorReporter = std::function<void(const QString &text)>;

    // What the user is told goes to shown (logged only without one) until setErrorReporter.
    explicit OpenedCopies(ErrorReporter shown = ErrorReporter());
    ~OpenedCopies() override;

    bool contains(const QString &path) const;
    void addFile(const QString &path, VYNItem *item);
    void removeFile(const QString &path);
    // Wipes and deletes every copy listed or watched, and the folders left empty up to the temp
    // root, once its last change is written back; a copy whose change cannot be is kept, and a
    // warning names it.
    void clear();
    // The same for the copies of one vault's files (the folder of its braced id), before the vault goes.
    void clearVault(const QUuid &vaultId);
    // Writes the changes of one vault's copies back now (waiting a little for those still being
    // written), before the vault is saved and unloaded.
    void settleVault(const QUuid &vaultId);
    // The same for one copy, before it is replaced; false while the copy holds a change its item
    // does not (one that could not be written back), which replacing it would lose.
    bool settleCopy(const QString &path);
    // A change noticed and not yet written back (or found to need nothing).
    bool hasPendingChanges() const;
    // Wipes and deletes one copy, watched or not, and the folders it leaves empty.
    void discardCopy(const QString &path);
    // A copy kept at path, not watched, that may hold a change its file does not: one the lock or
    // the start-up kept there, or one an earlier run left in a temp root that could not be checked.
    // Opening its file again must not write over it unasked.
    bool holdsKeptChange(const QString &path) const;
    // That copy watched again as it is, for item: its change still counts as not in the vault.
    void reopenKeptCopy(const QString &path, VYNItem *item);
    // What the user is told of a copy whose last changes are not in the vault: kept in place.
    static QString keptText(const QString &name, const QString &place);
    // Names or places for a box, one a line: the first few, then how many more, so that a long
    // list still fits on the screen.
    static QString boxList(const QStringList &entries);

    // Where the copy of a vault file goes: temp root / braced vault id / item path. Creates the
    // missing folders readable by the user alone; empty when the item has no vault or the
    // folders cannot be made.
    QString prepareCopyPath(VYNItem *item);

    void setErrorReporter(ErrorReporter reporter);

    // Copies up to this size are also compared by their content at each look.
    static qint64 contentCheckMaxBytes();
    static void setContentCheckMaxBytes(qint64 bytes);

    // What identifies one state of a copy; a change of any compared field is a change of the copy.
    struct Signature
    {
        bool exists = false;
        quint64 device = 0;
        quint64 inode = 0;
        qint64 size = -1;
        qint64 modifiedNs = 0;
        // The inode's change time, which no call sets back. Not a field of the comparison (a
        // change of mode alone is none of the content's), nor of the list of copies on disk.
        qint64 changedNs = 0;
        bool operator==(const Signature &other) const;
        bool operator!=(const Signature &other) const { return !(*this == other); }
    };

    // What a kept copy was made from: the vault file's stored data and its record as the copy
    // last had them (when opened, then when last written back). Compared for equality only.
    struct Origin
    {
        QUuid id; // the stored file's
        qint64 storedSize = -1;
        qint64 storedModifiedNs = 0;
        qint64 size = -1; // the record's
        QDateTime modified;
        bool isKnown() const { return !id.isNull(); }
        bool operator==(const Origin &other) const;
        bool operator!=(const Origin &other) const { return !(*this == other); }
    };

    // What the start-up did with the copies an earlier run left changed.
    struct HeldCopies
    {
        int moved = 0; // aside, into "<root>.held"
        // Those that could not be moved: left where they are, with what each was when last in its vault.
        QHash<QString, Signature> inPlace;
        QHash<QString, Origin> inPlaceFrom; // what those were made from, where the list tells
        // No "<root>.held" to read the lists of copies from: no copy can be told from a changed one.
        bool unchecked = false;
    };
    // Start-up, with the temp root held alone, before it is swept: the copies an earlier run left
    // changed since they were last in their vaults are moved aside ("<root>.held"), so the sweep
    // does not wipe them. Every instance's list of its copies is read.
    static HeldCopies holdChangedCopies(const QString &root);
    // This watcher's own list of its copies, beside the temp root (in it, when nothing can be
    // made beside it); empty without a temp root.
    QString ledgerPath() const;
    // Start-up, this instance alone on the temp root: what an earlier run left there is swept,
    // but for the copies it left changed (holdChangedCopies). Those that cannot be moved aside
    // stay where they are, with the folder that holds them, this watcher's to write back at the
    // logon; the whole temp root stays when no copy can be told from a changed one. The number of
    // files wiped; -1 when another instance uses the temp root or there is none.
    int sweepEarlierRun();

    // What a logon made of the copies kept aside (by a crash or a lock).
    struct Recovery
    {
        QStringList writtenBack; // the files' names, vault first
        // Files changed in their vaults since the copy was made: the copy went in beside each,
        // under a conflict name ("Home/a.txt: a (conflict ...).txt").
        QStringList keptBeside;
        QStringList waiting; // a name and why it could not be written back: kept for a later logon
        QStringList waitingPaths; // where each of those is kept
        QStringList offered; // kept copies of files changed or removed elsewhere since (where each is)
        QStringList offeredNames;
        QString heldPlace; // where the kept copies are
        QString unchecked; // a temp root kept whole, since what an earlier run left in it could not be checked
        QStringList uncheckedCopies; // the opened copies in it, each where it lies
        // The box for the written back and the waiting ones; empty: nothing to tell.
        QString text() const;
        bool isWarning() const { return !waiting.isEmpty() || !unchecked.isEmpty(); }
        // The question for the offered ones; empty: none.
        QString offerText() const;
    };
    // After the logon, the vaults loaded: each kept copy is written back into its item and only
    // then removed. A copy that cannot be written back yet (its vault not open, its folder's
    // index unreadable, a write or save that fails) stays for the next logon; one whose file was
    // changed or removed since is offered to the user, never wiped.
    static Recovery recoverHeldCopies(const QString &root);
    // The same at this watcher's logon, for its temp root, and for the copies it kept where they
    // were because they could not be moved aside.
    Recovery recoverKeptCopies();
    // Moves the kept copies into a folder the user chose (under a free name each); what could
    // not be moved stays where it was, and is listed in left. The number moved.
    static int keepOfferedIn(const QStringList &paths, const QString &folder, QStringList *left = nullptr);

    // The temp root; the main window sets it when it prepares that folder.
    QString tempFolder;

    void on_fileChanged(const QString &path);

private:
    struct Copy
    {
        // Guarded: an item deleted while its copy is open reads as null, never as freed memory.
        QPointer<VYNItem> item;
        Signature stored; // the copy as it was when last written back, or when handed over
        QByteArray storedDigest; // of its content then; empty: its content is not compared
        Signature seen; // at the last look
        QElapsedTimer quiet; // since the copy last changed or was reported changed
        bool pending = false; // a change not yet settled and written back
        // Deleted by its editor and not written again yet: its folder is watched for the name.
        bool away = false;
        bool waitTold = false; // the user knows its change waits for a busy folder
        // The vault's stored file the copy came from (its id and state): when opened, then when
        // last written back.
        QUuid baseId;
        Signature base;
        // Its record then: size and date.
        qint64 baseSize = -1;
        QDateTime baseModified;
    };

    static Signature signatureOf(const QString &path);
    // The file of a loaded vault at the place the copy at path was made for; null when none is.
    VYNFile *fileNamedBy(const QString &path) const;
    // The copy at path as the one of item, its content in it as it stands.
    static void handOver(const QString &path, Copy &copy, VYNItem *item);
    // Of the stored file of item (not there: one that does not exist).
    static Signature storedSignatureOf(VYNItem *item);
    // The stored file of the copy's item is not the one the copy came from: changed meanwhile by
    // another program or another way in.
    static bool changedSinceOpened(VYNFile *file, const Copy &copy);
    // The copy goes beside file under a conflict name, and the copy follows that new item; false,
    // told, when it could not be written there.
    bool keepBeside(const QString &path, Copy &copy, VYNFile *file);
    // Of the copy's content; empty when it cannot be read or is too large to be read at once.
    static QByteArray digestOf(const QString &path);
    // The copy is there and not as it was last written back: its inode, size or time, or else its
    // content, or its change time where the content is not compared.
    bool differsFromStored(const QString &path, const Copy &copy) const;
    void wipeCopy(const QString &path);
    // A copy's folder, wiped whole once no copy of it is listed or kept there.
    void wipeFolder(const QString &folder);
    // The folders above path that it left empty, up to the temp root.
    void removeEmptyFoldersAbove(const QString &path);
    // Wipes the copies whose path starts with prefix (every copy for an empty one).
    void clearBelow(const QString &prefix);
    // Writes back the changes of the copies below prefix, waiting at most a limit for them to settle.
    void settleBelow(const QString &prefix);
    // The same for the copies whose path matches.
    void settleWhere(const std::function<bool(const QString &path)> &matches);
    // Looks at every pending copy once and writes back those that settled.
    void settlePending();
    // Whether the copy has been left alone long enough to be read as its writer meant it.
    bool hasSettled(const Copy &copy) const;
    // contentChanged: written back even though its size and time are as they were.
    void writeBack(const QString &path, Copy &copy, bool contentChanged = false);
    // Another thread holds the copy's folder: the change is tried again, never taken as lost.
    // writtenElsewhere: the whole vault is, by another copy of the program, until it lets go.
    void waitForBusyFolder(const QString &path, Copy &copy, bool writtenElsewhere = false);
    // Tells that the vault file of the copy at path was changed elsewhere, so the copy, not
    // written into it, is kept.
    void keepChangedElsewhere(const QString &path);
    void renewWatch(const QString &path);
    // The copy stays missing: followed by name through its folder until it is written again.
    void awaitReturn(const QString &path, Copy &copy);
    void on_folderChanged(const QString &folder);
    // Takes a copy that came back as a change of it; false while it is still missing.
    bool takeReturn(const QString &path, Copy &copy);
    void forgetFolderWatch(const QString &path);
    // No change of it waits, and the copy is as it was last written back (or gone).
    bool isInVault(const QString &path, const Copy &copy) const;
    // The copy's file item while it is in a loaded vault, else null.
    static VYNFile *writableFile(const Copy &copy);
    void report(const QString &text);
    // Moves a copy whose change is in no vault to where the next logon writes it back; the new
    // path, empty when it could not be moved.
    QString holdCopy(const QString &path, QString &batch);
    // Writes one kept copy back into its file (names: the vault's name, then the path below it);
    // true once that is saved. Otherwise the copy stays, and recovery says why or offers it. A
    // copy whose origin is known goes in under the name only while the file is still what it was
    // made from, else beside it; one of an earlier version, kept without it, by the dates.
    // A write-back that failed after it began leaves what it changed as the copy's origin.
    static bool recoverCopy(
        const QString &path, const QUuid &vaultId, const QStringList &names, Recovery &recovery, Origin &origin);
    static Origin originOf(const Copy &copy);
    static Origin originOf(VYNFile *file);
    // The file is still the one the copy was made from.
    static bool madeFrom(VYNFile *file, const Origin &origin);
    // A new file beside file, under a free conflict name, holding the copy at path; null, with
    // error set and nothing left behind, when it cannot be written there.
    static VYNFile *addBeside(VYNFile *file, const QString &path, QString *error);
    // The origins of the copies held in batch, by their paths below it, in the note beside them.
    static QHash<QString, Origin> readOrigins(const QString &batch);
    static void noteOrigin(const QString &batch, const QString &held, const Origin &origin);
    // The notes of the batches in folder that no longer hold a copy.
    static void dropSpentOrigins(const QString &folder);
    // What each copy was when it was last in its vault, kept beside the temp root so the
    // start-up after a crash can tell a changed copy from one that is not.
    void writeLedger() const;

    QFileSystemWatcher *fsWatcher;
    QHash<QString, Copy> watchList;
    // Copies kept where they were because they could not be moved aside: still in the list of
    // copies, so the next start keeps them, and tried again at the next logon.
    QHash<QString, Signature> keptInPlace;
    // What those were made from, where known.
    QHash<QString, Origin> keptInPlaceFrom;
    // The start-up kept the temp root whole, since it could not tell the changed copies in it.
    bool leftUnchecked = false;
    // The copies of that temp root, listed with no state known: a later start that can keep them
    // aside takes each for changed, as the user was told they are kept.
    QSet<QString> keptUnchecked;
    bool uncheckedTold = false;
    const QString instanceId; // names this watcher's list among those of other instances
    const ErrorReporter fallback; // what setErrorReporter without a reporter goes back to
    ErrorReporter reporter;
    QTimer settleTimer; // looks at the pending copies while there are any
    bool settling = false; // a look is running: a box it shows must not start another
};

#endif

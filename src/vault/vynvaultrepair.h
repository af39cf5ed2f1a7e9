#ifndef VYNVAULTREPAIR_H
#define VYNVAULTREPAIR_H

#include <QDateTime>
#include <QElapsedTimer>
#include <QFileInfoList>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class VYNItem;
class VYNItemContainer;
class VYNVault;

// Brings a vault's index back in line with the stored files of its folder: entries whose stored
// file is surely gone are dropped, stored files no entry names come back under the path their
// header gives. Nothing stored is deleted, and a real index is never replaced by a rebuilt one.
// Runs on the vault's (GUI) thread; the lines go out in batches, and the caller lets events run
// in its line callback. Item lock time-outs throw VYNException (code 13), with the changes made
// so far kept for the autosave.
class VYNVaultRepair
{
public:
    enum Result : int {
        Done = 0,
        Refused = 1, // nothing changed; see message()
        NotSaved = 2, // repaired in memory, the save failed
        Stopped = 3, // the vault was unloaded or removed while events ran
    };

    struct Counts
    {
        int removed = 0;
        int restored = 0;
        int created = 0;
        int skipped = 0;
        int setAside = 0; // damaged indexes renamed beside themselves
    };

    explicit VYNVaultRepair(VYNVault *vault);
    virtual ~VYNVaultRepair();

    // Lines joined by "\n", at most every flushIntervalMs and at the end.
    std::function<void(const QString &lines)> onLines;
    // Asked before each orphan; true ends the orphan pass (the vault is saved all the same).
    std::function<bool()> cancelled;
    int flushIntervalMs = 50;

    int run();
    // Whether a stored file of the vault folder opens with the vault's key (its header names a
    // path of safe names): an index whose key check fails is then damaged, not of another key.
    static bool keyOpensStoredFiles(VYNVault *vault);
    // The warning of a result other than Done.
    QString message() const { return failure; }
    Counts counts() const { return tally; }
    bool wasCancelled() const { return cancelSeen; }
    // Nothing skipped, and nothing the vault lost stays lost.
    bool succeeded() const;
    // The run's outcome in one line: "Repair completed successfully." only when it succeeded,
    // otherwise the count of skipped files, each named with why, and the changes a damaged
    // journal lost.
    QString lastLine() const;

protected:
    // The entries of one storage folder; a test stands in for a folder it cannot make unreadable.
    virtual QFileInfoList storageEntries(const QString &folder);

private:
    struct IndexEntry
    {
        QPointer<VYNItem> item;
        QString id;
        QString path;
        QString storage;
        qint64 recorded = 0; // the stored size its record gives
    };
    struct Orphan
    {
        QString id;
        QString path;
        qint64 size = 0;
        QString name; // from the header
        QDateTime time;
        bool folder = false;
        int depth = 0;
    };

    enum { VersionIntact, VersionWritten, VersionRefused };
    int repairVersionFile();
    // A key file that does not read is set aside and written again from the listed vault's key.
    void repairKeyChain();
    bool checkStart();
    bool setVaultIndexAside();
    // A folder whose index is damaged: the index set aside, the folder rebuilt from its stored
    // files. False when the index could not be set aside.
    bool rebuildDamaged(VYNItemContainer *container);
    void removeOldIndexes();
    void walkVaultFolder();
    void collectIndex(VYNItemContainer *container);
    void noteChildren(VYNItemContainer *container);
    void dropMissingEntries(const QList<IndexEntry> &entries);
    bool storedFileMissing(const QString &path) const;
    QList<Orphan> readOrphans();
    void restoreOrphan(const Orphan &orphan);
    VYNItemContainer *resolveParent(const QStringList &parts, const Orphan &orphan);
    bool readyForItems(VYNItemContainer *container);
    void restoreFile(VYNItemContainer *parent, const QString &lastPart, const Orphan &orphan);
    void restoreFolder(VYNItemContainer *parent, const QString &lastPart, const Orphan &orphan);
    void skip(const QString &what, const QString &reason);
    void line(const QString &text);
    void info(const QString &text);
    // Sends the lines when their time has come (or now); false when the vault went meanwhile.
    bool flush(bool now);

    QPointer<VYNVault> vault;
    bool wasLoaded = false;
    QString vaultDir;
    QString failure;
    Counts tally;
    bool cancelSeen = false;
    int vaultIndexProbe = 0; // how the unloaded vault's "index.dat" read; 0: readable or absent
    struct Skipped
    {
        QString what; // the stored file's path
        QString reason;
    };
    QList<Skipped> skippedFiles;
    QList<QPointer<VYNItemContainer>> damagedFolders;
    QSet<QString> createdPaths; // folders made anew for the stored files below them
    bool gone = false;
    QHash<QString, QString> disk; // stored file id to its path
    QSet<QString> known; // ids the tree names, files and folders
    QList<IndexEntry> entries;
    QStringList pending;
    QElapsedTimer sinceFlush;
};

#endif

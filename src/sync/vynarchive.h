#ifndef VYNARCHIVE_H
#define VYNARCHIVE_H

#include <QDateTime>
#include <QFuture>
#include <QMultiHash>
#include <QObject>
#include <QString>

#include <functional>

class VYNVault;

// One file or folder of a listing of storage folders.
struct ArchiveEntry
{
    QString path; // relative to the listed folder, at most 35 characters (uu/uuid32); the key
    QDateTime modified; // the file system's, in UTC
    qint64 modifiedNs = 0; // the same to the nanosecond the file system keeps
    qint64 size = 0;
    bool folder = false;
    QDateTime revisionTime; // from the name's 16 digits after "uu/uuid32n"; the epoch without them
};

// A folder has one value under its key; a storage file and its revisions share theirs.
using ArchiveListing = QMultiHash<QString, ArchiveEntry>;

// Earlier revisions of a vault's storage files: beside them ("<uuid32>n<16 hex digits of the copy
// time>") in vaults of format 3, below "<backup root>/<vault id>/archive/" (the newest copy under
// the storage file's own name, older ones numbered) in older vaults. Works on the files on disk
// alone: it never decrypts, never reads an index and takes no item lock.
class VYNArchive : public QObject
{
public:
    enum Result : int {
        Done = 0,
        NoVault = 1, // or, below format 3, the vault's backup folder is missing
        NotLoaded = 2,
        ArchiveNotListed = 3,
        VaultNotListed = 4,
        PassRunning = 5, // another pass over this vault has not ended yet
        WrittenElsewhere = 6, // another program writes the vault: its folder is left as it is
    };

    VYNArchive();
    ~VYNArchive() override;

    // One pass over the vault; countOnly announces the planned steps and changes nothing.
    static int archiveVault(VYNVault *vault, const QString &backupRoot, bool countOnly);
    // 0 listed; 1 the folder does not exist. Hidden entries, "idx" and names with a suffix take
    // no part.
    static int listFiles(const QString &folder, ArchiveListing *listing);
    // Makes room for one more revision of the storage file that path names (format 3: its folder
    // and the first 32 characters of its name count), or of the archived copy at path; always 0.
    static int rotate(const QString &path, const QString &vaultName, bool format3);

    // A pass as a task of the vault, which waits for it before it goes.
    static QFuture<void> startArchive(VYNVault *vault, const QString &backupRoot);

    // The time written into a revision's name, UTC milliseconds since the epoch; the system's clock
    // by default, an empty clock brings it back.
    using Clock = std::function<qint64()>;
    static void setClock(Clock clock);
    // "n" and the time as 16 lower-case hexadecimal digits.
    static QString revisionSuffix(qint64 msecs);

    // The names of stored data: a storage folder is two lower-case hexadecimal digits; in it a
    // storage file is the 32 digits of an id that begin with the folder's two, and a revision of
    // it that name followed by a revision suffix. Nothing else below a vault folder is archived.
    static bool isStorageFolderName(const QString &name);
    static bool isStorageFileName(const QString &folder, const QString &name);
    static bool isRevisionOf(const QString &uuid32, const QString &name);

private:
    static qint64 now();
};

#endif

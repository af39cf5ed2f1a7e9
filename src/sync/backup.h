#ifndef BACKUP_H
#define BACKUP_H

#include "vynciphers.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>

class QDataStream;
class QFileInfo;
struct stat;
class QUuid;
class VYNItem;
class VYNVault;

// Copies whole vault folders into dated backup folders and back, proves the key of a backup
// through the check word of its header "vaultinfo.dat", and prunes old backups. Runs on the
// caller's thread; progress reports bytes handled since the last report.
class Backup : public QObject
{
    Q_OBJECT

public:
    // readHeader and getVaultNameFromFile.
    enum HeaderResult : int {
        HeaderValid = 0,
        HeaderNotOpened = 1,
        HeaderWrongVersion = 2,
        HeaderReadError = 3,
        HeaderBadIV = 4
    };
    // checkKey: NeitherFits from the three-key form, PasswordWrong from the two-key form.
    enum KeyResult : int { KeyFits = 0, KeyHeaderInvalid = 1, KeyNeitherFits = 2, KeyPasswordWrong = 3 };
    // folderToFolder and toFolder; HeaderNotWritten only from the backup form.
    enum CopyResult : int { Copied = 0, SourceMissing = 1, HeaderNotWritten = 2, FilesFailed = 3 };
    // copy.
    enum FileResult : int { FileCopied = 0, FileNotRead = 1, FileNotWritten = 2 };
    // folderToFile and toFile.
    enum PackResult : int { Packed = 0, PackSourceMissing = 1, PackNotWritten = 2 };
    // fileToFolder.
    enum UnpackResult : int {
        Unpacked = 0,
        PackedFileMissing = 1,
        TargetNotMade = 2,
        PackedFileNotRead = 3,
        UnpackFailed = 4
    };

    enum { HeaderVersion = 1, ChunkSize = 65536 };

    explicit Backup(QObject *parent = nullptr);

    // Why the last copy failed, from the error it met ("No space left on device"); empty after
    // one that succeeded.
    QString errorText() const { return lastError; }
    // What a copy makes is the user's alone: folders 0700, files 0600. Off, they take the umask's
    // modes, as on a share or a drive with rules of its own.
    void setPrivate(bool value) { privateModes = value; }
    // True for a place whose backups are made private: a local disk, not a share or a USB drive.
    static bool keepsPrivate(const QString &path);

    // Backup form: the header with the key wrapped by the master key, then the vault's files.
    int folderToFolder(const QString &source, const QString &target, const QString &vaultName, qint64 size, VYNKey key);
    // Restore form: the backup's files into target, made with its parents when missing.
    int folderToFolder(const QString &source, const QString &target);
    // Restore form into a folder opened by the caller: everything is made inside it through its
    // descriptor (mkdirat, openat, renameat), whatever its name leads to meanwhile.
    int restoreInto(const QString &source, int targetFd, const QString &target);
    // Links met in the source are never followed: skipped with a log line, or with refuseLinks
    // (a restore) a failure.
    int toFolder(const QString &source, const QString &target, bool refuseLinks = false);
    // A failed copy leaves no target file behind; the target is replaced only once it is whole.
    int copy(const QString &source, const QString &target);

    // Removes the backups of a vault's backup folder numbered keep and higher, newest first; the
    // folder "archive" is neither counted nor removed. Removal runs on the global pool.
    static int removeBackup(const QString &folder, int keep);
    // After newBackup was made: keeps it and the newest others so that max(keep, 1) remain.
    static int removeBackup(const QString &folder, int keep, const QString &newBackup);

    // The single-file form: header without size, then (path, content) records.
    int folderToFile(const QString &source, const QString &targetFile, const QString &vaultName, VYNKey key);
    int toFile(const QString &source, const QString &prefix, QDataStream &out);
    int fileToFolder(const QString &packedFile, const QString &target);

    static int readHeader(
        const QString &folder, QByteArray *iv, quint32 *checkWord, QString *vaultName, VYNKey *wrappedKey);
    static int checkKey(const QString &folder, VYNKey passwordKey, VYNKey currentKey, VYNKey *key);
    static int checkKey(const QString &folder, VYNKey passwordKey, VYNKey *key);
    static int getVaultNameFromFile(const QString &folder, QString *vaultName);

    // checkRestorable.
    enum RestoreCheck : int { Restorable = 0, BackupDamaged = 1, NoRoom = 2 };
    // Before a restore copies anything: the backup holds only folders and files (no link, nothing
    // else), and what it would write (bytes) fits the free space of the drive target goes to.
    // Otherwise the reason, a sentence for the user.
    static int checkRestorable(const QString &backupFolder, const QString &target, qint64 *bytes, QString *reason);
    // Every file of a loaded vault against its stored data: there, with a readable header, and as
    // long as its record says; every folder index read. False with the first bad one otherwise.
    static bool checkStoredFiles(VYNVault *vault, QString *reason);

    // Files a backup copies: no suffix, or exactly "dat", but never the header.
    static bool isBackedUp(const QFileInfo &file);
    static QString headerPath(const QString &folder);
    // backupRoot + "/" + the id as braced text: the folder of one vault's backups.
    static QString vaultBackupFolder(const QString &backupRoot, const QUuid &id);
    // The name of a backup folder made at that local time.
    static QString backupTimeText(const QDateTime &time);

    // One backup of a vault as the commands make it: a loaded vault that needs a save is saved
    // first, the copy goes into a hidden folder that becomes the new dated folder only once it is
    // whole (a failed one is removed, and a hidden one is never offered or counted), and only then
    // are the vault's older backups pruned to keep in all (retention on). newBackup gets the
    // folder. FilesFailed also when the save failed (what is on disk is backed up all the same).
    // On a local disk the backup folders are 0700 and their files 0600, older ones narrowed too.
    // The copy is one moment of the vault while its mount and the window go on changing it: for
    // its end the changes wait a moment (they are never refused). Anything in the vault folder
    // that is not the program's own kind (a link, a FIFO, a folder at a stored file's name) fails
    // the backup; a failure names the user's file whose stored data it is, where known.
    int backupVault(VYNVault *vault, const QString &backupRoot, bool retention, int keep, QString *newBackup = nullptr);

signals:
    void progress(qint64 bytes);
    // backupVault measured the vault folder, after its save, and starts the copy.
    void backupStarted(qint64 totalBytes);

private:
    // What a pass of a backup's copy takes at the top of the vault folder: the storage folders,
    // or the files beside them and the folder indexes, which no save changes meanwhile.
    enum Part { WholeFolder, StoragePart, IndexPart };
    // A file as it was when opened for its copy: any write since changes its change time.
    struct FileStamp
    {
        quint64 dev = 0;
        quint64 ino = 0;
        qint64 size = 0;
        qint64 modifiedNs = 0;
        qint64 changedNs = 0;
        bool operator==(const FileStamp &other) const
        {
            return dev == other.dev && ino == other.ino && size == other.size && modifiedNs == other.modifiedNs
                && changedNs == other.changedNs;
        }
    };
    static FileStamp stampOf(const struct stat &info);
    // A loaded vault that needs a save saved; 0, or what the save answered.
    static int saveFirst(VYNVault *vault);
    static bool inPart(Part part, const QString &name, bool folder);
    // The vault folder copied as one moment of it (see backupVault).
    int copyMoment(VYNVault *vault, const QString &source, const QString &target);
    enum HoldResult { Held, NotPaused, JournalBehind };
    // The vault's changes held (its change gate, then its save mutex) with the journal caught
    // up, tried again while they do not pause. Only Held holds them.
    static HoldResult holdChanges(VYNVault *vault);
    enum CatchUp { CaughtUp, TryAgain, CatchUpFailed };
    // Under the hold: the changes noted for the journal kept in it; TryAgain when their records
    // could not be read now, CatchUpFailed when the journal refused them.
    static CatchUp journalCaughtUp(VYNVault *vault);
    static void releaseChanges(VYNVault *vault);
    // What the user knows a file of the vault folder by: the path in the vault of the file whose
    // stored data (or revision) it is, the folder whose index it is, or its name beside them.
    static QString shownName(VYNVault *vault, const QString &path);
    static VYNItem *itemWithId(VYNVault *vault, const QUuid &id, bool container);
    static QString copyFailedText(const QString &shown, const QString &reason);
    // The files of the source that changed, came or went since their copy, as paths in source.
    QStringList changedSince(const QString &source) const;
    int copyAgain(const QString &source, const QString &target, const QStringList &paths);
    bool writeHeader(const QString &target, const QString &vaultName, qint64 size, const VYNKey &key);
    int copyOne(const QString &source, const QString &target);
    void report(qint64 bytes);
    int copyFolder(const QString &source, const QString &target, bool refuseLinks);
    int copyFolderInto(const QString &source, int targetFd, const QString &target, bool refuseLinks);
    // Every folder and file is made inside the open target folder (target names it for messages).
    int copyTree(int sourceFd, const QString &source, int targetFd, const QString &target, bool refuseLinks);
    int copyOpened(int inFd, const QString &source, int folderFd, const QByteArray &name, const QString &target);
    // A folder name in folderFd, made when missing, opened (never through a link); -1 on failure.
    int makeFolderAt(int folderFd, const QByteArray &name, const QString &shown);
    void fail(const QString &what, int error);
    // The same for a file of the source the copy cannot take: the message names it.
    void failFile(const QString &what, const QString &path, int error);
    void failFile(const QString &what, const QString &path, const QString &reason);
    bool makeFolder(const QString &path);

    QString lastError;
    bool privateModes = false;
    Part part = WholeFolder;
    bool recordStamps = false;
    // A backup of a vault: what is not the program's own kind fails the copy.
    bool strictKinds = false;
    // How deep below the copied folder copyTree is.
    int nested = 0;
    // The first file of the source the copy could not take, and why.
    QString failedFile;
    QString failedReason;
    QHash<QString, FileStamp> stamps;
    // Progress held back while the vault's saves wait, so no event runs meanwhile.
    bool holdProgress = false;
    qint64 heldProgress = 0;
};

#endif

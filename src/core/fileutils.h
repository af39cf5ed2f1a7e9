#ifndef FILEUTILS_H
#define FILEUTILS_H

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>

struct stat;

// Static file operations shared by the whole program. Nothing here throws.
class FileUtils
{
    Q_DECLARE_TR_FUNCTIONS(FileUtils)

public:
    // Results of setFileTimes, setModificationTime and getFileSystemType.
    enum Result : int { Done = 0, Failed = -1 };
    // Results of copyWithEvents.
    enum CopyResult : int {
        Copied = 0,
        SourceNotOpened = 1,
        TargetNotOpened = 2,
        SourceNotRead = 3,
        TargetNotWritten = 4,
    };
    // Results of ownership: what keeps a file or folder from being this user's own.
    enum Ownership : int {
        OwnEntry = 0, // the user's, of the kind asked, no other account may change it
        NoEntry = 1, // nothing at the name
        LinkEntry = 2, // a symbolic link, or a file with a second name
        WrongKind = 3, // not a folder, not a plain file
        OtherOwner = 4, // another account's
        OthersMayWrite = 5, // its group or all may change it (or, as asked, read it)
    };

    FileUtils() = delete;

    // Moves source over destination atomically (flush, fsync, rename(2)); the old destination
    // stays until the new one is in place, and stays when the source is missing. False also when
    // the folder could not be synced after the rename: moved, when given, then tells that the
    // destination already holds the new content. errno stays as the failing step left it.
    static bool moveReplace(const QString &source, const QString &destination, bool *moved = nullptr);
    // What moveIntoPlace did: MovedUnconfirmed when the destination holds the new content but
    // its folder could not be synced, so a crash of the machine may still undo the rename
    // ("saved, but the disk could not confirm it", never "not saved").
    enum MoveResult : int { NotMoved = 0, Moved = 1, MovedUnconfirmed = 2 };
    static MoveResult moveIntoPlace(const QString &source, const QString &destination);
    // Copies to a sibling temporary file, then renames it over the destination.
    static bool copyReplace(const QString &source, const QString &destination);
    // Moves the symbolic link at source itself to destination, never what it leads to: renamed,
    // or across file systems made again there and then removed. Refused when anything stands at
    // destination or source is no link.
    static bool moveLink(const QString &source, const QString &destination);
    // "<path>.{uuid}.tmp": a temporary beside path that no file of the user's can be named.
    static QString siblingTempName(const QString &path);
    // Writes bytes to "<path>.tmp" (made as openFreshFile makes it), fsyncs and renames it over path.
    static bool writeFileAtomic(const QString &path, const QByteArray &bytes, int permissions = 0666);
    // Opens file (its name set) as a file made by this call alone: never over an existing file,
    // never through a link, with the permission bits (less the umask) it has from its first
    // moment. It is opened for reading and writing (so a name swapped meanwhile is never
    // truncated), plus Unbuffered when mode holds it. False, with the file closed, when anything
    // else stands at the name.
    // error, when given, receives the system's reason for a false result.
    static bool openNewFile(QFile &file, QIODevice::OpenMode mode, int permissions = 0666, QString *error = nullptr);
    // Writes the whole buffer, going on after a short write: the write that then fails leaves the
    // system's reason (a full disk's "No space left on device") in the file's errorString, which
    // a short write alone does not.
    static bool writeAll(QFile &file, const char *data, qint64 size);
    // The same through a descriptor (a file reached by descriptor alone); retries on EINTR.
    static bool writeAll(int fd, const char *data, qint64 size);
    // openNewFile for a fixed name such as "<target>.tmp": a file or link an earlier run left
    // there is removed first (a folder is not). error as openNewFile gives it.
    static bool openFreshFile(QFile &file, QIODevice::OpenMode mode, int permissions = 0666, QString *error = nullptr);
    // Takes away the permission bits outside keep of a file or folder of this user's; best effort
    // (a file system without modes refuses quietly). Links are not followed; another account's
    // file is left as it is (false). True when the path is no wider afterwards.
    static bool narrowPermissions(const QString &path, int keep);
    // For the program's own folders (the settings): made with mode 0700 when missing (its parents
    // as mkpath makes them); an existing one narrowed by narrowPermissions.
    static bool mkPrivatePath(const QString &path);
    // fsync of an open folder: 0, or the errno of a failure. A file system that cannot sync
    // folders at all (EINVAL, ENOTSUP) is no failure.
    static int syncFolder(int fd);
    // In a folder its group may write (a vault shared by the accounts of one group, setgid or
    // not), a file or folder this user made there takes the folder's group and that group's
    // write (a folder also its setgid), whatever the umask, so that every account of the group
    // can save there too. Anywhere else, and for what is not this user's, nothing changes.
    static void shareWithFolderGroup(const QString &path);
    static void shareWithFolderGroup(int fd, const QString &folder);
    // mkpath for the program's folders inside a vault folder (its storage folders, "idx"): each
    // folder made takes its parent's group and group write as shareWithFolderGroup gives them.
    static bool mkSharedPath(const QString &path);
    // Flushes a file's data to the disk; false when it cannot be opened or synced.
    static bool syncFile(const QString &path);
    // Why the last write of file failed, when it is the drive's room: ENOSPC (the drive is full),
    // EDQUOT (the user's quota is used up), else 0.
    static int spaceError(const QFileDevice &file);
    // The system's reason for the file's last failed call ("No space left on device"); empty when
    // none failed.
    static QString failureReason(const QFileDevice &file);

    // The folder for temporary files, private to this user: a real folder (never a link) that
    // the user owns and no one else may enter, made with mode 0700 when missing. When the path
    // set (by default "VYN Keepwell" in the system's temporary folder) is anything else,
    // "<path>-<uid>" is used under the same rule, and when that name is taken too a fresh
    // folder "<path>-<uid>-XXXXXX" (mkdtemp); empty when none can be had.
    static QString tempPath();
    // False when no private folder can be had for the path.
    static bool setTempPath(const QString &path);
    // A new folder (mode 0700) below tempPath(); empty when it cannot be made.
    static QString newTempFolder();
    static QString newTempFileName();
    // Marks this process as a user of tempPath() for its life (a shared lock on the folder). When
    // no other process uses it, whatever lies in it is an earlier run's: its files are wiped as
    // wipeContents wipes them and everything is moved out to "<folder>.swept" (private too),
    // whose removal goes on in the background. Returns the number of files; -1 when another
    // process uses the folder or there is none. beforeSweep, when given, runs with the folder
    // held alone, before anything in it is touched, and may take out what must not be wiped; the
    // folders it returns are left as they are, with all they hold (the folder itself: all of it).
    static int sweepTempRoot(const std::function<QStringList(const QString &root)> &beforeSweep = {});
    // "<root>.held" beside a temp root, private as tempPath() is and falling back as it does
    // ("-<uid>", then a fresh folder kept for this run): what an earlier run left in the temp
    // root that must outlive the sweep. Empty when it cannot be had.
    static QString heldFolder(const QString &root);
    // Every folder heldFolder may have given for root, in this run or an earlier one, that is
    // there and private to this user ("<root>.held", "-<uid>", "-<uid>-XXXXXX"); the next run may
    // be given another one, and must still find what an earlier one kept.
    static QStringList heldFolders(const QString &root);
    // Makes root private as tempPath() does (marked in use again when it is the folder in use,
    // made again) and every missing folder from it down to path with mode 0700; false when path
    // is not below root or a folder cannot be had.
    static bool makePrivatePath(const QString &root, const QString &path);

    static int setFileTimes(const QString &path, const QDateTime &time, int correctionSeconds);
    static int setModificationTime(const QString &path, const QDateTime &time);

    // What stands in the way of a name: Linux takes at most 255 bytes of UTF-8 (dots count), and
    // the vault refuses the characters other systems do not take, and names of dots alone.
    enum NameCheck { NameValid, NameOnlyDots, NameTooLong, NameForbiddenCharacter };
    static NameCheck checkFileName(const QString &name, QChar *forbidden = nullptr);
    static bool isValidFileName(const QString &name);
    // The largest file the file system of an open file takes, in bytes.
    static qint64 largestFileSize(int fd);
    // Why the open file cannot grow from size to end (EFBIG past the largest file, ENOSPC when
    // its drive would keep less than margin bytes free); 0 when it can.
    static int growthRefusal(int fd, qint64 size, qint64 end, qint64 margin);
    // Whether bytes are UTF-8, which every name in a vault is; decoded holds their decoding, in
    // which a replacement character then stands for itself alone.
    static bool decodeUtf8(const char *bytes, int length, QString &decoded);
    // Whether the name, as the file system stores it, fits one directory entry (255 bytes).
    static bool fitsDiskName(const QString &name);
    static qint64 fileSize(const QString &path);
    static QDateTime created(const QString &path);
    static QDateTime lastModified(const QString &path);
    static QDateTime lastRead(const QString &path);
    static QString completeSuffix(const QString &path);
    static QString absolutePath(const QString &path);
    // The birth (invalid where the file system keeps none) and modification times of an open
    // file, in local time, as QFileInfo gives them for a path.
    static void datesOf(int fd, QDateTime &created, QDateTime &modified);
    static QString fileName(const QString &path);
    // The name of the version kept beside name where two sides both changed it, for a run at
    // when (shown in local time): "<stem> (conflict <yyyy-MM-dd HHmmss>)<.ext>", the suffix being
    // the name's last one (a leading dot starts none; a folder has none). A number from 2 on, for a
    // name taken, goes after the time. The stem is shortened, at a character, so that the name
    // stays within 255 bytes of UTF-8. The sync and two programs on one vault name them alike.
    static QString conflictCopyName(const QString &name, const QDateTime &when, int number = 1, bool folder = false);
    static bool isDir(const QFileInfo &info);
    static bool isFile(const QFileInfo &info);
    static bool mkpath(const QString &path);
    static QString uuidHex(const QUuid &uuid);
    static QUuid uuidFromHex(const QString &hex);
    static int getFileSystemType(const QString &path, int &type);

    static QString sizeToString(quint64 bytes);
    static qint64 folderSize(const QString &folder);
    static qint64 fileSizeOrZero(const QString &path);
    static qint64 listSize(const QStringList &paths);

    // Every removal walks by descriptor: each folder is opened inside the one above it, never
    // through a link, and a link (at the top or anywhere below) is removed as a link, what it
    // leads to untouched.
    static bool removePath(const QString &path, bool wipe);
    // A file (wiped first with wipe), a link, or a folder with everything below it (not wiped).
    static bool removeFile(QString path, bool wipe);
    // A folder with everything below it, its files wiped first with wipe.
    static bool removeDir(const QString &folder, bool wipe);
    // Removes name in the open folder dirFd, a folder after everything below it, as removeDir
    // does; 0 or the errno of the first failure.
    static int removeAt(int dirFd, const QByteArray &name, bool wipe = false);
    // Everything below the open folder folderFd, as removeAt removes it; the folder stays.
    static int removeContentsAt(int folderFd, bool wipe = false);
    // renameat that never replaces what stands at to (RENAME_NOREPLACE, or where the file system
    // lacks it a look first); 0 or the errno.
    static int renameNoReplace(int fromFd, const QByteArray &from, int toFd, const QByteArray &to);
    static void removeList(QStringList paths, bool wipe);
    static void removeDelayed(const QString &path, bool wipe);
    static void removeListAsync(const QStringList &paths, bool wipe);
    static bool wipeFile(const QString &path);
    // Wipes every regular file below folder as wipeFile does and removes everything below it
    // (links as links, never followed); folder itself stays. Returns the number of files wiped.
    static int wipeContents(const QString &folder);
    static bool isWritableFolder(const QString &path);
    // The file or folder a status describes (lstat of a name, fstat of a descriptor) as the user's
    // own: a folder when folder, else a plain file with one name; refused when any of the
    // permission bits in refusedBits is set.
    static int ownership(const struct stat &info, bool folder, int refusedBits);
    // The same for the name itself, never through a link, refusing group and other write bits.
    // Where the file system keeps no owners (keepsNoOwners: everything is the mounting user's) an
    // existing entry counts as the user's own.
    static int ownershipOf(const QString &path, bool folder);
    // The file system of the descriptor cannot store owners (FAT, exFAT, NTFS, and CIFS mounted
    // without the Unix extensions: every entry shows the mount options' owner and modes), so no
    // account there can be told apart. A mount option alone says nothing: a tmpfs mounted with
    // uid= keeps each file's owner.
    static bool keepsNoOwners(int fd);
    // The file system of the descriptor keeps modification times to 2 seconds (FAT); exFAT keeps
    // them to 10 ms, NTFS to 100 ns.
    static bool keepsTwoSecondTimes(int fd);

    // What the program opens for itself where others may have put something at the name (a
    // vault folder, a shared or removable drive's settings folder): never through a link, never
    // waiting on a FIFO or a device (opened with O_NONBLOCK, checked by fstat before any read).
    // A descriptor of a plain file at path (flags O_RDONLY, O_WRONLY or O_RDWR, maybe O_APPEND),
    // or -1 with errno set; found, when given, tells NoEntry, LinkEntry or WrongKind for what
    // stands there instead, else OwnEntry.
    static int openPlainFile(const QString &path, int flags, int *found = nullptr);
    // The same into file, whose name is set; file's mode as QFile::open takes it.
    static bool openPlainFile(QFile &file, QIODevice::OpenMode mode, int *found = nullptr);
    // How openLockFile treats a missing lock file.
    enum class LockOpen { MakeMissing, ExistingOnly };
    // Every lock file of the program (a vault's, a run's, the settings folder's) is opened here:
    // made exclusively with permissions (less the umask, then given a shared folder's group as
    // shareWithFolderGroup gives it) when missing and how allows it, else opened as it is (for
    // reading only where the user may not write it). Its mode is set only when this call made
    // it. Used only when it is a plain file with one name that is the user's own, or in a folder
    // its group may write, in that folder's group (as another account's program makes it); for
    // anything else, and when it cannot be opened, -1 with errno set (ENOENT: missing and not
    // made). refusal, when given, is set only when what stands there is not used (a link, a
    // FIFO, another account's file), in words for the user. made, when given, tells whether
    // this call made it.
    static int openLockFile(
        const QString &path, int permissions, LockOpen how, QString *refusal = nullptr, bool *made = nullptr);
    // Whether a lock file's status (fstat of it, inside folder) is one openLockFile takes: OwnEntry,
    // LinkEntry, WrongKind or OtherOwner.
    static int lockOwnership(const struct stat &info, const QString &folder);
    // In words for the user: why what stands at path is not used (an Ownership value; for any
    // other, the system's reason err).
    static QString plantedReason(const QString &path, int found, int err = 0);

    static int copyWithEvents(const QString &source, const QString &destination);
};

#endif

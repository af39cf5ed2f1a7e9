/*
 * Does the program's file work on Linux: replacing files so that a crash leaves the old or the new
 * content, making files and folders, checking names, and asking a file system about its limits and
 * owners. Writers share one path: the content goes to a temporary name in the destination's
 * folder, is synced, renamed over the destination, and then the folder is synced. The functions
 * keep no state between calls. Failures come back as return values, and some functions also leave
 * errno or return its value, so the order of the calls around a failure matters.
 */
#include "fileutils.h"
#include "fileutils_p.h"

#include "linuxutils.h"
#include "vynlogging.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <limits>
#include <vector>

using namespace fileutils_detail;

namespace {

bool fsyncPath(const QByteArray &path, int flags)
{
    const int fd = ::open(path.constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

// Makes a finished rename survive a crash of the machine.
bool syncParentFolder(const QString &path)
{
    const int fd
        = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const int err = FileUtils::syncFolder(fd);
    ::close(fd);
    // Set after close, which may change errno itself; moveReplace reads the reason from here.
    errno = err;
    return err == 0;
}

}

void FileUtils::shareWithFolderGroup(int fd, const QString &folder)
{
    struct stat parent;
    struct stat own;
    // Nothing changes unless the folder lets its group write and the entry belongs to this user,
    // so what is made in a private folder keeps its own permissions.
    if (::stat(QFile::encodeName(folder).constData(), &parent) != 0 || !S_ISDIR(parent.st_mode)
        || !(parent.st_mode & S_IWGRP) || ::fstat(fd, &own) != 0 || own.st_uid != ::geteuid())
        return;
    // Where the user is no member of that group the group stays; its write then does no harm.
    if (own.st_gid != parent.st_gid && ::fchown(fd, uid_t(-1), parent.st_gid) != 0)
        LOG_WARNING << "cannot give" << folder << "'s group to what was made in it:" << std::strerror(errno);
    // Bits are only added. In a folder of mode 2775, a new folder of 0755 gets 2070 on top and
    // becomes 2775; a file of 0644 gets 0060 and becomes 0664.
    const mode_t wanted = S_ISDIR(own.st_mode) ? (S_IRWXG | (parent.st_mode & S_ISGID)) : (S_IRGRP | S_IWGRP);
    const mode_t mode = own.st_mode & 07777;
    if ((mode | wanted) != mode && ::fchmod(fd, mode | wanted) != 0)
        LOG_WARNING << "cannot give" << folder << "'s group write to what was made in it:" << std::strerror(errno);
}

void FileUtils::shareWithFolderGroup(const QString &path)
{
    // O_NOFOLLOW refuses a link instead of changing its target, and O_NONBLOCK keeps the open from
    // waiting on a named pipe.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    shareWithFolderGroup(fd, QFileInfo(path).absolutePath());
    ::close(fd);
}

bool FileUtils::mkSharedPath(const QString &path)
{
    const QString folder = QDir::cleanPath(path);
    if (QFileInfo(folder).isDir())
        return true;
    // Parents are made first, so each new folder takes its group and group write from a parent
    // that already has them, and the sharing passes down level by level. The root is its own
    // parent, which ends the recursion.
    const QString parent = absolutePath(folder);
    if (parent != folder && !mkSharedPath(parent))
        return false;
    // Another process may have made the folder since the check above, so EEXIST is no failure yet;
    // the isDir test at the end decides whether what stands there is a folder.
    if (::mkdir(QFile::encodeName(folder).constData(), 0777) != 0 && errno != EEXIST)
        return false;
    shareWithFolderGroup(folder);
    return QFileInfo(folder).isDir();
}

int FileUtils::syncFolder(int fd)
{
    if (::fsync(fd) == 0)
        return 0;
    // File systems that cannot sync a folder at all (some network and FUSE ones) say so; their
    // renames are as durable as they can be made.
    if (errno == EINVAL || errno == ENOTSUP)
        return 0;
    return errno;
}

namespace fileutils_detail {

QString bracedUuid()
{
    return QUuid::createUuid().toString();
}

}

bool FileUtils::syncFile(const QString &path)
{
    return fsyncPath(QFile::encodeName(path), O_RDONLY);
}

// Gives ENOSPC or EDQUOT when the device's error is one of these. 0 does not mean that the file is
// fine: any other error gives 0 too.
int FileUtils::spaceError(const QFileDevice &file)
{
    // Qt keeps no errno, only its text: Qt's own English one for ENOSPC, the system's for the
    // rest. (Its error kind would not do: a full drive and too many open files share one.)
    if (file.error() == QFileDevice::NoError)
        return 0;
    const QString reason = file.errorString();
    if (reason == QLatin1String("No space left on device") || reason == QString::fromLocal8Bit(std::strerror(ENOSPC)))
        return ENOSPC;
    if (reason == QLatin1String("Disk quota exceeded") || reason == QString::fromLocal8Bit(std::strerror(EDQUOT)))
        return EDQUOT;
    return 0;
}

QString FileUtils::failureReason(const QFileDevice &file)
{
    return file.error() != QFileDevice::NoError ? file.errorString() : QString();
}

bool FileUtils::moveReplace(const QString &source, const QString &destination, bool *moved)
{
    if (moved)
        *moved = false;
    // errno stays as the failing call left it, so a caller can name the system's reason.
    const auto failed = [](const char *what, const QString &path) {
        const int err = errno; // before the log call can change it
        LOG_ERROR << "moveReplace:" << what << path << std::strerror(err);
        errno = err;
        return false;
    };
    // The content must be on the drive before the name points to it, or a crash could leave the
    // destination's name on an incomplete file.
    if (!syncFile(source))
        return failed("cannot sync", source);
    if (::rename(QFile::encodeName(source).constData(), QFile::encodeName(destination).constData()) != 0)
        return failed("rename failed", source + QStringLiteral(" -> ") + destination);
    // From here on the destination holds the new content and the source name is gone, even if
    // false is returned below; moved is how a caller tells the two failures apart.
    if (moved)
        *moved = true;
    // Until its folder is synced a crash of the machine can still undo the rename.
    if (!syncParentFolder(destination))
        return failed("folder not synced", destination);
    return true;
}

// Turns moveReplace's two answers into three. After NotMoved the source is still at its name;
// after MovedUnconfirmed it is not, and only the sync of the folder failed.
FileUtils::MoveResult FileUtils::moveIntoPlace(const QString &source, const QString &destination)
{
    bool moved = false;
    if (moveReplace(source, destination, &moved))
        return Moved;
    return moved ? MovedUnconfirmed : NotMoved; // errno as moveReplace left it
}

QString FileUtils::siblingTempName(const QString &path)
{
    // The folder may be the user's, where "<name>.tmp" can be a file of theirs.
    const QString suffix = QLatin1Char('.') + bracedUuid() + QStringLiteral(".tmp");
    // The suffix takes 43 bytes (a dot, 38 for the braced UUID, 4 for ".tmp"), so names of up to
    // 212 bytes keep their own in front. Without a slash the index is -1, and mid(0) and left(0)
    // still give the right parts.
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (fitsDiskName(path.mid(slash + 1) + suffix))
        return path + suffix;
    // A name near the disk's limit: a short one of its own in the same folder.
    return path.left(slash + 1) + suffix.mid(1);
}

bool FileUtils::copyReplace(const QString &source, const QString &destination)
{
    // The copy is made beside the destination because a rename works only within one file system;
    // the old destination stays whole until then.
    const QString tmp = siblingTempName(destination);
    if (!QFile::copy(source, tmp)) {
        LOG_ERROR << "copyReplace: copy failed" << source << tmp;
        QFile::remove(tmp);
        return false;
    }
    if (!moveReplace(tmp, destination)) {
        // Where only the folder sync failed, the temporary name is already gone and this does
        // nothing; the destination then has the new content although false is returned.
        QFile::remove(tmp);
        return false;
    }
    return true;
}

bool FileUtils::moveLink(const QString &source, const QString &destination)
{
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(destination);
    struct stat info;
    if (::lstat(from.constData(), &info) != 0 || !S_ISLNK(info.st_mode)) {
        LOG_ERROR << "moveLink: not a link" << source;
        return false;
    }
    // lstat also sees a link whose target is missing. Only ENOENT shows that the name is free; any
    // other error is taken as occupied, because rename would replace what is there.
    if (::lstat(to.constData(), &info) == 0 || errno != ENOENT) {
        LOG_ERROR << "moveLink: something stands at" << destination;
        return false;
    }
    if (::rename(from.constData(), to.constData()) == 0)
        return true;
    // A rename cannot cross file systems (EXDEV). Only then is the link made anew from its text
    // and the old one removed.
    if (errno != EXDEV) {
        LOG_ERROR << "moveLink: cannot move" << source << std::strerror(errno);
        return false;
    }
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const ssize_t length = ::readlink(from.constData(), target.data(), size_t(target.size()));
    // readlink cuts a long text without saying so, so a result that fills the buffer may be
    // incomplete and is refused.
    if (length < 0 || length >= target.size()) {
        LOG_ERROR << "moveLink: cannot read" << source;
        return false;
    }
    // readlink adds no terminating zero; the resize ends the array at the text's length, so
    // symlink gets exactly that text.
    target.resize(int(length));
    if (::symlink(target.constData(), to.constData()) != 0) {
        LOG_ERROR << "moveLink: cannot make" << destination << std::strerror(errno);
        return false;
    }
    // The link already stands at the destination, so a source that cannot be removed is logged and
    // the move still counts as done.
    if (::unlink(from.constData()) != 0)
        LOG_ERROR << "moveLink: the moved link stays at its source too" << source << std::strerror(errno);
    return true;
}

bool FileUtils::writeFileAtomic(const QString &path, const QByteArray &bytes, int permissions)
{
    // The name is fixed, so a leftover of an interrupted run is met again here and removed by
    // openFreshFile instead of piling up.
    const QString tmp = path + QStringLiteral(".tmp");
    QFile file(tmp);
    if (!openFreshFile(file, QIODevice::WriteOnly, permissions))
        return false;
    // write may only fill QFile's buffer; the flush hands the bytes to the system, so a full drive
    // shows before the rename.
    bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    // A close can still report a write the drive refused (a network share's).
    written = written && file.error() == QFileDevice::NoError;
    if (!written || !moveReplace(tmp, path)) {
        LOG_ERROR << "cannot write" << path;
        QFile::remove(tmp);
        return false;
    }
    return true;
}

// Makes the file with one open and gives it to Qt with a second. On success the file is open for
// reading and writing whatever mode says; only Unbuffered is taken from mode. The permissions pass
// through the umask and must leave the owner read and write, which the second open asks for.
bool FileUtils::openNewFile(QFile &file, QIODevice::OpenMode mode, int permissions, QString *error)
{
    const QByteArray name = QFile::encodeName(file.fileName());
    // With O_CREAT, O_EXCL fails on any name already there, a link included.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode_t(permissions));
    if (fd < 0) {
        const int err = errno;
        LOG_ERROR << "cannot create" << file.fileName() << std::strerror(err);
        // The QFile was never opened: its own errorString would say "Unknown error".
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(err));
        return false;
    }
    // Qt opens by name only; the inode shows it is still the file made above. The first
    // descriptor stays open meanwhile, so a file system that numbers inodes as it loads them
    // (FAT) keeps the number.
    struct stat made;
    struct stat opened;
    const bool known = ::fstat(fd, &made) == 0;
    // Without the first inode there is nothing to compare with, so a failed fstat ends here too;
    // its reason is in errno, while a failed open has its own in errorString.
    if (!known || !file.open(QIODevice::ReadWrite | (mode & QIODevice::Unbuffered))) {
        const int err = errno;
        ::close(fd);
        LOG_ERROR << "cannot open" << file.fileName() << file.errorString();
        if (error)
            *error = known ? file.errorString() : QString::fromLocal8Bit(std::strerror(err));
        return false;
    }
    const bool same
        = ::fstat(file.handle(), &opened) == 0 && opened.st_dev == made.st_dev && opened.st_ino == made.st_ino;
    ::close(fd);
    if (!same) {
        // What stands at the name now is not the file made here, so it is closed but not removed.
        file.close();
        LOG_ERROR << "the new file was replaced before it was opened" << file.fileName();
        if (error)
            *error = QStringLiteral("the new file was replaced before it was opened");
        return false;
    }
    return true;
}

bool FileUtils::writeAll(QFile &file, const char *data, qint64 size)
{
    while (size > 0) {
        const qint64 written = file.write(data, size);
        // A write may take only part of the data. Zero counts as a failure, or the loop would
        // never end.
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

bool FileUtils::writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size_t(size));
        // A signal interrupted the call before anything was written, so the same bytes are tried
        // again.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}

bool FileUtils::openFreshFile(QFile &file, QIODevice::OpenMode mode, int permissions, QString *error)
{
    const QByteArray name = QFile::encodeName(file.fileName());
    struct stat info;
    // The name itself is removed: a link goes, its target stays. A folder is left alone, and
    // openNewFile then fails on it with EEXIST, as it does when the unlink was refused.
    if (::lstat(name.constData(), &info) == 0 && !S_ISDIR(info.st_mode))
        ::unlink(name.constData());
    return openNewFile(file, mode, permissions, error);
}

bool FileUtils::narrowPermissions(const QString &path, int keep)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    // Another account's file is none of the program's, whoever runs it.
    if (::lstat(name.constData(), &info) != 0 || S_ISLNK(info.st_mode) || info.st_uid != ::geteuid())
        return false;
    const mode_t now = info.st_mode & 07777;
    // Bits are only taken away: 0664 with keep 0700 becomes 0600, while 0600 with the same keep
    // needs no call and is a success.
    if ((now & ~mode_t(keep)) == 0)
        return true;
    if (::fchmodat(AT_FDCWD, name.constData(), now & mode_t(keep), AT_SYMLINK_NOFOLLOW) != 0) {
        const int err = errno;
        LOG_DEBUG << "cannot narrow the permissions of" << path << std::strerror(err);
        return false;
    }
    return true;
}

int FileUtils::setFileTimes(const QString &path, const QDateTime &time, int correctionSeconds)
{
    const qint64 seconds = time.toSecsSinceEpoch() + correctionSeconds;
    struct timespec times[2];
    times[0].tv_sec = time_t(seconds);
    times[0].tv_nsec = 0;
    // The access time is set to the same moment as the modification time; fractions of a second
    // are dropped.
    times[1] = times[0];
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0 ? Done : Failed;
}

int FileUtils::setModificationTime(const QString &path, const QDateTime &time)
{
    int result = setFileTimes(path, time, 0);
    if (result != Done)
        return result;
    // Some file systems give back another time than was set. If 1000 reads back as 998, the second
    // call asks for 1002, so that the same shift lands on 1000. The second result is not read
    // back: Done then says only that the call succeeded.
    const qint64 readBack = QFileInfo(path).lastModified().toSecsSinceEpoch();
    const qint64 wanted = time.toSecsSinceEpoch();
    if (readBack != wanted)
        result = setFileTimes(path, time, int(wanted - readBack));
    return result;
}

qint64 FileUtils::largestFileSize(int fd)
{
    qint64 largest = std::numeric_limits<qint64>::max();
    const long bits = ::fpathconf(fd, _PC_FILESIZEBITS);
    // The count includes the sign bit: 32 bits give 2^31 - 1 = 2147483647. An answer of -1 (no
    // limit or an error) and one of 64 keep the starting value, and 64 would overflow the shift.
    if (bits > 1 && bits < 64)
        largest = (qint64(1) << (bits - 1)) - 1;
    struct statfs fs;
    if (::fstatfs(fd, &fs) != 0)
        return largest;
    // Where the C library answers 64 bits alone: ext4 counts a file's blocks in 32 bits, FAT its
    // size.
    if (fs.f_type == EXT4_SUPER_MAGIC)
        largest = qMin(largest, ((qint64(1) << 32) - 1) * qint64(fs.f_bsize));
    else if (fs.f_type == MSDOS_SUPER_MAGIC)
        largest = 0xffffffffLL;
    return largest;
}

// Tells before writing whether a file of size bytes can grow to end: 0 when it may, else EFBIG or
// ENOSPC as the return value, not in errno. A write that stays within the present size is not
// checked.
int FileUtils::growthRefusal(int fd, qint64 size, qint64 end, qint64 margin)
{
    if (end <= size)
        return 0;
    if (end > largestFileSize(fd))
        return EFBIG;
    struct statvfs vfs;
    if (::fstatvfs(fd, &vfs) != 0)
        return 0; // the writes tell
    // f_bavail leaves out the blocks reserved for root. Growing from 100 to 600 bytes with a
    // margin of 200 needs 700 available: with 699, 500 > 499 gives ENOSPC.
    const qint64 available = qint64(vfs.f_bavail) * qint64(vfs.f_frsize);
    return end - size > available - margin ? ENOSPC : 0;
}

bool FileUtils::decodeUtf8(const char *bytes, int length, QString &decoded)
{
    decoded = QString::fromUtf8(bytes, length);
    // The decoder replaces what is not UTF-8; a replacement character may also be a name's own.
    return !decoded.contains(QChar::ReplacementCharacter) || decoded.toUtf8() == QByteArray::fromRawData(bytes, length);
}

FileUtils::NameCheck FileUtils::checkFileName(const QString &name, QChar *forbidden)
{
    // Without its dots, a name such as "." or ".." is empty, and so is an empty name: all of them
    // give NameOnlyDots.
    QString copy = name;
    copy.remove(QLatin1Char('.'));
    if (copy.isEmpty())
        return NameOnlyDots;
    // The limit counts UTF-8 bytes, not characters: 128 letters of two bytes each make 256 and are
    // too long.
    if (name.toUtf8().size() > 255)
        return NameTooLong;
    static const QString refused = QStringLiteral("/\\:*?<>|\"");
    // The order of the refused list decides which character is reported, not the name's: "a:b/c"
    // reports the slash. forbidden is written only in this case.
    for (const QChar c : refused) {
        if (copy.contains(c)) {
            if (forbidden)
                *forbidden = c;
            return NameForbiddenCharacter;
        }
    }
    return NameValid;
}

bool FileUtils::isValidFileName(const QString &name)
{
    return checkFileName(name) == NameValid;
}

bool FileUtils::fitsDiskName(const QString &name)
{
    return QFile::encodeName(name).size() <= NAME_MAX;
}

qint64 FileUtils::fileSize(const QString &path)
{
    return QFileInfo(path).size();
}

QDateTime FileUtils::created(const QString &path)
{
    return QFileInfo(path).birthTime();
}

void FileUtils::datesOf(int fd, QDateTime &created, QDateTime &modified)
{
    created = QDateTime();
    modified = QDateTime();
    struct statx info;
    // With AT_EMPTY_PATH the empty name means the descriptor itself, so a rename of the file
    // meanwhile does not matter.
    if (::statx(fd, "", AT_EMPTY_PATH, STATX_MTIME | STATX_BTIME, &info) != 0)
        return;
    const auto toTime = [](const struct statx_timestamp &stamp) {
        return QDateTime::fromMSecsSinceEpoch(qint64(stamp.tv_sec) * 1000 + stamp.tv_nsec / 1000000);
    };
    // The returned mask says which fields the file system filled in; a date it does not have stays
    // an invalid QDateTime.
    if (info.stx_mask & STATX_MTIME)
        modified = toTime(info.stx_mtime);
    if (info.stx_mask & STATX_BTIME)
        created = toTime(info.stx_btime);
}

QDateTime FileUtils::lastModified(const QString &path)
{
    return QFileInfo(path).lastModified();
}

QDateTime FileUtils::lastRead(const QString &path)
{
    return QFileInfo(path).lastRead();
}

QString FileUtils::completeSuffix(const QString &path)
{
    return QFileInfo(path).completeSuffix();
}

QString FileUtils::absolutePath(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

QString FileUtils::conflictCopyName(const QString &name, const QDateTime &when, int number, bool folder)
{
    const int dot = folder ? -1 : name.lastIndexOf(QLatin1Char('.'));
    // A dot at the start makes a hidden name, not a suffix, so ".profile" is all stem; "a.tar.gz"
    // splits into "a.tar" and ".gz". The time is written without colons, which checkFileName
    // refuses.
    const int split = dot > 0 ? dot : name.size();
    QString marker = QStringLiteral(" (conflict ") + when.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HHmmss"));
    if (number > 1)
        marker += QLatin1Char(' ') + QString::number(number);
    marker += QLatin1Char(')');
    // The name must still fit the 255 bytes a file system and the mount take: the stem gives way,
    // whole characters at a time, and a suffix too long to leave any stem counts as stem.
    constexpr int nameMax = 255;
    QString stem = name.left(split);
    QString suffix = name.mid(split);
    const int markerBytes = marker.toUtf8().size();
    if (markerBytes + suffix.toUtf8().size() >= nameMax) {
        stem += suffix;
        suffix.clear();
    }
    // The marker without a number takes 29 bytes, so with ".txt" the stem may have 255 - 29 - 4 =
    // 222.
    const int room = nameMax - markerBytes - suffix.toUtf8().size();
    int bytes = 0;
    int keep = 0;
    for (const uint code : stem.toUcs4()) {
        // The bytes the character takes in UTF-8. QString holds those from 0x10000 on as two
        // units, so keep grows by 2 and the cut never splits a pair.
        const int width = code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
        if (bytes + width > room)
            break;
        bytes += width;
        keep += code >= 0x10000 ? 2 : 1;
    }
    return stem.left(keep) + marker + suffix;
}

QString FileUtils::fileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

bool FileUtils::isDir(const QFileInfo &info)
{
    return info.isDir();
}

bool FileUtils::isFile(const QFileInfo &info)
{
    return info.isFile();
}

bool FileUtils::mkpath(const QString &path)
{
    return QDir().mkpath(path);
}

QString FileUtils::uuidHex(const QUuid &uuid)
{
    QString text = uuid.toString();
    text.remove(QLatin1Char('{'));
    text.remove(QLatin1Char('}'));
    text.remove(QLatin1Char('-'));
    return text;
}

QUuid FileUtils::uuidFromHex(const QString &hex)
{
    QString text = hex;
    // Expects the 32 digits uuidHex gives. Each position counts what was inserted before it: the
    // brace and 8 digits put the first hyphen at 9, and the closing brace goes to 1 + 32 + 4 = 37.
    text.insert(0, QLatin1Char('{'));
    text.insert(9, QLatin1Char('-'));
    text.insert(14, QLatin1Char('-'));
    text.insert(19, QLatin1Char('-'));
    text.insert(24, QLatin1Char('-'));
    text.insert(37, QLatin1Char('}'));
    return QUuid(text);
}

int FileUtils::getFileSystemType(const QString &, int &type)
{
    type = 1;
    return Done;
}

QString FileUtils::sizeToString(quint64 bytes)
{
    if (bytes == 0)
        return tr("0 KB");
    if (bytes <= 1024)
        return tr("1 KB");
    const float size = float(bytes);
    // The upper bounds belong to the smaller unit: 1048576 bytes show as "1024.00 KB" and one byte
    // more as "1.00 MB". 1536 bytes give "1.50 KB".
    if (bytes <= 1048576ull)
        return tr("%1 KB").arg(QString::number(double(size * (1.0f / 1024.0f)), 'f', 2));
    if (bytes <= 1073741824ull)
        return tr("%1 MB").arg(QString::number(double(size * (1.0f / 1048576.0f)), 'f', 2));
    return tr("%1 GB").arg(QString::number(double(size * (1.0f / 1073741824.0f)), 'f', 2));
}

qint64 FileUtils::folderSize(const QString &folder)
{
    qint64 total = 0;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::NoIteratorFlags);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        // Links to folders are not entered, as one that points back up would make the recursion
        // endless. A link to a file counts with its target's size.
        if (info.isDir() && !info.isSymLink())
            total += folderSize(info.filePath());
        else if (info.isFile())
            total += info.size();
    }
    return total;
}

qint64 FileUtils::fileSizeOrZero(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && info.isFile() ? info.size() : 0;
}

qint64 FileUtils::listSize(const QStringList &paths)
{
    qint64 total = 0;
    for (const QString &path : paths) {
        if (path == QLatin1String(".") || path == QLatin1String(".."))
            continue;
        // Unlike inside folderSize, a listed path that is a link to a folder is followed and its
        // content counted.
        total += QFileInfo(path).isDir() ? folderSize(path) : fileSizeOrZero(path);
    }
    return total;
}

int FileUtils::renameNoReplace(int fromFd, const QByteArray &from, int toFd, const QByteArray &to)
{
    if (::renameat2(fromFd, from.constData(), toFd, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    // These three mean that the kernel or the file system does not know the flag; any other error,
    // EEXIST among them, is the answer. With the flag the check and the rename are one step, below
    // they are two.
    if (errno != EINVAL && errno != ENOSYS && errno != EOPNOTSUPP)
        return errno;
    struct stat info;
    if (::fstatat(toFd, to.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0)
        return EEXIST;
    return ::renameat(fromFd, from.constData(), toFd, to.constData()) == 0 ? 0 : errno;
}

bool FileUtils::isWritableFolder(const QString &path)
{
    if (!QFileInfo(path).isDir())
        return false;
    // Making a file is the real test: permission bits do not show a read-only mount. The new UUID
    // as its name keeps Truncate away from existing files.
    QFile probe(path + QLatin1Char('/') + bracedUuid());
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    probe.close();
    probe.remove();
    return true;
}

int FileUtils::ownership(const struct stat &info, bool folder, int refusedBits)
{
    // The first test that matches decides. Folders commonly have a link count above 1, so only
    // regular files are refused for it.
    if (S_ISLNK(info.st_mode) || (S_ISREG(info.st_mode) && info.st_nlink > 1))
        return LinkEntry;
    if (folder ? !S_ISDIR(info.st_mode) : !S_ISREG(info.st_mode))
        return WrongKind;
    if (info.st_uid != ::geteuid())
        return OtherOwner;
    // Reached only for the user's own entries. Mode 0664 with refusedBits 0022 leaves 0020, so the
    // group may write and the entry is refused.
    if ((info.st_mode & mode_t(refusedBits)) != 0)
        return OthersMayWrite;
    return OwnEntry;
}

int FileUtils::ownershipOf(const QString &path, bool folder)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info;
    if (::lstat(name.constData(), &info) != 0)
        return NoEntry;
    const int found = ownership(info, folder, S_IWGRP | S_IWOTH);
    // Only these two results rest on the owner and mode shown, which a file system without owners
    // makes up from its mount; the others are final.
    if (found != OtherOwner && found != OthersMayWrite)
        return found;
    // O_PATH needs no read permission on the entry and does not really open a device or pipe; it
    // is enough to ask for the file system.
    const int fd = ::open(name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    const bool noOwners = fd >= 0 && keepsNoOwners(fd);
    if (fd >= 0)
        ::close(fd);
    return noOwners ? int(OwnEntry) : found;
}

// ntfs3's, which linux/magic.h does not name.
static constexpr long ntfsSuperMagic = 0x5346544e;

// The mount table's entry of the file system that holds what the descriptor opened, found by
// the kernel's name of it: FUSE file systems share one magic, and mount options show only there.
static bool mountHolding(int fd, LinuxUtils::MountEntry &mount)
{
    QByteArray target(PATH_MAX, Qt::Uninitialized);
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(fd);
    const ssize_t length = ::readlink(link.constData(), target.data(), size_t(target.size()));
    // What has no path, such as a pipe, shows a text that does not begin with a slash. A result
    // that fills the buffer may be cut short.
    if (length <= 0 || length >= target.size() || target.at(0) != '/')
        return false;
    target.resize(int(length));
    return LinuxUtils::mountOf(target, mount);
}

bool FileUtils::keepsNoOwners(int fd)
{
    struct statfs place;
    if (::fstatfs(fd, &place) != 0)
        return false;
    if (place.f_type == MSDOS_SUPER_MAGIC || place.f_type == EXFAT_SUPER_MAGIC || place.f_type == ntfsSuperMagic)
        return true;
    // fuseblk (ntfs-3g) shares its magic with every FUSE file system.
    LinuxUtils::MountEntry mount;
    if (!mountHolding(fd, mount))
        return false;
    static const QList<QByteArray> ownerless { "vfat", "msdos", "exfat", "ntfs", "ntfs3", "fuseblk" };
    if (ownerless.contains(mount.type))
        return true;
    if (mount.type != "cifs" && mount.type != "smb3")
        return false;
    // Without the Unix (or SMB 3.1.1 POSIX) extensions the server keeps no Unix owners: the
    // client shows the mount's uid= for every entry. The table says "nounix" then.
    const QList<QByteArray> options = mount.options.split(',');
    // Whole options are compared: "rw,nounix" has none equal to "unix", so the answer is true,
    // where a search in the text would have matched inside "nounix".
    return !std::any_of(options.cbegin(), options.cend(),
        [](const QByteArray &option) { return option == "unix" || option == "posix"; });
}

// FAT keeps modification times in steps of two seconds, so times compared across such a drive may
// differ by one. exFAT is not counted here, though keepsNoOwners counts it; a file system that
// cannot be asked gives false.
bool FileUtils::keepsTwoSecondTimes(int fd)
{
    struct statfs place;
    if (::fstatfs(fd, &place) != 0)
        return false;
    if (place.f_type == MSDOS_SUPER_MAGIC)
        return true;
    LinuxUtils::MountEntry mount;
    return mountHolding(fd, mount) && (mount.type == "vfat" || mount.type == "msdos");
}

int FileUtils::copyWithEvents(const QString &source, const QString &destination)
{
    QFile::remove(destination);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        LOG_ERROR << "error opening" << source << in.errorString();
        return SourceNotOpened;
    }
    QFile out(destination);
    if (!out.open(QIODevice::WriteOnly)) {
        LOG_ERROR << "error opening" << destination << out.errorString();
        return TargetNotOpened;
    }
    QByteArray buffer(65536, Qt::Uninitialized);
    while (!in.atEnd()) {
        const qint64 n = in.read(buffer.data(), buffer.size());
        // Runs once per block of up to 64 KiB to keep the window alive during a long copy. Any
        // pending event may run here, so callers must expect their own state to change before the
        // copy returns.
        QCoreApplication::processEvents();
        if (n < 0) {
            LOG_ERROR << "error reading" << source << in.errorString();
            return SourceNotRead;
        }
        // Fewer bytes than were read count as a failure. What was written until then stays at the
        // destination, as it does after a failed read.
        if (out.write(buffer.constData(), n) != n) {
            LOG_ERROR << "error writing" << destination << out.errorString();
            return TargetNotWritten;
        }
    }
    return Copied;
}

// Backup: whole folders copied by descriptor, a backup into its folder and a backup back into a
// vault folder.

#include "backup.h"

#include "backup_p.h"
#include "fileutils.h"
#include "vyndatastream.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

using namespace BackupPrivate;

// The source is checked before anything is written, so a missing vault leaves no backup folder
// behind. The header comes next because writeHeader also makes the target folder, which copyFolder
// needs to exist.
int Backup::folderToFolder(
    const QString &source, const QString &target, const QString &vaultName, qint64 size, VYNKey key)
{
    lastError.clear();
    LOG_DEBUG << "FoldertoFolder backup" << source << target;
    if (!QDir(source).exists()) {
        fail(QStringLiteral("source folder %1 does not exist:").arg(source), ENOENT);
        return SourceMissing;
    }
    if (!writeHeader(target, vaultName, size, key))
        return HeaderNotWritten;
    return copyFolder(source, target, false);
}

// The header is built in memory first, so a key that can't be sealed leaves the disk untouched.
// copyTree never overwrites the result with a header from the source, because isBackedUp refuses
// that name.
bool Backup::writeHeader(const QString &target, const QString &vaultName, qint64 size, const VYNKey &key)
{
    // Remembered so that a failure removes only a folder made here.
    const bool existed = QDir(target).exists();
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        VYNDataStream out(&buffer);
        if (!writeFields(out, vaultName, key) || (out << size).status() != QDataStream::Ok) {
            LOG_ERROR << "backup header not made for" << target;
            if (lastError.isEmpty())
                lastError = tr("The vault key could not be sealed into the backup.");
            return false;
        }
    }
    const QString path = headerPath(target);
    bool written = makeFolder(target);
    if (written) {
        const Fd fd(::open(native(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
            privateModes ? 0600 : 0666));
        written
            = fd.isOpen() && FileUtils::writeAll(fd.get(), bytes.constData(), bytes.size()) && ::fsync(fd.get()) == 0;
        if (!written)
            fail(QStringLiteral("error opening %1:").arg(path), errno);
    }
    if (!written) {
        LOG_ERROR << "backup header not written" << path;
        QFile::remove(path);
        // rmdir takes only the last level and only when it is empty; parents that makeFolder made
        // stay.
        if (!existed)
            QDir().rmdir(target);
    }
    return written;
}

int Backup::folderToFolder(const QString &source, const QString &target)
{
    lastError.clear();
    // Zeroed, so that after a failed lstat S_ISLNK is false and the error named is ENOENT rather
    // than ELOOP.
    struct stat info
    {
    };
    if (::lstat(native(source).constData(), &info) != 0 || S_ISLNK(info.st_mode) || !S_ISDIR(info.st_mode)) {
        fail(QStringLiteral("source folder %1 does not exist:").arg(source), S_ISLNK(info.st_mode) ? ELOOP : ENOENT);
        return SourceMissing;
    }
    if (!makeFolder(target)) {
        LOG_ERROR << "target folder" << target << "not made";
        return FilesFailed;
    }
    return copyFolder(source, target, true);
}

// Makes no target folder: it must exist already, or copyFolder fails with FilesFailed.
int Backup::toFolder(const QString &source, const QString &target, bool refuseLinks)
{
    lastError.clear();
    return copyFolder(source, target, refuseLinks);
}

// The target is opened once, and everything below is made through that descriptor, so renaming or
// replacing the folder meanwhile does not redirect the copy.
int Backup::copyFolder(const QString &source, const QString &target, bool refuseLinks)
{
    const Fd to(::open(native(target).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!to.isOpen()) {
        fail(QStringLiteral("cannot open %1:").arg(target), errno);
        return FilesFailed;
    }
    return copyFolderInto(source, to.get(), target, refuseLinks);
}

int Backup::copyFolderInto(const QString &source, int targetFd, const QString &target, bool refuseLinks)
{
    const Fd fd(::open(native(source).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.isOpen()) {
        fail(QStringLiteral("source folder %1 does not exist:").arg(source), errno);
        return SourceMissing;
    }
    // Only a whole copy is synced; a failed one keeps its own result and reason.
    const int result = copyTree(fd.get(), source, targetFd, target, refuseLinks);
    // Until the folder is synced a crash of the machine can still undo what was made in it.
    if (result == Copied && (errno = FileUtils::syncFolder(targetFd)) != 0) {
        fail(QStringLiteral("folder not synced %1:").arg(target), errno);
        return FilesFailed;
    }
    return result;
}

// The descriptor stays the caller's and is not closed here; target serves only the messages. The
// source gets the same check as in the restore form of folderToFolder, and links inside it fail
// the restore.
int Backup::restoreInto(const QString &source, int targetFd, const QString &target)
{
    lastError.clear();
    struct stat info
    {
    };
    if (::lstat(native(source).constData(), &info) != 0 || S_ISLNK(info.st_mode) || !S_ISDIR(info.st_mode)) {
        fail(QStringLiteral("source folder %1 does not exist:").arg(source), S_ISLNK(info.st_mode) ? ELOOP : ENOENT);
        return SourceMissing;
    }
    return copyFolderInto(source, targetFd, target, true);
}

// A name that exists already is no error by itself: openFolderAt decides whether it is a folder.
// The caller owns the descriptor returned.
int Backup::makeFolderAt(int folderFd, const QByteArray &name, const QString &shown)
{
    if (::mkdirat(folderFd, name.constData(), privateModes ? 0700 : 0777) != 0 && errno != EEXIST) {
        fail(QStringLiteral("folder not made %1:").arg(shown), errno);
        return -1;
    }
    const int fd = openFolderAt(folderFd, name);
    if (fd < 0) {
        fail(QStringLiteral("not a folder %1:").arg(shown), errno);
        return -1;
    }
    struct stat info;
    // Narrows a folder that was there before, and only our own, since others' modes can't be
    // changed by an ordinary user. The mask also covers the setuid, setgid and sticky bits: 02755
    // & 07077 is 02055, so the mode becomes 0700, while 0500 is left as it is.
    if (privateModes && ::fstat(fd, &info) == 0 && info.st_uid == ::geteuid() && (info.st_mode & 07077) != 0)
        ::fchmod(fd, info.st_mode & 0700);
    return fd;
}

// Goes on after an entry that failed and counts it, so one bad file does not stop the rest and the
// log names them all; a single failure still makes the whole result FilesFailed. Nothing is
// removed from the target: files there that the source lacks stay.
int Backup::copyTree(int sourceFd, const QString &source, int targetFd, const QString &target, bool refuseLinks)
{
    QVector<FolderEntry> list;
    if (!listFolder(sourceFd, &list)) {
        fail(QStringLiteral("cannot list %1:").arg(source), errno);
        return FilesFailed;
    }
    // The version file first: a restore's copy cut short is known by it as the restore's own.
    std::stable_partition(
        list.begin(), list.end(), [](const FolderEntry &entry) { return entry.name == QLatin1String("version.dat"); });
    // The part asked for is taken at the top only; below, everything.
    const Part here = part;
    // The recursive calls read this member, so it is widened for them, and the guard puts it back
    // on every return; the loop itself filters by the saved value.
    part = WholeFolder;
    const auto restorePart = qScopeGuard([this, here] { part = here; });
    int failed = 0;
    for (const FolderEntry &entry : qAsConst(list)) {
        if (!inPart(here, entry.name, S_ISDIR(entry.info.st_mode)))
            continue;
        const QString from = source + QLatin1Char('/') + entry.name;
        const QString to = target + QLatin1Char('/') + entry.name;
        // Opened before the entry is judged, because the test for a link reads the errno this open
        // left. No other call may come between the two.
        Fd sub(S_ISDIR(entry.info.st_mode) ? openFolderAt(sourceFd, entry.nativeName) : -1);
        // A folder swapped for a link since the listing is a link too.
        const bool link = S_ISLNK(entry.info.st_mode)
            || (S_ISDIR(entry.info.st_mode) && !sub.isOpen() && (errno == ELOOP || errno == ENOTDIR));
        if (link) {
            // A strict backup fails on a link whatever refuseLinks says; without either flag the
            // link is only logged and does not count as a failure.
            if (strictKinds) {
                failFile(QStringLiteral("refused the link %1:"), from, tr("its stored data is a link"));
                ++failed;
            } else if (refuseLinks) {
                fail(QStringLiteral("refused the link %1:").arg(from), ELOOP);
                ++failed;
            } else {
                LOG_INFO << "skipping the link" << from;
            }
        } else if (S_ISDIR(entry.info.st_mode) && strictKinds && nested > 0) {
            // Storage folders and the folder indexes hold files alone.
            failFile(QStringLiteral("refused the folder %1:"), from, tr("its stored data is a folder"));
            ++failed;
        } else if (S_ISDIR(entry.info.st_mode)) {
            if (!sub.isOpen()) {
                failFile(QStringLiteral("cannot open %1:"), from, errno);
                ++failed;
                // Leaves before makeFolderAt, so a folder that can't be read gets no empty twin in
                // the target.
                continue;
            }
            const Fd made(makeFolderAt(targetFd, entry.nativeName, to));
            // Counts the depth for the strict check above: folders at the top (0) are copied, a
            // folder inside one of them (1) is refused. It must go down again whatever the inner
            // call returned.
            ++nested;
            const int copied
                = made.isOpen() ? copyTree(sub.get(), from, made.get(), to, refuseLinks) : int(FilesFailed);
            --nested;
            if (copied != Copied) {
                // Each subfolder is synced after its contents and before its parent, so the order
                // runs from the bottom up.
                ++failed;
            } else if ((errno = FileUtils::syncFolder(made.get())) != 0) {
                fail(QStringLiteral("folder not synced %1:").arg(to), errno);
                ++failed;
            }
        } else if (!S_ISREG(entry.info.st_mode)) {
            LOG_INFO << "skipping" << from << "(neither a file nor a folder)";
            if (strictKinds) {
                failFile(QStringLiteral("refused %1:"), from, tr("its stored data is neither a file nor a folder"));
                ++failed;
            } else if (refuseLinks) {
                fail(QStringLiteral("refused %1:").arg(from), EINVAL);
                ++failed;
            }
        } else if (isBackedUp(QFileInfo(entry.name))) {
            // The entry may have been swapped since it was listed: O_NOFOLLOW refuses a link,
            // O_NONBLOCK keeps a FIFO from hanging the open, and copyOpened checks the kind again
            // on the descriptor.
            const Fd in(
                ::openat(sourceFd, entry.nativeName.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
            if (!in.isOpen()) {
                failFile(QStringLiteral("cannot open file for read %1:"), from, errno);
                ++failed;
            } else if (copyOpened(in.get(), from, targetFd, entry.nativeName, to) != FileCopied) {
                ++failed;
            }
        } else {
            LOG_DEBUG << "skipping" << entry.name;
            // The total from sizeBelow includes files that are not copied, so their bytes are
            // reported as handled too.
            report(entry.info.st_size);
        }
    }
    if (failed > 0) {
        LOG_ERROR << failed << "entries of" << source << "not copied";
        return FilesFailed;
    }
    return Copied;
}

int Backup::copy(const QString &source, const QString &target)
{
    lastError.clear();
    return copyOne(source, target);
}

// Leaves lastError uncleared, unlike copy(), so a reason already noted survives. The target's
// folder must exist, since copyOpened works with an open folder and a bare name.
int Backup::copyOne(const QString &source, const QString &target)
{
    const Fd in(::open(native(source).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!in.isOpen()) {
        failFile(QStringLiteral("cannot open file for read %1:"), source, errno);
        return FileNotRead;
    }
    const QFileInfo info(target);
    const Fd folder(::open(native(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen()) {
        fail(QStringLiteral("cannot open file for write %1:").arg(target), errno);
        return FileNotWritten;
    }
    return copyOpened(in.get(), source, folder.get(), native(info.fileName()), target);
}

// Writes a temporary file beside the target, syncs it and renames it over the name, so the name
// leads to the old content or the whole new one, never to a part. Both descriptors stay the
// caller's.
int Backup::copyOpened(int inFd, const QString &source, int folderFd, const QByteArray &name, const QString &target)
{
    struct stat info;
    if (::fstat(inFd, &info) != 0 || !S_ISREG(info.st_mode)) {
        failFile(QStringLiteral("not a file %1:"), source, S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
        return FileNotRead;
    }
    // Only a file is replaced: a device, a folder or a link named as the target stays.
    struct stat existing;
    if (::fstatat(folderFd, name.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(existing.st_mode)) {
        failFile(QStringLiteral("cannot open file for write %1:"), source, EEXIST);
        return FileNotWritten;
    }
    // In the same folder, because a rename replaces the target in one step only within one file
    // system.
    const QByteArray temporary = native(FileUtils::siblingTempName(QFile::decodeName(name)));
    const Fd out(::openat(folderFd, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
        privateModes ? 0600 : 0666));
    if (!out.isOpen()) {
        failFile(QStringLiteral("cannot open file for write %1:"), source, errno);
        return FileNotWritten;
    }
    // Taken from the fstat before the first read, so a write during the copy makes the file differ
    // from its stamp.
    if (recordStamps)
        stamps.insert(source, stampOf(info));
    // The length it had when opened, no more: a file that grows (or a crafted one) cannot make
    // the copy write more than was there.
    qint64 left = info.st_size;
    QByteArray buffer(ChunkSize, Qt::Uninitialized);
    int result = FileCopied;
    for (;;) {
        // A file of 100000 bytes takes 65536, then 34464, and the short chunk ends the loop. One
        // of exactly 65536 needs a second round with wanted 0, which reads nothing and ends it; an
        // empty file does so in its first.
        const qint64 wanted = qMin<qint64>(ChunkSize, left);
        const ssize_t n = wanted > 0 ? ::read(inFd, buffer.data(), size_t(wanted)) : 0;
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            failFile(QStringLiteral("cannot read %1:"), source, errno);
            result = FileNotRead;
            break;
        }
        // A regular file gives fewer bytes than asked for only at its end, so it was cut since the
        // fstat.
        if (n < wanted) {
            if (recordStamps) {
                // Changed under the copy: taken again by the next pass.
                LOG_INFO << source << "became shorter while it was copied";
                // No real file has size -1, so this stamp can't equal a later one. FileCopied is
                // returned although nothing was put in place; a target from before stays as it
                // was.
                stamps[source].size = -1;
                ::unlinkat(folderFd, temporary.constData(), 0);
                return FileCopied;
            }
            failFile(QStringLiteral("%1 became shorter while it was copied:"), source, EIO);
            result = FileNotRead;
            break;
        }
        if (!FileUtils::writeAll(out.get(), buffer.constData(), n)) {
            failFile(QStringLiteral("cannot write %1:"), source, errno);
            result = FileNotWritten;
            break;
        }
        report(n);
        left -= n;
        if (n < ChunkSize)
            break;
    }
    // Synced before the rename, or a crash could leave the final name on data that never reached
    // the disk.
    if (result == FileCopied && ::fsync(out.get()) != 0) {
        failFile(QStringLiteral("cannot write %1:"), source, errno);
        result = FileNotWritten;
    }
    // The new name itself becomes durable with the sync of the folder, which copyTree does for
    // subfolders and copyFolderInto for the top.
    if (result == FileCopied && ::renameat(folderFd, temporary.constData(), folderFd, name.constData()) != 0) {
        failFile(QStringLiteral("cannot write %1:"), source, errno);
        result = FileNotWritten;
    }
    // After a successful rename the temporary name is gone; on failure it is removed here and an
    // earlier target remains.
    if (result != FileCopied)
        ::unlinkat(folderFd, temporary.constData(), 0);
    return result;
}

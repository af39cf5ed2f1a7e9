/*
 * Removes files and folder trees, on request overwriting regular files first, working from open
 * folder descriptors instead of full paths. The path-taking removals open the parent folder and
 * hand on a single name; removeEntryAt and removeBelow then call each other down the tree, and
 * overwriteEntryAt and overwriteBelow make the same walk without removing. One block is filled by
 * the outer call and passed down, a null pointer meaning no overwrite. Errors travel up as errno
 * values and turn into a bool in removeByDescriptor.
 */
#include "fileutils.h"
#include "fileutils_p.h"

#include "vynlogging.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QRandomGenerator>
#include <QtConcurrent/QtConcurrentRun>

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
#include <unistd.h>

#include <vector>

namespace fileutils_detail {

void fillWipeBlock(char (&block)[4096])
{
    QRandomGenerator *gen = QRandomGenerator::global();
    for (char &b : block)
        b = char(gen->generate() % 255);
}

// Overwrites the whole length of an open file with the block, repeated.
void overwrite(int fd, const char (&block)[4096])
{
    // The length is taken once, so the loop ends even if the file grows meanwhile. A file of 10000
    // bytes takes writes of 4096, 4096 and 1808; after a short write the next one starts the block
    // again at the new offset.
    struct stat info;
    if (::fstat(fd, &info) != 0)
        return;
    off_t done = 0;
    while (done < info.st_size) {
        const size_t n = size_t(qMin<off_t>(info.st_size - done, off_t(sizeof block)));
        const ssize_t written = ::pwrite(fd, block, n, done);
        if (written <= 0)
            return;
        done += written;
    }
}

int removeBelow(int folderFd, const char (*block)[4096]);

// Removes name in dirFd; block, when given, overwrites a regular file first (and the files below
// a folder when below is set).
int removeEntryAt(int dirFd, const char *name, const char (*block)[4096], bool below)
{
    struct stat info;
    if (::fstatat(dirFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
        return errno;
    if (!S_ISDIR(info.st_mode)) {
        if (block && S_ISREG(info.st_mode)) {
            // O_NONBLOCK keeps the open from hanging if the name has become a FIFO since the look
            // above. The fsync puts the new bytes on the disk before the name goes.
            const int fd = ::openat(dirFd, name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) {
                overwrite(fd, *block);
                ::fsync(fd);
                ::close(fd);
            }
        }
        return ::unlinkat(dirFd, name, 0) == 0 ? 0 : errno;
    }
    // A folder swapped for a link since the look above is not opened (O_NOFOLLOW).
    const int fd = ::openat(dirFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int failed = removeBelow(fd, below ? block : nullptr);
    ::close(fd);
    // After an error below, the folder may still hold something and its removal would just report
    // ENOTEMPTY; the first cause is returned instead.
    if (failed != 0)
        return failed;
    return ::unlinkat(dirFd, name, AT_REMOVEDIR) == 0 ? 0 : errno;
}

// A failed entry does not stop the rest: the others are still removed and the first errno is kept.
// An error of the listing itself takes precedence.
int removeBelow(int folderFd, const char (*block)[4096])
{
    int failed = 0;
    const int listed = forEachEntry(folderFd, [&](const char *name) {
        const int err = removeEntryAt(folderFd, name, block, true);
        if (err != 0 && failed == 0)
            failed = err;
    });
    return listed != 0 ? listed : failed;
}

// The path /a/b opens /a and gives b; /a/b/ has no last name and is refused with EINVAL. Links in
// the folder part are followed, the name itself is not looked at. On true the caller closes
// parentFd.
bool openParentOf(const QString &path, int *parentFd, QByteArray *name)
{
    const QFileInfo info(path);
    *name = QFile::encodeName(info.fileName());
    if (path.isEmpty() || name->isEmpty() || *name == "." || *name == "..") {
        errno = EINVAL;
        return false;
    }
    *parentFd = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return *parentFd >= 0;
}

bool removeByDescriptor(const QString &path, bool wipe, bool below)
{
    int parentFd = -1;
    QByteArray name;
    if (!openParentOf(path, &parentFd, &name)) {
        const int err = errno;
        LOG_ERROR << "cannot remove" << path << std::strerror(err);
        return false;
    }
    char block[4096];
    if (wipe)
        fillWipeBlock(block);
    const int err = removeEntryAt(parentFd, name.constData(), wipe ? &block : nullptr, below);
    ::close(parentFd);
    if (err != 0 && err != ENOENT)
        LOG_ERROR << "cannot remove" << path << std::strerror(err);
    return err == 0;
}

int overwriteEntryAt(int folderFd, const char *name, const char (&block)[4096], bool &listed)
{
    // Set before the look, so even an entry that cannot be examined makes the callers go on to
    // sync and remove.
    listed = true;
    struct stat info;
    if (::fstatat(folderFd, name, &info, AT_SYMLINK_NOFOLLOW) != 0)
        return 0;
    if (S_ISDIR(info.st_mode)) {
        const int fd = ::openat(folderFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0)
            return 0;
        const int files = overwriteBelow(fd, block, listed);
        ::close(fd);
        return files;
    }
    if (S_ISREG(info.st_mode)) {
        const int fd = ::openat(folderFd, name, O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            // No fsync for each file: wipeContents and the temp sweep call syncfs once for all of
            // them before removing.
            overwrite(fd, block);
            ::close(fd);
        }
    }
    return 1;
}

int overwriteBelow(int folderFd, const char (&block)[4096], bool &listed)
{
    int files = 0;
    forEachEntry(folderFd, [&](const char *name) { files += overwriteEntryAt(folderFd, name, block, listed); });
    return files;
}

}

using namespace fileutils_detail;

// A folder goes with all it holds, but its files are not overwritten even with wipe, as removeFile
// passes below as false; removeDir passes true.
bool FileUtils::removePath(const QString &path, bool wipe)
{
    return removeFile(path, wipe);
}

int FileUtils::removeAt(int dirFd, const QByteArray &name, bool wipe)
{
    char block[4096];
    if (wipe)
        fillWipeBlock(block);
    return removeEntryAt(dirFd, name.constData(), wipe ? &block : nullptr, true);
}

int FileUtils::removeContentsAt(int folderFd, bool wipe)
{
    char block[4096];
    if (wipe)
        fillWipeBlock(block);
    return removeBelow(folderFd, wipe ? &block : nullptr);
}

bool FileUtils::removeFile(QString path, bool wipe)
{
    LOG_DEBUG << "FileUtils::removeFile " << path;
    // An empty path is the working directory to QDir: never a thing to remove.
    if (path.isEmpty()) {
        LOG_ERROR << "FileUtils::removeFile refused an empty path";
        return false;
    }
    // A folder's files are not wiped: only a file named here is.
    return removeByDescriptor(path, wipe, false);
}

bool FileUtils::removeDir(const QString &folder, bool wipe)
{
    LOG_DEBUG << "FileUtils::removeDir" << folder;
    if (folder.isEmpty()) {
        LOG_ERROR << "FileUtils::removeDir refused an empty path";
        return false;
    }
    return removeByDescriptor(folder, wipe, true);
}

void FileUtils::removeList(QStringList paths, bool wipe)
{
    LOG_DEBUG << "FileUtils::removeList " << paths;
    for (const QString &path : paths)
        removeFile(path, wipe);
}

void FileUtils::removeDelayed(const QString &path, bool wipe)
{
    LOG_DEBUG << "FileUtils::removeDelayed" << path;
    // Path and flag are captured by value, as the caller's string may be gone when the pool thread
    // runs.
    QtConcurrent::run([path, wipe] { removeFile(path, wipe); });
}

void FileUtils::removeListAsync(const QStringList &paths, bool wipe)
{
    QtConcurrent::run([paths, wipe] { removeList(paths, wipe); });
}

bool FileUtils::wipeFile(const QString &path)
{
    LOG_DEBUG << "FileUtils::wipeFile " << path;
    char block[4096];
    fillWipeBlock(block);
    QFile file(path);
    // ReadWrite, because WriteOnly alone would truncate the file on opening and leave no length to
    // overwrite.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return true;
    overwrite(file.handle(), block);
    ::fsync(file.handle());
    file.close();
    return true;
}

int FileUtils::wipeContents(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return 0;
    char block[4096];
    fillWipeBlock(block);
    bool listed = false;
    const int files = overwriteBelow(fd, block, listed);
    // Decided by listed, not by files: a folder holding just empty subfolders counts 0 files but
    // still has to be emptied.
    if (listed) {
        // The new bytes on the disk before any name goes, as for the sweep.
        ::syncfs(fd);
        removeContentsAt(fd);
    }
    ::close(fd);
    return files;
}

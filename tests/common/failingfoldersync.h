#ifndef FAILINGFOLDERSYNC_H
#define FAILINGFOLDERSYNC_H

// Include in one file of a test program only: it defines fsync for the whole program, so that
// while a FailingFolderSync lives, an fsync of a folder (or of the one folder it names) fails
// with EIO, as a failing disk's does (or with the error given, as a file system that cannot sync
// folders answers). Files are synced as usual, but while a FailingFileSync lives, those on its
// drive fail with EIO.

#include <atomic>
#include <cerrno>
#include <dlfcn.h>
#include <sys/stat.h>

namespace failingfoldersync {
inline std::atomic<int> &active()
{
    static std::atomic<int> count { 0 };
    return count;
}
// The device and inode of the one folder that fails; inode 0: every folder.
inline std::atomic<unsigned long long> &onlyDevice()
{
    static std::atomic<unsigned long long> device { 0 };
    return device;
}
inline std::atomic<unsigned long long> &onlyInode()
{
    static std::atomic<unsigned long long> inode { 0 };
    return inode;
}
// Syncs of a failing folder still let through before the first fails, and those failed.
inline std::atomic<int> &passing()
{
    static std::atomic<int> count { 0 };
    return count;
}
inline std::atomic<int> &failed()
{
    static std::atomic<int> count { 0 };
    return count;
}
inline std::atomic<int> &error()
{
    static std::atomic<int> code { EIO };
    return code;
}
// The device whose files fail to sync, while fileActive() is above zero.
inline std::atomic<unsigned long long> &fileDevice()
{
    static std::atomic<unsigned long long> device { 0 };
    return device;
}
inline std::atomic<int> &fileActive()
{
    static std::atomic<int> count { 0 };
    return count;
}
}

class FailingFolderSync
{
public:
    FailingFolderSync() { ++failingfoldersync::active(); }
    // Only the folder that stands at path now (null: every folder), once the first syncs of it
    // passed.
    explicit FailingFolderSync(const char *path, int passing = 0, int error = EIO)
    {
        failingfoldersync::error() = error;
        struct stat info;
        if (path && ::stat(path, &info) == 0) {
            failingfoldersync::onlyDevice() = info.st_dev;
            failingfoldersync::onlyInode() = info.st_ino;
        }
        failingfoldersync::passing() = passing;
        failingfoldersync::failed() = 0;
        ++failingfoldersync::active();
    }
    ~FailingFolderSync()
    {
        --failingfoldersync::active();
        failingfoldersync::onlyInode() = 0;
        failingfoldersync::passing() = 0;
        failingfoldersync::error() = EIO;
    }
    // How many syncs failed since it was made.
    static int failures() { return failingfoldersync::failed(); }
    FailingFolderSync(const FailingFolderSync &) = delete;
    FailingFolderSync &operator=(const FailingFolderSync &) = delete;
};

// Every fsync of a file on the drive that holds path fails with EIO, as a failing disk's does;
// folders, and files elsewhere, sync as usual.
class FailingFileSync
{
public:
    explicit FailingFileSync(const char *path)
    {
        struct stat info;
        active = ::stat(path, &info) == 0;
        if (active) {
            failingfoldersync::fileDevice() = info.st_dev;
            ++failingfoldersync::fileActive();
        }
    }
    ~FailingFileSync()
    {
        if (active)
            --failingfoldersync::fileActive();
    }
    // False when path was not there: nothing fails.
    bool active = false;
    FailingFileSync(const FailingFileSync &) = delete;
    FailingFileSync &operator=(const FailingFileSync &) = delete;
};

extern "C" int fsync(int fd)
{
    struct stat info;
    if (failingfoldersync::fileActive() > 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)
        && info.st_dev == failingfoldersync::fileDevice()) {
        errno = EIO;
        return -1;
    }
    if (failingfoldersync::active() > 0 && ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        const unsigned long long inode = failingfoldersync::onlyInode();
        if ((inode == 0 || (info.st_ino == inode && info.st_dev == failingfoldersync::onlyDevice()))
            && failingfoldersync::passing().fetch_sub(1) <= 0) {
            ++failingfoldersync::failed();
            errno = failingfoldersync::error();
            return -1;
        }
    }
    using Fsync = int (*)(int);
    static const Fsync real = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    return real(fd);
}

#endif

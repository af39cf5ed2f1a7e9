#ifndef FAILINGFOLDERSYNC_H
#define FAILINGFOLDERSYNC_H

// Include in one file of a test program only: it defines fsync for the whole program, so that
// while a FailingFolderSync lives, an fsync of a folder fails with EIO, as a failing disk's does.
// Files are synced as usual.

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
}

class FailingFolderSync
{
public:
    FailingFolderSync() { ++failingfoldersync::active(); }
    ~FailingFolderSync() { --failingfoldersync::active(); }
    FailingFolderSync(const FailingFolderSync &) = delete;
    FailingFolderSync &operator=(const FailingFolderSync &) = delete;
};

extern "C" int fsync(int fd)
{
    struct stat info;
    if (failingfoldersync::active() > 0 && ::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
        errno = EIO;
        return -1;
    }
    using Fsync = int (*)(int);
    static const Fsync real = reinterpret_cast<Fsync>(::dlsym(RTLD_NEXT, "fsync"));
    return real(fd);
}

#endif

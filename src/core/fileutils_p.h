#pragma once

// What the fileutils*.cpp files share among themselves; no one else includes it.

#include <QByteArray>
#include <QString>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <unistd.h>

namespace fileutils_detail {

QString bracedUuid();

// The block wipeFile writes: pseudo-random bytes 0 to 254.
void fillWipeBlock(char (&block)[4096]);

// Opens the folder that holds path and gives the name in it; false for a path that names no
// entry of its own ("", "/", ".", "..").
bool openParentOf(const QString &path, int *parentFd, QByteArray *name);

// Overwrites the regular files below the open folder with the block, each opened inside the
// folder above it and never through a link, at any level. The number of entries below that are
// no folders (files, links and the like); listed is set when the folder holds anything at all.
int overwriteBelow(int folderFd, const char (&block)[4096], bool &listed);
// The same for one entry of the open folder: a file, or a folder and what is below it.
int overwriteEntryAt(int folderFd, const char *name, const char (&block)[4096], bool &listed);

// Calls each with the name of every entry of the open folder but "." and ".."; 0 or the errno
// of the listing. The folder's own descriptor is not moved on: it is listed through a copy.
template<typename Each> int forEachEntry(int folderFd, Each each)
{
    const int listed = ::dup(folderFd);
    DIR *dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!dir) {
        const int err = errno;
        if (listed >= 0)
            ::close(listed);
        return err;
    }
    ::rewinddir(dir);
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            each(entry->d_name);
    }
    ::closedir(dir);
    return 0;
}

}

// A file's stored data begun anew for a new content, and its record following what the stored
// data holds.
#include "vynfile.h"

#include "fileutils.h"
#include "runmark.h"
#include "vynitemcontainer.h"
#include "vynlogging.h"

#include <QDateTime>

#include <openssl/rand.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

bool VYNFile::followStoredSize(qint64 storedSize)
{
    // Shorter than a header is damage, which the open tells; a record of that size holds already.
    if (storedSize < FileHeaderSize || storedSize - FileHeaderSize == size)
        return false;
    LOG_WARNING << "the stored data of" << getInternalPath_imp() << "holds" << storedSize - FileHeaderSize
                << "bytes, its record" << qint64(size) << "- the record follows the stored data";
    takeStorageSize(storedSize);
    return true;
}

bool VYNFile::beginAfresh()
{
    lastWriteError = EIO;
    const QString storage = getFullPhysicalFileName_imp();
    if (storage.isEmpty() || !key)
        return false;
    char fresh[16] = {};
    if (RAND_bytes(reinterpret_cast<unsigned char *>(fresh), 8) != 1) {
        LOG_ERROR << "Could not create random bytes.";
        return false;
    }
    // Beside the storage file, named for this run: a kill before the rename leaves a leftover the
    // next load removes, and the old content whole.
    QFile staged(RunMark::uniqueTempName(storage));
    if (!FileUtils::openNewFile(staged, QIODevice::WriteOnly)) {
        LOG_ERROR << "cannot begin the stored data of" << name << "anew:" << staged.errorString();
        return false;
    }
    FileUtils::shareWithFolderGroup(int(staged.handle()), FileUtils::absolutePath(storage));
    if (writeFileHeader(&staged, fresh, QDateTime::currentDateTime(), getInternalPath_imp(), cipherId, *key)
        != WriteHeaderResult::Done) {
        if (const int space = FileUtils::spaceError(staged))
            lastWriteError = space;
        LOG_ERROR << "error during writeFileHeader" << staged.fileName();
        staged.close();
        QFile::remove(staged.fileName());
        return false;
    }
    staged.close();
    // The rename is in the kernel's hands at once; an fsync of the file syncs its folder too.
    if (std::rename(QFile::encodeName(staged.fileName()).constData(), QFile::encodeName(storage).constData()) != 0) {
        LOG_ERROR << "cannot begin the stored data of" << name << "anew:" << std::strerror(errno);
        QFile::remove(staged.fileName());
        return false;
    }
    folderUnsynced = true;
    const QIODevice::OpenMode mode = openMode() & ~QIODevice::Truncate;
    file.close();
    file.setFileName(storage);
    if (!file.open(mode | QIODevice::Unbuffered)) {
        // The new content has its place; the handles that hold the file lose their way to it.
        LOG_ERROR << "cannot open file" << storage;
        forgetKey();
        return false;
    }
    std::memcpy(iv, fresh, sizeof iv);
    takeStorageSize(FileHeaderSize);
    wrote = true;
    unsynced = true;
    return true;
}

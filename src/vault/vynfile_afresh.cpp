// A file's stored data begun anew for a new content, and its record following what the stored
// data holds.
#include "vynfile.h"

#include "fileutils.h"
#include "runmark.h"
#include "vynitemcontainer.h"
#include "vynlogging.h"

#include <QDateTime>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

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

bool VYNFile::settleGrowth(qint64 storedSize)
{
    if (!hasGrowthMark())
        return false;
    if (storedSize >= physicalSize.load())
        return followStoredSize(storedSize);
    const qint64 kept = size + FileHeaderSize;
    if (storedSize > kept) {
        LOG_WARNING << "a growth of" << getInternalPath_imp() << "that a crash cut short at" << storedSize
                    << "bytes is taken back to" << kept;
        if (!QFile::resize(getFullPhysicalFileName_imp(), kept)) {
            LOG_ERROR << "cannot take back the growth of" << getFullPhysicalFileName_imp();
            return followStoredSize(storedSize);
        }
    }
    // Shorter than the record: damage, which the first open tells.
    setPhysicalSize(kept);
    return true;
}

bool VYNFile::emptyStorage()
{
    bool untouched = false;
    if (beginAfresh(untouched))
        return true;
    if (!untouched)
        return false;
    // No new stored file fits (a full drive): shortened where it is, keeping its key stream,
    // rather than refused or left unreadable.
    LOG_WARNING << "the stored data of" << name << "are emptied in place, its IV kept";
    if (!file.resize(FileHeaderSize)) {
        LOG_ERROR << "cannot empty the stored data of" << name << file.errorString();
        lastWriteError = EIO;
        return false;
    }
    takeStorageSize(FileHeaderSize);
    wrote = true;
    unsynced = true;
    return true;
}

bool VYNFile::beginAfresh(bool &untouched)
{
    lastWriteError = EIO;
    untouched = true;
    const QString storage = getFullPhysicalFileName_imp();
    if (storage.isEmpty() || !key)
        return false;
    char fresh[16] = {};
    if (drawIVBytes(fresh, 8) != CryptoResult::Done)
        return false;
    // Beside the storage file, named for this run: a kill before the rename leaves a leftover the
    // next load removes, and the old content whole. Unbuffered, so that a refused header shows at
    // its write and not at a close.
    QFile staged(RunMark::uniqueTempName(storage));
    if (!FileUtils::openNewFile(staged, QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        LOG_ERROR << "cannot begin the stored data of" << name << "anew:" << staged.errorString();
        return false;
    }
    FileUtils::shareWithFolderGroup(int(staged.handle()), FileUtils::absolutePath(storage));
    const bool written
        = writeFileHeader(&staged, fresh, QDateTime::currentDateTime(), getInternalPath_imp(), cipherId, *key)
        == WriteHeaderResult::Done;
    // On the disk before its name replaces the old data: a power cut then leaves one of the two.
    const bool synced = written && ::fsync(staged.handle()) == 0;
    const int syncError = errno;
    if (!synced) {
        if (const int space
            = written ? (syncError == ENOSPC || syncError == EDQUOT ? syncError : 0) : FileUtils::spaceError(staged))
            lastWriteError = space;
        LOG_ERROR << "cannot write the new stored data of" << name << staged.fileName()
                  << (written ? std::strerror(syncError) : qPrintable(staged.errorString()));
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
    untouched = false;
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

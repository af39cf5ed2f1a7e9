// What the mount's request files share: the handle's record, the lock limit, the name checks and
// the error mapping of a request's body.
#pragma once

#include "fileutils.h"
#include "fuseoperations.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynitemcontainer.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QPointer>
#include <QStringView>

#include <atomic>

#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <memory>

namespace fuseops {

// What a mount handle keeps: the file is deleted on the GUI thread after its removal, and the
// guarded pointer turns null then instead of dangling.
struct FuseHandle
{
    QPointer<VYNFile> file;
    // libfuse's node of the file, once a request named both; 0 before. Noted by reads too,
    // which run side by side.
    std::atomic<quint64> node { 0 };
};

inline FuseHandle *handleOf(quint64 handle)
{
    return reinterpret_cast<FuseHandle *>(static_cast<quintptr>(handle));
}

inline int timeout()
{
    return VYNItemTryLocker::defaultTimeout();
}

inline VYNItemContainer *asContainer(VYNItem *item)
{
    return item && item->type() != VYNItem::TypeFile ? qobject_cast<VYNItemContainer *>(item) : nullptr;
}

// Why a name cannot be an entry's, as Linux tells it; 0 when it can be.
inline int nameRefusal(const QString &name)
{
    QChar forbidden;
    switch (FileUtils::checkFileName(name, &forbidden)) {
    case FileUtils::NameValid:
        return 0;
    case FileUtils::NameTooLong:
        LOG_WARNING << "fuse: a name longer than 255 bytes is refused:" << name.left(32) + QStringLiteral("...");
        return -ENAMETOOLONG;
    case FileUtils::NameOnlyDots:
        LOG_WARNING << "fuse: a name of dots alone is refused:" << name;
        return -EINVAL;
    case FileUtils::NameForbiddenCharacter:
        LOG_WARNING << "fuse: the name" << name << "is refused, the vault takes no" << QString(forbidden) << "in names";
        return -EINVAL;
    }
    return -EINVAL;
}

// More than 255 bytes in UTF-8, the limit of a Linux name.
inline bool lastNameTooLong(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const int units = path.size() - slash - 1;
    // A UTF-16 unit takes at most three bytes: short names need no encoding.
    return units * 3 > 255 && QStringView(path).mid(slash + 1).toUtf8().size() > 255;
}

// A new file's stored data: its header, in the drive's blocks.
constexpr qint64 newFileRoom = 4096;

inline QStringView lastName(const QString &path)
{
    return QStringView(path).mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

inline bool writes(int flags)
{
    return (flags & O_ACCMODE) != O_RDONLY || (flags & O_TRUNC);
}

} // namespace fuseops

using namespace fuseops;

template<typename Body> int FuseOperations::guarded(const char *what, int failure, Body &&body)
{
    try {
        return body();
    } catch (const VYNException &e) {
        LOG_ERROR << what << e.what();
        // A folder whose index cannot be read refuses what would go into it.
        if (e.code() == VYNException::ReadFailed)
            return -EIO;
        // Held past the lock limit (a replacement, a save): busy, not missing.
        if (e.code() == VYNException::Locked)
            return -EBUSY;
        // The folder holds the name already, in this or another letter case.
        if (e.code() == VYNException::FileExists)
            return -EEXIST;
    } catch (const std::exception &e) {
        LOG_ERROR << what << e.what();
    } catch (...) {
        LOG_ERROR << what << "unknown exception";
    }
    return failure;
}

template<typename Action>
int FuseOperations::withHandleFile(const QString &path, quint64 handle, bool write, Action &&action)
{
    FuseHandle *h = handleOf(handle);
    if (!h)
        return -EBADF;
    VYNFile *file = h->file.data();
    if (!file)
        return -ENOENT;
    // Removed while open: in no folder, reached by nothing but the mount's handles.
    if (keptOpen.contains(file)) {
        VYNItemTryLocker fileLocker(file, write);
        return action(file);
    }
    // Removal takes the parent's write lock, so while this lock is held the file stays. Without the
    // vault's write lock, a first change of data this program did not make gives the file a new
    // id, under that write lock.
    std::unique_ptr<VYNItemTryLocker> folder;
    const bool takesId = write && !writesInPlace(file);
    if (childUnderLock(path, folder, takesId) != file) {
        // Renamed or moved by another program while open here: the kernel still names it by the
        // path it was opened with, the handle by its item.
        folder.reset();
        const QString now = file->getInternalPath();
        if (now == path || !now.startsWith(QLatin1Char('/')) || childUnderLock(now, folder, takesId) != file)
            return -ENOENT;
    }
    // A change of the file's size, time or data excludes a save reading its record.
    VYNItemTryLocker fileLocker(file, write);
    return action(file);
}

template<typename Undo> int FuseOperations::keepOrUndo(Undo &&undo)
{
    const int kept = keep(0);
    if (kept != 0) {
        LOG_WARNING << "a change through the mount that its journal could not take is undone";
        guarded("fuse: undoing a change", 0, [&] {
            undo();
            return 0;
        });
    }
    return kept;
}

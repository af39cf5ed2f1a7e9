#include "restorefolders.h"

#include "fileutils.h"
#include "restorerecovery.h"
#include "vynlogging.h"

#include <QFileInfo>
#include <QStringList>
#include <QUuid>
#include <QVector>
#include <QtConcurrent/QtConcurrentRun>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

RestoreFolders::MomentHook g_momentHook;

const int kFolderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
// A file system's own "lost+found" at a mount's top stays where it is.
const QByteArray kLostFound = "lost+found";

void reach(RestoreFolders::Moment moment)
{
    if (g_momentHook)
        g_momentHook(moment);
}

QVector<QByteArray> namesIn(int folderFd)
{
    QVector<QByteArray> names;
    const int listed = ::dup(folderFd);
    DIR *dir = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!dir) {
        if (listed >= 0)
            ::close(listed);
        return names;
    }
    ::rewinddir(dir);
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.append(QByteArray(entry->d_name));
    }
    ::closedir(dir);
    return names;
}

// The files of from that to lacks move in, folder by folder, every folder opened by descriptor.
void moveMissing(int fromFd, int toFd, const QString &shown)
{
    for (const QByteArray &name : namesIn(fromFd)) {
        struct stat info;
        if (::fstatat(fromFd, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        const QString path = shown + QLatin1Char('/') + QFile::decodeName(name);
        if (!S_ISDIR(info.st_mode)) {
            struct stat there;
            if (::fstatat(toFd, name.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0)
                continue;
            if (FileUtils::renameNoReplace(fromFd, name, toFd, name) != 0)
                LOG_ERROR << "not moved back into the restored vault:" << path;
            continue;
        }
        PeerFolder::Descriptor from(::openat(fromFd, name.constData(), kFolderFlags));
        if (!from.isOpen())
            continue;
        PeerFolder::Descriptor to(::openat(toFd, name.constData(), kFolderFlags));
        if (!to.isOpen() && errno == ENOENT && ::mkdirat(toFd, name.constData(), info.st_mode & 07777) == 0)
            to = PeerFolder::Descriptor(::openat(toFd, name.constData(), kFolderFlags));
        if (!to.isOpen()) {
            LOG_ERROR << "not moved back into the restored vault:" << path;
            continue;
        }
        moveMissing(from.get(), to.get(), path);
    }
}

}

void RestoreFolders::setMomentHook(MomentHook hook)
{
    g_momentHook = std::move(hook);
}

RestoreFolders::Identity RestoreFolders::identityOf(int fd)
{
    Identity identity;
    struct stat info;
    if (::fstat(fd, &info) == 0) {
        identity.dev = info.st_dev;
        identity.ino = info.st_ino;
    }
    return identity;
}

bool RestoreFolders::isAt(int dirFd, const QByteArray &name, const Identity &identity)
{
    struct stat info;
    return !name.isEmpty() && ::fstatat(dirFd, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0
        && S_ISDIR(info.st_mode) && info.st_dev == identity.dev && info.st_ino == identity.ino;
}

bool RestoreFolders::checkAt(int dirFd, const QByteArray &name, const Identity &identity)
{
    if (isAt(dirFd, name, identity))
        return true;
    if (replacedPath.isEmpty())
        replacedPath = pathOf(name);
    LOG_ERROR << "restore: not the folder this restore made or opened:" << pathOf(name);
    return false;
}

bool RestoreFolders::fail(int err, const QString &what)
{
    error = QString::fromLocal8Bit(std::strerror(err));
    LOG_ERROR << "restore:" << what << error;
    return false;
}

QString RestoreFolders::pathOf(const QByteArray &name) const
{
    return holderPath + QLatin1Char('/') + QFile::decodeName(name);
}

QString RestoreFolders::stagingPath() const
{
    return pathOf(stagingName);
}

bool RestoreFolders::openVault(const QString &vaultFolder, bool inPlace)
{
    inside = inPlace;
    const QFileInfo info(vaultFolder);
    holderPath = inside ? info.absoluteFilePath() : info.absolutePath();
    vaultName = QFile::encodeName(info.fileName());
    holder = PeerFolder::Descriptor(::open(QFile::encodeName(holderPath).constData(), kFolderFlags));
    if (!holder.isOpen())
        return fail(errno, QStringLiteral("cannot open %1:").arg(holderPath));
    vault = PeerFolder::Descriptor(
        inside ? ::dup(holder.get()) : ::openat(holder.get(), vaultName.constData(), kFolderFlags));
    if (!vault.isOpen()) {
        const int err = errno;
        if (err == ELOOP || err == ENOTDIR)
            replacedPath = info.absoluteFilePath();
        return fail(err, QStringLiteral("cannot open %1:").arg(info.absoluteFilePath()));
    }
    vaultId = identityOf(vault.get());
    const QString token = QUuid::createUuid().toString(QUuid::Id128);
    stagingName = inside ? QByteArray(".keepwell-restore-") + token.toLatin1()
                         : QFile::encodeName(FileUtils::siblingTempName(info.fileName()));
    // The record comes first, before the staging folder exists: a folder at a staging name is
    // then always one a record tells of (the next start removes it while it is empty), never one
    // that only looks like the program's.
    const QByteArray asideAt = inside ? QByteArray(".keepwell-before-restore-") + token.toLatin1() : freeAsideName();
    if (!noteSwap(asideAt) || !makeNewFolder(holderPath, QFile::decodeName(stagingName), 0700))
        return false;
    // Named by its identity before anything is copied into it: a folder at a staging name that
    // no record names is never the program's to remove.
    if (noteSwap(asideAt))
        return true;
    discardStaging();
    return false;
}

bool RestoreFolders::makeNewFolder(const QString &folder, const QString &name, mode_t mode)
{
    if (!holder.isOpen() || holderPath != folder) {
        holderPath = folder;
        holder = PeerFolder::Descriptor(::open(QFile::encodeName(folder).constData(), kFolderFlags));
        if (!holder.isOpen())
            return fail(errno, QStringLiteral("cannot open %1:").arg(folder));
    }
    stagingName = QFile::encodeName(name);
    if (::mkdirat(holder.get(), stagingName.constData(), mode) != 0)
        return fail(errno, QStringLiteral("folder not made %1:").arg(pathOf(stagingName)));
    staging = PeerFolder::Descriptor(::openat(holder.get(), stagingName.constData(), kFolderFlags));
    if (!staging.isOpen())
        return fail(errno, QStringLiteral("cannot open %1:").arg(pathOf(stagingName)));
    // Between the mkdirat and the open the name may have been given to another folder.
    struct stat info;
    if (::fstat(staging.get(), &info) != 0 || info.st_uid != ::geteuid()) {
        replacedPath = pathOf(stagingName);
        staging = PeerFolder::Descriptor();
        return fail(EEXIST, QStringLiteral("not the folder this restore made %1:").arg(replacedPath));
    }
    stagingId = identityOf(staging.get());
    return true;
}

bool RestoreFolders::giveStagingVaultMode()
{
    if (inside)
        return true;
    struct stat info;
    if (::fstat(vault.get(), &info) != 0)
        return fail(errno, QStringLiteral("no mode of %1:").arg(pathOf(vaultName)));
    if (::fchmod(staging.get(), info.st_mode & 07777) != 0)
        return fail(errno, QStringLiteral("mode not set on %1:").arg(stagingPath()));
    return true;
}

bool RestoreFolders::stagingInPlace()
{
    return checkAt(holder.get(), stagingName, stagingId);
}

QByteArray RestoreFolders::freeAsideName() const
{
    const QByteArray base = vaultName + QFile::encodeName(RestoreRecovery::asideSuffix());
    QByteArray name = base;
    struct stat info;
    for (int n = 1; ::fstatat(holder.get(), name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0; ++n)
        name = base + '_' + QByteArray::number(n);
    return name;
}

void RestoreFolders::recordSwapIn(const QString &recordFile, const VYNKey &key, const QString &name)
{
    recordPath = recordFile;
    recordKey = key;
    record = RestoreRecovery::Record();
    record.kind = RestoreRecovery::SwapRestore;
    record.vaultName = name;
}

bool RestoreFolders::noteSwap(const QByteArray &asideAt)
{
    if (recordPath.isEmpty())
        return true;
    record.kind = inside ? RestoreRecovery::InsideRestore : RestoreRecovery::SwapRestore;
    record.folder = inside ? holderPath : pathOf(vaultName);
    record.asideName = QFile::decodeName(asideAt);
    record.dev = vaultId.dev;
    record.ino = vaultId.ino;
    record.restoredDev = stagingId.dev;
    record.restoredIno = stagingId.ino;
    record.vaultId = RestoreRecovery::vaultIdIn(vault.get());
    record.restoredId = RestoreRecovery::vaultIdIn(staging.get());
    if (RestoreRecovery::writeRecord(recordPath, record, recordKey, &error))
        return true;
    LOG_ERROR << "restore: not swapped, its record not written:" << error;
    return false;
}

void RestoreFolders::dropRecordIfBack()
{
    if (!recordPath.isEmpty() && !record.nonce.isEmpty() && vaultBackInPlace())
        RestoreRecovery::removeRecordOf(recordPath, record.nonce);
}

bool RestoreFolders::vaultBackInPlace() const
{
    if (!inside)
        return holder.isOpen() && isAt(holder.get(), vaultName, vaultId);
    struct stat info;
    return ::lstat(QFile::encodeName(holderPath).constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_dev == vaultId.dev && info.st_ino == vaultId.ino;
}

RestoreFolders::~RestoreFolders()
{
    // Inside, the record goes when the restore ends, whichever way: a kill leaves it.
    if (inside && !recordPath.isEmpty() && !record.nonce.isEmpty())
        RestoreRecovery::removeRecordOf(recordPath, record.nonce);
}

bool RestoreFolders::swap()
{
    const bool swapped = inside ? swapInside() : swapBeside();
    if (!swapped)
        dropRecordIfBack();
    return swapped;
}

bool RestoreFolders::swapBeside()
{
    if (!checkAt(holder.get(), stagingName, stagingId) || !checkAt(holder.get(), vaultName, vaultId))
        return false;
    reach(BeforeSwap);
    const int h = holder.get();
    // Two renames, not an exchange: the vault folder aside, then the copy in. Whatever cuts the
    // program short, each name then holds what it says ("<vault>.{id}.tmp" the copy, the aside
    // name the old vault), and the next start knows what to finish or undo.
    const QByteArray wanted = freeAsideName();
    if (!noteSwap(wanted))
        return false;
    int err = FileUtils::renameNoReplace(h, vaultName, h, wanted);
    if (err != 0)
        return fail(err, QStringLiteral("%1 not set aside:").arg(pathOf(vaultName)));
    reach(AsideMoved);
    if (!checkAt(h, wanted, vaultId)) {
        // What is there now is not the vault folder: it is not moved to the vault's name.
        LOG_ERROR << "restore: the vault folder was taken away from" << pathOf(wanted);
        return false;
    }
    err = FileUtils::renameNoReplace(h, stagingName, h, vaultName);
    if (err != 0 || !isAt(h, vaultName, stagingId)) {
        if (err == 0) {
            checkAt(h, vaultName, stagingId);
            FileUtils::renameNoReplace(h, vaultName, h, stagingName);
        } else {
            fail(err, QStringLiteral("%1 not put in place:").arg(stagingPath()));
        }
        if (FileUtils::renameNoReplace(h, wanted, h, vaultName) != 0)
            LOG_ERROR << "restore: the old vault stays in" << pathOf(wanted);
        return false;
    }
    // Durable before anything counts on it; else undone, so the vault is the one the user had.
    err = FileUtils::syncFolder(h);
    if (err != 0) {
        if (checkAt(h, vaultName, stagingId) && FileUtils::renameNoReplace(h, vaultName, h, stagingName) == 0
            && FileUtils::renameNoReplace(h, wanted, h, vaultName) == 0)
            FileUtils::syncFolder(h);
        else
            LOG_ERROR << "restore: the swap not made durable could not be undone" << pathOf(vaultName);
        return fail(err, QStringLiteral("%1 not made durable:").arg(pathOf(vaultName)));
    }
    stagingName = vaultName;
    asideName = wanted;
    asideId = vaultId;
    reach(AfterSwap);
    return true;
}

bool RestoreFolders::moveEntries(int fromFd, int toFd)
{
    const QVector<QByteArray> ours { stagingName, asideName, kLostFound };
    QVector<QByteArray> moved;
    for (const QByteArray &name : namesIn(fromFd)) {
        if (ours.contains(name))
            continue;
        const int err = FileUtils::renameNoReplace(fromFd, name, toFd, name);
        if (err != 0) {
            fail(err, QStringLiteral("not moved %1:").arg(QFile::decodeName(name)));
            for (const QByteArray &back : qAsConst(moved))
                FileUtils::renameNoReplace(toFd, back, fromFd, back);
            return false;
        }
        moved << name;
    }
    return true;
}

bool RestoreFolders::swapInside()
{
    if (!checkAt(holder.get(), stagingName, stagingId))
        return false;
    reach(BeforeSwap);
    asideName = QByteArray(".keepwell-before-restore-") + stagingName.mid(int(qstrlen(".keepwell-restore-")));
    if (::mkdirat(holder.get(), asideName.constData(), 0700) != 0)
        return fail(errno, QStringLiteral("folder not made %1:").arg(pathOf(asideName)));
    aside = PeerFolder::Descriptor(::openat(holder.get(), asideName.constData(), kFolderFlags));
    asideId = identityOf(aside.get());
    if (!aside.isOpen() || !checkAt(holder.get(), asideName, asideId)) {
        ::unlinkat(holder.get(), asideName.constData(), AT_REMOVEDIR);
        asideName.clear();
        return false;
    }
    if (!moveEntries(holder.get(), aside.get())) {
        discard(aside.get(), asideName, asideId);
        asideName.clear();
        return false;
    }
    if (!moveEntries(staging.get(), holder.get())) {
        moveEntries(aside.get(), holder.get());
        discard(aside.get(), asideName, asideId);
        asideName.clear();
        return false;
    }
    // Durable before anything counts on it; else undone, so the vault is the one the user had.
    for (const int fd : { staging.get(), aside.get(), holder.get() }) {
        const int err = FileUtils::syncFolder(fd);
        if (err == 0)
            continue;
        if (moveEntries(holder.get(), staging.get()) && moveEntries(aside.get(), holder.get())) {
            discard(aside.get(), asideName, asideId);
            asideName.clear();
        } else {
            LOG_ERROR << "restore: the swap not made durable could not be undone" << holderPath;
        }
        return fail(err, QStringLiteral("%1 not made durable:").arg(holderPath));
    }
    reach(AfterSwap);
    return true;
}

void RestoreFolders::unswap()
{
    if (inside)
        unswapInside();
    else
        unswapBeside();
}

void RestoreFolders::unswapBeside()
{
    const int h = holder.get();
    // The restored copy must still be in the vault's place and the old folder aside.
    if (!checkAt(h, vaultName, stagingId) || !checkAt(h, asideName, asideId)) {
        LOG_ERROR << "restore: the old vault stays in" << pathOf(asideName);
        return;
    }
    // As the swap, in two renames: the restored copy goes to a staging name, then the old folder in.
    const QByteArray back = QFile::encodeName(FileUtils::siblingTempName(QFile::decodeName(vaultName)));
    if (FileUtils::renameNoReplace(h, vaultName, h, back) != 0) {
        LOG_ERROR << "restore: the old vault stays in" << pathOf(asideName);
        return;
    }
    stagingName = back;
    if (FileUtils::renameNoReplace(h, asideName, h, vaultName) != 0) {
        LOG_ERROR << "restore: the old vault stays in" << pathOf(asideName);
        return;
    }
    asideName.clear();
    if (!isAt(h, vaultName, vaultId))
        LOG_ERROR << "restore: the vault folder is no longer at" << pathOf(vaultName);
    discardStaging();
    dropRecordIfBack();
}

void RestoreFolders::unswapInside()
{
    if (!checkAt(holder.get(), stagingName, stagingId) || !checkAt(holder.get(), asideName, asideId)) {
        LOG_ERROR << "restore: the old vault stays in" << pathOf(asideName);
        return;
    }
    moveEntries(holder.get(), staging.get());
    if (!moveEntries(aside.get(), holder.get())) {
        LOG_ERROR << "restore: the old vault stays in" << pathOf(asideName);
        return;
    }
    discard(aside.get(), asideName, asideId);
    asideName.clear();
    discardStaging();
}

bool RestoreFolders::adoptSwap(const RestoreRecovery::Record &swap)
{
    inside = false;
    const QFileInfo info(swap.folder);
    holderPath = info.absolutePath();
    vaultName = QFile::encodeName(info.fileName());
    holder = PeerFolder::Descriptor(::open(QFile::encodeName(holderPath).constData(), kFolderFlags));
    if (!holder.isOpen())
        return fail(errno, QStringLiteral("cannot open %1:").arg(holderPath));
    // After a swap the restored copy is at the vault's name and the old vault aside.
    stagingName = vaultName;
    asideName = QFile::encodeName(swap.asideName);
    staging = PeerFolder::Descriptor(::openat(holder.get(), stagingName.constData(), kFolderFlags));
    vault = PeerFolder::Descriptor(::openat(holder.get(), asideName.constData(), kFolderFlags));
    if (!staging.isOpen() || !vault.isOpen())
        return fail(errno, QStringLiteral("cannot open %1 or %2:").arg(swap.folder, pathOf(asideName)));
    stagingId = identityOf(staging.get());
    vaultId = asideId = identityOf(vault.get());
    if (stagingId.dev != swap.restoredDev || stagingId.ino != swap.restoredIno || asideId.dev != swap.dev
        || asideId.ino != swap.ino) {
        replacedPath = swap.folder;
        return fail(EEXIST, QStringLiteral("not the folders the restore swapped %1:").arg(swap.folder));
    }
    return true;
}

bool RestoreFolders::restoredHoldsOnlyVault(const QUuid &id) const
{
    return RestoreRecovery::holdsOnlyVault(restoredFd(), id);
}

bool RestoreFolders::asideHoldsOnlyVault(const QUuid &id) const
{
    return RestoreRecovery::holdsOnlyVault(asideFd(), id);
}

bool RestoreFolders::discardAside()
{
    if (asideName.isEmpty() || asideFd() < 0)
        return false;
    discard(asideFd(), asideName, asideId);
    return !isAt(holder.get(), asideName, asideId);
}

void RestoreFolders::moveMissingFiles()
{
    moveMissing(asideFd(), restoredFd(), pathOf(asideName));
}

void RestoreFolders::finishSwap()
{
    moveMissingFiles();
    if (inside)
        discardStaging();
    else
        markAsideFinished();
    reach(CleanupStarted);
    discardAsideLater();
}

void RestoreFolders::markAsideFinished()
{
    if (asideName.isEmpty() || !checkAt(holder.get(), asideName, asideId))
        return;
    const QByteArray finished = asideName + QFile::encodeName(RestoreRecovery::finishedSuffix());
    const int err = FileUtils::renameNoReplace(holder.get(), asideName, holder.get(), finished);
    if (err != 0) {
        LOG_ERROR << "restore: the old folder keeps its name" << pathOf(asideName) << std::strerror(err);
        return;
    }
    asideName = finished;
    if (FileUtils::syncFolder(holder.get()) != 0)
        LOG_ERROR << "restore: the new name of the old folder is not yet durable" << pathOf(asideName);
}

void RestoreFolders::discard(int fd, const QByteArray &name, const Identity &identity)
{
    const int err = RestoreRecovery::removeVaultContentsAt(fd);
    if (err != 0)
        LOG_ERROR << "restore: not all of" << pathOf(name) << "removed:" << std::strerror(err);
    if (checkAt(holder.get(), name, identity) && ::unlinkat(holder.get(), name.constData(), AT_REMOVEDIR) != 0)
        LOG_ERROR << "restore: cannot remove" << pathOf(name) << std::strerror(errno);
}

void RestoreFolders::discardStaging()
{
    if (staging.isOpen())
        discard(staging.get(), stagingName, stagingId);
    if (!inside)
        dropRecordIfBack();
}

void RestoreFolders::discardAsideLater()
{
    if (asideName.isEmpty() || asideFd() < 0)
        return;
    // Looked at now, so that the user hears of it: the pool's removal looks again.
    if (!checkAt(holder.get(), asideName, asideId))
        LOG_ERROR << "restore: the folder set aside is emptied but not removed by name";
    const int holderCopy = ::dup(holder.get());
    const int asideCopy = ::dup(asideFd());
    const QByteArray name = asideName;
    const Identity identity = asideId;
    const QString shown = pathOf(asideName);
    // The record goes with the old folder: a removal cut short is finished at the next start.
    const QString file = inside ? QString() : recordPath;
    const QByteArray nonce = record.nonce;
    QtConcurrent::run([holderCopy, asideCopy, name, identity, shown, file, nonce] {
        const PeerFolder::Descriptor holderFd(holderCopy);
        const PeerFolder::Descriptor asideFolder(asideCopy);
        if (RestoreRecovery::removeVaultContentsAt(asideFolder.get()) != 0)
            LOG_ERROR << "restore: not all of" << shown << "removed";
        if (isAt(holderFd.get(), name, identity))
            ::unlinkat(holderFd.get(), name.constData(), AT_REMOVEDIR);
        if (!isAt(holderFd.get(), name, identity))
            RestoreRecovery::removeRecordOf(file, nonce);
    });
}

/*
 * Builds and tears down a vault's in-memory object, writes, checks and repairs its version file,
 * and turns paths from the mount into locked items. The folder path is the shared base: file names
 * are built from it, and an empty one yields empty names that callers must test. Reading the
 * version file sets the format, id, type and cipher that later writes use, and a damaged file
 * raises a flag that a rewrite clears. Path lookups go through getItem, which repeats short
 * attempts until the locks are had. The removal and creation calls then change the parent folder
 * while holding its write lock.
 */
#include "vynvault.h"

#include "threadannotations.h"

#include "fileutils.h"
#include "fuseworker.h"
#include "utils.h"
#include "vyncryptofile.h"
#include "vyndatastream.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynlogging.h"
#include "vynvault_p.h"

#include <QDir>
#include <QFileSystemWatcher>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <memory>
#include <unistd.h>

namespace {

// Serves both as the lock timeout inside one attempt and as the pause between attempts in getItem,
// so a waiting request looks again every few milliseconds.
const int getItemAttemptMs = 5;

}

QDataStream &operator<<(QDataStream &out, const VaultType &type)
{
    // Stored as 32 bits whatever the enum's own width; the reader below must take the same width
    // or every field after it shifts.
    return out << qint32(type);
}

QDataStream &operator>>(QDataStream &in, VaultType &type)
{
    // A stream cut short leaves 0 here and marks the stream's status, which readVersionFields
    // checks after its last field.
    qint32 value = 0;
    in >> value;
    type = VaultType(value);
    return in;
}

namespace {
// A vault whose drive is absent has no folder: none of its files may resolve against "/" or
// the working directory.
QString vaultFile(const QString &dir, const QString &name)
{
    return dir.isEmpty() ? QString() : dir + QLatin1Char('/') + name;
}
}

VYNVault::VYNVault(
    VYNItemContainer *parent, const QString &name, const QString &vaultDir, int cipherId, const VYNKey &key)
    : VYNItemContainer(name, parent)
    , key(key)
    , cipherId(cipherId)
    , vaultDir(vaultDir)
{
    vaultMutex = new QMutex(QMutex::Recursive);
    saveNeeded.store(false);
    // A failed query is only logged: the vault is still built.
    int fsType = 0;
    if (FileUtils::getFileSystemType(vaultDir, fsType) != FileUtils::Done)
        LOG_ERROR << "GetFileSystemType failed";
    fileSystemType = fsType;

    // Both belong to the vault's thread (the item base moves the vault to the application's).
    heartbeatTimer = new QTimer;
    indexWatcher = new QFileSystemWatcher;
    // An object can be moved only from the thread it lives in, and both were just made on this
    // one, so the move has to happen here.
    if (heartbeatTimer->thread() != thread()) {
        heartbeatTimer->moveToThread(thread());
        indexWatcher->moveToThread(thread());
    }
    connect(heartbeatTimer, &QTimer::timeout, this, &VYNVault::heartbeat);
    connect(indexWatcher, &QFileSystemWatcher::fileChanged, this, &VYNVault::on_indexChanged);
    connect(indexWatcher, &QFileSystemWatcher::directoryChanged, this, &VYNVault::on_indexChanged);
    // A QTimer can be started only from its own thread. A vault built on another thread leaves the
    // constructor with its heartbeat not yet running.
    if (QThread::currentThread() == thread())
        heartbeatTimer->start(heartbeatMs.load());
    saveTimer = new QElapsedTimer;
    saveTimer->start();
}

VYNVault::~VYNVault()
{
    // Pool tasks that have not begun find the watch off; the others still need this object.
    indexWatchActive.store(false);
    QList<QFuture<void>> tasks;
    {
        // The list is copied and the mutex released before the wait; a task that needs
        // poolTaskMutex to finish would otherwise block against this destructor.
        QMutexLocker locker(&poolTaskMutex);
        tasks = poolTasks;
    }
    // Everything freed below may still be used by a running task, so the wait must stay ahead of
    // it.
    for (QFuture<void> &task : tasks)
        task.waitForFinished();
    threadAcquire(this);
    // Owners unload first; whatever is left is freed here, in memory only.
    clear_imp();
    qDeleteAll(pendingIndexes);
    delete heartbeatTimer;
    delete indexWatcher;
    delete saveTimer;
    delete vaultMutex;
    vaultMutex = nullptr;
}

VaultTiming VYNVault::timing()
{
    // Each value is loaded on its own, so a setTiming running at the same moment can give a mix of
    // old and new values.
    VaultTiming value;
    value.heartbeat = heartbeatMs.load();
    value.damaged = damagedMs.load();
    value.autosave = autosaveMs.load();
    value.saveRestart = saveRestartMs.load();
    value.saveWaitStep = saveWaitStepMs.load();
    return value;
}

void VYNVault::setTiming(const VaultTiming &value)
{
    // Storing restarts no timer: the constructor reads the heartbeat when it starts its own, so
    // set the timing before the vaults it is meant for are made.
    heartbeatMs.store(value.heartbeat);
    damagedMs.store(value.damaged);
    autosaveMs.store(value.autosave);
    saveRestartMs.store(value.saveRestart);
    saveWaitStepMs.store(value.saveWaitStep);
}

// ---- identity -------------------------------------------------------------------------------

QString VYNVault::getInternalPath()
{
    return QString();
}

QString VYNVault::getInternalPath_imp()
{
    return QString();
}

int VYNVault::type() const
{
    return TypeVault;
}

bool VYNVault::isRoot() const
{
    return false;
}

bool VYNVault::canAddFolders() const
{
    return isLoaded();
}

bool VYNVault::canAddFiles() const
{
    return isLoaded();
}

bool VYNVault::isVault() const
{
    return true;
}

bool VYNVault::isUnlocked() const
{
    // A vault that was never saved counts as open; one without a folder is unavailable.
    if (vaultDir.isEmpty())
        return false;
    return isLoaded() || !indexExists();
}

VYNVault *VYNVault::asVault()
{
    return this;
}

int VYNVault::serialize(QDataStream &out, int)
{
    // The version passed in is ignored: the vault's own record is written in the format the vault
    // is in.
    return VYNItem::serialize_imp(out, formatVersion);
}

int VYNVault::getCipherId() const
{
    return cipherId;
}

bool VYNVault::indexExists() const
{
    const QString path = vaultFile(vaultDir, QStringLiteral("index.dat"));
    return !path.isEmpty() && QFileInfo::exists(path);
}

int VYNVault::getFormatVersion() const
{
    return formatVersion;
}

int VYNVault::getTargetFormatVersion() const
{
    return targetFormatVersion;
}

int VYNVault::getWriteFormatVersion() const
{
    // Never goes below the current format: with format 4, a target of 5 gives 5 and a target of 3
    // gives 4. Both are compared as unsigned, so a target of -1 counts as 4294967295 and wins.
    return uint(targetFormatVersion) > uint(formatVersion) ? targetFormatVersion : formatVersion;
}

// ---- files and folders ----------------------------------------------------------------------

QString VYNVault::getVaultDir_imp() const
{
    return vaultDir;
}

QString VYNVault::getVaultDir()
{
    // The string is copied under the item's read lock; getVaultDir_imp is the form without the
    // lock.
    VYNItemTryLocker locker(this, false);
    return vaultDir;
}

int VYNVault::writeRefusal()
{
    // The encoded name is a temporary that lives until the call returns, which is as long as the
    // pointer into it is needed.
    return writeRefusalOf(QFile::encodeName(getVaultDir()).constData());
}

// Returns EROFS for a read-only file system and EACCES for missing rights, with EPERM folded into
// it. Other errors, a missing folder among them, give 0 just as a writable folder does, so 0 does
// not prove that the folder exists.
int VYNVault::writeRefusalOf(const char *folder)
{
    if (::access(folder, W_OK) == 0)
        return 0;
    if (errno == EROFS)
        return EROFS;
    return errno == EACCES || errno == EPERM ? EACCES : 0;
}

void VYNVault::setVaultDir(const QString &dir)
{
    vaultDir = dir;
}

bool VYNVault::vaultDirExists()
{
    const QString dir = getVaultDir();
    // The empty test is needed: QDir takes an empty path as the working directory, which would
    // count as an existing vault.
    return !dir.isEmpty() && QDir(dir).exists();
}

QString VYNVault::getIndexFileName()
{
    return vaultFile(getVaultDir(), QStringLiteral("index.dat"));
}

QString VYNVault::getVersionFileName()
{
    return vaultFile(getVaultDir(), QStringLiteral("version.dat"));
}

QString VYNVault::getSyncListFileName()
{
    return vaultFile(getVaultDir(), QStringLiteral("synclist.dat"));
}

QString VYNVault::getKeyChainFileName()
{
    return vaultFile(getVaultDir(), QStringLiteral("keychain.dat"));
}

int VYNVault::createStorageDirs()
{
    // Asked before the first folder is made, so a refused drive gets nothing created at its path.
    if (driveRefusal() != 0)
        return VYNException::VaultNotFound;
    const QString dir = getVaultDir();
    for (int i = 0; i < 256; ++i) {
        // Two lower-case hex digits, padded with a zero: 10 gives "0a" and 255 gives "ff".
        const QString folder = dir + QLatin1Char('/') + QStringLiteral("%1").arg(i, 2, 16, QLatin1Char('0'));
        FileUtils::mkpath(folder);
        FileUtils::shareWithFolderGroup(folder);
    }
    Utils::platformPathHook(dir);
    return VYNException::NoError;
}

bool VYNVault::isMounted() const
{
    return isLoaded() && fuseWorker && !fuseWorker->hasFailed();
}

QString VYNVault::getMountDir() const
{
    // The folder noted by setMountDir stays stored while nothing is mounted; it is reported only
    // during a working mount.
    return isMounted() ? mountDir : QString();
}

void VYNVault::setMountDir(const QString &dir)
{
    mountDir = dir;
}

// ---- version file ---------------------------------------------------------------------------

bool VYNVault::saveVaultVersion()
{
    // The result is inverted: true means the file was not written, false that it was. Leaving it
    // to another program counts as not written.
    if (isWrittenElsewhere()) {
        LOG_INFO << "the version file of" << name << "is left as it is: another program writes the vault";
        return true;
    }
    const QString path = getVersionFileName();
    if (path.isEmpty()) {
        LOG_ERROR << "Cannot write version file: the vault folder is unavailable";
        return true;
    }
    QByteArray bytes;
    {
        // The stream lives in its own block so that it is finished with the buffer before the
        // bytes go to disk.
        VYNDataStream out(&bytes, QIODevice::WriteOnly);
        // The order is the format: readVersionFields takes the first four fields in this same
        // sequence. The name comes last and is not read there.
        out << qint32(formatVersion) << uuid << vaultType.load() << qint32(cipherId) << getStoredName_imp();
    }
    if (!FileUtils::writeFileAtomic(path, bytes)) {
        LOG_ERROR << "Cannot write version file" << path << "error"
                  << "write failed";
        return true;
    }
    FileUtils::shareWithFolderGroup(path);
    return false;
}

bool VYNVault::readVaultVersion()
{
    // As in saveVaultVersion, true means failure. A file that cannot be opened for other reasons
    // than those below, such as missing rights, leaves versionDamaged as it was.
    const QString path = getVersionFileName();
    QFile file(path);
    int found = FileUtils::OwnEntry;
    if (!FileUtils::openPlainFile(file, QIODevice::ReadOnly, &found)) {
        LOG_ERROR << "Cannot read version file" << path << "error" << std::strerror(errno);
        // Gone beside a stored index: the vault's format and id are unknown, as with a damaged one.
        if (!path.isEmpty() && found == FileUtils::NoEntry && indexExists())
            versionDamaged = true;
        // A FIFO or a link at the name is damage too.
        if (found == FileUtils::LinkEntry || found == FileUtils::WrongKind)
            versionDamaged = true;
        return true;
    }
    // Read into a local first, so a damaged file changes none of the vault's own fields.
    VersionFields stored;
    const char *damage = readVersionFields(file, stored);
    // The id is compared only when the fields were sound and the list named one; a null listedId
    // accepts whichever id the file holds.
    if (!damage && !listedId.isNull() && stored.id != listedId)
        damage = "another vault's id";
    if (damage) {
        // Taken, it would have the indexes read and written in a format they are not in.
        LOG_ERROR << "Cannot read version file" << path << "error" << damage << stored.format;
        versionDamaged = true;
        return true;
    }
    versionDamaged = false;
    formatVersion = stored.format;
    // A loaded vault's walks read its id; a repair reads the same file again.
    if (getUuid() != stored.id)
        setUuid(stored.id);
    vaultType = stored.type;
    cipherId = stored.cipher;
    // Drops an earlier target, so getWriteFormatVersion answers with the file's own format until a
    // new target is set.
    targetFormatVersion = formatVersion.load();
    return false;
}

const char *VYNVault::readVersionFields(QIODevice &file, VersionFields &fields)
{
    // QDataStream keeps its first error, so the one check after the four reads covers them all.
    // The result is null for a good file, otherwise a literal the caller must not free.
    VYNDataStream in(&file);
    in >> fields.format >> fields.id >> fields.type >> fields.cipher;
    if (in.status() != QDataStream::Ok)
        return "file is cut short";
    if (fields.format < 1 || fields.format > CurrentFormatVersion)
        return "unknown format";
    return nullptr;
}

QString VYNVault::rewriteVersionFile()
{
    const QString path = getVersionFileName();
    if (path.isEmpty())
        return QString();
    // The answer has three forms: empty when the repair failed, "-" when there was no old file to
    // keep, otherwise the name the damaged file was moved to.
    QString aside = QStringLiteral("-");
    // Moved before the new file is written, since the write would replace it. If it cannot be
    // moved, the repair stops with the old file still in place.
    if (QFileInfo::exists(path) && (aside = setDamagedAside(path)).isEmpty())
        return QString();
    // The index names the format it was written in and its cipher; the list names the vault.
    VYNCryptoFile file(getIndexFileName());
    // Starts as the cipher known so far. Format and cipher are taken together, and only from an
    // index that opens with a format in range; otherwise both keep their values.
    int fileCipher = cipherId;
    int storedVersion = 0;
    if (openIndex(file, fileCipher, storedVersion) == VYNException::NoError && storedVersion >= 1
        && storedVersion <= CurrentFormatVersion) {
        formatVersion = storedVersion;
        cipherId = fileCipher;
    }
    file.close();
    targetFormatVersion = formatVersion.load();
    if (!listedId.isNull() && getUuid() != listedId)
        setUuid(listedId);
    // After a failed write versionDamaged stays set, although the old file may already have been
    // moved aside.
    if (saveVaultVersion())
        return QString();
    versionDamaged = false;
    return aside;
}

// ---- paths inside the vault -----------------------------------------------------------------

VYNItemContainer *VYNVault::findFolderByPath(const QString &path, bool exactCase)
{
    // "/" and text without any slash, the empty string included, mean the vault itself.
    if (path.size() == 1 || !path.contains(QLatin1Char('/')))
        return this;
    QString trimmed = path;
    if (trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    const QStringList parts = trimmed.split(QLatin1Char('/'));
    VYNItemContainer *current = this;
    // The leading slash makes the first part empty, so the walk begins at 1: "/a/b/" loses its
    // last slash and splits into "", "a" and "b".
    for (int i = 1; i < parts.size(); ++i) {
        VYNItem *child = exactCase ? current->findChildExact(parts.at(i)) : current->findChild(parts.at(i));
        if (!child || child->type() == TypeFile)
            return nullptr;
        current = qobject_cast<VYNItemContainer *>(child);
        if (!current)
            return nullptr;
    }
    return current;
}

// One try. The caller owns the locker returned; null means that the path names nothing, while a
// lock that could not be had is thrown.
VYNItemTryLocker *VYNVault::getItemAttempt(const QString &path, bool write, bool probeChildren, bool exactCase)
{
    if (path == QLatin1String("/"))
        return new VYNItemTryLocker(this, write, getItemAttemptMs, probeChildren);
    // Held for the whole walk and released only after the item's own locker has been built, so
    // there is no gap in which the found item is under neither lock.
    VYNItemTryLocker vaultLocker(this, write, getItemAttemptMs, false);
    VYNItem *item = nullptr;
    VYNItemContainer *current = this;
    // Every request of the mount comes through here: the names are read in place, not copied.
    for (int start = path.indexOf(QLatin1Char('/')) + 1; start > 0;) {
        // For "/a/b", start 1 finds the slash at 2 and reads "a"; start 3 finds none, so the rest,
        // "b", is the item itself.
        const int slash = path.indexOf(QLatin1Char('/'), start);
        const int end = slash < 0 ? path.size() : slash;
        // Points into path without copying: it must not be kept beyond this call.
        const QString part = QString::fromRawData(path.constData() + start, end - start);
        VYNItem *child = exactCase ? current->findChildExact(part) : current->findChild(part);
        if (!child)
            return nullptr;
        if (slash < 0) {
            item = child;
            break;
        }
        // Only a plain folder may stand in the middle of a path, which is also what makes the
        // static_cast below valid.
        if (child->type() != TypeFolder)
            return nullptr;
        current = static_cast<VYNItemContainer *>(child);
        start = slash + 1;
    }
    // No component names no item: the locker refuses it with code 10.
    return new VYNItemTryLocker(item, write, getItemAttemptMs, probeChildren);
}

VYNItemTryLocker *VYNVault::getItem(const QString &path, bool write, int timeoutMs, bool probeChildren, bool exactCase)
{
    QElapsedTimer clock;
    clock.start();
    // Only Locked leads to another round. Other exceptions go to the caller, and a path that names
    // nothing returns null at once without waiting.
    for (;;) {
        try {
            return getItemAttempt(path, write, probeChildren, exactCase);
        } catch (const VYNException &e) {
            LOG_DEBUG << "getItem is waiting for VYNItem to unlock.";
            if (e.code() != VYNException::Locked)
                throw VYNException(e);
        }
        // The failed attempt has already given up its vault lock as the exception left it, so
        // whoever holds the item can go on during this pause.
        QThread::msleep(getItemAttemptMs);
        // Tested after an attempt, so a timeout of 0 still gets one try; -1 waits without limit
        // unless the thread is cancelled. Both ends are reported as Locked.
        if ((timeoutMs != -1 && clock.elapsed() >= timeoutMs) || VYNItemTryLocker::threadCancelled())
            break;
    }
    throw VYNException(VYNException::Locked);
}

namespace {

void splitPath(const QString &path, QString &parentPath, QString &name)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    // "/a/b.txt" gives "/a" and "b.txt". For "/b.txt" the left part is empty and becomes "/"; a
    // name without a slash also gets "/" as its parent.
    parentPath = slash < 0 ? QString() : path.left(slash);
    if (parentPath.isEmpty())
        parentPath = QStringLiteral("/");
    name = path.mid(slash + 1);
}

}

bool VYNVault::removeItemByPath(const QString &path)
{
    QString parentPath;
    QString childName;
    splitPath(path, parentPath, childName);
    // Locks the parent, not the item, because removal changes the parent's child list. The lock
    // lasts until the return, which is why removeItem_imp is the call used under it.
    std::unique_ptr<VYNItemTryLocker> locker(getItem(parentPath, true, VYNItemTryLocker::defaultTimeout(), true));
    auto *parentContainer = locker ? qobject_cast<VYNItemContainer *>(locker->getItem()) : nullptr;
    if (!parentContainer)
        return false;
    return parentContainer->removeItem_imp(childName);
}

bool VYNVault::removeItemByPath_imp(const QString &path)
{
    QString parentPath;
    QString childName;
    splitPath(path, parentPath, childName);
    // Takes no lock of its own, unlike removeItemByPath: the caller must already hold what keeps
    // the tree from changing.
    VYNItemContainer *parentContainer = findFolderByPath(parentPath);
    return parentContainer ? parentContainer->removeItem_imp(childName) : false;
}

VYNItem *VYNVault::createFileAt(const QString &parentPath, const QString &fileName)
{
    if (!FileUtils::isValidFileName(fileName))
        throw VYNException(VYNException::InvalidName);
    if (parentPath.isEmpty())
        throw VYNException(VYNException::NoDestination);
    // The look for a taken name and the addition under one write lock of the folder. The parent is
    // the mount's, named exactly; a name taken in any case is taken.
    std::unique_ptr<VYNItemTryLocker> locker(
        getItem(parentPath, true, VYNItemTryLocker::defaultTimeout(), false, true));
    // A null locker, meaning no such parent, ends as NoDestination just as a parent that is a file
    // does.
    auto *parentContainer = locker ? qobject_cast<VYNItemContainer *>(locker->getItem()) : nullptr;
    if (!parentContainer || (parentContainer->type() != TypeFolder && parentContainer->type() != TypeVault))
        throw VYNException(VYNException::NoDestination);
    if (parentContainer->findChild(fileName))
        throw VYNException(VYNException::FileExists);
    // A vault that is not loaded is answered with null, not an exception, so callers have to
    // handle both.
    if (!canAddFiles())
        return nullptr;
    // The folder's write lock is already held here, hence the _imp form.
    VYNFile *file = parentContainer->addFile_imp(fileName);
    if (file) {
        file->setCreated(QDateTime::currentDateTime());
        // A new entry dates its folder, as on a disk.
        parentContainer->stampChanged();
    }
    return file;
}

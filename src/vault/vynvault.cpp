#include "vynvault.h"

#include "fileutils.h"
#include "fuseworker.h"
#include "storeddata.h"
#include "utils.h"
#include "vaultservices.h"
#include "vyncryptofile.h"
#include "vyndatastream.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynlogging.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileSystemWatcher>
#include <QPointer>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <QtConcurrent>

#include <memory>

namespace {

std::atomic<int> heartbeatMs { 1000 };
std::atomic<int> damagedMs { 5000 };
std::atomic<int> autosaveMs { 5000 };
std::atomic<int> saveRestartMs { 6000 };
std::atomic<int> saveWaitStepMs { 100 };
const int fuseStopWaitMs = 1000;
const int getItemAttemptMs = 5;

QString indexDirOf(const QString &vaultDir)
{
    return vaultDir + QStringLiteral("/idx");
}

// Format 1 keeps whole subtrees in "index.dat": every folder read is complete and unchanged.
void markTreeRead(VYNItemContainer *container)
{
    for (int i = 0; VYNItem *child = container->childAt_imp(i); ++i) {
        if (auto *folder = qobject_cast<VYNItemContainer *>(child)) {
            folder->setLoaded(true);
            markTreeRead(folder);
        }
    }
}

}

QDataStream &operator<<(QDataStream &out, const VaultType &type)
{
    return out << qint32(type);
}

QDataStream &operator>>(QDataStream &in, VaultType &type)
{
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

VYNVault::VYNVault(VYNItemContainer *parent, const QString &name, const QString &vaultDir, int cipherId,
    const VYNKey &key)
    : VYNItemContainer(name, parent)
    , key(key)
    , cipherId(cipherId)
    , vaultDir(vaultDir)
{
    vaultMutex = new QMutex(QMutex::Recursive);
    saveNeeded.store(false);
    int fsType = 0;
    if (FileUtils::getFileSystemType(vaultDir, fsType) != 0)
        LOG_ERROR << "GetFileSystemType failed";
    fileSystemType = fsType;

    // Both belong to the vault's thread (the item base moves the vault to the application's).
    heartbeatTimer = new QTimer;
    indexWatcher = new QFileSystemWatcher;
    if (heartbeatTimer->thread() != thread()) {
        heartbeatTimer->moveToThread(thread());
        indexWatcher->moveToThread(thread());
    }
    connect(heartbeatTimer, &QTimer::timeout, this, &VYNVault::heartbeat);
    connect(indexWatcher, &QFileSystemWatcher::fileChanged, this, &VYNVault::on_indexChanged);
    connect(indexWatcher, &QFileSystemWatcher::directoryChanged, this, &VYNVault::on_indexChanged);
    if (QThread::currentThread() == thread())
        heartbeatTimer->start(heartbeatMs.load());
    saveTimer = new QElapsedTimer;
    saveTimer->start();
}

VYNVault::~VYNVault()
{
    // Pool tasks that have not begun find the watch off; the others still need this object.
    indexWatchActive.store(false);
    for (QFuture<void> &task : poolTasks)
        task.waitForFinished();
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
    return uint(targetFormatVersion) > uint(formatVersion) ? targetFormatVersion : formatVersion;
}

// ---- files and folders ----------------------------------------------------------------------

QString VYNVault::getVaultDir_imp() const
{
    return vaultDir;
}

QString VYNVault::getVaultDir()
{
    VYNItemTryLocker locker(this, false);
    return vaultDir;
}

void VYNVault::setVaultDir(const QString &dir)
{
    vaultDir = dir;
}

bool VYNVault::vaultDirExists()
{
    const QString dir = getVaultDir();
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
    const QString dir = getVaultDir();
    for (int i = 0; i < 256; ++i)
        FileUtils::mkpath(dir + QLatin1Char('/') + QStringLiteral("%1").arg(i, 2, 16, QLatin1Char('0')));
    Utils::platformPathHook(dir);
    return 0;
}

bool VYNVault::isMounted() const
{
    return isLoaded() && fuseWorker;
}

QString VYNVault::getMountDir() const
{
    return isMounted() ? mountDir : QString();
}

void VYNVault::setMountDir(const QString &dir)
{
    mountDir = dir;
}

// ---- version file ---------------------------------------------------------------------------

bool VYNVault::saveVaultVersion()
{
    const QString path = getVersionFileName();
    if (path.isEmpty()) {
        LOG_ERROR << "Cannot write version file: the vault folder is unavailable";
        return true;
    }
    QByteArray bytes;
    {
        VYNDataStream out(&bytes, QIODevice::WriteOnly);
        out << qint32(formatVersion) << uuid << vaultType << qint32(cipherId) << name;
    }
    if (!FileUtils::writeFileAtomic(path, bytes)) {
        LOG_ERROR << "Cannot write version file" << path << "error" << "write failed";
        return true;
    }
    return false;
}

bool VYNVault::readVaultVersion()
{
    const QString path = getVersionFileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        LOG_ERROR << "Cannot read version file" << path << "error" << file.errorString();
        return true;
    }
    VYNDataStream in(&file);
    qint32 format = 0;
    QUuid id;
    VaultType storedType = VaultTypeUndefined;
    qint32 storedCipher = 0;
    in >> format >> id >> storedType >> storedCipher;
    if (in.status() != QDataStream::Ok) {
        LOG_ERROR << "Cannot read version file" << path << "error" << "file is cut short";
        return true;
    }
    formatVersion = format;
    setUuid(id);
    vaultType = storedType;
    cipherId = storedCipher;
    targetFormatVersion = formatVersion;
    return false;
}

// ---- index ----------------------------------------------------------------------------------

int VYNVault::load()
{
    VYNItemTryLocker locker(this, true);
    return load_imp();
}

int VYNVault::load_imp()
{
    LOG_DEBUG << "loading vault";
    const QDateTime loadStart = QDateTime::currentDateTimeUtc();
    const QString indexPath = getIndexFileName();
    if (indexPath.isEmpty()) {
        LOG_ERROR << "could not load vault, the vault folder is unavailable";
        return 1;
    }
    VYNCryptoFile file(indexPath);
    int fileCipher = cipherId;
    int storedVersion = 0;
    QString noHeader;
    const int opened = file.open(QIODevice::ReadOnly, &fileCipher, key, &storedVersion, &noHeader);
    if (opened == 4) {
        LOG_ERROR << "could not load vault, invalid password";
        return 12;
    }
    if (opened != 0) {
        LOG_ERROR << "could not read index file. crypto read returned" << opened;
        return 1;
    }
    const int read = readIndex(file, storedVersion);
    file.close();
    if (read != 0)
        return read;
    cipherId = fileCipher;
    saveNeeded.store(false);

    addIndexWatcher_imp(this, indexPath);
    if (formatVersion > 2)
        watchPath(indexDirOf(vaultDir), true);
    setLoaded(true);

    int fsType = 0;
    const int fsResult = FileUtils::getFileSystemType(vaultDir, fsType);
    if (fsResult != 0) {
        LOG_ERROR << "getFileSystemType failed with return code" << fsResult;
        return 1;
    }
    fileSystemType = fsType;
    leftoverStop.store(0);
    leftoverTask = startPoolTask("leftover check", [this, loadStart] { checkLeftovers(loadStart); });
    return 0;
}

namespace {

// File times come from a coarser clock than the load's start: a margin keeps the temporary
// files of saves that began right after the load.
const int tmpAgeMarginSecs = 2;

bool isStorageName(const QString &name)
{
    static const QRegularExpression hex(QStringLiteral("^[0-9a-f]{32}$"));
    return hex.match(name).hasMatch();
}

} // namespace

void VYNVault::checkLeftovers(const QDateTime &loadStart)
{
    const QString dir = vaultDir;
    if (dir.isEmpty())
        return;
    QStringList places { dir, indexDirOf(dir) };
    const QStringList subs = QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &sub : subs) {
        if (sub.size() == 2)
            places.append(dir + QLatin1Char('/') + sub);
    }
    // Names only: a stat for each of many thousand storage files would cost more than the rest.
    QHash<QString, QString> stored;
    int removed = 0;
    for (const QString &folder : qAsConst(places)) {
        const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QString &fileName : names) {
            const QString path = folder + QLatin1Char('/') + fileName;
            if (fileName.endsWith(QLatin1String(".tmp"))) {
                // Written before this load began: a save or copy that a crash cut short, never
                // renamed into place. Later ones belong to saves of this process.
                if (QFileInfo(path).lastModified() < loadStart.addSecs(-tmpAgeMarginSecs) && QFile::remove(path))
                    ++removed;
            } else if (folder != dir && isStorageName(fileName) && folder.endsWith(fileName.left(2))) {
                stored.insert(fileName, path);
            }
        }
    }
    if (removed > 0)
        LOG_INFO << "removed" << removed << "unfinished temporary files in" << dir;
    if (leftoverStop.load())
        return;
    // Folder index files of format 2 lie beside the storage files: every item id counts. The
    // indexes are read from disk, so no folder of the tree is loaded for this.
    QSet<QString> listed;
    QList<QUuid> folders;
    {
        VYNItemTryLocker locker(this, false);
        if (!isLoaded())
            return;
        for (VYNItem *child : qAsConst(children)) {
            listed.insert(FileUtils::uuidHex(child->getUuid()));
            if (child->type() != TypeFile && formatVersion >= 2)
                folders.append(child->getUuid());
        }
        if (formatVersion < 2) {
            forEachContainer([&listed](VYNItemContainer *container) {
                for (int i = 0; i < container->childCount_imp(); ++i)
                    listed.insert(FileUtils::uuidHex(container->childAt_imp(i)->getUuid()));
            });
        }
    }
    if (!collectStoredIds(this, folders, listed) || leftoverStop.load())
        return; // a damaged index is reported by its own load; no count without it
    for (const QString &id : qAsConst(listed))
        stored.remove(id);
    if (stored.isEmpty())
        return;
    qint64 total = 0;
    for (const QString &path : qAsConst(stored))
        total += QFileInfo(path).size();
    LOG_INFO << stored.size() << "stored files that no index names," << total << "bytes, in" << dir
             << "(left for the repair)";
}

int VYNVault::readIndex(VYNCryptoFile &file, int storedVersion)
{
    VYNDataStream fileIn(&file);
    QByteArray plain;
    std::unique_ptr<QDataStream> holder;
    // The file's own version decides its form, so an index written during an upgrade stays
    // readable whichever version file survived.
    QDataStream *in = payloadStream(fileIn, storedVersion >= 3, plain, holder);
    if (!in)
        return 1;
    VaultType storedType = VaultTypeUndefined;
    QString storedName;
    QDateTime storedCreated;
    QDateTime storedModified;
    *in >> storedType >> storedName;
    StoredData::readDate(*in, storedCreated);
    StoredData::readDate(*in, storedModified);
    if (in->status() != QDataStream::Ok) {
        LOG_ERROR << "could not read index file. crypto read returned" << "a cut header";
        return 1;
    }

    if (storedVersion >= 2) {
        QList<VYNItem *> items;
        readRecords(*in, storedVersion, items);
        clear_imp();
        setChildren_imp(items);
    } else {
        // Each record attaches itself below the folder its parent path names. The paths begin with
        // the vault's name as this file stores it, which the list may have made unique since.
        if (isSafeName(storedName))
            setName_imp(storedName);
        while (!in->atEnd()) {
            if (!readItem(*in, storedVersion, this))
                throw VYNException(QCoreApplication::translate("MainWindowClass", "Invalid class name in archive."));
        }
        markTreeRead(this);
    }

    vaultType = storedType;
    if (isSafeName(storedName))
        setName_imp(storedName);
    setCreated(storedCreated);
    setModified(storedModified);
    return 0;
}

int VYNVault::save() const
{
    auto *self = const_cast<VYNVault *>(this);
    // The save mutex before the lock, as everywhere: folder saves hold it while they lock.
    QMutexLocker saveLock(&saveMutex);
    VYNItemTryLocker locker(self, false);
    return self->saveIndex();
}

int VYNVault::saveIndex()
{
    LOG_DEBUG << "saving vault";
    const QString indexPath = getIndexFileName();
    if (indexPath.isEmpty()) {
        LOG_ERROR << "could not write index list: the vault folder is unavailable";
        return 1;
    }
    removeIndexWatcher_imp(indexPath);
    // Taken before the flag is cleared: whatever was queued by then is absent from this save.
    const quint64 mark = deletionMark();
    // Cleared first: a change made while this save runs is saved by the next one.
    saveNeeded.store(false);

    const int format = getWriteFormatVersion();
    const QString tmpPath = vaultDir + QLatin1Char('/') + QUuid::createUuid().toString() + QStringLiteral(".tmp");
    VYNCryptoFile file(tmpPath);
    const int opened =
        file.openByValue(QIODevice::WriteOnly | QIODevice::Truncate, cipherId, key, format, QString());
    if (opened != 0) {
        LOG_ERROR << "could not write index list" << opened << file.errorString();
        saveNeeded.store(true);
        return opened;
    }
    const int pad = int(file.pos() % 16);

    QByteArray buffer;
    int childResult = 0;
    {
        VYNDataStream out(&buffer, QIODevice::WriteOnly);
        if (format < 3)
            out.writeRawData(QByteArray(pad, '\0').constData(), pad);
        out << vaultType << name << created << modified;
        for (VYNItem *child : qAsConst(children)) {
            const int r = child->serialize_imp(out, format);
            childResult = childResult ? childResult : r;
        }
    }
    if (format >= 3) {
        const QByteArray compressed = qCompress(buffer, 6);
        QByteArray framed;
        framed.reserve(pad + 4 + compressed.size() + 16);
        framed.append(QByteArray(pad, '\0'));
        {
            VYNDataStream out(&framed, QIODevice::Append);
            out << compressed; // length, then the bytes
        }
        buffer.swap(framed);
    }
    buffer.append(QByteArray(16 - pad, '\0'));
    const qint64 length = buffer.size() - 16;
    const bool written = file.writeDataE(buffer.data(), length, pad) == length && file.flush();
    file.close();
    if (!written || file.error() != QFileDevice::NoError) {
        LOG_ERROR << "could not write index list" << tmpPath << file.errorString();
        QFile::remove(tmpPath);
        saveNeeded.store(true);
        return 1;
    }
    if (!FileUtils::moveReplace(tmpPath, indexPath)) {
        LOG_ERROR << "rename" << tmpPath << "to" << indexPath << "failed";
        QFile::remove(tmpPath);
        saveNeeded.store(true);
        return 1;
    }
    addIndexWatcher_imp(this, indexPath);
    saveRunning = false;
    if (childResult != 0) {
        // A folder index could not be written: it still needs saving, and so does the vault.
        saveNeeded.store(true);
        return childResult;
    }
    storedDataReleased(nullptr, mark);
    return 0;
}

int VYNVault::saveIfNeeded()
{
    QMutexLocker saveLock(&saveMutex);
    // An autosave the heartbeat has claimed took the mark but may not have written yet, or may
    // fail: a promise cannot lean on it.
    return saveNeeded.load() || saveRunning.load() ? save() : 0;
}

void VYNVault::queueStoredDeletion(const QString &path, VYNItemContainer *holder)
{
    if (path.isEmpty())
        return;
    QMutexLocker locker(&deletionMutex);
    pendingDeletions.append({ path, holder ? holder->getUuid() : getUuid(), ++deletionSeq });
}

int VYNVault::pendingDeletionCount() const
{
    QMutexLocker locker(&deletionMutex);
    return pendingDeletions.size();
}

void VYNVault::storedDataReleased(VYNItemContainer *holder, quint64 mark)
{
    QStringList ready;
    {
        QMutexLocker locker(&deletionMutex);
        const QUuid id = holder ? holder->getUuid() : QUuid();
        for (int i = 0; i < pendingDeletions.size();) {
            const PendingDeletion &entry = pendingDeletions.at(i);
            if (entry.seq <= mark && (!holder || entry.holder == id)) {
                ready.append(entry.path);
                pendingDeletions.removeAt(i);
            } else {
                ++i;
            }
        }
    }
    for (const QString &path : qAsConst(ready)) {
        if (QFileInfo::exists(path) && !QFile::remove(path))
            LOG_ERROR << "cannot remove" << path;
    }
}

int VYNVault::upgradeVault()
{
    qDebug() << "Upgrading the vault to version " << int(CurrentFormatVersion);
    QMutexLocker saveLock(&saveMutex);
    const int previous = formatVersion;
    targetFormatVersion = CurrentFormatVersion;

    // Every folder index first, at its new place; the old files stay until everything is written.
    QStringList oldFiles;
    int result = 0;
    forEachContainer([this, &oldFiles, &result](VYNItemContainer *container) {
        if (container != this && result == 0)
            result = moveIndexToCurrentFormat(container, &oldFiles);
    });
    if (result == 0) {
        formatVersion = CurrentFormatVersion;
        result = save();
        if (result == 0 && saveVaultVersion())
            result = 1;
    }
    if (result != 0) {
        LOG_ERROR << "vault upgrade failed" << result;
        formatVersion = previous;
        targetFormatVersion = previous;
        return result;
    }
    for (const QString &old : qAsConst(oldFiles)) {
        if (isIndexWatched(old))
            removeIndexWatcher_imp(old);
        FileUtils::removeDelayed(old, false);
    }
    if (isLoaded())
        watchPath(indexDirOf(vaultDir), true);
    return 0;
}

void VYNVault::unload()
{
    LOG_DEBUG << "doing vault unload";
    leftoverStop.store(1);
    leftoverTask.waitForFinished();
    {
        // A reaction that holds the lock finishes first; none after this one reloads anything.
        VYNItemTryLocker locker(this, true, -1);
        indexWatchActive.store(false);
        qDeleteAll(pendingIndexes);
        pendingIndexes.clear();
        // Their owners go now; kept, they could name healthy folders after the next load.
        damagedIndexes.clear();
    }
    setLoaded(false);
    clear();
    // A locked vault must not load itself again because one of its files changed.
    clearIndexWatch();
    // What is still queued was removed after the last save: the index on disk names it.
    QMutexLocker locker(&deletionMutex);
    if (!pendingDeletions.isEmpty())
        LOG_INFO << "unload keeps" << pendingDeletions.size() << "stored files that the saved index still names";
    pendingDeletions.clear();
}

void VYNVault::setLoaded(bool value)
{
    if (value == isLoaded())
        return;
    VYNItemContainer::setLoaded(value);
    if (value) {
        indexWatchActive.store(true);
        const int mount = VaultServices::mountType();
        if (mount != 0) {
            LOG_DEBUG << "starting fuse";
            fuseWorker = new FuseWorker;
            if (mount == 1) {
                if (fuseWorker->mountDir(this) != 0)
                    LOG_ERROR << "fuse failed to start";
                else
                    LOG_DEBUG << "fuse started succesful";
            }
        }
        startTimers();
        return;
    }
    LOG_DEBUG << "stopping fuse";
    if (FuseWorker *worker = fuseWorker) {
        fuseWorker = nullptr;
        if (worker->unmount() == 0)
            LOG_DEBUG << "fuse unmount succesful";
        if (worker->wait(fuseStopWaitMs)) {
            delete worker;
        } else {
            LOG_ERROR << "FuseWorker thread failed to terminate";
            // Never destroyed while its thread runs.
            connect(worker, &QThread::finished, worker, &QObject::deleteLater);
        }
    }
    stopTimers();
}

void VYNVault::startTimers()
{
    if (QThread::currentThread() != thread())
        return;
    heartbeatTimer->start(heartbeatMs.load());
    restartSaveTimer();
}

void VYNVault::stopTimers()
{
    if (QThread::currentThread() != thread()) {
        qDebug() << "Trying to stop the timers with the wrong thread!";
        return;
    }
    heartbeatTimer->stop();
    QMutexLocker locker(&timerMutex);
    saveTimer->invalidate();
}

void VYNVault::restartSaveTimer()
{
    QMutexLocker locker(&timerMutex);
    saveTimer->restart();
}

// ---- save marking and refresh notices -------------------------------------------------------

void VYNVault::setSaveNeeded_imp()
{
    qDebug() << "setSaveNeeded_imp";
    saveNeeded.store(true);
    refreshPending = true;
    QMutexLocker locker(&timerMutex);
    if (saveTimer->isValid() && saveTimer->elapsed() > saveRestartMs.load())
        saveTimer->restart();
    else
        LOG_DEBUG << "Too early, don't restart the timer";
}

void VYNVault::setSaveNeeded()
{
    VYNItemTryLocker locker(this, true);
    setSaveNeeded_imp();
}

void VYNVault::notifyRefresh_imp(const QString &folderPath, bool immediate)
{
    if (immediate) {
        emit vaultRefresh(name + folderPath);
        return;
    }
    if (!refreshPending) {
        refreshPending = true;
        pendingRefreshPath = folderPath;
        return;
    }
    if (folderPath.compare(pendingRefreshPath, Qt::CaseInsensitive) == 0)
        return;
    // Another folder: the notice waiting so far goes out now.
    if (!pendingRefreshPath.isEmpty())
        emit vaultRefresh(name + pendingRefreshPath);
    pendingRefreshPath = folderPath;
}

void VYNVault::notifyRefresh(const QString &folderPath, bool immediate)
{
    VYNItemTryLocker locker(this, true);
    notifyRefresh_imp(folderPath, immediate);
}

void VYNVault::reportSyncProgress(const QString &text)
{
    emit itemSyncProgress(text);
}

// ---- heartbeat ------------------------------------------------------------------------------

QFuture<void> VYNVault::startPoolTask(const char *what, std::function<void()> body)
{
    for (int i = poolTasks.size() - 1; i >= 0; --i) {
        if (poolTasks.at(i).isFinished())
            poolTasks.removeAt(i);
    }
    QFuture<void> task = QtConcurrent::run([what, body] {
        try {
            body();
        } catch (const VYNException &e) {
            LOG_DEBUG << what << "ended:" << e.what() << e.code();
        } catch (const std::exception &e) {
            LOG_ERROR << what << "failed:" << e.what();
        } catch (...) {
            LOG_ERROR << what << "failed";
        }
    });
    poolTasks.append(task);
    return task;
}

bool VYNVault::checkPendingIndexes_imp()
{
    bool damaged = false;
    const int limit = damagedMs.load();
    for (int i = 0; i < pendingIndexes.size();) {
        PendingIndex *pending = pendingIndexes.at(i);
        if (pending->timer.elapsed() > limit) {
            damagedIndexes.append(pending->path);
            delete pendingIndexes.takeAt(i);
            damaged = true;
        } else if (QFileInfo::exists(pending->path)) {
            const QString path = pending->path;
            delete pendingIndexes.takeAt(i);
            reloadChangedIndex(path);
        } else {
            ++i;
        }
    }
    return damaged;
}

bool VYNVault::takeAutosave_imp()
{
    // An unloaded vault has no tree to save: its index on disk is all there is.
    if (!isLoaded() || !saveNeeded.load() || saveRunning.load())
        return false;
    QMutexLocker locker(&timerMutex);
    if (!saveTimer->isValid() || saveTimer->elapsed() <= autosaveMs.load())
        return false;
    saveNeeded.store(false);
    saveRunning.store(true);
    saveTimer->invalidate();
    return true;
}

void VYNVault::autosave()
{
    bool saved = false;
    try {
        saved = save() == 0;
    } catch (const VYNException &e) {
        LOG_ERROR << "autosave failed:" << e.what();
    } catch (const std::exception &e) {
        LOG_ERROR << "autosave failed:" << e.what();
    }
    // A failed save is tried again by a later heartbeat.
    if (!saved)
        saveNeeded.store(true);
    saveRunning.store(false);
}

void VYNVault::runHeartbeatSave()
{
    QPointer<VYNVault> self(this);
    const QFuture<void> task = startPoolTask("autosave", [this] { autosave(); });
    // A timer is not fired again while its own slot runs: the ticks of this wait come from here.
    QElapsedTimer sinceTick;
    sinceTick.start();
    while (!task.isFinished()) {
        Utils::waitWithEvents(saveWaitStepMs.load());
        // The events processed meanwhile may have unloaded or even freed the vault.
        if (!self || !heartbeatTimer->isActive())
            continue;
        if (sinceTick.elapsed() >= heartbeatMs.load()) {
            sinceTick.restart();
            heartbeat();
        }
    }
    if (self && heartbeatTimer->isActive())
        restartSaveTimer();
}

void VYNVault::heartbeat()
{
    // Before its first load a vault has nothing to do here, and the load on the pool holds its
    // write lock: waiting for that would stop the events.
    if (!isLoaded())
        return;
    QPointer<VYNVault> self(this);
    // While a save runs, a tick that cannot have a lock at once leaves it to the next tick, so
    // that the events keep flowing.
    const bool saving = saveRunning.load();
    const int limit = saving ? 0 : VYNItemTryLocker::defaultTimeout();
    try {
        bool damaged = false;
        try {
            VYNItemTryLocker locker(this, true, limit);
            damaged = checkPendingIndexes_imp();
        } catch (const VYNException &e) {
            // The save's read lock keeps writers out; the notices below need only a reader.
            if (!saving || e.code() != VYNException::LockedCode)
                throw;
        }
        if (damaged)
            emit vaultDamaged(this);

        QString notice;
        bool saveNow = false;
        {
            VYNItemTryLocker locker(this, false, limit);
            if (refreshPending) {
                refreshPending = false;
                if (!pendingRefreshPath.isEmpty())
                    notice = name + pendingRefreshPath;
                pendingRefreshPath.clear();
            }
            saveNow = takeAutosave_imp();
        }
        if (saveNow)
            runHeartbeatSave();
        if (self && !notice.isEmpty())
            emit vaultRefresh(notice);
    } catch (const VYNException &e) {
        if (e.code() == VYNException::LockedCode && !saving)
            qDebug() << "Unexpected exception! The TryLocker should wait until the Vault item is unlocked by another "
                        "thread.";
    }
}

void VYNVault::on_indexChanged(QString path)
{
    if (!isLoaded() || !indexWatchActive.load())
        return;
    startPoolTask("index change", [this, path] {
        if (indexWatchActive.load())
            indexChanged(path);
    });
}

// ---- index watch list -----------------------------------------------------------------------

void VYNVault::watchPath(const QString &path, bool add)
{
    QFileSystemWatcher *watcher = indexWatcher;
    auto change = [watcher, path, add] {
        if (add && QFileInfo::exists(path))
            watcher->addPath(path);
        else if (!add)
            watcher->removePath(path);
    };
    if (QThread::currentThread() == watcher->thread())
        change();
    else
        QMetaObject::invokeMethod(watcher, change, Qt::QueuedConnection);
}

void VYNVault::addIndexWatcher_imp(VYNItemContainer *owner, const QString &path)
{
    {
        QMutexLocker locker(&watchMutex);
        if (indexWatchMap.contains(path))
            return;
    }
    for (int i = 0; i < 500 && !QFileInfo::exists(path); ++i)
        QThread::msleep(1);
    QMutexLocker locker(&watchMutex);
    if (indexWatchMap.contains(path))
        return;
    if (formatVersion < 3)
        watchPath(path, true);
    indexWatchMap.insert(path, owner);
}

void VYNVault::addIndexWatcher(VYNItemContainer *owner, const QString &path)
{
    VYNItemTryLocker locker(this, false);
    addIndexWatcher_imp(owner, path);
}

void VYNVault::removeIndexWatcher_imp(const QString &path)
{
    QMutexLocker locker(&watchMutex);
    if (!indexWatchMap.remove(path)) {
        LOG_ERROR << "Index file not found in watchlist";
        return;
    }
    // Whatever the format: an upgrade drops old index files once the format is already 3, and
    // format 3 watches files that came back one by one.
    watchPath(path, false);
}

void VYNVault::removeIndexWatcher(const QString &path)
{
    VYNItemTryLocker locker(this, false);
    removeIndexWatcher_imp(path);
}

bool VYNVault::isIndexWatched(const QString &path) const
{
    QMutexLocker locker(&watchMutex);
    return indexWatchMap.contains(path);
}

int VYNVault::indexWatchCount() const
{
    QMutexLocker locker(&watchMutex);
    return indexWatchMap.size();
}

void VYNVault::clearIndexWatch()
{
    QMutexLocker locker(&watchMutex);
    indexWatchMap.clear();
    QFileSystemWatcher *watcher = indexWatcher;
    auto forget = [watcher] {
        const QStringList all = watcher->files() + watcher->directories();
        if (!all.isEmpty())
            watcher->removePaths(all);
    };
    if (QThread::currentThread() == watcher->thread())
        forget();
    else
        QMetaObject::invokeMethod(watcher, forget, Qt::QueuedConnection);
}

VYNItemContainer *VYNVault::watchedOwner(const QString &path) const
{
    QMutexLocker locker(&watchMutex);
    return indexWatchMap.value(path);
}

void VYNVault::watchAgain(const QString &path, VYNItemContainer *owner)
{
    QMutexLocker locker(&watchMutex);
    if (!indexWatchMap.contains(path))
        indexWatchMap.insert(path, owner);
}

// ---- reactions to index changes -------------------------------------------------------------

void VYNVault::indexChanged(const QString &path)
{
    if (QFileInfo::exists(path)) {
        reloadChangedIndex(path);
        return;
    }
    // A file dropped from the list (folder removed, index moved) was deleted by this program; the
    // watcher may still report it when the drop came from another thread.
    if (!isIndexWatched(path) && path != indexDirOf(vaultDir))
        return;
    auto *pending = new PendingIndex { path, QElapsedTimer() };
    pending->timer.start();
    VYNItemTryLocker locker(this, true, -1);
    if (!indexWatchActive.load()) {
        delete pending;
        return;
    }
    pendingIndexes.append(pending);
}

bool VYNVault::reloadOwner(VYNItemContainer *owner, const QString &path)
{
    // Reading the index over unsaved changes would drop new items and orphan their stored
    // files; the save writes them, the outside change loses.
    if (owner->isSaveNeeded()) {
        LOG_ERROR << "Index file" << path << "changed outside while its folder has unsaved changes; saving those first";
        return false;
    }
    owner->load();
    notifyRefresh_imp(owner == this ? QStringLiteral("/") : owner->getInternalPath_imp(), false);
    return true;
}

void VYNVault::reloadChangedIndex(const QString &path)
{
    VYNItemTryLocker locker(this, true);
    if (!indexWatchActive.load())
        return;
    if (formatVersion > 2 && path == indexDirOf(vaultDir)) {
        reloadIndexDir(path);
        return;
    }
    VYNItemContainer *owner = watchedOwner(path);
    if (!owner)
        return;
    reloadOwner(owner, path);
    // A replaced file drops out of the watcher.
    watchPath(path, true);
    watchAgain(path, owner);
}

void VYNVault::reloadIndexDir(const QString &folderPath)
{
    const QStringList entries =
        QDir(folderPath).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Unsorted);
    for (const QString &entry : entries) {
        const QString path = folderPath + QLatin1Char('/') + entry;
        VYNItemContainer *owner = watchedOwner(path);
        if (!owner || !QFileInfo(path).isFile())
            continue;
        if (!(owner->getIndexTime() < FileUtils::lastModified(path)))
            continue;
        if (reloadOwner(owner, path))
            watchAgain(path, owner);
    }
}

// ---- recovery -------------------------------------------------------------------------------

QStringList VYNVault::getDamagedIndexes()
{
    VYNItemTryLocker locker(this, false);
    return damagedIndexes;
}

void VYNVault::clearDamagedList()
{
    VYNItemTryLocker locker(this, true);
    damagedIndexes.clear();
}

template <typename Action> void VYNVault::forEachDamagedFolder(const char *what, Action action)
{
    VYNItemTryLocker locker(this, true);
    const QStringList paths = damagedIndexes;
    damagedIndexes.clear();
    for (const QString &path : paths) {
        // Looked up each time: an earlier entry may have taken this folder with it.
        VYNItemContainer *owner = watchedOwner(path);
        if (!owner)
            continue;
        if (owner == this) {
            // The tree in memory is whole: writing it again restores the missing vault index.
            LOG_ERROR << what << "leaves the vault itself in place; its index is written again";
            setSaveNeeded_imp();
            continue;
        }
        action(owner, path);
    }
}

void VYNVault::removeDamagedFolders()
{
    forEachDamagedFolder("removeDamagedFolders", [](VYNItemContainer *folder, const QString &) {
        folder->deleteAll();
        // freeChild detaches and marks the parent like removeChildItem, and also frees the folder
        // and its watch entry.
        if (VYNItemContainer *parentFolder = folder->getParent())
            parentFolder->freeChild(folder);
    });
}

void VYNVault::dropDamagedFolders()
{
    forEachDamagedFolder("dropDamagedFolders", [this](VYNItemContainer *folder, const QString &path) {
        if (VYNItemContainer *parentFolder = folder->getParent()) {
            parentFolder->freeChild(folder);
            return;
        }
        // Without a parent nothing else forgets its watch entry.
        removeIndexWatcher_imp(path);
        folder->clear();
        VYNItem::dispose(folder);
    });
}

// ---- synchronisation state ------------------------------------------------------------------

void VYNVault::setSyncScanResult(int total, const VYNSyncFileList &toDisk, const VYNSyncFileList &toVault,
    const VYNSyncFileList &deleteFromDisk, const VYNSyncFileList &deleteFromVault)
{
    {
        VYNItemTryLocker locker(this, true);
        syncCount = total;
        syncToDisk = toDisk;
        syncToVault = toVault;
        syncDeleteFromDisk = deleteFromDisk;
        syncDeleteFromVault = deleteFromVault;
    }
    emit itemSyncScan(uint(total));
}

void VYNVault::setSyncDone()
{
    {
        VYNItemTryLocker locker(this, true);
        syncCount = 0;
    }
    emit syncDone();
}

int VYNVault::getSyncCount()
{
    VYNItemTryLocker locker(this, false);
    return syncCount;
}

VYNSyncFileList VYNVault::getSyncEntries(SyncSet set)
{
    VYNItemTryLocker locker(this, false);
    switch (set) {
    case SyncToDisk:
        return syncToDisk;
    case SyncToVault:
        return syncToVault;
    case SyncDeleteFromDisk:
        return syncDeleteFromDisk;
    case SyncDeleteFromVault:
        return syncDeleteFromVault;
    }
    return VYNSyncFileList();
}

void VYNVault::emitItemArchiveScan(int n)
{
    emit itemArchiveScan(n);
}

// ---- paths inside the vault -----------------------------------------------------------------

VYNItemContainer *VYNVault::findFolderByPath(const QString &path)
{
    if (path.size() == 1 || !path.contains(QLatin1Char('/')))
        return this;
    QString trimmed = path;
    if (trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);
    const QStringList parts = trimmed.split(QLatin1Char('/'));
    VYNItemContainer *current = this;
    for (int i = 1; i < parts.size(); ++i) {
        VYNItem *child = current->findChild(parts.at(i));
        if (!child || child->type() == TypeFile)
            return nullptr;
        current = qobject_cast<VYNItemContainer *>(child);
        if (!current)
            return nullptr;
    }
    return current;
}

VYNItemTryLocker *VYNVault::getItemAttempt(const QString &path, bool write, bool probeChildren)
{
    if (path == QLatin1String("/"))
        return new VYNItemTryLocker(this, write, getItemAttemptMs, probeChildren);
    VYNItemTryLocker vaultLocker(this, write, getItemAttemptMs, false);
    const QStringList parts = path.split(QLatin1Char('/'));
    VYNItem *item = nullptr;
    VYNItemContainer *current = this;
    for (int i = 1; i < parts.size(); ++i) {
        VYNItem *child = current->findChild(parts.at(i));
        if (!child)
            return nullptr;
        if (i == parts.size() - 1) {
            item = child;
            break;
        }
        if (child->type() != TypeFolder)
            return nullptr;
        current = static_cast<VYNItemContainer *>(child);
    }
    // No component names no item: the locker refuses it with code 10.
    return new VYNItemTryLocker(item, write, getItemAttemptMs, probeChildren);
}

VYNItemTryLocker *VYNVault::getItem(const QString &path, bool write, int timeoutMs, bool probeChildren)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        try {
            return getItemAttempt(path, write, probeChildren);
        } catch (const VYNException &e) {
            LOG_DEBUG << "getItem is waiting for VYNItem to unlock.";
            if (e.code() != VYNException::LockedCode)
                throw VYNException(e);
        }
        QThread::msleep(getItemAttemptMs);
        if (timeoutMs != -1 && clock.elapsed() >= timeoutMs)
            break;
    }
    throw VYNException(int(VYNException::LockedCode));
}

namespace {

void splitPath(const QString &path, QString &parentPath, QString &name)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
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
    VYNItemContainer *parentContainer = findFolderByPath(parentPath);
    return parentContainer ? parentContainer->removeItem_imp(childName) : false;
}

VYNItem *VYNVault::createFileAt(const QString &parentPath, const QString &fileName)
{
    if (!FileUtils::isValidFileName(fileName))
        throw VYNException(3);
    auto *parentContainer = qobject_cast<VYNItemContainer *>(findItem(parentPath));
    if (!parentContainer || (parentContainer->type() != TypeFolder && parentContainer->type() != TypeVault))
        throw VYNException(9);
    if (parentContainer->findChild(fileName))
        throw VYNException(4);
    if (!canAddFiles())
        return nullptr;
    VYNFile *file = parentContainer->addFile(fileName);
    if (file)
        file->setCreated(QDateTime::currentDateTime());
    return file;
}

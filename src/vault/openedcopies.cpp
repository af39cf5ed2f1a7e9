#include "openedcopies.h"

#include "filecipher.h"
#include "fileutils.h"
#include "utils.h"
#include "vyndatastream.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynfilesystem.h"
#include "vynlogging.h"
#include "vynvault.h"
#include "windowtext.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFileSystemWatcher>

#include <algorithm>
#include <atomic>
#include <utility>

#include <sys/stat.h>

namespace {

// A change is written back once the copy has been left alone this long: long enough for the
// writes of one save, short enough to feel immediate.
const int quietMs = 500;
// A copy emptied over stored content: an editor that truncates and then writes is still busy.
const int emptyQuietMs = 3000;
// An editor that saves through a new file and a rename leaves the name missing briefly.
const int missingWaitMs = 1000;
// The longest a lock or an unload waits for copies still being written.
const int settleWaitMs = 2500;
const int lookMs = 100;
// Copies up to this size are also told apart by their content.
std::atomic<qint64> g_contentCheckMaxBytes { qint64(256) << 20 };

void logError(const QString &text)
{
    LOG_WARNING << "not shown:" << text;
}
}

bool OpenedCopies::Signature::operator==(const Signature &other) const
{
    return exists == other.exists && device == other.device && inode == other.inode && size == other.size
        && modifiedNs == other.modifiedNs;
}

void OpenedCopies::handOver(const QString &path, Copy &copy, VYNItem *item)
{
    copy.item = item;
    auto *file = qobject_cast<VYNFile *>(item);
    copy.baseId = file ? file->getUuid() : QUuid();
    copy.base = storedSignatureOf(item);
    copy.baseSize = file ? file->getSize() : -1;
    copy.baseModified = file ? file->getModified() : QDateTime();
    copy.stored = signatureOf(path);
    copy.storedDigest = digestOf(path);
    copy.seen = copy.stored;
}

OpenedCopies::Signature OpenedCopies::storedSignatureOf(VYNItem *item)
{
    auto *file = qobject_cast<VYNFile *>(item);
    return file ? signatureOf(file->getFullPhysicalFileName()) : Signature();
}

qint64 OpenedCopies::contentCheckMaxBytes()
{
    return g_contentCheckMaxBytes.load();
}

void OpenedCopies::setContentCheckMaxBytes(qint64 bytes)
{
    g_contentCheckMaxBytes.store(bytes);
}

OpenedCopies::Signature OpenedCopies::signatureOf(const QString &path)
{
    OpenedCopies::Signature signature;
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return signature;
    signature.exists = true;
    signature.device = quint64(info.st_dev);
    signature.inode = quint64(info.st_ino);
    signature.size = qint64(info.st_size);
    signature.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    signature.changedNs = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    return signature;
}

QByteArray OpenedCopies::digestOf(const QString &path)
{
    QFile file(path);
    // Read whole on the GUI thread at an open and a way out: a large copy is told by its inode and times.
    if (file.size() > g_contentCheckMaxBytes.load())
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!file.open(QIODevice::ReadOnly) || !hash.addData(&file))
        return QByteArray();
    return hash.result();
}

bool OpenedCopies::differsFromStored(const QString &path, const Copy &copy) const
{
    const Signature now = signatureOf(path);
    if (!now.exists)
        return false;
    if (now != copy.stored)
        return true;
    // Too large to be compared: the change time, which no call sets back, tells an edit that
    // left the size and the time as they were.
    if (copy.storedDigest.isEmpty())
        return now.changedNs != copy.stored.changedNs;
    return digestOf(path) != copy.storedDigest;
}

OpenedCopies::OpenedCopies(ErrorReporter shown)
    : fsWatcher(new QFileSystemWatcher)
    , instanceId(FileUtils::uuidHex(QUuid::createUuid()))
    , fallback(shown ? std::move(shown) : ErrorReporter(logError))
    , reporter(fallback)
{
    connect(fsWatcher, &QFileSystemWatcher::fileChanged, this, &OpenedCopies::on_fileChanged);
    connect(fsWatcher, &QFileSystemWatcher::directoryChanged, this, &OpenedCopies::on_folderChanged);
    settleTimer.setInterval(lookMs);
    connect(&settleTimer, &QTimer::timeout, this, &OpenedCopies::settlePending);
}

OpenedCopies::~OpenedCopies()
{
    clear();
    delete fsWatcher;
}

bool OpenedCopies::contains(const QString &path) const
{
    return watchList.contains(path);
}

void OpenedCopies::addFile(const QString &path, VYNItem *item)
{
    if (watchList.contains(path)) {
        LOG_ERROR << "file already monitored" << path;
        return;
    }
    Copy copy;
    handOver(path, copy, item);
    watchList.insert(path, copy);
    // A copy kept there before is this one now: listed once, as it is.
    keptInPlace.remove(path);
    keptUnchecked.remove(path);
    fsWatcher->addPath(path);
    writeLedger();
}

bool OpenedCopies::holdsKeptChange(const QString &path) const
{
    if (watchList.contains(path))
        return false;
    const Signature now = signatureOf(path);
    if (!now.exists)
        return false;
    const auto kept = keptInPlace.constFind(path);
    if (kept != keptInPlace.constEnd())
        return now != kept.value();
    return leftUnchecked && path.startsWith(tempFolder + QLatin1Char('/'));
}

void OpenedCopies::reopenKeptCopy(const QString &path, VYNItem *item)
{
    // What it was when last in its vault; unknown (so changed) for one of an unchecked temp root.
    const Signature stored = keptInPlace.value(path);
    addFile(path, item);
    const auto listed = watchList.find(path);
    if (listed == watchList.end())
        return;
    listed->stored = stored;
    listed->storedDigest.clear();
    writeLedger();
}

void OpenedCopies::removeFile(const QString &path)
{
    if (!watchList.contains(path)) {
        LOG_ERROR << "file not found in watchlist" << path;
        return;
    }
    fsWatcher->removePath(path);
    watchList.remove(path);
    forgetFolderWatch(path);
    writeLedger();
}

void OpenedCopies::clear()
{
    clearBelow(QString());
}

void OpenedCopies::clearVault(const QUuid &vaultId)
{
    if (!tempFolder.isEmpty())
        clearBelow(tempFolder + QLatin1Char('/') + vaultId.toString() + QLatin1Char('/'));
}

void OpenedCopies::settleVault(const QUuid &vaultId)
{
    if (!tempFolder.isEmpty())
        settleBelow(tempFolder + QLatin1Char('/') + vaultId.toString() + QLatin1Char('/'));
}

bool OpenedCopies::hasPendingChanges() const
{
    return std::any_of(watchList.cbegin(), watchList.cend(), [](const Copy &copy) { return copy.pending; });
}

void OpenedCopies::discardCopy(const QString &path)
{
    fsWatcher->removePath(path);
    watchList.remove(path);
    keptInPlace.remove(path);
    keptInPlaceFrom.remove(path);
    keptUnchecked.remove(path);
    forgetFolderWatch(path);
    wipeCopy(path);
    writeLedger();
}

void OpenedCopies::clearBelow(const QString &prefix)
{
    settleBelow(prefix);
    // A copy whose watch was lost (an editor left it missing for too long) is still plaintext on
    // disk, so the listed paths are wiped as well as the watched ones.
    QStringList paths = fsWatcher->files();
    std::reverse(paths.begin(), paths.end());
    for (auto it = watchList.constBegin(); it != watchList.constEnd(); ++it) {
        if (!paths.contains(it.key()))
            paths.append(it.key());
    }
    QString batch;
    QStringList folders;
    for (const QString &path : qAsConst(paths)) {
        if (!path.startsWith(prefix))
            continue;
        fsWatcher->removePath(path);
        const auto listed = watchList.constFind(path);
        if (listed != watchList.constEnd() && !isInVault(path, listed.value())) {
            // Wiped, the user's last save would be gone: it goes where the next logon writes it back.
            const QString held = holdCopy(path, batch);
            LOG_WARNING << "kept a copy whose last change is not in the vault" << path << held;
            if (held.isEmpty()) {
                keptInPlace.insert(path, listed->stored);
                keptInPlaceFrom.insert(path, originOf(listed.value()));
            } else {
                noteOrigin(batch, held, originOf(listed.value()));
            }
            report(keptText(path, held.isEmpty() ? path : held));
        } else {
            wipeCopy(path);
        }
        watchList.remove(path);
        forgetFolderWatch(path);
        folders.append(FileUtils::absolutePath(path));
    }
    // What an editor left beside a copy (a backup "name~", a lock file) is as plain as the copy.
    for (const QString &folder : qAsConst(folders))
        wipeFolder(folder);
    writeLedger();
}

void OpenedCopies::wipeFolder(const QString &folder)
{
    if (tempFolder.isEmpty() || !folder.startsWith(tempFolder + QLatin1Char('/')) || !QFileInfo(folder).isDir())
        return;
    // In a temp root that could not be checked, what lies beside a copy may be an earlier run's edit.
    if (leftUnchecked)
        return;
    for (auto it = keptInPlace.constBegin(); it != keptInPlace.constEnd(); ++it) {
        if (it.key().startsWith(folder + QLatin1Char('/')))
            return;
    }
    for (auto it = watchList.constBegin(); it != watchList.constEnd(); ++it) {
        if (it.key().startsWith(folder + QLatin1Char('/')))
            return;
    }
    FileUtils::removeDir(folder, true);
    removeEmptyFoldersAbove(folder);
}

bool OpenedCopies::settleCopy(const QString &path)
{
    settleWhere([&path](const QString &listed) { return listed == path; });
    const auto listed = watchList.constFind(path);
    return listed == watchList.constEnd() || isInVault(path, listed.value());
}

void OpenedCopies::settleBelow(const QString &prefix)
{
    settleWhere([&prefix](const QString &path) { return path.startsWith(prefix); });
}

void OpenedCopies::settleWhere(const std::function<bool(const QString &path)> &matches)
{
    // Only what can still reach a vault is waited for: the rest is kept by clearBelow.
    auto below = [this, &matches] {
        for (auto it = watchList.cbegin(); it != watchList.cend(); ++it) {
            if (it->pending && matches(it.key()) && writableFile(it.value()))
                return true;
        }
        return false;
    };
    // A change whose notice has not arrived yet is taken up as one; one whose write-back failed
    // as it stands has been told already, and is kept.
    for (auto it = watchList.begin(); it != watchList.end(); ++it) {
        if (!matches(it.key()) || it->pending)
            continue;
        const Signature now = signatureOf(it.key());
        if (now.exists && now != it->stored && now != it->seen && writableFile(it.value())) {
            it->away = false;
            it->pending = true;
            it->seen = now;
            it->quiet.start();
        }
    }
    QElapsedTimer clock;
    clock.start();
    while (below() && clock.elapsed() < settleWaitMs && !settling) {
        settlePending();
        if (below())
            Utils::waitWithEvents(20);
    }
    if (settling)
        return;
    // What the wait did not settle, and a change no notice told of (the same size and time), is
    // written back as it stands: the way out follows, and a copy it keeps is not in the vault.
    settling = true;
    QStringList paths;
    for (auto it = watchList.cbegin(); it != watchList.cend(); ++it) {
        if (matches(it.key()) && writableFile(it.value()))
            paths << it.key();
    }
    for (const QString &path : qAsConst(paths)) {
        const auto it = watchList.find(path);
        if (it == watchList.end() || !writableFile(it.value()))
            continue;
        const Signature now = signatureOf(path);
        // A write-back that failed as the copy stands was told, and the copy is kept.
        const bool told = !it->pending && now == it->seen && now != it->stored;
        if (!now.exists || told || (!it->pending && !differsFromStored(path, it.value())))
            continue;
        it->seen = now;
        it->away = false;
        writeBack(path, it.value(), true);
    }
    settling = false;
}

void OpenedCopies::wipeCopy(const QString &path)
{
    const QFileInfo info(path);
    if ((info.exists() && !info.isDir()) || info.isSymLink())
        FileUtils::removeFile(path, true);
    removeEmptyFoldersAbove(path);
}

void OpenedCopies::removeEmptyFoldersAbove(const QString &path)
{
    // Only folders below the temp root are ours to remove; the root itself goes once empty.
    if (tempFolder.isEmpty() || !path.startsWith(tempFolder + QLatin1Char('/')))
        return;
    QString current = path;
    while (current.length() > tempFolder.length()) {
        current = current.left(current.lastIndexOf(QLatin1Char('/')));
        const QDir folder(current);
        if (!folder.entryList(QDir::Files | QDir::Dirs | QDir::Drives | QDir::NoDotAndDotDot).isEmpty())
            break;
        QDir().rmdir(current);
    }
}

QString OpenedCopies::prepareCopyPath(VYNItem *item)
{
    VYNVault *vault = nullptr;
    if (!item || tempFolder.isEmpty() || item->getVault(vault) != VYNItem::VaultFound) {
        LOG_ERROR << "no vault for the copy";
        return QString();
    }
    const QString vaultFolder = tempFolder + QLatin1Char('/') + vault->getUuid().toString();
    QString itemPath = item->getPath();
    while (itemPath.startsWith(QLatin1Char('/')))
        itemPath.remove(0, 1);
    const QString path = vaultFolder + QLatin1Char('/') + itemPath;
    // The item names come from the index; a path that leaves the vault's folder is refused.
    if (itemPath.isEmpty() || QDir::cleanPath(path) != path || !path.startsWith(vaultFolder + QLatin1Char('/'))) {
        LOG_ERROR << "refusing copy path" << path;
        return QString();
    }
    if (!FileUtils::makePrivatePath(tempFolder, path.left(path.lastIndexOf(QLatin1Char('/')))))
        return QString();
    return path;
}

void OpenedCopies::setErrorReporter(ErrorReporter value)
{
    reporter = value ? std::move(value) : fallback;
}

void OpenedCopies::report(const QString &text)
{
    // After the work that found it: a box run from inside a write-back or a lock would run events
    // in the middle of them. A watcher that goes first drops it (its destructor keeps only the log).
    QMetaObject::invokeMethod(
        this, [this, text] { reporter(text); }, Qt::QueuedConnection);
}

void OpenedCopies::on_fileChanged(const QString &path)
{
    const auto listed = watchList.find(path);
    if (listed == watchList.end())
        return;
    // Read once the writes have settled: the first notice of a rewrite may come after its
    // truncation, before its data.
    listed->pending = true;
    listed->seen = signatureOf(path);
    listed->quiet.start();
    if (!settleTimer.isActive())
        settleTimer.start();
}

bool OpenedCopies::hasSettled(const Copy &copy) const
{
    const qint64 quiet = copy.quiet.elapsed();
    if (!copy.seen.exists)
        return quiet >= missingWaitMs;
    if (copy.seen.size == 0 && copy.stored.size > 0)
        return quiet >= emptyQuietMs;
    return quiet >= quietMs;
}

void OpenedCopies::settlePending()
{
    if (settling)
        return;
    settling = true;
    QStringList ready;
    for (auto it = watchList.begin(); it != watchList.end(); ++it) {
        if (!it->pending)
            continue;
        const Signature now = signatureOf(it.key());
        if (now != it->seen) {
            it->seen = now;
            it->quiet.start();
            // Replaced through a rename: the watch is on the new file from now on.
            if (now.exists && !fsWatcher->files().contains(it.key()))
                fsWatcher->addPath(it.key());
        } else if (hasSettled(it.value())) {
            ready.append(it.key());
        }
    }
    for (const QString &path : qAsConst(ready)) {
        const auto it = watchList.find(path);
        if (it == watchList.end())
            continue;
        if (it->seen.exists)
            writeBack(path, it.value());
        else
            awaitReturn(path, it.value());
    }
    if (!hasPendingChanges())
        settleTimer.stop();
    settling = false;
}

VYNFile *OpenedCopies::writableFile(const Copy &copy)
{
    auto *file = qobject_cast<VYNFile *>(copy.item.data());
    VYNVault *vault = nullptr;
    return file && file->getVault(vault) == VYNItem::VaultFound && vault->isLoaded() ? file : nullptr;
}

bool OpenedCopies::isInVault(const QString &path, const Copy &copy) const
{
    return !copy.pending && !differsFromStored(path, copy);
}

void OpenedCopies::awaitReturn(const QString &path, Copy &copy)
{
    // Some editors delete the copy and write it again much later: nothing is lost while it is
    // away, and what appears under its name is the next change.
    copy.pending = false;
    copy.away = true;
    fsWatcher->removePath(path);
    const QString folder = FileUtils::absolutePath(path);
    if (!fsWatcher->directories().contains(folder) && !fsWatcher->addPath(folder))
        LOG_WARNING << "cannot watch the folder of a missing copy" << folder;
    LOG_INFO << "the copy is missing; waiting for its name to come back" << path;
    // Written again between the last look and the folder's watch.
    takeReturn(path, copy);
}

bool OpenedCopies::takeReturn(const QString &path, Copy &copy)
{
    if (!copy.away)
        return false;
    const Signature now = signatureOf(path);
    if (!now.exists)
        return false;
    copy.away = false;
    copy.pending = true;
    copy.seen = now;
    copy.quiet.start();
    fsWatcher->addPath(path);
    forgetFolderWatch(path);
    if (!settleTimer.isActive())
        settleTimer.start();
    return true;
}

void OpenedCopies::on_folderChanged(const QString &folder)
{
    for (auto it = watchList.begin(); it != watchList.end(); ++it) {
        if (it->away && FileUtils::absolutePath(it.key()) == folder)
            takeReturn(it.key(), it.value());
    }
}

void OpenedCopies::forgetFolderWatch(const QString &path)
{
    const QString folder = FileUtils::absolutePath(path);
    if (!fsWatcher->directories().contains(folder))
        return;
    for (auto it = watchList.cbegin(); it != watchList.cend(); ++it) {
        if (it->away && it.key() != path && FileUtils::absolutePath(it.key()) == folder)
            return;
    }
    fsWatcher->removePath(folder);
}

void OpenedCopies::renewWatch(const QString &path)
{
    fsWatcher->removePath(path);
    fsWatcher->addPath(path);
}

// ---- what a crash leaves ----------------------------------------------------------------------

namespace {

QDataStream &operator<<(QDataStream &out, const OpenedCopies::Signature &s)
{
    return out << s.exists << s.device << s.inode << s.size << s.modifiedNs;
}

QDataStream &operator>>(QDataStream &in, OpenedCopies::Signature &s)
{
    return in >> s.exists >> s.device >> s.inode >> s.size >> s.modifiedNs;
}

const QString ledgerPrefix = QStringLiteral("opened");
// Beside the copies of one batch kept aside: what each was made from. Named as the lists are, so
// that nothing takes it for a copy.
const QString originsName = QStringLiteral("opened-from");
const quint32 originsVersion = 1;

// Moves a copy from the temp root into batch below held, under the same path below the root; the
// new path, empty when it could not be moved.
QString moveAside(const QString &root, const QString &held, const QString &batch, const QString &path)
{
    const QString target = batch + path.mid(root.size());
    if (!FileUtils::makePrivatePath(held, FileUtils::absolutePath(target)) || !QFile::rename(path, target))
        return QString();
    return target;
}

QDataStream &operator<<(QDataStream &out, const OpenedCopies::Origin &o)
{
    return out << o.id << o.storedSize << o.storedModifiedNs << o.size << o.modified;
}

QDataStream &operator>>(QDataStream &in, OpenedCopies::Origin &o)
{
    return in >> o.id >> o.storedSize >> o.storedModifiedNs >> o.size >> o.modified;
}

// The copies and what each was when last in its vault, of every list in the folders; a copy
// listed with no state known (of a temp root that was kept whole) stays so. What each was made
// from follows the copies in a list of this version, none in an earlier one.
QHash<QString, OpenedCopies::Signature> readLedgers(
    const QStringList &folders, QStringList &files, QHash<QString, OpenedCopies::Origin> *origins = nullptr)
{
    QHash<QString, OpenedCopies::Signature> stored;
    QStringList paths;
    for (const QString &folder : folders) {
        const QStringList names
            = QDir(folder).entryList({ ledgerPrefix + QLatin1Char('*') }, QDir::Files | QDir::Hidden);
        for (const QString &name : names)
            paths << folder + QLatin1Char('/') + name;
    }
    for (const QString &path : qAsConst(paths)) {
        files << path;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        VYNDataStream in(&file);
        quint32 count = 0;
        in >> count;
        for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            QString copy;
            OpenedCopies::Signature signature;
            in >> copy >> signature;
            if (in.status() == QDataStream::Ok && stored.value(copy, signature).exists)
                stored.insert(copy, signature);
        }
        quint32 version = 0;
        quint32 known = 0;
        if (!origins || in.atEnd())
            continue;
        in >> version >> known;
        for (quint32 i = 0; version == originsVersion && i < known && in.status() == QDataStream::Ok; ++i) {
            QString copy;
            OpenedCopies::Origin origin;
            in >> copy >> origin;
            if (in.status() == QDataStream::Ok && origin.isKnown())
                origins->insert(copy, origin);
        }
    }
    return stored;
}

} // namespace

QString OpenedCopies::ledgerPath() const
{
    if (tempFolder.isEmpty())
        return QString();
    // In the temp root itself when nothing can be made beside it: the next start reads it there.
    const QString held = FileUtils::heldFolder(tempFolder);
    return (held.isEmpty() ? tempFolder : held) + QLatin1Char('/') + ledgerPrefix + QLatin1Char('-') + instanceId;
}

void OpenedCopies::writeLedger() const
{
    if (tempFolder.isEmpty())
        return;
    const QString ledger = ledgerPath();
    if (ledger.isEmpty())
        return;
    const QString inRoot = tempFolder + QLatin1Char('/') + ledgerPrefix + QLatin1Char('-') + instanceId;
    if (ledger != inRoot)
        QFile::remove(inRoot); // one written while nothing could be made beside the root
    if (watchList.isEmpty() && keptInPlace.isEmpty() && keptUnchecked.isEmpty()) {
        // The temp root goes once empty, as it does when its last copy goes.
        if (QFile::remove(ledger) && ledger == inRoot)
            QDir().rmdir(tempFolder);
        return;
    }
    QByteArray bytes;
    {
        VYNDataStream out(&bytes, QIODevice::WriteOnly);
        out << quint32(watchList.size() + keptInPlace.size() + keptUnchecked.size());
        for (auto it = watchList.cbegin(); it != watchList.cend(); ++it)
            out << it.key() << it->stored;
        for (auto it = keptInPlace.cbegin(); it != keptInPlace.cend(); ++it)
            out << it.key() << it.value();
        for (const QString &path : keptUnchecked)
            out << path << Signature();
        // After the copies, where a list of an earlier version ends: what each was made from.
        QHash<QString, Origin> origins = keptInPlaceFrom;
        for (auto it = watchList.cbegin(); it != watchList.cend(); ++it)
            origins.insert(it.key(), originOf(it.value()));
        out << originsVersion << quint32(origins.size());
        for (auto it = origins.cbegin(); it != origins.cend(); ++it)
            out << it.key() << it.value();
    }
    if (!FileUtils::writeFileAtomic(ledger, bytes, 0600))
        LOG_WARNING << "the list of opened copies could not be written" << ledger;
}

OpenedCopies::Origin OpenedCopies::originOf(const Copy &copy)
{
    Origin origin;
    if (!copy.base.exists)
        return origin;
    origin.id = copy.baseId;
    origin.storedSize = copy.base.size;
    origin.storedModifiedNs = copy.base.modifiedNs;
    origin.size = copy.baseSize;
    origin.modified = copy.baseModified;
    return origin;
}

bool OpenedCopies::madeFrom(VYNFile *file, const Origin &origin)
{
    // Not by device and inode: a drive mounted again gives its files other numbers.
    const Signature stored = storedSignatureOf(file);
    return file->getUuid() == origin.id && stored.exists && stored.size == origin.storedSize
        && stored.modifiedNs == origin.storedModifiedNs && file->getSize() == origin.size
        && file->getModified() == origin.modified;
}

QHash<QString, OpenedCopies::Origin> OpenedCopies::readOrigins(const QString &batch)
{
    QHash<QString, Origin> origins;
    QFile file(batch + QLatin1Char('/') + originsName);
    if (!file.open(QIODevice::ReadOnly))
        return origins;
    VYNDataStream in(&file);
    quint32 version = 0;
    quint32 count = 0;
    in >> version >> count;
    if (version != originsVersion)
        return origins;
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        QString below;
        Origin origin;
        in >> below >> origin;
        if (in.status() == QDataStream::Ok)
            origins.insert(below, origin);
    }
    return origins;
}

bool OpenedCopies::Origin::operator==(const Origin &other) const
{
    return id == other.id && storedSize == other.storedSize && storedModifiedNs == other.storedModifiedNs
        && size == other.size && modified == other.modified;
}

OpenedCopies::Origin OpenedCopies::originOf(VYNFile *file)
{
    Origin origin;
    Signature stored;
    try {
        stored = storedSignatureOf(file);
    } catch (const VYNException &e) {
        // Unknown, then: a later look takes it as an earlier version's copy.
        LOG_WARNING << "what a copy was made from could not be read:" << e.what();
        return origin;
    }
    if (!stored.exists)
        return origin;
    origin.id = file->getUuid();
    origin.storedSize = stored.size;
    origin.storedModifiedNs = stored.modifiedNs;
    origin.size = file->getSize();
    origin.modified = file->getModified();
    return origin;
}

void OpenedCopies::noteOrigin(const QString &batch, const QString &held, const Origin &origin)
{
    if (!origin.isKnown() || !held.startsWith(batch + QLatin1Char('/')))
        return;
    QHash<QString, Origin> origins = readOrigins(batch);
    origins.insert(held.mid(batch.size() + 1), origin);
    QByteArray bytes;
    {
        VYNDataStream out(&bytes, QIODevice::WriteOnly);
        out << originsVersion << quint32(origins.size());
        for (auto it = origins.cbegin(); it != origins.cend(); ++it)
            out << it.key() << it.value();
    }
    // Without it the copy is still kept, and judged as an earlier version's.
    if (!FileUtils::writeFileAtomic(batch + QLatin1Char('/') + originsName, bytes, 0600))
        LOG_WARNING << "what a kept copy was made from could not be noted" << held;
}

void OpenedCopies::dropSpentOrigins(const QString &folder)
{
    const QStringList batches = QDir(folder).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QString &name : batches) {
        const QString batch = folder + QLatin1Char('/') + name;
        const QString note = batch + QLatin1Char('/') + originsName;
        if (!QFileInfo::exists(note))
            continue;
        QDirIterator it(batch, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        bool copyLeft = false;
        while (!copyLeft && it.hasNext())
            copyLeft = it.next() != note;
        if (!copyLeft)
            QFile::remove(note);
    }
}

QString OpenedCopies::holdCopy(const QString &path, QString &batch)
{
    const QString held = FileUtils::heldFolder(tempFolder);
    if (held.isEmpty() || tempFolder.isEmpty() || !path.startsWith(tempFolder + QLatin1Char('/')))
        return QString();
    if (batch.isEmpty())
        batch = held + QLatin1Char('/') + QUuid::createUuid().toString();
    return moveAside(tempFolder, held, batch, path);
}

OpenedCopies::HeldCopies OpenedCopies::holdChangedCopies(const QString &root)
{
    HeldCopies kept;
    const QString held = FileUtils::heldFolder(root);
    if (held.isEmpty()) {
        LOG_ERROR << "no folder to keep changed copies in beside" << root << "; nothing in it is wiped";
        kept.unchecked = true;
        return kept;
    }
    // Also those of a run that wrote them in the root, or was given another folder beside it.
    QStringList ledgers;
    QHash<QString, Origin> origins;
    const QHash<QString, Signature> stored
        = readLedgers(QStringList { root } + FileUtils::heldFolders(root), ledgers, &origins);
    const QString batch = held + QLatin1Char('/') + QUuid::createUuid().toString();
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        const QString &path = it.key();
        // Read back from a file of ours, and still checked: only a copy inside the root moves.
        if (!path.startsWith(root + QLatin1Char('/')) || QDir::cleanPath(path) != path)
            continue;
        const Signature now = signatureOf(path);
        if (!now.exists || now == it.value())
            continue; // in its vault already: the sweep wipes it
        const QString target = moveAside(root, held, batch, path);
        if (target.isEmpty()) {
            LOG_ERROR << "a changed copy could not be kept aside; it stays where it is" << path;
            kept.inPlace.insert(path, it.value());
            if (origins.contains(path))
                kept.inPlaceFrom.insert(path, origins.value(path));
            continue;
        }
        noteOrigin(batch, target, origins.value(path));
        LOG_INFO << "kept a changed copy for the logon" << target;
        ++kept.moved;
    }
    for (const QString &ledger : qAsConst(ledgers))
        QFile::remove(ledger);
    return kept;
}

int OpenedCopies::sweepEarlierRun()
{
    HeldCopies kept;
    QSet<QString> unchecked;
    bool othersKept = false; // files of the program's own beside those copies
    const int wiped = FileUtils::sweepTempRoot([&kept, &unchecked, &othersKept](const QString &root) {
        kept = holdChangedCopies(root);
        if (kept.moved > 0)
            LOG_INFO << "kept" << kept.moved << "changed copies an earlier run left, for the logon";
        if (kept.unchecked) {
            // The user is told they are kept: listed (while no other instance can have opened a
            // copy here) where the next start looks, so that one that can keep them aside does,
            // rather than sweep them.
            QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                const QString below = path.mid(root.size() + 1);
                // <temp root>/<vault id>/<vault name>/<path in the vault>: the opened files the box names
                if (below.count(QLatin1Char('/')) >= 2)
                    unchecked.insert(path);
                else if (!below.startsWith(ledgerPrefix))
                    othersKept = true;
            }
            return QStringList { root };
        }
        QStringList folders;
        for (auto it = kept.inPlace.cbegin(); it != kept.inPlace.cend(); ++it)
            folders << FileUtils::absolutePath(it.key());
        return folders;
    });
    // Listed as this run's own, so that a crash of it keeps them too.
    for (auto it = kept.inPlace.cbegin(); it != kept.inPlace.cend(); ++it)
        keptInPlace.insert(it.key(), it.value());
    for (auto it = kept.inPlaceFrom.cbegin(); it != kept.inPlaceFrom.cend(); ++it)
        keptInPlaceFrom.insert(it.key(), it.value());
    keptUnchecked.unite(unchecked);
    // A root that holds nothing keeps nothing to tell of.
    leftUnchecked = kept.unchecked && (!unchecked.isEmpty() || othersKept);
    if (!kept.inPlace.isEmpty() || !keptUnchecked.isEmpty())
        writeLedger();
    return wiped;
}

#include "vynfilewatcher.h"

#include "fileutils.h"
#include "utils.h"
#include "vyndatastream.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynfilesystem.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMessageBox>

#include <algorithm>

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

void showError(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("FileWatcher error"), text, QMessageBox::Ok);
    box.exec();
}
}

bool VYNFileWatcher::Signature::operator==(const Signature &other) const
{
    return exists == other.exists && device == other.device && inode == other.inode && size == other.size
        && modifiedNs == other.modifiedNs;
}

VYNFileWatcher::Signature VYNFileWatcher::signatureOf(const QString &path)
{
    VYNFileWatcher::Signature signature;
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return signature;
    signature.exists = true;
    signature.device = quint64(info.st_dev);
    signature.inode = quint64(info.st_ino);
    signature.size = qint64(info.st_size);
    signature.modifiedNs = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return signature;
}

VYNFileWatcher::VYNFileWatcher()
    : fsWatcher(new QFileSystemWatcher)
    , reporter(showError)
{
    connect(fsWatcher, &QFileSystemWatcher::fileChanged, this, &VYNFileWatcher::on_fileChanged);
    connect(fsWatcher, &QFileSystemWatcher::directoryChanged, this, &VYNFileWatcher::on_folderChanged);
    settleTimer.setInterval(lookMs);
    connect(&settleTimer, &QTimer::timeout, this, &VYNFileWatcher::settlePending);
}

VYNFileWatcher::~VYNFileWatcher()
{
    clear();
    delete fsWatcher;
}

bool VYNFileWatcher::contains(const QString &path) const
{
    return watchList.contains(path);
}

void VYNFileWatcher::addFile(const QString &path, VYNItem *item)
{
    if (watchList.contains(path)) {
        LOG_ERROR << "file already monitored" << path;
        return;
    }
    Copy copy;
    copy.item = item;
    copy.stored = signatureOf(path);
    copy.seen = copy.stored;
    watchList.insert(path, copy);
    fsWatcher->addPath(path);
    writeLedger();
}

void VYNFileWatcher::removeFile(const QString &path)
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

void VYNFileWatcher::clear()
{
    clearBelow(QString());
}

void VYNFileWatcher::clearVault(const QUuid &vaultId)
{
    if (!tempFolder.isEmpty())
        clearBelow(tempFolder + QLatin1Char('/') + vaultId.toString() + QLatin1Char('/'));
}

void VYNFileWatcher::settleVault(const QUuid &vaultId)
{
    if (!tempFolder.isEmpty())
        settleBelow(tempFolder + QLatin1Char('/') + vaultId.toString() + QLatin1Char('/'));
}

bool VYNFileWatcher::hasPendingChanges() const
{
    return std::any_of(watchList.cbegin(), watchList.cend(), [](const Copy &copy) { return copy.pending; });
}

void VYNFileWatcher::discardCopy(const QString &path)
{
    fsWatcher->removePath(path);
    watchList.remove(path);
    forgetFolderWatch(path);
    wipeCopy(path);
    writeLedger();
}

void VYNFileWatcher::clearBelow(const QString &prefix)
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
    for (const QString &path : paths) {
        if (!path.startsWith(prefix))
            continue;
        fsWatcher->removePath(path);
        const auto listed = watchList.constFind(path);
        if (listed != watchList.constEnd() && !isInVault(path, listed.value())) {
            // Wiped, the user's last save would be gone: it stays in the private folder, unwatched.
            LOG_WARNING << "kept a copy whose last change is not in the vault" << path;
            report(tr("The last changes of %1 could not be saved in the vault. The copy was kept, readable by you "
                      "alone; save it elsewhere before you quit.")
                       .arg(path));
        } else {
            wipeCopy(path);
        }
        watchList.remove(path);
        forgetFolderWatch(path);
    }
    writeLedger();
}

bool VYNFileWatcher::settleCopy(const QString &path)
{
    settleWhere([&path](const QString &listed) { return listed == path; });
    const auto listed = watchList.constFind(path);
    return listed == watchList.constEnd() || isInVault(path, listed.value());
}

void VYNFileWatcher::settleBelow(const QString &prefix)
{
    settleWhere([&prefix](const QString &path) { return path.startsWith(prefix); });
}

void VYNFileWatcher::settleWhere(const std::function<bool(const QString &path)> &matches)
{
    // Only what can still reach a vault is waited for: the rest is kept by clearBelow.
    auto below = [this, &matches] {
        for (auto it = watchList.cbegin(); it != watchList.cend(); ++it) {
            if (it->pending && matches(it.key()) && writableFile(it.value()))
                return true;
        }
        return false;
    };
    // A change whose notice has not arrived yet is taken up as one.
    for (auto it = watchList.begin(); it != watchList.end(); ++it) {
        if (!matches(it.key()) || it->pending)
            continue;
        const Signature now = signatureOf(it.key());
        if (now.exists && now != it->stored && writableFile(it.value())) {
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
}

void VYNFileWatcher::wipeCopy(const QString &path)
{
    const QFileInfo info(path);
    if ((info.exists() && !info.isDir()) || info.isSymLink())
        FileUtils::removeFile(path, true);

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

QString VYNFileWatcher::prepareCopyPath(VYNItem *item)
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

void VYNFileWatcher::setErrorReporter(ErrorReporter value)
{
    reporter = value ? std::move(value) : ErrorReporter(showError);
}

void VYNFileWatcher::report(const QString &text)
{
    // After the work that found it: a box run from inside a write-back or a lock would run events
    // in the middle of them. A watcher that goes first drops it (its destructor keeps only the log).
    QMetaObject::invokeMethod(
        this, [this, text] { reporter(text); }, Qt::QueuedConnection);
}

void VYNFileWatcher::on_fileChanged(const QString &path)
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

bool VYNFileWatcher::hasSettled(const Copy &copy) const
{
    const qint64 quiet = copy.quiet.elapsed();
    if (!copy.seen.exists)
        return quiet >= missingWaitMs;
    if (copy.seen.size == 0 && copy.stored.size > 0)
        return quiet >= emptyQuietMs;
    return quiet >= quietMs;
}

void VYNFileWatcher::settlePending()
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

VYNFile *VYNFileWatcher::writableFile(const Copy &copy)
{
    auto *file = qobject_cast<VYNFile *>(copy.item.data());
    VYNVault *vault = nullptr;
    return file && file->getVault(vault) == VYNItem::VaultFound && vault->isLoaded() ? file : nullptr;
}

bool VYNFileWatcher::isInVault(const QString &path, const Copy &copy) const
{
    if (copy.pending)
        return false;
    const Signature now = signatureOf(path);
    return !now.exists || now == copy.stored;
}

void VYNFileWatcher::awaitReturn(const QString &path, Copy &copy)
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

bool VYNFileWatcher::takeReturn(const QString &path, Copy &copy)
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

void VYNFileWatcher::on_folderChanged(const QString &folder)
{
    for (auto it = watchList.begin(); it != watchList.end(); ++it) {
        if (it->away && FileUtils::absolutePath(it.key()) == folder)
            takeReturn(it.key(), it.value());
    }
}

void VYNFileWatcher::forgetFolderWatch(const QString &path)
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

void VYNFileWatcher::renewWatch(const QString &path)
{
    fsWatcher->removePath(path);
    fsWatcher->addPath(path);
}

void VYNFileWatcher::writeBack(const QString &path, Copy &copy)
{
    copy.pending = false;
    const Signature before = copy.seen;

    // Gone, detached or in an unloaded vault: writing it back would touch a dead item or save
    // an emptied vault, so the change is reported and the copy stays listed for clear().
    VYNFile *file = writableFile(copy);
    if (!file) {
        LOG_ERROR << "the vault file of this copy is gone" << path;
        fsWatcher->removePath(path);
        report(tr("The file %1 is no longer in an open vault; the change was not saved.").arg(path));
        return;
    }
    // Its permissions changed, or it was saved and changed back: nothing new to store.
    if (before.exists && before == copy.stored) {
        renewWatch(path);
        return;
    }

    const QDateTime modified = QFileInfo(path).lastModified();
    LOG_DEBUG << "setting mod time" << modified.toString();
    file->setModified(modified);
    try {
        file->encrypt(path);
        const Signature after = signatureOf(path);
        if (after == before) {
            copy.stored = before;
            writeLedger();
        } else {
            // Written again while it was read: what was stored may be torn, so it goes in once more.
            copy.pending = true;
            copy.seen = after;
            copy.quiet.start();
            settleTimer.start();
        }
        VYNVault *vault = nullptr;
        if (file->getVault(vault) == VYNItem::VaultFound) {
            const int result = vault->save();
            if (result != VYNException::NoError) {
                LOG_ERROR << "vault save failed" << result;
                report(tr("The vault %1 could not be saved (error %2).").arg(vault->getName()).arg(result));
            }
        }
    } catch (const VYNException &e) {
        report(QString::fromUtf8(e.what()));
    }
    renewWatch(path);
}

// ---- what a crash leaves ----------------------------------------------------------------------

namespace {

const char ledgerName[] = "opened";

QDataStream &operator<<(QDataStream &out, const VYNFileWatcher::Signature &s)
{
    return out << s.exists << s.device << s.inode << s.size << s.modifiedNs;
}

QDataStream &operator>>(QDataStream &in, VYNFileWatcher::Signature &s)
{
    return in >> s.exists >> s.device >> s.inode >> s.size >> s.modifiedNs;
}

// Empty folders below (not including) top, deepest first.
void removeEmptyFoldersBelow(const QString &top)
{
    QStringList folders;
    QDirIterator it(top, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        folders << it.next();
    std::sort(folders.begin(), folders.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &folder : qAsConst(folders))
        QDir().rmdir(folder);
}

} // namespace

QString VYNFileWatcher::ledgerPath(const QString &root)
{
    const QString held = FileUtils::heldFolder(root);
    return held.isEmpty() ? QString() : held + QLatin1Char('/') + QLatin1String(ledgerName);
}

void VYNFileWatcher::writeLedger() const
{
    if (tempFolder.isEmpty())
        return;
    const QString ledger = ledgerPath(tempFolder);
    if (ledger.isEmpty())
        return;
    if (watchList.isEmpty()) {
        QFile::remove(ledger);
        return;
    }
    QByteArray bytes;
    {
        VYNDataStream out(&bytes, QIODevice::WriteOnly);
        out << quint32(watchList.size());
        for (auto it = watchList.cbegin(); it != watchList.cend(); ++it)
            out << it.key() << it->stored;
    }
    if (!FileUtils::writeFileAtomic(ledger, bytes, 0600))
        LOG_WARNING << "the list of opened copies could not be written" << ledger;
}

int VYNFileWatcher::holdChangedCopies(const QString &root)
{
    const QString ledger = ledgerPath(root);
    if (ledger.isEmpty() || !QFileInfo::exists(ledger))
        return 0;
    QFile file(ledger);
    QHash<QString, Signature> stored;
    if (file.open(QIODevice::ReadOnly)) {
        VYNDataStream in(&file);
        quint32 count = 0;
        in >> count;
        for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            QString path;
            Signature signature;
            in >> path >> signature;
            if (in.status() == QDataStream::Ok)
                stored.insert(path, signature);
        }
        file.close();
    }
    const QString held = FileUtils::absolutePath(ledger);
    const QString batch = held + QLatin1Char('/') + QUuid::createUuid().toString();
    int moved = 0;
    for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
        const QString &path = it.key();
        // Read back from a file of ours, and still checked: only a copy inside the root moves.
        if (!path.startsWith(root + QLatin1Char('/')) || QDir::cleanPath(path) != path)
            continue;
        const Signature now = signatureOf(path);
        if (!now.exists || now == it.value())
            continue; // in its vault already: the sweep wipes it
        const QString target = batch + path.mid(root.size());
        if (!FileUtils::makePrivatePath(held, FileUtils::absolutePath(target)) || !QFile::rename(path, target)) {
            LOG_ERROR << "a changed copy could not be kept aside, it is wiped" << path;
            continue;
        }
        LOG_INFO << "kept a changed copy for the logon" << target;
        ++moved;
    }
    QFile::remove(ledger);
    return moved;
}

QString VYNFileWatcher::recoverHeldCopies(const QString &root, bool *lost)
{
    const QString held = FileUtils::heldFolder(root);
    if (held.isEmpty())
        return QString();
    VYNFileSystem *fileSystem = VYNFileSystem::instance();
    QStringList writtenBack;
    QStringList removed;
    QDirIterator it(held, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // <held>/<batch>/<vault id>/<vault name>/<path in the vault>
        const QStringList parts = path.mid(held.size() + 1).split(QLatin1Char('/'));
        if (parts.size() < 4)
            continue; // the list of opened copies, kept for the sweep
        const QUuid vaultId(parts.at(1));
        const QString shown = parts.mid(2).join(QLatin1Char('/'));
        VYNVault *vault = nullptr;
        for (int i = 0; i < fileSystem->childCount() && !vault; ++i) {
            VYNVault *child = fileSystem->childAt(i)->asVault();
            if (child && child->getUuid() == vaultId)
                vault = child;
        }
        const bool listed = std::any_of(fileSystem->vaultList.cbegin(), fileSystem->vaultList.cend(),
            [&vaultId](const VYNFileSystemEntry &entry) { return entry.id == vaultId; });
        if ((vault && !vault->isLoaded()) || (!vault && listed))
            continue; // its drive is away: a later logon writes it back
        bool stored = false;
        bool saveFailed = false;
        try {
            auto *file
                = vault ? qobject_cast<VYNFile *>(vault->findItem(parts.mid(3).join(QLatin1Char('/')))) : nullptr;
            const QDateTime copyTime = FileUtils::lastModified(path);
            // A vault file changed after the copy was last written keeps its own content.
            if (file && copyTime.toSecsSinceEpoch() >= file->getModified().toSecsSinceEpoch()) {
                file->setModified(copyTime);
                file->encrypt(path);
                stored = true;
                const int saved = vault->save();
                if (saved != VYNException::NoError) {
                    // Not yet in the vault for good: the copy stays for the next start (the
                    // window tells the failed save).
                    LOG_ERROR << "vault save failed, the kept copy stays" << saved << path;
                    saveFailed = true;
                }
            }
        } catch (const VYNException &e) {
            LOG_ERROR << "a kept copy could not be written back" << path << e.what();
        }
        if (saveFailed)
            continue;
        (stored ? writtenBack : removed) << shown;
        FileUtils::removeFile(path, true);
    }
    removeEmptyFoldersBelow(held);
    if (lost)
        *lost = !removed.isEmpty();
    QStringList told;
    if (!writtenBack.isEmpty())
        told << tr("Changes that an earlier run left in opened files were written back into their vaults:\n%1")
                    .arg(writtenBack.join(QLatin1Char('\n')));
    if (!removed.isEmpty())
        told << tr("Opened files that an earlier run left changed could not be written back into their vaults and "
                   "were removed:\n%1")
                    .arg(removed.join(QLatin1Char('\n')));
    return told.join(QStringLiteral("\n\n"));
}

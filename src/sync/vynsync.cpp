/*
 * Compares vault folders with the local folders they are paired with and records what differs,
 * either on the caller's thread or as a counted task in the vault's pool. A scan goes through the
 * peers one after another: the local folder must pass a chain of refusals, then the saved state,
 * the disk and the vault are listed in that order, entries to be left alone are cut out, and the
 * differences go to the vault. Cancelling raises a generation counter that running work compares
 * with the value it began with. The task count and two delete flags, guarded by one mutex, settle
 * when the engine may go.
 */
#include "vynsync.h"

#include "vynsync_p.h"

#include "fileutils.h"
#include "utils.h"
#include "vaultservices.h"
#include "vynexception.h"
#include "vynfilesystem.h"
#include "vynlogging.h"
#include "vynsettings.h"
#include "vynvault.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QFutureInterface>
#include <QMutex>
#include <QThread>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

// One mutex for the whole process, created at the first call, so scans of different vaults and
// engines wait for each other. It is not recursive: code that holds it would block for good if it
// called scan or scanVault.
QMutex &VYNSync::runLock()
{
    static QMutex lock;
    return lock;
}

VYNSync::VYNSync() = default;

// Tasks hold a bare pointer to the engine, so destruction blocks here until the count reaches
// zero.
VYNSync::~VYNSync()
{
    if (activeTasks.load() > 0)
        LOG_ERROR << "sync engine deleted while" << activeTasks.load() << "tasks run; waiting for them";
    for (;;) {
        {
            // taskEnded lowers the count while it holds this mutex, so a zero read under it means
            // the last task has finished with the mutex too. Without the lock the mutex could be
            // destroyed while still held.
            QMutexLocker guard(&endMutex);
            if (activeTasks.load() == 0)
                return;
        }
        QThread::msleep(1);
    }
}

void VYNSync::Cancel()
{
    // A counter needs no resetting, unlike a flag: a task that started at 4 sees 5 and stops,
    // while one started after the call takes 5 as its own value and runs.
    cancelGeneration.fetch_add(1);
}

void VYNSync::reportLine(VYNVault *vault, const QString &text)
{
    LOG_DEBUG << text;
    vault->reportSyncProgress(text);
}

// A failure is also kept with the vault, because the return value may not show it: a scan that
// skips a peer goes on and can still return 0.
void VYNSync::reportFailure(VYNVault *vault, const QString &text)
{
    LOG_ERROR << text;
    vault->reportSyncProgress(text);
    vault->addSyncFailure(text);
}

// ---- tasks ----------------------------------------------------------------------------------

QFuture<int> VYNSync::startTask(VYNVault *vault, const char *what, int (VYNSync::*body)(VYNVault *, quint64))
{
    // Read here, on the caller's thread: a Cancel from now on ends this task.
    const quint64 generation = cancelGeneration.load();
    // Counted before the pool gets the task, so that waitIdle and the destructor also wait for one
    // that is still queued.
    activeTasks.fetch_add(1);
    // Copies of a QFutureInterface share one state: the copy inside the lambda finishes the future
    // returned here.
    QFutureInterface<int> promise;
    promise.reportStarted();
    const QFuture<int> future = promise.future();
    vault->startPoolTask(what, [this, vault, generation, body, promise]() mutable {
        // Whatever leaves the body, the future ends and the task is counted off.
        struct Finish
        {
            VYNSync *engine;
            QFutureInterface<int> &promise;
            // Stays 1, a failure, when the body throws before it returns a value.
            int result = 1;
            ~Finish()
            {
                // The result goes in before the future is finished, since a waiter may read it as
                // soon as it wakes.
                promise.reportResult(result);
                promise.reportFinished();
                engine->taskEnded(); // the engine may be gone after this
            }
        } finish { this, promise };
        finish.result = (this->*body)(vault, generation);
    });
    return future;
}

// fetch_sub returns the count before the subtraction, so 1 means this was the last task. Count and
// flags are handled under the same mutex as in deleteWhenIdle: either that call finds zero, or the
// last task finds the request, and deleteIssued keeps the two from both deleting.
void VYNSync::taskEnded()
{
    {
        QMutexLocker guard(&endMutex);
        if (activeTasks.fetch_sub(1) != 1 || !deleteRequested || deleteIssued)
            return;
        deleteIssued = true;
    }
    // Only this call destroys the engine now.
    deleteLater();
}

QFuture<int> VYNSync::startScan(VYNVault *vault)
{
    return startTask(vault, "sync scan", &VYNSync::scan);
}

QFuture<int> VYNSync::startSync(VYNVault *vault)
{
    return startTask(vault, "sync run", &VYNSync::run);
}

// A negative ms waits without limit; 0 only asks, returning false at once if a task is still
// counted.
bool VYNSync::waitIdle(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (activeTasks.load() > 0) {
        if (ms >= 0 && clock.elapsed() >= ms)
            return false;
        Utils::waitWithEvents(1);
    }
    return true;
}

// Asks for deletion now if nothing runs, otherwise leaves it to the last task. A second call does
// nothing more once the deletion is issued. The caller must not use the engine afterwards.
void VYNSync::deleteWhenIdle()
{
    {
        QMutexLocker guard(&endMutex);
        deleteRequested = true;
        if (activeTasks.load() != 0 || deleteIssued)
            return;
        deleteIssued = true;
    }
    deleteLater();
}

// ---- one peer's listings --------------------------------------------------------------------

VYNItemContainer *VYNSync::resolvePeerFolder(VYNVault *vault, const VYNSyncPeer &peer, bool &gone)
{
    // The lock ends with this function, so the returned pointer only tells the caller that the
    // folder was there; listPeer looks it up again under its own lock.
    VYNItemTryLocker locker(vault, true, -1);
    VYNItemContainer *folder = findVaultFolder(vault, peer.vaultFolder);
    // Gone only when a folder whose children are known lacks the next name: an index that could
    // not be read is no reason to forget the peer and its state.
    gone = false;
    if (!folder) {
        VYNItemContainer *current = vault;
        QString path = peer.vaultFolder;
        if (path.endsWith(QLatin1Char('/')))
            path.chop(1);
        // "/Docs/Work/" has lost its last slash and splits into "", "Docs" and "Work"; the empty
        // part before the first slash is dropped. A path without a leading slash would lose its
        // first folder instead.
        QStringList parts = path.split(QLatin1Char('/'));
        parts.removeFirst();
        for (const QString &part : qAsConst(parts)) {
            VYNItem *child = current->findChild(part);
            // A file under that name ends the walk just as a missing child does.
            auto *next = child ? qobject_cast<VYNItemContainer *>(child) : nullptr;
            if (!next) {
                gone = current->isLoaded();
                break;
            }
            current = next;
        }
    }
    return folder;
}

// Fills lists for one peer. PeerSkipped lets the caller go on with the next peer, PeerEndsRun
// makes a scan stop with 1. A roundStartMs of 0 leaves interrupted renames unfinished; they are
// then reported by leaveAlone.
VYNSync::PeerResult VYNSync::listPeer(
    VYNVault *vault, const VYNSyncPeer &peer, quint64 generation, int lockMs, PeerLists &lists, qint64 roundStartMs)
{
    Q_UNUSED(generation)
    lists.statePath = vault->getVaultDir() + QLatin1Char('/') + stateFileName(peer.id);
    LOG_DEBUG << "state file" << lists.statePath;
    // Without the last state, a file found on one side only could be new there or deleted on the
    // other, so the peer is skipped rather than guessed at.
    if (readSyncDBList(lists.statePath, vault, lists.state) != 0) {
        reportFailure(vault, tr("Failed to read sync state file"));
        return PeerSkipped;
    }
    VYNSyncDiskIndex index;
    index.removeLeftoversBefore = roundStartMs;
    if (getFolderInfo(peer.localFolder, lists.disk, &index) != 0) {
        LOG_DEBUG << "getFolderInfo failed";
        reportFailure(vault, tr("Sync failed: the peer does not exist"));
        return PeerEndsRun;
    }
    // A rename cut short left an entry under a hidden name: its own name back first, and the
    // folder listed again as it now is.
    if (roundStartMs != 0 && !index.unfinishedRenames.isEmpty()
        && finishCaseRenames(vault, peer, lists.state, index.unfinishedRenames) > 0) {
        // The index is replaced for the second listing, so the count of the first is carried over
        // for the message below.
        const int leftoversRemoved = index.leftoversRemoved;
        lists.disk.clear();
        index = VYNSyncDiskIndex();
        if (getFolderInfo(peer.localFolder, lists.disk, &index) != 0) {
            reportFailure(vault, tr("Sync failed: the peer does not exist"));
            return PeerEndsRun;
        }
        index.leftoversRemoved = leftoversRemoved;
    }
    if (index.leftoversRemoved > 0) {
        LOG_INFO << "removed" << index.leftoversRemoved << "unfinished copies in" << peer.localFolder;
        reportLine(vault,
            tr("Removed %1 unfinished copies an earlier synchronization left in %2")
                .arg(index.leftoversRemoved)
                .arg(peer.localFolder));
    }
    LOG_DEBUG << "disk contains" << lists.disk.size() << "files";
    // An unmounted drive leaves its mount folder empty: that is no reason to delete the vault's copies.
    if (lists.disk.isEmpty() && !lists.state.isEmpty()) {
        // A folder that is empty at its first synchronization has an empty state as well and does
        // not end up here.
        reportFailure(vault,
            tr("Skipped %1: the folder is empty, but held files at the last synchronization").arg(peer.localFolder));
        return PeerSkipped;
    }
    QStringList skipped;
    {
        // Only the vault's listing needs the lock; the disk, which may be slow, was read before
        // it. The folder is looked up anew because nothing held it in the meantime.
        VYNItemTryLocker locker(vault, true, lockMs);
        VYNItemContainer *folder = findVaultFolder(vault, peer.vaultFolder);
        if (!folder) {
            reportFailure(vault, tr("Skipped %1: the vault folder is missing").arg(peer.vaultFolder));
            return PeerSkipped;
        }
        // Comes after the disk listing, since it takes that listing and its index as input.
        getFolderInfo(QString(), lists.vault, lists.disk, folder, &index, &skipped, &lists.unchanged);
    }
    LOG_DEBUG << "vault contains" << lists.vault.size() << "files";
    return leaveAlone(vault, peer, index, skipped, lists) ? PeerListed : PeerSkipped;
}

// Collects the paths to stay out of and cuts them from both sides alike: removed from one side
// only, an entry would look deleted there. Returns false when the peer as a whole must be skipped.
bool VYNSync::leaveAlone(VYNVault *vault, const VYNSyncPeer &peer, const VYNSyncDiskIndex &index,
    const QStringList &skipped, PeerLists &lists)
{
    const QString diskPrefix = folderPrefix(peer.localFolder);
    QSet<QString> roots;
    for (const QString &path : index.leftAlone) {
        reportFailure(vault,
            tr("Left alone %1: a link that leads outside the folder, nowhere or into a folder above it")
                .arg(diskPrefix + path));
        roots.insert(path);
    }
    for (const QString &path : index.unreadable) {
        reportFailure(vault, tr("Failed to read folder %1").arg(diskPrefix + path));
        roots.insert(path);
    }
    for (const QString &path : index.special) {
        reportFailure(vault,
            tr("Left alone %1: it is neither a file nor a folder, which is all a vault holds").arg(diskPrefix + path));
        roots.insert(path);
    }
    QStringList refusedNames;
    for (auto it = lists.disk.constBegin(); it != lists.disk.constEnd(); ++it) {
        // The name is what follows the last slash: "a/b" gives "b". Without a slash lastIndexOf
        // returns -1, so the whole key is taken.
        if (SyncRules::vaultRefusesName(it.key().mid(it.key().lastIndexOf(QLatin1Char('/')) + 1), it->isDir))
            refusedNames.append(it.key());
    }
    for (const QString &path : SyncRules::outermost(refusedNames)) {
        reportFailure(vault,
            tr("Left alone %1: the vault cannot hold this name (it contains one of \\ : * ? \" < > |)")
                .arg(diskPrefix + path));
        roots.insert(path);
    }
    // Its folder as it was: what the entry holds has no name a listing sees, and a copy out would
    // take the name it stood for.
    QSet<QString> foldedHolders;
    for (const QString &path : index.unfinishedRenames) {
        // "Docs/x" gives the folder "Docs"; an entry directly in the peer's folder has no slash
        // and gives an empty one.
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        const QString folder = slash < 0 ? QString() : path.left(slash);
        const QString shown = slash < 0 ? peer.localFolder : diskPrefix + folder;
        reportFailure(vault,
            tr("Left alone %1: a synchronization was cut short while it renamed an entry in this folder, and left "
               "that entry under the hidden name %2. Give it its name back, then synchronize again.")
                .arg(shown, path.mid(slash + 1)));
        // The affected folder is the peer's own, so there is no smaller part to leave out.
        if (folder.isEmpty())
            return false;
        foldedHolders.insert(folder.toCaseFolded());
    }
    // In the vault the folder may be spelt in another letter case.
    if (!foldedHolders.isEmpty()) {
        // Roots are added in the spelling each listing uses: for a holder "Docs", a vault folder
        // "DOCS" matches through its folded form and goes in as "DOCS".
        for (const VYNSyncFileList *side : { &lists.vault, &lists.disk }) {
            for (auto it = side->constBegin(); it != side->constEnd(); ++it) {
                if (it->isDir && foldedHolders.contains(it.key().toCaseFolded()))
                    roots.insert(it.key());
            }
        }
    }
    lists.skipped = skipped;
    // A skipped path that is such a folder moves from the skipped ones to those left alone. The
    // loop reads the parameter, so removing from lists.skipped does not disturb it.
    for (const QString &path : foldedHolders.isEmpty() ? QStringList() : skipped) {
        if (foldedHolders.contains(path.toCaseFolded())) {
            roots.insert(path);
            lists.skipped.removeAll(path);
        }
    }
    SyncRules::removeBelow(lists.vault, roots);
    SyncRules::removeBelow(lists.disk, roots);
    SyncRules::removeBelow(lists.unchanged, roots);
    // Passed on with the listings, because the state is not cut here and may still hold entries
    // below these roots.
    lists.leftAlone = roots;
    return true;
}

QString VYNSync::folderPrefix(const QString &folder)
{
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// An empty text means no objection. Only a link and a folder of another user are refused here; a
// folder that does not exist is reported by listPeer.
QString VYNSync::refusedFolderText(const QString &localFolder)
{
    const PeerFolder::Owner owner = PeerFolder::ownerOf(localFolder);
    if (owner.kind == PeerFolder::Owner::Link) {
        return tr("Skipped %1: it is a link, not a folder, so nothing of the vault was written there. Remove this "
                  "synchronization peer in the vault's properties and choose the folder itself.")
            .arg(localFolder);
    }
    if (owner.kind != PeerFolder::Owner::Other)
        return QString();
    QString name = PeerFolder::userName(owner.uid);
    if (name.isEmpty())
        name = tr("user number %1").arg(owner.uid);
    // Both values go into one arg call, so a folder name that itself contains "%2" is not filled
    // in with the user name.
    return tr("Skipped %1: this folder belongs to %2, not to you, so nothing of the vault was written there. Remove "
              "this synchronization peer in the vault's properties and choose a folder of your own.")
        .arg(localFolder, name);
}

namespace {

// Holds both ids, so equal peer ids in two vaults do not share an entry.
QString peerFolderKey(VYNVault *vault, const QUuid &peerId)
{
    return QStringLiteral("SyncPeerFolders/%1/%2")
        .arg(FileUtils::uuidHex(vault->getUuid()), FileUtils::uuidHex(peerId));
}

// The folder as the file system resolves it, links and "..", or as written when it is not there.
QString resolvedFolder(const QString &folder)
{
    const QFileInfo info(folder);
    // canonicalFilePath is empty for a path that does not exist; cleanPath then removes ".." from
    // the text alone, without following links.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// The slash keeps siblings apart: "/a/bc" is not within "/a/b", but "/a/b/c" and "/a/b" itself
// are. Both paths must be resolved already, as only text is compared.
bool isWithin(const QString &inner, const QString &outer)
{
    return inner == outer || inner.startsWith(outer.endsWith(QLatin1Char('/')) ? outer : outer + QLatin1Char('/'));
}

QString joined(const QString &folder, const QString &name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// An absolute folder resolved as resolvedFolder does, one name at a time, without looking at
// anything at or below guarded: the vaults' mounts answer through the vaults themselves, which
// the caller may hold. intoGuarded tells that the walk reached it.
QString resolvedOutside(const QString &folder, const QString &guarded, bool &intoGuarded)
{
    // Example: guarded is "/home/u/My Vaults", folder is "/home/u/l/x" and l links to "My
    // Vaults/v". At l, done is "/home/u" and pending becomes "My Vaults", "v", "x"; the next name
    // reaches guarded, and "/home/u/My Vaults/v/x" is returned with intoGuarded set.
    intoGuarded = false;
    QString done = QStringLiteral("/");
    QStringList pending = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    int links = 0;
    while (!pending.isEmpty()) {
        const QString name = pending.takeFirst();
        if (name == QLatin1String("."))
            continue;
        if (name == QLatin1String("..")) {
            // done holds no links any more, so its parent in the text is also its parent on disk;
            // above "/" it stays "/".
            done = QFileInfo(done).path();
            continue;
        }
        const QString next = joined(done, name);
        const QString rest = QDir::cleanPath(joined(next, pending.join(QLatin1Char('/'))));
        // Must stand before lstat, which would already ask the mount.
        if (isWithin(next, guarded)) {
            intoGuarded = true;
            return rest;
        }
        struct stat info;
        if (::lstat(QFile::encodeName(next).constData(), &info) != 0)
            return rest;
        if (S_ISLNK(info.st_mode)) {
            // readlink writes no terminating zero and cuts a long target silently, so a length
            // that fills the buffer counts as a failure and the returned length sets the size.
            QByteArray target(PATH_MAX, '\0');
            const ssize_t length = ::readlink(QFile::encodeName(next).constData(), target.data(), size_t(PATH_MAX));
            // As the system gives up on a loop of links.
            if (length <= 0 || length >= PATH_MAX || ++links > 40)
                return rest;
            target.truncate(int(length));
            // A relative target goes on from the link's folder.
            if (target.startsWith('/'))
                done = QStringLiteral("/");
            // The target's names come before those still to be walked, and may contain links and
            // ".." themselves.
            pending = QFile::decodeName(target).split(QLatin1Char('/'), Qt::SkipEmptyParts) + pending;
            continue;
        }
        done = next;
    }
    return done;
}

// Who may read a folder besides its owner: its group's members, or every account.
bool othersMayRead(const PeerFolder::Owner &owner)
{
    // One bit is enough: with execute permission alone, a file whose name is known can still be
    // reached.
    return (owner.mode & (S_IROTH | S_IXOTH)) != 0;
}

bool groupMayRead(const PeerFolder::Owner &owner)
{
    return (owner.mode & (S_IRGRP | S_IXGRP)) != 0;
}

} // namespace

// Empty when no folder was confirmed for this peer on this computer. The answer comes from the
// program's settings, not the vault folder, so a changed peer list in the vault does not change
// it.
QString VYNSync::keptPeerFolder(VYNVault *vault, const QUuid &peerId)
{
    return VYNSettings::instance()->value(peerFolderKey(vault, peerId)).toString();
}

// A failed write is only logged; the caller does not learn of it. Settings without a file are not
// written.
void VYNSync::keepPeerFolder(VYNVault *vault, const VYNSyncPeer &peer)
{
    VYNSettings *settings = VYNSettings::instance();
    settings->setValue(peerFolderKey(vault, peer.id), peer.localFolder);
    if (!settings->filePath().isEmpty() && settings->write() != VYNSettings::Done)
        LOG_ERROR << "the folder chosen for" << peer.localFolder << "is not kept in the settings";
}

// Returns the reason as part of a sentence, to be set after "Skipped %1:", or an empty string if
// the folder can be used. The mounts are checked before the vault folders.
QString VYNSync::unusableFolderText(VYNVault *vault, const QString &localFolder)
{
    // Resolved against the working folder, it would lead wherever the program was started.
    if (!QDir::isAbsolutePath(localFolder))
        return tr("its path does not begin at the root folder (/)");
    // A run would copy the vault into itself, one level deeper each time; a folder holding the
    // mounts only while vaults are mounted there.
    const QString mounts = joined(resolvedFolder(QDir::homePath()), QStringLiteral("My Vaults"));
    bool inMounts = false;
    const QString folder = resolvedOutside(localFolder, mounts, inMounts);
    // With vaults mounted, "/home/u" is refused because it holds "/home/u/My Vaults"; without
    // mounts it passes this test. A folder inside the mounts is refused either way.
    if (inMounts || (isWithin(mounts, folder) && VaultServices::mountType() == VaultServices::MountWorkerAndMount))
        return tr("it is the folder %1, where the vaults are shown as folders, lies inside it or holds it")
            .arg(QDir::toNativeSeparators(mounts));
    // The folders as they stand: no vault's lock is waited for.
    QStringList vaultDirs { vault->getVaultDir_imp() };
    VYNFileSystem *root = VYNFileSystem::instance();
    {
        VYNItemTryLocker locker(root, false);
        for (int i = 0; i < root->childCount_imp(); ++i) {
            VYNItem *child = root->childAt_imp(i);
            if (VYNVault *listed = child ? child->asVault() : nullptr)
                vaultDirs << listed->getVaultDir_imp();
        }
    }
    for (const QString &dir : qAsConst(vaultDirs)) {
        const QString vaultDir = resolvedFolder(dir);
        // Tested in both directions, on resolved paths, so a link that leads to a vault folder is
        // caught as well.
        if (isWithin(folder, vaultDir) || isWithin(vaultDir, folder))
            return tr("it is the vault folder %1, lies inside it or holds it").arg(QDir::toNativeSeparators(dir));
    }
    const QString settingsFile = VYNSettings::instance()->filePath();
    if (!settingsFile.isEmpty() && folder == resolvedFolder(QFileInfo(settingsFile).absolutePath()))
        return tr("it is the program's settings folder");
    return QString();
}

// Describes who can read a folder that is fit to be offered. Mode 0700 gives "no other account",
// 0750 names the group, and 0755 gives an empty text, as do links and other users' folders.
QString VYNSync::folderReadersText(const QString &localFolder)
{
    const PeerFolder::Owner owner = PeerFolder::ownerOf(localFolder);
    if ((owner.kind != PeerFolder::Owner::Own && owner.kind != PeerFolder::Owner::NoOwners) || othersMayRead(owner))
        return QString();
    QString text = owner.kind == PeerFolder::Owner::Own
        ? tr("It is your own folder.")
        : tr("It lies on a drive that keeps no owners: whoever has the drive can read it.");
    if (!groupMayRead(owner))
        return text + QLatin1Char(' ') + tr("No other account on this computer can read it.");
    QString group;
    QStringList members;
    if (!PeerFolder::groupOf(owner.gid, group, members))
        group = tr("number %1").arg(owner.gid);
    // A group can be known and still list no members, so the sentence has a form without names.
    if (members.isEmpty())
        return text + QLatin1Char(' ') + tr("Besides you, the members of the group %1 can read it.").arg(group);
    return text + QLatin1Char(' ')
        + tr("Besides you, the members of the group %1 can read it: %2.")
              .arg(group, members.join(QStringLiteral(", ")));
}

// The first objection wins and an empty text lets the peer through. The checks run from the path
// itself, over its owner, to whether the user confirmed it here.
QString VYNSync::refusedPeerText(VYNVault *vault, const VYNSyncPeer &peer)
{
    // First: nothing is looked at through a relative path or inside a mount.
    const QString unusable = unusableFolderText(vault, peer.localFolder);
    if (!unusable.isEmpty()) {
        return tr("Skipped %1: %2, so nothing of the vault was written there. Remove this synchronization peer in "
                  "the vault's properties and choose another folder.")
            .arg(peer.localFolder, unusable);
    }
    const QString refused = refusedFolderText(peer.localFolder);
    if (!refused.isEmpty())
        return refused;
    const QString kept = keptPeerFolder(vault, peer.id);
    // Matters only while nothing is confirmed: once a folder is kept, being readable by everyone
    // is no longer an objection.
    if (kept.isEmpty() && othersMayRead(PeerFolder::ownerOf(peer.localFolder))) {
        return tr("Skipped %1: every account on this computer can read this folder, and it was not confirmed for "
                  "synchronization on this computer, so nothing of the vault was written there. If you want the "
                  "vault's files there unencrypted, remove this synchronization peer in the vault's properties and "
                  "add the folder again.")
            .arg(peer.localFolder);
    }
    if (kept.isEmpty()) {
        return tr("Skipped %1: this folder was not confirmed for synchronization on this computer, so nothing of "
                  "the vault was written there. Confirm it when the next synchronization asks.")
            .arg(peer.localFolder);
    }
    // Compared letter by letter with what keepPeerFolder stored, so even an added slash at the end
    // counts as another folder.
    if (kept != peer.localFolder) {
        return tr("Skipped %1: the folder chosen for this synchronization peer on this computer is %2, not this "
                  "one, so nothing of the vault was written there. Someone who can write the vault folder may have "
                  "changed its list of peers: remove this synchronization peer in the vault's properties and add "
                  "the folder you want again.")
            .arg(peer.localFolder, kept);
    }
    return QString();
}

// ---- the change scan ------------------------------------------------------------------------

int VYNSync::scanVault(VYNVault *vault)
{
    // Runs on the caller's thread and is not counted as a task, so neither waitIdle nor the
    // destructor waits for it: the caller must keep the engine alive.
    return scan(vault, cancelGeneration.load());
}

int VYNSync::scan(VYNVault *vault, quint64 generation)
{
    QMutexLocker locker(&runLock());
    // Checked after the wait for the lock, which can be long: a Cancel given meanwhile ends the
    // scan before it reads anything.
    if (cancelledSince(generation))
        return 1;
    try {
        return scanPeers(vault, generation);
    } catch (const VYNException &e) {
        // Nothing is stored: the vault keeps its last result.
        LOG_ERROR << "sync scan ended:" << e.what() << e.code();
        return 1;
    }
}

// Returns 0 even if peers were skipped, and 1 for an unloaded vault, an unreadable peer list, a
// peer folder that is gone or a Cancel.
int VYNSync::scanPeers(VYNVault *vault, quint64 generation)
{
    // An index never read lists empty: every disk file would count as new or deleted.
    if (!vault->isLoaded()) {
        reportFailure(vault, tr("Sync failed: the vault %1 is not loaded").arg(vault->getName()));
        return 1;
    }
    VYNSyncPeerList peers;
    if (readSyncList(peers, vault) != 0) {
        LOG_ERROR << "readSyncList failed";
        return 1;
    }
    if (peers.isEmpty()) {
        // No result is stored on this path, so listeners get their zero from here.
        emit vault->itemSyncScan(0);
        return 0;
    }
    const QString host = Utils::getHostName();
    for (const VYNSyncPeer &peer : qAsConst(peers)) {
        if (cancelledSince(generation))
            return 1;
        bool gone = false;
        if (!resolvePeerFolder(vault, peer, gone)) {
            LOG_ERROR << "vault folder" << peer.vaultFolder << "not found, skipping";
            continue;
        }
        // A local path means something only on the computer it was set up on.
        if (peer.host != host)
            continue;
        // Not counted as work to do; the run tells the user, once.
        if (!refusedPeerText(vault, peer).isEmpty()) {
            LOG_WARNING << "not scanning" << peer.localFolder << "(not a folder the user chose for it)";
            continue;
        }
        reportLine(
            vault, QStringLiteral("Starting scan on %1 %2 to %3").arg(peer.host, peer.localFolder, peer.vaultFolder));
        PeerLists lists;
        const PeerResult listed = listPeer(vault, peer, generation, -1, lists);
        if (listed == PeerSkipped)
            continue;
        if (listed != PeerListed)
            return 1;
        QList<SyncRules::CaseRename> renames;
        // Goes before decide, which then finds no difference in a renamed entry; the renames are
        // collected so that they can be added to the changes below.
        reshape(vault, peer, lists, nullptr, &renames);
        VYNSyncChanges changes;
        if (!SyncRules::decide(lists.vault, lists.disk, lists.state, changes,
                [this, generation] { return cancelledSince(generation); }))
            return 1;
        // A rename is a change to carry, though both listings now agree on it.
        for (const SyncRules::CaseRename &rename : qAsConst(renames)) {
            VYNSyncFileList &into = rename.inVault ? changes.toVault : changes.toDisk;
            // The entry comes from the side that already has the new name: for a rename to make in
            // the vault, the disk's listing.
            into.insert(rename.to, (rename.inVault ? lists.disk : lists.vault).value(rename.to));
        }
        LOG_DEBUG << "toDisk" << changes.toDisk.size() << "toVault" << changes.toVault.size() << "delFromVault"
                  << changes.delFromVault.size() << "delFromDisk" << changes.delFromDisk.size() << "total changes"
                  << changes.count();
        // Handed over peer by peer, so a scan that ends early leaves the results of the peers
        // before it with the vault.
        vault->setSyncScanResult(
            changes.count(), changes.toDisk, changes.toVault, changes.delFromDisk, changes.delFromVault);
    }
    return 0;
}

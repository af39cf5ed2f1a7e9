#include "vynvaultrepair.h"

#include "fileutils.h"
#include "vynciphers.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynitemcontainer.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

#include <cerrno>
#include <sys/stat.h>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("VynVaultProperty", text);
}

bool isStoredName(const QString &name)
{
    static const QRegularExpression hex(QStringLiteral("\\A[0-9a-f]{32}\\z"));
    return hex.match(name).hasMatch();
}

bool isLocked(const VYNException &e)
{
    return e.code() == VYNException::Locked;
}

}

VYNVaultRepair::VYNVaultRepair(VYNVault *vault)
    : vault(vault)
{
}

VYNVaultRepair::~VYNVaultRepair() = default;

int VYNVaultRepair::run()
{
    tally = Counts();
    failure.clear();
    cancelSeen = false;
    gone = false;
    wasLoaded = vault && vault->isLoaded();
    sinceFlush.start();
    line(tr("Start repair index file"));
    if (!checkStart()) {
        LOG_WARNING << "repair refused:" << failure;
        flush(true);
        return Refused;
    }
    walkVaultFolder();
    {
        VYNItemTryLocker locker(vault, true);
        collectIndex(vault);
    }
    dropMissingEntries(entries);
    entries.clear();
    if (gone)
        return Stopped;
    vault->readVaultVersion();

    const QList<Orphan> orphans = readOrphans();
    for (const Orphan &orphan : orphans) {
        if (!flush(false))
            return Stopped;
        if (cancelled && cancelled()) {
            cancelSeen = true;
            info(tr("Cancelled: the stored files left are not looked at"));
            break;
        }
        restoreOrphan(orphan);
    }
    if (!flush(true))
        return Stopped;
    // Once for the whole pass: it restarts the autosave's clock.
    if (tally.removed + tally.restored + tally.created > 0)
        vault->setSaveNeeded();

    info(tr("Removed entries: %1, restored items: %2, created folders: %3, skipped files: %4")
             .arg(tally.removed)
             .arg(tally.restored)
             .arg(tally.created)
             .arg(tally.skipped));
    const int saved = vault->save();
    flush(true);
    if (saved != VYNException::NoError) {
        failure = tr("The repaired index could not be saved. The changes are kept and saved again later.");
        LOG_ERROR << "repair: the save failed with" << saved;
        return NotSaved;
    }
    return Done;
}

bool VYNVaultRepair::checkStart()
{
    if (!vault) {
        failure = tr("There is no vault to repair.");
        return false;
    }
    vaultDir = vault->getVaultDir();
    const QFileInfo dir(vaultDir);
    // An empty path would walk the working folder; an empty folder is a drive not there, never a
    // vault whose every file is gone.
    if (vaultDir.isEmpty() || !dir.isDir() || !dir.isReadable()
        || QDir(vaultDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).isEmpty()) {
        failure = tr("The vault folder %1 is missing, empty or cannot be read: nothing was repaired.").arg(vaultDir);
        return false;
    }
    // Without the tree a stored index would be replaced by one rebuilt from the file headers.
    if (!wasLoaded && QFileInfo::exists(vault->getIndexFileName())) {
        failure = tr("The vault is not loaded and its index exists: log on to the vault before repairing it.");
        return false;
    }
    // The stored data of items removed since the last save waits for it: taken for orphans, it
    // would come back, and that save would then delete it under the restored entries.
    if (wasLoaded && vault->pendingDeletionCount() > 0
        && (vault->saveIfNeeded() != VYNException::NoError || vault->pendingDeletionCount() > 0)) {
        failure = tr("The latest changes of the vault could not be saved: nothing was repaired.");
        return false;
    }
    return true;
}

QFileInfoList VYNVaultRepair::storageEntries(const QString &folder)
{
    return QDir(folder).entryInfoList(QDir::Files | QDir::System, QDir::Unsorted);
}

void VYNVaultRepair::walkVaultFolder()
{
    // Stored files lie at <vault folder>/<first two digits>/<32 digits>: a file anywhere else
    // would be given to an item whose data is looked for at that place.
    const QFileInfoList subs = QDir(vaultDir).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo &subInfo : subs) {
        const QString sub = subInfo.fileName();
        if (sub == QLatin1String("idx"))
            continue;
        const QString folder = vaultDir + QLatin1Char('/') + sub;
        // A planted link to a folder elsewhere would have its files adopted as this vault's.
        if (subInfo.isSymLink()) {
            skip(folder, tr("it is a link"));
            continue;
        }
        for (const QFileInfo &entry : storageEntries(folder)) {
            const QString name = entry.fileName();
            if (name.size() != 32 || name.contains(QLatin1Char('.')))
                continue;
            const QString path = folder + QLatin1Char('/') + name;
            if (entry.isSymLink())
                skip(path, tr("it is a link"));
            else if (!isStoredName(name) || !sub.startsWith(name.left(2)) || sub.size() != 2)
                skip(path, tr("it does not lie at the place of its name"));
            else if (entry.isFile())
                disk.insert(name, path);
        }
    }
}

void VYNVaultRepair::collectIndex(VYNItemContainer *container)
{
    VYNItemTryLocker locker(container, false);
    if (container != vault) {
        try {
            container->childCount_imp(); // loads a folder never read
        } catch (const VYNException &e) {
            if (isLocked(e))
                throw;
            LOG_ERROR << "repair: folder index not read" << container->getFullName() << e.what();
        }
        if (!container->isLoaded())
            return; // its files are orphans now; an index of it that exists is kept
        // The tree in memory is whole: a missing index of a loaded folder is written again.
        const QString index = VYNItemContainer::getIndexFilePhysicalName(container, false);
        if (!container->isSaveNeeded() && !index.isEmpty() && !QFileInfo::exists(index)) {
            container->setSaveNeeded();
            info(tr("Index of folder %1 written again").arg(container->getInternalPath_imp()));
        }
    }
    for (int i = 0; VYNItem *child = container->childAt_imp(i); ++i) {
        const QString id = FileUtils::uuidHex(child->getUuid());
        known.insert(id);
        if (child->type() == VYNItem::TypeFolder) {
            collectIndex(static_cast<VYNItemContainer *>(child));
        } else if (auto *file = qobject_cast<VYNFile *>(child)) {
            entries.append({ file, id, file->getPath_imp(), VYNFile::storagePath(vaultDir, file->getUuid()) });
        }
    }
}

void VYNVaultRepair::noteChildren(VYNItemContainer *container)
{
    VYNItemTryLocker locker(container, false);
    for (int i = 0; VYNItem *child = container->childAt_imp(i); ++i)
        known.insert(FileUtils::uuidHex(child->getUuid()));
}

bool VYNVaultRepair::storedFileMissing(const QString &path) const
{
    // The walk misses what it cannot list: only a direct look that finds no such file counts,
    // while the folders above it can still be read.
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) == 0 || errno != ENOENT)
        return false;
    const QFileInfo storageFolder(FileUtils::absolutePath(path));
    if (storageFolder.isDir())
        return storageFolder.isReadable();
    const QFileInfo top(vaultDir);
    return top.isDir() && top.isReadable() && !storageFolder.exists();
}

void VYNVaultRepair::dropMissingEntries(const QList<IndexEntry> &list)
{
    for (const IndexEntry &entry : list) {
        line(entry.path);
        if (!flush(false))
            return;
        if (disk.remove(entry.id) > 0 || !entry.item)
            continue;
        if (!storedFileMissing(entry.storage))
            continue;
        VYNItemContainer *parent = entry.item->getParent();
        if (!parent)
            continue;
        {
            // This very item, as a reference only: its stored file is gone already, and a sibling
            // of the same name keeps its place.
            VYNItemTryLocker locker(parent, true);
            parent->freeChild(entry.item);
        }
        ++tally.removed;
        info(tr("Removed the entry %1: its stored file is missing").arg(entry.path));
    }
}

QList<VYNVaultRepair::Orphan> VYNVaultRepair::readOrphans()
{
    QList<Orphan> orphans;
    orphans.reserve(disk.size());
    for (auto it = disk.cbegin(); it != disk.cend(); ++it) {
        if (known.contains(it.key()))
            continue; // a folder index of a folder in the tree
        Orphan orphan;
        orphan.id = it.key();
        orphan.path = it.value();
        int cipherId = 0;
        if (readFileHeader(orphan.path, &orphan.time, &orphan.name, &cipherId, vault->getKey()) != 0) {
            LOG_ERROR << "Error during readFileHeader" << orphan.path;
            skip(orphan.path, tr("its header cannot be read"));
            continue;
        }
        orphan.size = QFileInfo(orphan.path).size();
        orphan.folder = orphan.name.endsWith(QLatin1Char('/'));
        orphan.depth = orphan.name.count(QLatin1Char('/'));
        orphans.append(orphan);
    }
    // Folders before files, the shallow first: a folder's own index then gives it its id and
    // children before anything is put into it.
    std::sort(orphans.begin(), orphans.end(), [](const Orphan &a, const Orphan &b) {
        if (a.folder != b.folder)
            return a.folder;
        if (a.depth != b.depth)
            return a.depth < b.depth;
        return a.name < b.name;
    });
    return orphans;
}

void VYNVaultRepair::restoreOrphan(const Orphan &orphan)
{
    line(orphan.name);
    QString name = orphan.name;
    if (orphan.folder)
        name.chop(1);
    QStringList parts = name.split(QLatin1Char('/'));
    if (!parts.isEmpty() && parts.first().isEmpty())
        parts.removeFirst();
    const bool safe = !parts.isEmpty() && std::all_of(parts.cbegin(), parts.cend(), VYNItem::isSafeName);
    if (!safe) {
        skip(orphan.path, tr("its stored name %1 is no safe path").arg(orphan.name));
        return;
    }
    const QString lastPart = parts.takeLast();
    VYNItemContainer *parent = resolveParent(parts, orphan);
    if (!parent)
        return;
    if (known.contains(orphan.id))
        return; // listed by a folder read on the way
    if (orphan.folder)
        restoreFolder(parent, lastPart, orphan);
    else
        restoreFile(parent, lastPart, orphan);
}

VYNItemContainer *VYNVaultRepair::resolveParent(const QStringList &parts, const Orphan &orphan)
{
    VYNItemContainer *current = vault;
    QString path;
    for (const QString &part : parts) {
        if (!readyForItems(current)) {
            skip(orphan.path, tr("the index of its folder %1 cannot be read").arg(path.isEmpty() ? "/" : path));
            return nullptr;
        }
        path += QLatin1Char('/') + part;
        VYNItem *child = nullptr;
        {
            VYNItemTryLocker locker(current, false);
            child = current->findChild(part);
        }
        if (child && child->type() != VYNItem::TypeFolder) {
            skip(orphan.path, tr("its folder path %1 passes through a file").arg(path));
            return nullptr;
        }
        if (!child) {
            child = current->addFolder(part);
            ++tally.created;
            info(tr("Created the folder %1").arg(path));
        }
        current = static_cast<VYNItemContainer *>(child);
    }
    if (!readyForItems(current)) {
        skip(orphan.path, tr("the index of its folder %1 cannot be read").arg(path.isEmpty() ? "/" : path));
        return nullptr;
    }
    return current;
}

bool VYNVaultRepair::readyForItems(VYNItemContainer *container)
{
    // The vault itself: loaded, or a vault whose index is missing (checked at the start).
    if (container == vault || container->isLoaded())
        return true;
    try {
        container->childCount();
    } catch (const VYNException &e) {
        if (isLocked(e))
            throw;
        LOG_ERROR << "repair: folder index not read" << container->getFullName() << e.what();
    }
    if (container->isLoaded()) {
        noteChildren(container);
        return true;
    }
    // Marked loaded without being read, its next save would drop the children its index lists.
    if (QFileInfo::exists(VYNItemContainer::getIndexFilePhysicalName(container, false)))
        return false;
    VYNItemTryLocker locker(container, true);
    container->setLoaded(true);
    container->setSaveNeeded();
    return true;
}

void VYNVaultRepair::restoreFile(VYNItemContainer *parent, const QString &lastPart, const Orphan &orphan)
{
    QString unique;
    {
        VYNItemTryLocker locker(parent, true);
        // Same-named siblings would mislead every lookup by path.
        unique = parent->makeUniqueName(lastPart);
        VYNFile *file = parent->newFile_imp();
        file->setName_imp(unique);
        file->setUuid(FileUtils::uuidFromHex(orphan.id));
        file->setCreated(orphan.time);
        file->setPhysicalSize(orphan.size);
        file->setSize(orphan.size - FileHeaderSize);
    }
    known.insert(orphan.id);
    ++tally.restored;
    if (unique == lastPart)
        info(tr("Restored %1").arg(orphan.name));
    else
        info(tr("Restored %1 as %2: the name was taken").arg(orphan.name, unique));
}

void VYNVaultRepair::restoreFolder(VYNItemContainer *parent, const QString &lastPart, const Orphan &orphan)
{
    VYNItem *existing = nullptr;
    {
        VYNItemTryLocker locker(parent, false);
        existing = parent->findChild(lastPart);
    }
    if (existing) {
        skip(orphan.path,
            existing->type() == VYNItem::TypeFolder ? tr("another folder of the path %1 exists").arg(orphan.name)
                                                    : tr("a file has the name of the folder %1").arg(orphan.name));
        return;
    }
    VYNFolder *folder = parent->addFolder(lastPart);
    {
        VYNItemTryLocker locker(folder, true);
        folder->setUuid(FileUtils::uuidFromHex(orphan.id));
        folder->setCreated(orphan.time);
        // Read from its own index, not left empty: its next save would drop what that index lists.
        folder->setLoaded(false);
    }
    known.insert(orphan.id);
    ++tally.created;
    info(tr("Created the folder %1 from its index").arg(orphan.name));
    try {
        folder->load();
    } catch (const VYNException &e) {
        if (isLocked(e))
            throw;
        LOG_ERROR << "repair: folder index not read" << orphan.path << e.what();
    }
    if (folder->isLoaded())
        noteChildren(folder);
}

void VYNVaultRepair::skip(const QString &what, const QString &reason)
{
    ++tally.skipped;
    info(tr("Skipped %1: %2").arg(what, reason));
}

void VYNVaultRepair::line(const QString &text)
{
    pending.append(text);
}

void VYNVaultRepair::info(const QString &text)
{
    LOG_INFO << "repair:" << text;
    pending.append(text);
}

bool VYNVaultRepair::flush(bool now)
{
    if (!now && sinceFlush.elapsed() < flushIntervalMs)
        return true;
    if (!pending.isEmpty() && onLines) {
        const QString text = pending.join(QLatin1Char('\n'));
        pending.clear();
        onLines(text);
    }
    pending.clear();
    sinceFlush.restart();
    // Events ran in the callback: the lock may have unloaded the vault, freeing its items.
    if (!vault || vault->isLoaded() != wasLoaded) {
        gone = true;
        if (failure.isEmpty())
            failure = tr("The vault was closed during the repair; what was repaired until then is kept.");
        return false;
    }
    return true;
}

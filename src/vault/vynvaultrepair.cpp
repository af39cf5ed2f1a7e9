#include "vynvaultrepair.h"

#include "fileutils.h"
#include "vaultservices.h"
#include "vynciphers.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynitemcontainer.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>

#include <cerrno>
#include <sys/stat.h>

namespace {

bool isStoredName(const QString &name)
{
    static const QRegularExpression hex(QStringLiteral("\\A[0-9a-f]{32}\\z"));
    return hex.match(name).hasMatch();
}

bool isLocked(const VYNException &e)
{
    return e.code() == VYNException::Locked;
}

// A file header's name decoded with the right key: a path of safe names. Under another key the
// bytes come out as noise (the header holds no check of its own).
bool namesAPath(const QString &name)
{
    if (!name.startsWith(QLatin1Char('/')) || name.contains(QChar::ReplacementCharacter))
        return false;
    QStringList parts = name.mid(1).split(QLatin1Char('/'));
    if (name.endsWith(QLatin1Char('/')))
        parts.removeLast();
    return !parts.isEmpty() && std::all_of(parts.cbegin(), parts.cend(), VYNItem::isSafeName);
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
    vaultIndexProbe = VYNException::NoError;
    skippedFiles.clear();
    damagedFolders.clear();
    createdPaths.clear();
    wasLoaded = vault && vault->isLoaded();
    if (vault)
        vault->refuseIfWrittenElsewhere();
    sinceFlush.start();
    line(QCoreApplication::translate("VynVaultProperty", "Start repair index file"));
    const int version = vault ? repairVersionFile() : VersionIntact;
    if (version == VersionRefused) {
        LOG_WARNING << "repair refused:" << failure;
        flush(true);
        return Refused;
    }
    // The version file was all that kept the vault from loading: its index is left to the load.
    if (version == VersionWritten && !wasLoaded && QFileInfo::exists(vault->getIndexFileName())
        && vault->probeIndex() == VYNException::NoError) {
        flush(true);
        return Done;
    }
    if (!checkStart()) {
        LOG_WARNING << "repair refused:" << failure;
        flush(true);
        return Refused;
    }
    repairKeyChain();
    walkVaultFolder();
    if (vaultIndexProbe != VYNException::NoError && !setVaultIndexAside()) {
        LOG_WARNING << "repair refused:" << failure;
        flush(true);
        return Refused;
    }
    {
        VYNItemTryLocker locker(vault, true);
        collectIndex(vault);
    }
    for (const QPointer<VYNItemContainer> &folder : qAsConst(damagedFolders)) {
        if (folder)
            rebuildDamaged(folder);
    }
    damagedFolders.clear();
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
            info(QCoreApplication::translate("VynVaultProperty", "Cancelled: the stored files left are not looked at"));
            break;
        }
        restoreOrphan(orphan);
    }
    if (!flush(true))
        return Stopped;
    // Once for the whole pass: it restarts the autosave's clock.
    if (tally.removed + tally.restored + tally.created > 0)
        vault->setSaveNeeded();

    info(QCoreApplication::translate(
        "VynVaultProperty", "Removed entries: %1, restored items: %2, created folders: %3, skipped files: %4")
             .arg(tally.removed)
             .arg(tally.restored)
             .arg(tally.created)
             .arg(tally.skipped));
    const int saved = vault->save();
    flush(true);
    if (saved != VYNException::NoError) {
        failure = QCoreApplication::translate(
            "VynVaultProperty", "The repaired index could not be saved. The changes are kept and saved again later.");
        LOG_ERROR << "repair: the save failed with" << saved;
        return NotSaved;
    }
    removeOldIndexes();
    flush(true);
    return Done;
}

int VYNVaultRepair::repairVersionFile()
{
    if (!vault->readVaultVersion() || !vault->isVersionDamaged())
        return VersionIntact;
    const QString file = vault->getVersionFileName();
    const QString aside = vault->rewriteVersionFile();
    if (aside.isEmpty()) {
        failure = QCoreApplication::translate(
            "VynVaultProperty", "The damaged version file %1 cannot be written again: nothing was repaired.")
                      .arg(file);
        return VersionRefused;
    }
    if (aside == QLatin1String("-")) {
        info(QCoreApplication::translate("VynVaultProperty", "The version file %1 was missing: written again")
                 .arg(file));
        return VersionWritten;
    }
    ++tally.setAside;
    info(QCoreApplication::translate(
        "VynVaultProperty", "The version file %1 is damaged: set aside as %2, written again")
             .arg(file, aside));
    return VersionWritten;
}

void VYNVaultRepair::repairKeyChain()
{
    // Written again only with the key the vault list holds and the password of this logon.
    const QString path = vault->getKeyChainFileName();
    if (path.isEmpty() || !QFileInfo::exists(path) || !VaultServices::hasMasterKey())
        return;
    QFile probe(path);
    if (!FileUtils::openPlainFile(probe, QIODevice::ReadOnly))
        return; // not readable now is not damage
    probe.close();
    VYNKeyChain chain(path);
    VYNKey stored;
    if (chain.read() == VYNKeyChain::Done && chain.getKey(QString(), &stored) == VYNKeyChain::Done)
        return;
    const QString aside = VYNVault::setDamagedAside(path);
    VYNKey wrapped = vault->getKey();
    if (aside.isEmpty() || wrapped.encrypt(VaultServices::masterKey()) != CryptoResult::Done
        || VYNKeyChain(path).setKey(QString(), wrapped) != VYNKeyChain::Done) {
        skip(path, QCoreApplication::translate("VynVaultProperty", "the damaged key file could not be written again"));
        return;
    }
    ++tally.setAside;
    info(QCoreApplication::translate(
        "VynVaultProperty", "The key file %1 cannot be read: set aside as %2, written again with the vault's key")
             .arg(path, aside));
}

bool VYNVaultRepair::keyOpensStoredFiles(VYNVault *vault)
{
    const QString dir = vault ? vault->getVaultDir() : QString();
    if (dir.isEmpty())
        return false;
    const QStringList subs = QDir(dir).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &sub : subs) {
        if (sub.size() != 2)
            continue;
        const QFileInfoList files = QDir(dir + QLatin1Char('/') + sub).entryInfoList(QDir::Files, QDir::Unsorted);
        for (const QFileInfo &file : files) {
            QDateTime time;
            QString name;
            int cipherId = 0;
            if (isStoredName(file.fileName()) && !file.isSymLink()
                && readFileHeader(file.filePath(), &time, &name, &cipherId, vault->getKey()) == 0 && namesAPath(name))
                return true;
        }
    }
    return false;
}

bool VYNVaultRepair::succeeded() const
{
    return tally.skipped == 0 && !(vault && vault->getJournalLoss().isValid());
}

QString VYNVaultRepair::lastLine() const
{
    if (succeeded())
        return QCoreApplication::translate("VYNSyncProgressDialog", "Repair completed successfully.");
    QStringList said;
    if (tally.skipped > 0) {
        // Each by its path and why; a long list is cut, its whole in the lines above.
        const int namedAtMost = 10;
        QStringList why;
        for (const Skipped &file : skippedFiles.mid(0, namedAtMost))
            why.append(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(file.what), file.reason));
        if (skippedFiles.size() > namedAtMost)
            why.append(QCoreApplication::translate(
                "VynVaultProperty", "and %n more, each named above", nullptr, skippedFiles.size() - namedAtMost));
        said.append(QCoreApplication::translate("VynVaultProperty",
            "The repair is finished, but %n stored file(s) were skipped: %1", nullptr, tally.skipped)
                        .arg(why.join(QStringLiteral("; "))));
    }
    const QDateTime lost = vault ? vault->getJournalLoss() : QDateTime();
    if (lost.isValid()) {
        // The stored files bring back what they hold, never the sizes and names the journal lost.
        said.append(QCoreApplication::translate("VynVaultProperty",
            "The repair is finished, but some changes made to the vault after %1 were lost with its damaged "
            "journal and could not be brought back.")
                        .arg(QLocale().toString(lost, QLocale::ShortFormat)));
    }
    return said.join(QLatin1Char(' '));
}

bool VYNVaultRepair::setVaultIndexAside()
{
    // A failing key check is damage only when the stored files open with this vault's key.
    if (vaultIndexProbe == VYNException::WrongKey) {
        if (!keyOpensStoredFiles(vault)) {
            failure = QCoreApplication::translate("VynVaultProperty",
                "Neither the vault index nor the stored files open with this vault's key: nothing was repaired.");
            return false;
        }
    }
    const QString index = vault->getIndexFileName();
    const QString aside = VYNVault::setDamagedAside(index);
    if (aside.isEmpty()) {
        failure = QCoreApplication::translate(
            "VynVaultProperty", "The damaged index %1 cannot be set aside: nothing was repaired.")
                      .arg(index);
        return false;
    }
    ++tally.setAside;
    info(QCoreApplication::translate(
        "VynVaultProperty", "The index %1 cannot be read: set aside as %2, rebuilt from the stored files")
             .arg(index, aside));
    return true;
}

bool VYNVaultRepair::rebuildDamaged(VYNItemContainer *container)
{
    // Read once more: an index that reads now is never replaced by a rebuilt one.
    try {
        if (container->load() == VYNException::NoError) {
            noteChildren(container);
            return true;
        }
    } catch (const VYNException &e) {
        if (isLocked(e))
            throw;
    }
    const QString index = VYNItemContainer::getIndexFilePhysicalName(container, false);
    QString aside;
    // Marked loaded without being read, a folder whose index is still there would have that
    // index written over by its next save: it is renamed first, or the folder stays as it is.
    if (!index.isEmpty() && QFileInfo::exists(index)) {
        aside = VYNVault::setDamagedAside(index);
        if (aside.isEmpty())
            return false;
    }
    {
        VYNItemTryLocker locker(container, true);
        if (container->isLoaded())
            return true;
        container->clearIndexDamaged();
        container->setLoaded(true);
        container->setSaveNeeded();
    }
    if (!aside.isEmpty()) {
        ++tally.setAside;
        info(QCoreApplication::translate(
            "VynVaultProperty", "The index %1 cannot be read: set aside as %2, rebuilt from the stored files")
                 .arg(index, aside));
    }
    return true;
}

void VYNVaultRepair::removeOldIndexes()
{
    // A folder made anew got a new id: the index its old id had names what came back already.
    if (createdPaths.isEmpty() || vault->getFormatVersion() < 3)
        return;
    const QString idx = vaultDir + QStringLiteral("/idx");
    const QFileInfoList files = QDir(idx).entryInfoList(QDir::Files | QDir::System, QDir::Unsorted);
    for (const QFileInfo &file : files) {
        const QString id = file.fileName();
        if (!isStoredName(id) || known.contains(id) || file.isSymLink())
            continue;
        QDateTime time;
        QString name;
        int cipherId = 0;
        if (readFileHeader(file.filePath(), &time, &name, &cipherId, vault->getKey()) != 0)
            continue;
        if (name.endsWith(QLatin1Char('/')))
            name.chop(1);
        if (!createdPaths.contains(name) || !QFile::remove(file.filePath()))
            continue;
        info(QCoreApplication::translate("VynVaultProperty", "Removed the old index of the folder %1").arg(name));
    }
}

bool VYNVaultRepair::checkStart()
{
    if (!vault) {
        failure = QCoreApplication::translate("VynVaultProperty", "There is no vault to repair.");
        return false;
    }
    vaultDir = vault->getVaultDir();
    const QFileInfo dir(vaultDir);
    // An empty path would walk the working folder; an empty folder is a drive not there, never a
    // vault whose every file is gone.
    if (vaultDir.isEmpty() || !dir.isDir() || !dir.isReadable()
        || QDir(vaultDir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System).isEmpty()) {
        failure = QCoreApplication::translate(
            "VynVaultProperty", "The vault folder %1 is missing, empty or cannot be read: nothing was repaired.")
                      .arg(vaultDir);
        return false;
    }
    // Without the tree a stored index would be replaced by one rebuilt from the file headers:
    // only one that cannot be read is, once it is set aside.
    if (!wasLoaded && QFileInfo::exists(vault->getIndexFileName())
        && (vaultIndexProbe = vault->probeIndex()) == VYNException::NoError) {
        failure = QCoreApplication::translate("VynVaultProperty",
            "The vault is not loaded and its index exists: log on to the vault before repairing it.");
        return false;
    }
    // The stored data of items removed since the last save waits for it: taken for orphans, it
    // would come back, and that save would then delete it under the restored entries.
    if (wasLoaded && vault->pendingDeletionCount() > 0
        && (vault->saveIfNeeded() != VYNException::NoError || vault->pendingDeletionCount() > 0)) {
        failure = QCoreApplication::translate(
            "VynVaultProperty", "The latest changes of the vault could not be saved: nothing was repaired.");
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
            skip(folder, QCoreApplication::translate("VynVaultProperty", "it is a link"));
            continue;
        }
        for (const QFileInfo &entry : storageEntries(folder)) {
            const QString name = entry.fileName();
            if (name.size() != 32 || name.contains(QLatin1Char('.')))
                continue;
            const QString path = folder + QLatin1Char('/') + name;
            if (entry.isSymLink())
                skip(path, QCoreApplication::translate("VynVaultProperty", "it is a link"));
            else if (!isStoredName(name) || !sub.startsWith(name.left(2)) || sub.size() != 2)
                skip(path, QCoreApplication::translate("VynVaultProperty", "it does not lie at the place of its name"));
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
        if (!container->isLoaded()) {
            // Rebuilt once the vault is free again; its files are orphans now.
            damagedFolders.append(container);
            return;
        }
        // The tree in memory is whole: a missing index of a loaded folder is written again.
        const QString index = VYNItemContainer::getIndexFilePhysicalName(container, false);
        if (!container->isSaveNeeded() && !index.isEmpty() && !QFileInfo::exists(index)) {
            container->setSaveNeeded();
            info(QCoreApplication::translate("VynVaultProperty", "Index of folder %1 written again")
                     .arg(container->getInternalPath_imp()));
        }
    }
    for (int i = 0; VYNItem *child = container->childAt_imp(i); ++i) {
        const QString id = FileUtils::uuidHex(child->getUuid());
        known.insert(id);
        if (child->type() == VYNItem::TypeFolder) {
            collectIndex(static_cast<VYNItemContainer *>(child));
        } else if (auto *file = qobject_cast<VYNFile *>(child)) {
            entries.append({ file, id, file->getPath_imp(), VYNFile::storagePath(vaultDir, file->getUuid()),
                file->getPhysicalSize_imp() });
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
        if (disk.remove(entry.id) > 0) {
            const qint64 size = QFileInfo(entry.storage).size();
            if (size < entry.recorded)
                skip(entry.storage,
                    QCoreApplication::translate("VynVaultProperty", "its stored data is cut short (%1 of %2 bytes)")
                        .arg(size)
                        .arg(entry.recorded));
            continue;
        }
        if (!entry.item)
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
        info(QCoreApplication::translate("VynVaultProperty", "Removed the entry %1: its stored file is missing")
                 .arg(entry.path));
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
            skip(orphan.path, QCoreApplication::translate("VynVaultProperty", "its header cannot be read"));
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
        skip(orphan.path,
            QCoreApplication::translate("VynVaultProperty", "its stored name %1 is no safe path").arg(orphan.name));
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
            skip(orphan.path,
                QCoreApplication::translate("VynVaultProperty", "the index of its folder %1 cannot be read")
                    .arg(path.isEmpty() ? "/" : path));
            return nullptr;
        }
        path += QLatin1Char('/') + part;
        VYNItem *child = nullptr;
        {
            VYNItemTryLocker locker(current, false);
            child = current->findChild(part);
        }
        if (child && child->type() != VYNItem::TypeFolder) {
            skip(orphan.path,
                QCoreApplication::translate("VynVaultProperty", "its folder path %1 passes through a file").arg(path));
            return nullptr;
        }
        if (!child) {
            child = current->addFolder(part);
            known.insert(FileUtils::uuidHex(child->getUuid()));
            createdPaths.insert(path);
            ++tally.created;
            info(QCoreApplication::translate("VynVaultProperty", "Created the folder %1").arg(path));
        }
        current = static_cast<VYNItemContainer *>(child);
    }
    if (!readyForItems(current)) {
        skip(orphan.path,
            QCoreApplication::translate("VynVaultProperty", "the index of its folder %1 cannot be read")
                .arg(path.isEmpty() ? "/" : path));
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
    return rebuildDamaged(container);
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
        info(QCoreApplication::translate("VynVaultProperty", "Restored %1").arg(orphan.name));
    else
        info(QCoreApplication::translate("VynVaultProperty", "Restored %1 as %2: the name was taken")
                 .arg(orphan.name, unique));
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
            existing->type() == VYNItem::TypeFolder
                ? QCoreApplication::translate("VynVaultProperty", "another folder of the path %1 exists")
                      .arg(orphan.name)
                : QCoreApplication::translate("VynVaultProperty", "a file has the name of the folder %1")
                      .arg(orphan.name));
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
    info(QCoreApplication::translate("VynVaultProperty", "Created the folder %1 from its index").arg(orphan.name));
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
    skippedFiles.append({ what, reason });
    info(QCoreApplication::translate("VynVaultProperty", "Skipped %1: %2").arg(what, reason));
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
            failure = QCoreApplication::translate(
                "VynVaultProperty", "The vault was closed during the repair; what was repaired until then is kept.");
        return false;
    }
    return true;
}

// Changes the copies alone cannot carry: a name whose letter case alone changed on one side, and
// an entry replaced by one of the other kind.

#include "vynsync.h"

#include "vynsync_p.h"

#include "fileutils.h"
#include "peerfolder.h"
#include "vynexception.h"
#include "vynitemcontainer.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QCryptographicHash>
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace {

// Gives "a/b" for "a/b/c.txt" and an empty string for "c.txt", which stands for the peer folder
// itself.
QString folderPart(const QString &path)
{
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash);
}

// With no slash lastIndexOf gives -1, so mid starts at 0 and the whole path is the name.
QString namePart(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// Undoes folderPart and namePart. An empty folder must add no slash, because the listings and the
// state key top-level entries by the bare name.
QString joined(const QString &folder, const QString &name)
{
    return folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
}

// A rename of letter case alone: straight where the file system tells the two names apart; where
// it folds case (the new name finds the entry itself), through the hidden name temp. 0 or an
// errno.
int renameCaseAt(int folderFd, const QByteArray &from, const QByteArray &to, const QByteArray &temp)
{
    // Refusing to replace matters here: on a drive that tells "note" and "Note" apart, both may
    // exist, and a plain rename would destroy the second.
    const int error = FileUtils::renameNoReplace(folderFd, from, folderFd, to);
    if (error != EEXIST)
        return error;
    struct stat old;
    struct stat taken;
    // The same device and inode under both names mean that the drive folds case and the new name
    // found the entry itself. Links are not followed, so two links to one target do not pass for
    // one entry. A failed look at either name also ends as EEXIST, with nothing moved.
    if (::fstatat(folderFd, from.constData(), &old, AT_SYMLINK_NOFOLLOW) != 0
        || ::fstatat(folderFd, to.constData(), &taken, AT_SYMLINK_NOFOLLOW) != 0 || old.st_dev != taken.st_dev
        || old.st_ino != taken.st_ino)
        return EEXIST; // another entry holds the name
    // Once the entry has left its old name, the new spelling is free even on a folding drive. From
    // here until the second rename the entry exists only under the hidden name, which is the state
    // finishCaseRenames recovers from.
    if (const int first = FileUtils::renameNoReplace(folderFd, from, folderFd, temp))
        return first;
    // Something may have taken the new name in between, so this step refuses to replace too. On
    // failure the entry goes back to its old name, and the caller still gets the error of this
    // step, whether or not the way back worked.
    if (const int second = FileUtils::renameNoReplace(folderFd, temp, folderFd, to)) {
        if (::renameat(folderFd, temp.constData(), folderFd, from.constData()) != 0)
            LOG_ERROR << "a rename of letter case left" << QFile::decodeName(temp) << "for" << QFile::decodeName(from)
                      << std::strerror(errno);
        return second;
    }
    return 0;
}

}

QString VYNSync::caseRenameName(const QString &path)
{
    // Any spelling of the path gives the same name: the next run finds its record by it.
    const QByteArray digest = QCryptographicHash::hash(path.toCaseFolded().toUtf8(), QCryptographicHash::Sha256);
    // Half of partialCopyDigits is taken in bytes, as each byte gives two hex digits: 8 bytes of
    // the digest become 16 digits. The hash covers the whole path, not the name alone, so equal
    // names in different folders get different hidden names.
    return QLatin1String(partialCopyPrefix) + QString::fromLatin1(digest.left(partialCopyDigits / 2).toHex())
        + QLatin1String(caseRenameSuffix);
}

// Puts entries left under a hidden name by an interrupted renameCase back under their recorded
// name. The hash cannot be turned back into a path, so the hidden name of each candidate record is
// worked out again and matched against the unfinished paths. Returns how many got their name back;
// the others stay as they are.
int VYNSync::finishCaseRenames(
    VYNVault *vault, const VYNSyncPeer &peer, const VYNSyncState &state, const QStringList &unfinished)
{
    // Only the records of the folders that hold one are looked at.
    QHash<QString, QString> hiddenIn;
    // Used as a set: the keys are the folded folders and the values stay empty. It spares hashing
    // each record of a large state.
    for (const QString &path : unfinished)
        hiddenIn.insert(folderPart(path).toCaseFolded(), QString());
    QHash<QString, QString> recordOf; // hidden path, folded, to the record it stands for
    for (auto it = state.constBegin(); it != state.constEnd(); ++it) {
        const QString folder = folderPart(it.key());
        // For a record "Docs/Note.txt" the key is "docs/" and its hidden name, all folded, so a
        // folder spelled "docs" on disk still matches. The value keeps the record's own spelling,
        // which the entry gets back.
        if (hiddenIn.contains(folder.toCaseFolded()))
            recordOf.insert(joined(folder, caseRenameName(it.key())).toCaseFolded(), it.key());
    }
    const PeerFolder disk(peer.localFolder);
    const QString diskPrefix = folderPrefix(peer.localFolder);
    int putBack = 0;
    for (const QString &path : unfinished) {
        const QString record = recordOf.value(path.toCaseFolded());
        if (record.isEmpty())
            continue; // named with its folder, which is left alone
        PeerFolder::Descriptor folder;
        if (disk.openFolder(folderPart(path), false, folder) != PeerFolder::Opened)
            continue;
        // The recorded spelling is the old one, as syncPeer writes the new state only after its
        // renames. With that name back, the rename can be found and carried out afresh. If another
        // entry holds the name by now, neither is touched and the error is logged.
        int error = FileUtils::renameNoReplace(
            folder.get(), QFile::encodeName(namePart(path)), folder.get(), QFile::encodeName(namePart(record)));
        if (error == 0)
            error = FileUtils::syncFolder(folder.get());
        if (error != 0) {
            LOG_ERROR << "cannot give" << path << "its name" << record << "back:" << std::strerror(error);
            continue;
        }
        const QString shown = joined(folderPart(diskPrefix + path), namePart(record));
        reportLine(
            vault, tr("%1 has its name back: an earlier synchronization was cut short while it renamed it").arg(shown));
        ++putBack;
    }
    return putBack;
}

// Carries out one rename on the side that still has the old spelling. Only the last part of the
// path changes, so the item stays in its folder. On false, why holds the reason and reshape leaves
// the group alone.
bool VYNSync::renameCase(VYNVault *vault, const VYNSyncPeer &peer, const SyncRules::CaseRename &rename, QString &why)
{
    const QString newName = namePart(rename.to);
    if (rename.inVault) {
        VYNItemTryLocker locker(vault, true, -1);
        VYNItem *item = findVaultItem(vault, folderPrefix(peer.vaultFolder) + rename.from);
        // The item must still have the exact spelling that was listed. One renamed since then
        // counts as not found, so a newer name is not overwritten.
        if (!item || item->getName() != namePart(rename.from)) {
            why = VYNException::standardText(VYNException::NotFound);
            return false;
        }
        try {
            item->getParent()->renameChild(item, newName);
        } catch (const VYNException &e) {
            why = QString::fromUtf8(e.what());
            return false;
        }
        // The rename reaches storage with the save in syncPeer, which comes before the state is
        // written.
        vault->setSaveNeeded_imp();
        return true;
    }
    const PeerFolder disk(peer.localFolder);
    PeerFolder::Descriptor folder;
    if (disk.openFolder(folderPart(rename.from), false, folder) != PeerFolder::Opened) {
        why = disk.errorText();
        return false;
    }
    // The hidden name is made from the old path, but folding makes it the same for the new one, so
    // finishCaseRenames finds it from the record in either spelling.
    int error = renameCaseAt(folder.get(), QFile::encodeName(namePart(rename.from)), QFile::encodeName(newName),
        QFile::encodeName(caseRenameName(rename.from)));
    // Durable before the state can record the new name.
    if (error == 0)
        error = FileUtils::syncFolder(folder.get());
    if (error != 0) {
        why = QString::fromLocal8Bit(std::strerror(error));
        return false;
    }
    return true;
}

// Frees the path on one side by renaming what stands there to a conflict name beside it, and
// returns the new listing path. Failure is thrown, unlike in renameCase; reshape catches it. The
// lists must still hold the entry at its old path, since setAsideOnDisk reads from them whether it
// is a folder, and both helpers read which names are taken.
QString VYNSync::setKindAside(VYNVault *vault, const VYNSyncPeer &peer, const QString &path, bool inVault,
    const PeerLists &lists, const QDateTime &when)
{
    if (inVault) {
        VYNItemTryLocker locker(vault, true, -1);
        VYNItem *item = findVaultItem(vault, folderPrefix(peer.vaultFolder) + path);
        if (!item)
            throw VYNException(VYNException::NotFound);
        const QString aside = setAsideInVault(item, path, lists, when);
        vault->setSaveNeeded_imp();
        return aside;
    }
    const PeerFolder disk(peer.localFolder);
    PeerFolder::Descriptor folder;
    if (disk.openFolder(folderPart(path), false, folder) != PeerFolder::Opened)
        throw VYNException(disk.errorText());
    const QString aside = setAsideOnDisk(folder.get(), path, lists, when);
    // The rename must be durable before the state can name the set-aside entry.
    if (const int error = FileUtils::syncFolder(folder.get()))
        throw VYNException(QString::fromLocal8Bit(std::strerror(error)));
    return aside;
}

// Brings the lists and the state into a shape where the same path means the same entry on both
// sides, which SyncRules::decide needs; syncPeer therefore calls it first. With carryAt the
// changes are made on disk and in the vault as well. Without it only the lists change, as a
// forecast, and failures go to the debug log. If renames is given, it receives each case rename
// that was carried out or foreseen.
void VYNSync::reshape(VYNVault *vault, const VYNSyncPeer &peer, PeerLists &lists, const QDateTime *carryAt,
    QList<SyncRules::CaseRename> *renames)
{
    const bool carry = carryAt != nullptr;
    const QString diskPrefix = folderPrefix(peer.localFolder);
    const QString vaultPrefix = folderPrefix(peer.vaultFolder);
    auto shownOn = [&](bool inVault, const QString &path) { return (inVault ? vaultPrefix : diskPrefix) + path; };
    // What is left alone keeps its records as they were, so that the next run tries again.
    auto leave = [&](const QStringList &paths, const QString &why) {
        if (carry)
            reportFailure(vault, why);
        else
            LOG_DEBUG << why;
        // Taking the roots out of the listings keeps the run from copying or deleting there. Their
        // old records are not lost: syncPeer passes leftAlone to keepBelow, which carries them
        // into the new state.
        const QSet<QString> roots(paths.cbegin(), paths.cend());
        SyncRules::removeBelow(lists.vault, roots);
        SyncRules::removeBelow(lists.disk, roots);
        SyncRules::removeBelow(lists.unchanged, roots);
        for (const QString &path : paths)
            lists.skipped.removeAll(path);
        lists.leftAlone += roots;
    };

    // Only where names clash: each record by its case-folded form.
    QHash<QString, QString> foldedRecords;
    // Built on first use, because only groups that caseRenameOf turns down need it.
    auto recordsFolded = [&]() -> const QHash<QString, QString> & {
        if (foldedRecords.isEmpty()) {
            for (auto it = lists.state.constBegin(); it != lists.state.constEnd(); ++it)
                foldedRecords.insert(it.key().toCaseFolded(), it.key());
        }
        return foldedRecords;
    };
    // Outermost first: a folder's rename brings the names below it to light.
    SyncRules::NameChecks names;
    // Names are checked again after each pass, as a renamed folder changes the paths below it. The
    // loop ends because each group of a pass is either left alone, and so gone from the lists, or
    // renamed in them; a branch that did neither would meet the same group again. The last result
    // also supplies kindChanged below.
    for (names = SyncRules::checkNames(lists.vault, lists.skipped, lists.disk); !names.caseGroups.isEmpty();
         names = SyncRules::checkNames(lists.vault, lists.skipped, lists.disk)) {
        for (const QStringList &group : qAsConst(names.caseGroups)) {
            SyncRules::CaseRename rename;
            if (!SyncRules::caseRenameOf(group, lists.vault, lists.skipped, lists.disk, lists.state, rename)) {
                // Tells a double rename from a plain clash. With the record "a.txt", the vault's
                // "A.txt" and the disk's "a.TXT", neither side can be given precedence. In that
                // case rename.to holds the vault's spelling and rename.from the disk's, for the
                // message alone.
                const QString recorded = SyncRules::renamedApart(
                    group, lists.vault, lists.skipped, lists.disk, lists.state, recordsFolded(), rename);
                if (!recorded.isEmpty()) {
                    // Its record stays for the run after the user's choice.
                    leave(group + QStringList { recorded },
                        tr("Not synchronized %1 and %2: the two sides renamed it differently: choose one name.")
                            .arg(shownOn(true, rename.to), shownOn(false, rename.from)));
                    continue;
                }
                QStringList shown;
                // A path the disk listing holds is shown as a disk path, any other as a vault
                // path.
                for (const QString &path : group)
                    shown << shownOn(!lists.disk.contains(path), path);
                leave(group,
                    tr("Not synchronized %1: these names differ only in letter case, which the vault cannot hold "
                       "apart. Rename all but one of them.")
                        .arg(shown.join(QStringLiteral(", "))));
                continue;
            }
            const QString from = shownOn(rename.inVault, rename.from);
            const QString to = shownOn(rename.inVault, rename.to);
            QString why;
            // A forecast skips the rename itself and goes on as if it had worked.
            if (carry && !renameCase(vault, peer, rename, why)) {
                leave(group, tr("Failed to rename %1 to %2: %3").arg(from, to, why));
                continue;
            }
            if (carry)
                reportLine(vault, QStringLiteral("Rename %1 to %2").arg(from, to));
            // The listing and the records move together. If "docs" becomes "Docs" in one listing
            // only, "docs/a.txt" would look deleted and "Docs/a.txt" new, and the run would copy
            // and propose deletions for a mere change of case.
            SyncRules::moveBelow(rename.inVault ? lists.vault : lists.disk, rename.from, rename.to);
            SyncRules::moveBelow(lists.state, rename.from, rename.to);
            if (renames)
                renames->append(rename);
        }
    }

    for (const SyncRules::KindChange &change :
        SyncRules::kindChanges(lists.vault, lists.disk, lists.state, &names.kindChanged)) {
        const QString &path = change.path;
        // The side whose entry makes way; the other side's entry keeps the path.
        VYNSyncFileList &side = change.inVault ? lists.vault : lists.disk;
        // Read now, since the entry is no longer at this path after moveBelow.
        const bool wasFolder = side.value(path).isDir;
        QString aside;
        if (carry) {
            try {
                aside = setKindAside(vault, peer, path, change.inVault, lists, *carryAt);
            } catch (const VYNException &e) {
                leave({ path },
                    tr("Failed to rename %1 to keep it beside what replaced it: %2")
                        .arg(shownOn(change.inVault, path), QString::fromUtf8(e.what())));
                continue;
            }
        } else {
            // A forecast takes the first conflict name with the present time and does not look
            // whether it is free. The run may choose another number, and uses its own start time.
            aside = joined(folderPart(path),
                FileUtils::conflictCopyName(namePart(path), QDateTime::currentDateTime(), 1, wasFolder));
        }
        // With the path free on this side, decide sees the other side's entry as one to copy here.
        SyncRules::moveBelow(side, path, aside);
        if (change.conflict) {
            // Changed on this side too: the set-aside entry counts as new, and goes across.
            SyncRules::forgetBelow(lists.state, path);
        } else {
            // Unchanged: the set-aside entry is proposed for deletion, its record following it.
            SyncRules::moveBelow(lists.state, path, aside);
            // A file's tag is made from its name as well as its time and size. The record must
            // take the tag under the new name, or the file would count as changed and be kept over
            // the deletion. A value of 0 is a folder's record or no record at all, and stays as it
            // is.
            if (!wasFolder && lists.state.value(aside) != 0)
                lists.state.insert(aside, qint32(side.value(aside).tag));
        }
        if (!carry)
            continue;
        const QString here = shownOn(change.inVault, path);
        const QString kept = shownOn(change.inVault, aside);
        if (change.conflict) {
            reportLine(vault,
                change.inVault ? tr("%1 was changed on both sides: it holds the disk's version, and the vault's "
                                    "version is kept as %2")
                                     .arg(here, kept)
                               : tr("%1 was changed on both sides: it holds the vault's version, and the disk's "
                                    "version is kept as %2")
                                     .arg(here, kept));
            // Only a change on both sides counts as a conflict. An entry unchanged on this side is
            // merely reported, as its deletion is still to be answered.
            vault->addSyncConflict();
        } else {
            const QString there = shownOn(!change.inVault, path);
            reportLine(vault,
                wasFolder
                    ? tr("%1 was replaced by a file at %2: the folder is kept as %3 until its deletion is answered")
                          .arg(here, there, kept)
                    : tr("%1 was replaced by a folder at %2: the file is kept as %3 until its deletion is answered")
                          .arg(here, there, kept));
        }
    }
}

#include "syncrules.h"

#include "fileutils.h"
#include "safepath.h"
#include "vynitem.h"
#include "vynlogging.h"

#include <algorithm>

namespace SyncRules {

quint32 seconds(const QDateTime &time)
{
    const quint32 outOfRange = 0xFFFFFFFFu;
    if (!time.isValid())
        return outOfRange;
    // Truncated towards zero, as Qt does: the half second before the epoch still counts as 0.
    const qint64 value = time.toMSecsSinceEpoch() / 1000;
    if (quint64(value) >= quint64(outOfRange))
        return outOfRange;
    return quint32(value);
}

quint32 fileTag(const QString &name, const QDateTime &modified, qint64 size)
{
    return VYNItem::fileHash(name, modified, size);
}

quint32 folderTag(const QString &name, quint32 entriesXor)
{
    return VYNItem::folderHash(name, entriesXor);
}

namespace {

void add(VYNSyncFileList &set, const VYNSyncFileInfo &entry, VYNSyncChanges &out)
{
    set.insert(entry.path, entry);
    out.totalBytes += entry.size;
}

void logNewer(const QString &path, const char *which, const VYNSyncFileInfo &v, const VYNSyncFileInfo &d)
{
    LOG_DEBUG << path << which << "v=" << v.modified.toString(Qt::TextDate)
              << "d=" << d.modified.toString(Qt::TextDate);
}

}

namespace {

// A file present on one side only whose path the last run recorded: deleted on the other side,
// unless this side changed it since, which keeps it.
bool changedSinceRecorded(const VYNSyncFileInfo &entry, const VYNSyncState &state)
{
    const quint32 recorded = quint32(state.value(entry.path, 0));
    return !entry.isDir && recorded != 0 && entry.tag != recorded;
}

// A copy whose folders the other side deleted takes them back with it: the folders leave the
// proposed deletions for the copies.
void keepFoldersOf(
    const VYNSyncFileList &copies, VYNSyncFileList &deletions, VYNSyncFileList &into, QSet<QString> &keptOverDeletion)
{
    if (deletions.isEmpty())
        return;
    QList<VYNSyncFileInfo> folders;
    for (auto it = copies.constBegin(); it != copies.constEnd(); ++it) {
        bool inDeletedFolder = false;
        for (int slash = it.key().lastIndexOf(QLatin1Char('/')); slash > 0;
             slash = it.key().lastIndexOf(QLatin1Char('/'), slash - 1)) {
            const QString folder = it.key().left(slash);
            if (!deletions.contains(folder))
                continue;
            inDeletedFolder = true;
            folders.append(deletions.take(folder));
        }
        if (inDeletedFolder && !it->isDir)
            keptOverDeletion.insert(it.key());
    }
    // Inserted only now: copies may be into itself.
    for (const VYNSyncFileInfo &folder : qAsConst(folders))
        into.insert(folder.path, folder);
}

}

bool decide(const VYNSyncFileList &vault, const VYNSyncFileList &disk, const VYNSyncState &state, VYNSyncChanges &out,
    const std::function<bool()> &cancelled)
{
    // Both listings are only looked into: a copy of the disk's to strike entries from would cost
    // as much as the rest of the decision.
    for (auto it = vault.constBegin(); it != vault.constEnd(); ++it) {
        if (cancelled && cancelled())
            return false;
        const VYNSyncFileInfo &v = it.value();
        const auto twin = disk.constFind(it.key());
        if (twin == disk.constEnd()) {
            if (!state.contains(it.key())) {
                add(out.toDisk, v, out);
            } else if (changedSinceRecorded(v, state)) {
                add(out.toDisk, v, out);
                out.keptOverDeletion.insert(it.key());
            } else {
                add(out.delFromVault, v, out);
            }
            continue;
        }
        const VYNSyncFileInfo &d = twin.value();
        // The same size and time to the millisecond: the same tag, the same file.
        if (v.isDir || d.isDir || (v.size == d.size && v.modified == d.modified))
            continue;
        const quint32 vaultTime = seconds(v.modified);
        const quint32 diskTime = seconds(d.modified);
        // A side that still holds what the last run recorded did not change: the other one
        // wins, whichever clock stamped the later time.
        const quint32 recorded = quint32(state.value(it.key(), 0));
        const bool vaultKept = recorded != 0 && v.tag == recorded;
        const bool diskKept = recorded != 0 && d.tag == recorded;
        // Within one second at the same size, a disk that keeps coarser times than the vault
        // differs from what was recorded without any change.
        if (vaultKept && vaultTime == diskTime && v.size == d.size)
            continue;
        if (vaultKept) {
            logNewer(it.key(), "changed on disk", v, d);
            add(out.toVault, d, out);
        } else if (diskKept) {
            logNewer(it.key(), "changed in vault", v, d);
            add(out.toDisk, d, out);
        } else if (diskTime > vaultTime) {
            // Both changed: the later keeps the name, the other is kept beside it.
            logNewer(it.key(), "changed on both sides, newer on disk", v, d);
            add(out.toVault, d, out);
            out.conflicts.insert(it.key());
        } else {
            logNewer(it.key(), "changed on both sides, the vault's kept", v, d);
            add(out.toDisk, d, out);
            out.conflicts.insert(it.key());
        }
    }
    for (auto it = disk.constBegin(); it != disk.constEnd(); ++it) {
        if (cancelled && cancelled())
            return false;
        if (vault.contains(it.key()))
            continue;
        if (!state.contains(it.key())) {
            add(out.toVault, it.value(), out);
        } else if (changedSinceRecorded(it.value(), state)) {
            add(out.toVault, it.value(), out);
            out.keptOverDeletion.insert(it.key());
        } else {
            add(out.delFromDisk, it.value(), out);
        }
    }
    keepFoldersOf(out.toDisk, out.delFromVault, out.toDisk, out.keptOverDeletion);
    keepFoldersOf(out.toVault, out.delFromDisk, out.toVault, out.keptOverDeletion);
    return true;
}

QList<QStringList> caseGroups(
    const VYNSyncFileList &vault, const QStringList &vaultSkipped, const VYNSyncFileList &disk)
{
    QHash<QString, QString> firstSpelling;
    firstSpelling.reserve(vault.size() + disk.size() + vaultSkipped.size());
    QHash<QString, QStringList> clashes;
    auto note = [&](const QString &path) {
        const QString folded = path.toCaseFolded();
        auto it = firstSpelling.constFind(folded);
        if (it == firstSpelling.constEnd()) {
            firstSpelling.insert(folded, path);
            return;
        }
        if (it.value() == path)
            return;
        QStringList &spellings = clashes[folded];
        if (spellings.isEmpty())
            spellings.append(it.value());
        if (!spellings.contains(path))
            spellings.append(path);
    };
    for (auto it = vault.constBegin(); it != vault.constEnd(); ++it)
        note(it.key());
    for (const QString &path : vaultSkipped)
        note(path);
    // A disk path the vault lists too was noted in that very spelling.
    for (auto it = disk.constBegin(); it != disk.constEnd(); ++it) {
        if (!vault.contains(it.key()))
            note(it.key());
    }
    QStringList all;
    for (const QStringList &spellings : qAsConst(clashes))
        all += spellings;
    const QStringList outer = outermost(all);
    const QSet<QString> outerSet(outer.cbegin(), outer.cend());
    QList<QStringList> out;
    for (QStringList spellings : qAsConst(clashes)) {
        spellings.sort();
        for (const QString &path : qAsConst(spellings)) {
            if (outerSet.contains(path)) {
                out.append(spellings);
                break;
            }
        }
    }
    std::sort(out.begin(), out.end(), [](const QStringList &a, const QStringList &b) { return a.first() < b.first(); });
    return out;
}

namespace {

// The vault's spelling and the disk's of a group of two, each held by its side alone, of one kind.
bool oneSpellingEach(const QStringList &group, const VYNSyncFileList &vault, const QStringList &vaultSkipped,
    const VYNSyncFileList &disk, QString &vaultSpelling, QString &diskSpelling)
{
    if (group.size() != 2)
        return false;
    auto inVault = [&](const QString &path) { return vault.contains(path) || vaultSkipped.contains(path); };
    const QString &first = group.at(0);
    const QString &second = group.at(1);
    if (inVault(first) && !disk.contains(first) && disk.contains(second) && !inVault(second)) {
        vaultSpelling = first;
        diskSpelling = second;
    } else if (inVault(second) && !disk.contains(second) && disk.contains(first) && !inVault(first)) {
        vaultSpelling = second;
        diskSpelling = first;
    } else {
        return false;
    }
    return vault.contains(vaultSpelling) && vault.value(vaultSpelling).isDir == disk.value(diskSpelling).isDir;
}

}

bool caseRenameOf(const QStringList &group, const VYNSyncFileList &vault, const QStringList &vaultSkipped,
    const VYNSyncFileList &disk, const VYNSyncState &state, CaseRename &out)
{
    QString vaultSpelling;
    QString diskSpelling;
    if (!oneSpellingEach(group, vault, vaultSkipped, disk, vaultSpelling, diskSpelling))
        return false;
    const bool vaultRecorded = state.contains(vaultSpelling);
    const bool diskRecorded = state.contains(diskSpelling);
    if (vaultRecorded == diskRecorded)
        return false;
    // The side that still holds the recorded spelling takes the other's.
    out.inVault = vaultRecorded;
    out.from = vaultRecorded ? vaultSpelling : diskSpelling;
    out.to = vaultRecorded ? diskSpelling : vaultSpelling;
    return true;
}

QString renamedApart(const QStringList &group, const VYNSyncFileList &vault, const QStringList &vaultSkipped,
    const VYNSyncFileList &disk, const VYNSyncState &state, const QHash<QString, QString> &foldedRecords,
    CaseRename &out)
{
    if (!oneSpellingEach(group, vault, vaultSkipped, disk, out.to, out.from) || state.contains(out.to)
        || state.contains(out.from))
        return QString();
    out.inVault = false;
    return foldedRecords.value(out.to.toCaseFolded());
}

namespace {

// An entry below path on this side that the last run did not record as it is now: new, or a
// file whose tag changed.
bool changedBelow(const VYNSyncFileList &side, const QString &path, const VYNSyncState &state)
{
    const QString prefix = path + QLatin1Char('/');
    for (auto it = side.constBegin(); it != side.constEnd(); ++it) {
        if (!it.key().startsWith(prefix))
            continue;
        const auto recorded = state.constFind(it.key());
        if (recorded == state.constEnd()
            || (!it->isDir && recorded.value() != 0 && quint32(recorded.value()) != it->tag))
            return true;
    }
    return false;
}

}

QList<KindChange> kindChanges(const VYNSyncFileList &vault, const VYNSyncFileList &disk, const VYNSyncState &state)
{
    QList<KindChange> out;
    QSet<QString> recordedFolders;
    bool foldersKnown = false;
    for (auto it = vault.constBegin(); it != vault.constEnd(); ++it) {
        const auto twin = disk.constFind(it.key());
        if (twin == disk.constEnd() || twin->isDir == it->isDir)
            continue;
        if (!foldersKnown) {
            // Every folder some record lies in.
            for (auto rec = state.constBegin(); rec != state.constEnd(); ++rec) {
                for (int slash = rec.key().lastIndexOf(QLatin1Char('/')); slash > 0;
                     slash = rec.key().lastIndexOf(QLatin1Char('/'), slash - 1))
                    recordedFolders.insert(rec.key().left(slash));
            }
            foldersKnown = true;
        }
        const VYNSyncFileInfo &v = it.value();
        const VYNSyncFileInfo &d = twin.value();
        const quint32 recorded = quint32(state.value(it.key(), 0));
        KindChange change;
        change.path = it.key();
        if (recordedFolders.contains(it.key())) {
            // It was a folder: the side that still holds one is set aside.
            change.inVault = v.isDir;
            change.conflict = changedBelow(v.isDir ? vault : disk, it.key(), state);
        } else if (recorded != 0) {
            // It was a file.
            change.inVault = !v.isDir;
            change.conflict = (v.isDir ? d.tag : v.tag) != recorded;
        } else {
            // Nothing tells which side changed: the later keeps the name.
            change.inVault = seconds(v.modified) < seconds(d.modified);
            change.conflict = true;
        }
        out.append(change);
    }
    return out;
}

namespace {

QString renamedPath(const QString &path, const QString &from, const QString &to)
{
    return path.size() == from.size() ? to : to + path.mid(from.size());
}

bool atOrBelowOne(const QString &path, const QString &root)
{
    return path == root || (path.startsWith(root) && path.at(root.size()) == QLatin1Char('/'));
}

}

void moveBelow(VYNSyncFileList &list, const QString &from, const QString &to)
{
    QList<VYNSyncFileInfo> moved;
    for (auto it = list.begin(); it != list.end();) {
        if (atOrBelowOne(it.key(), from)) {
            moved.append(it.value());
            it = list.erase(it);
        } else {
            ++it;
        }
    }
    const QString name = to.section(QLatin1Char('/'), -1);
    for (VYNSyncFileInfo info : qAsConst(moved)) {
        const bool top = info.path == from;
        info.path = renamedPath(info.path, from, to);
        if (top && !info.isDir)
            info.tag = fileTag(name, info.modified, info.size);
        list.insert(info.path, info);
    }
}

void moveBelow(VYNSyncState &state, const QString &from, const QString &to)
{
    QList<QPair<QString, qint32>> moved;
    for (auto it = state.begin(); it != state.end();) {
        if (atOrBelowOne(it.key(), from)) {
            moved.append({ it.key(), it.value() });
            it = state.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto &entry : qAsConst(moved))
        state.insert(renamedPath(entry.first, from, to), entry.second);
}

void forgetBelow(VYNSyncState &state, const QString &path)
{
    for (auto it = state.begin(); it != state.end();) {
        if (atOrBelowOne(it.key(), path))
            it = state.erase(it);
        else
            ++it;
    }
}

namespace {

bool atOrBelow(const QString &path, const QSet<QString> &roots)
{
    if (roots.contains(path))
        return true;
    for (int slash = path.indexOf(QLatin1Char('/')); slash > 0; slash = path.indexOf(QLatin1Char('/'), slash + 1)) {
        if (roots.contains(path.left(slash)))
            return true;
    }
    return false;
}

}

bool vaultRefusesName(const QString &name, bool isDir)
{
    // A backslash would also make the disk path unusable for the way back.
    if (!SafePath::isSafePart(name))
        return true;
    return isDir ? !VYNItem::isSafeName(name) : !FileUtils::isValidFileName(name);
}

void removeBelow(VYNSyncFileList &list, const QSet<QString> &roots)
{
    if (roots.isEmpty())
        return;
    for (auto it = list.begin(); it != list.end();) {
        if (atOrBelow(it.key(), roots))
            it = list.erase(it);
        else
            ++it;
    }
}

void keepBelow(const VYNSyncState &from, const QSet<QString> &roots, VYNSyncState &to)
{
    if (roots.isEmpty())
        return;
    for (auto it = from.constBegin(); it != from.constEnd(); ++it) {
        if (!to.contains(it.key()) && atOrBelow(it.key(), roots))
            to.insert(it.key(), it.value());
    }
}

QStringList outermost(QStringList paths)
{
    paths.sort();
    paths.removeDuplicates();
    const QSet<QString> all(paths.cbegin(), paths.cend());
    QStringList out;
    for (const QString &path : qAsConst(paths)) {
        const int slash = path.lastIndexOf(QLatin1Char('/'));
        if (slash <= 0 || !atOrBelow(path.left(slash), all))
            out.append(path);
    }
    return out;
}

void sortLongestFirst(QStringList &paths)
{
    std::stable_sort(
        paths.begin(), paths.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
}

void sortShortestFirst(QStringList &paths)
{
    std::stable_sort(
        paths.begin(), paths.end(), [](const QString &a, const QString &b) { return a.size() < b.size(); });
}

}

#include "syncrules.h"

#include "fileutils.h"
#include "safepath.h"
#include "vynitem.h"
#include "vynlogging.h"

#include <algorithm>
#include <vector>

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

namespace {

// FNV-1a over the path's UTF-16 units (exact) and over them as toCaseFolded gives them (folded),
// in one read of the path; a copy only where it is not ASCII.
void hashPath(const QString &path, quint64 &folded, quint64 &exact)
{
    const quint64 basis = 14695981039346656037ull;
    const quint64 prime = 1099511628211ull;
    folded = basis;
    exact = basis;
    bool ascii = true;
    for (const QChar unit : path) {
        ushort code = unit.unicode();
        ascii = ascii && code < 0x80;
        exact = (exact ^ code) * prime;
        if (code >= 'A' && code <= 'Z')
            code += 'a' - 'A';
        folded = (folded ^ code) * prime;
    }
    if (ascii)
        return;
    folded = basis;
    for (const QChar unit : path.toCaseFolded())
        folded = (folded ^ unit.unicode()) * prime;
}

// Of spellings that hash alike when folded, those that truly fold alike, by twos or more.
void addClashes(QStringList spellings, QList<QStringList> &clashes)
{
    while (!spellings.isEmpty()) {
        const QString folded = spellings.first().toCaseFolded();
        QStringList group;
        for (auto it = spellings.begin(); it != spellings.end();) {
            if (it->toCaseFolded() == folded) {
                group.append(*it);
                it = spellings.erase(it);
            } else {
                ++it;
            }
        }
        if (group.size() > 1)
            clashes.append(group);
    }
}

}

NameChecks checkNames(const VYNSyncFileList &vault, const QStringList &vaultSkipped, const VYNSyncFileList &disk)
{
    // One sorted pass over every spelling of both sides: a path both sides hold, and the spellings
    // of one name, lie side by side; no lookup in the other side's table, no copy of a path.
    enum Side { InVault, SkippedInVault, OnDisk };
    struct Spelling
    {
        quint64 folded;
        quint64 exact;
        const QString *path;
        Side side;
        bool isDir;
    };
    std::vector<Spelling> all;
    all.reserve(size_t(vault.size() + vaultSkipped.size() + disk.size()));
    auto add = [&all](const QString &path, Side side, bool isDir) {
        Spelling spelling { 0, 0, &path, side, isDir };
        hashPath(path, spelling.folded, spelling.exact);
        all.push_back(spelling);
    };
    for (auto it = vault.constBegin(); it != vault.constEnd(); ++it)
        add(it.key(), InVault, it->isDir);
    for (const QString &path : vaultSkipped)
        add(path, SkippedInVault, true);
    for (auto it = disk.constBegin(); it != disk.constEnd(); ++it)
        add(it.key(), OnDisk, it->isDir);
    std::sort(all.begin(), all.end(), [](const Spelling &a, const Spelling &b) {
        return a.folded != b.folded ? a.folded < b.folded : a.exact < b.exact;
    });

    NameChecks out;
    QList<QStringList> clashes;
    for (size_t i = 0; i < all.size();) {
        size_t end = i + 1;
        while (end < all.size() && all[end].folded == all[i].folded)
            ++end;
        // The same path on both sides, of two kinds.
        for (size_t k = i + 1; k < end; ++k) {
            for (size_t other = i; other < k; ++other) {
                const bool twoSides = (all[k].side == InVault && all[other].side == OnDisk)
                    || (all[k].side == OnDisk && all[other].side == InVault);
                if (twoSides && all[k].exact == all[other].exact && all[k].isDir != all[other].isDir
                    && *all[k].path == *all[other].path)
                    out.kindChanged.append(*all[k].path);
            }
        }
        // Sorted by the exact hash too: one spelling when the first and the last agree.
        if (all[i].exact != all[end - 1].exact) {
            QStringList spellings;
            for (size_t k = i; k < end; ++k) {
                if (!spellings.contains(*all[k].path))
                    spellings.append(*all[k].path);
            }
            addClashes(spellings, clashes);
        }
        i = end;
    }
    if (clashes.isEmpty())
        return out;
    QStringList clashing;
    for (const QStringList &spellings : qAsConst(clashes))
        clashing += spellings;
    const QStringList outer = outermost(clashing);
    const QSet<QString> outerSet(outer.cbegin(), outer.cend());
    for (QStringList spellings : qAsConst(clashes)) {
        spellings.sort();
        for (const QString &path : qAsConst(spellings)) {
            if (outerSet.contains(path)) {
                out.caseGroups.append(spellings);
                break;
            }
        }
    }
    std::sort(out.caseGroups.begin(), out.caseGroups.end(),
        [](const QStringList &a, const QStringList &b) { return a.first() < b.first(); });
    return out;
}

QList<QStringList> caseGroups(
    const VYNSyncFileList &vault, const QStringList &vaultSkipped, const VYNSyncFileList &disk)
{
    return checkNames(vault, vaultSkipped, disk).caseGroups;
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

QList<KindChange> kindChanges(
    const VYNSyncFileList &vault, const VYNSyncFileList &disk, const VYNSyncState &state, const QStringList *candidates)
{
    QList<KindChange> out;
    QSet<QString> recordedFolders;
    bool foldersKnown = false;
    const QStringList all = candidates ? QStringList() : vault.keys();
    for (const QString &path : candidates ? *candidates : all) {
        const auto it = vault.constFind(path);
        const auto twin = disk.constFind(path);
        if (it == vault.constEnd() || twin == disk.constEnd() || twin->isDir == it->isDir)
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

#ifndef SYNCRULES_H
#define SYNCRULES_H

#include "vynsyncfileinfo.h"

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

// The paths a link's vault folder held after its last completed run, each with the content tag
// (fileTag) both sides held then; 0 where none was recorded (a state of older runs).
using VYNSyncState = QHash<QString, qint32>;

// What one link's listings call for, and the bytes that moves.
struct VYNSyncChanges
{
    VYNSyncFileList toDisk;
    VYNSyncFileList toVault;
    VYNSyncFileList delFromVault;
    VYNSyncFileList delFromDisk;
    qint64 totalBytes = 0;
    // Paths of toDisk and toVault that both sides changed since the last run (or, with nothing
    // recorded, that both hold and that differ): the copy keeps the version it replaces beside it.
    QSet<QString> conflicts;
    // Paths of toDisk and toVault that the other side deleted (or whose folder it deleted) while
    // this side changed or added them: copied back, never proposed for deletion.
    QSet<QString> keptOverDeletion;

    int count() const { return toDisk.size() + toVault.size() + delFromVault.size() + delFromDisk.size(); }
};

// The rules of two-way sync that need neither a vault nor a disk.
namespace SyncRules {

// Whole seconds since the epoch as an unsigned 32-bit number (QDateTime::toTime_t): 4294967295
// for an invalid date and for one outside 1970-01-01T00:00:00Z .. 2106-02-07T06:28:14Z.
quint32 seconds(const QDateTime &time);

// The content tag; a vault item's hash follows the same rule, so equal names (in any case),
// sizes and times to the millisecond give equal tags on both sides.
quint32 fileTag(const QString &name, const QDateTime &modified, qint64 size);
// entriesXor: the XOR of the tags of the folder's direct entries, 0 for an empty folder.
quint32 folderTag(const QString &name, quint32 entriesXor);

// The decision table over the vault listing, the disk listing and the state. Of a file whose
// times differ by whole seconds, or whose sizes differ within one second, a side that still has
// its recorded tag did not change and the other wins; when both changed, or nothing was
// recorded, the newer time wins (within one second, neither). A path gone from
// one side since the last run is proposed for deletion on the other. False when cancelled answered true before an
// entry; out then holds the changes decided so far.
bool decide(const VYNSyncFileList &vault, const VYNSyncFileList &disk, const VYNSyncState &state, VYNSyncChanges &out,
    const std::function<bool()> &cancelled = nullptr);

// Paths of either listing, or vault folders the listing skipped, whose names differ only in
// letter case from another path of the two, each group of spellings sorted; only groups that lie
// in no other. The vault finds items without regard to case, so copying one of them would
// overwrite the other.
QList<QStringList> caseGroups(
    const VYNSyncFileList &vault, const QStringList &vaultSkipped, const VYNSyncFileList &disk);
// The same groups, and the paths both listings hold as a file on one side and a folder on the
// other, from one pass over the paths of both.
struct NameChecks
{
    QList<QStringList> caseGroups;
    QStringList kindChanged;
};
NameChecks checkNames(const VYNSyncFileList &vault, const QStringList &vaultSkipped, const VYNSyncFileList &disk);

// A change of letter case alone, on the side that still holds the recorded spelling: its entry
// (and everything below it) goes from from to to.
struct CaseRename
{
    bool inVault = false;
    QString from;
    QString to;
};
// A group of two spellings of which the vault holds one and the disk the other, of one kind, the
// last run having recorded only one of them: the other side renamed it. False for a true clash.
bool caseRenameOf(const QStringList &group, const VYNSyncFileList &vault, const QStringList &vaultSkipped,
    const VYNSyncFileList &disk, const VYNSyncState &state, CaseRename &out);

// A group of two spellings, one held by the vault alone and one by the disk alone, of one kind,
// neither recorded, where the last run recorded a third: each side renamed it its own way. The
// recorded spelling, or empty; out.to is the vault's spelling, out.from the disk's. foldedRecords:
// the state's paths by their case-folded form.
QString renamedApart(const QStringList &group, const VYNSyncFileList &vault, const QStringList &vaultSkipped,
    const VYNSyncFileList &disk, const VYNSyncState &state, const QHash<QString, QString> &foldedRecords,
    CaseRename &out);

// A path that is a file on one side and a folder on the other. The side set aside (inVault) is
// the one that still holds the kind the last run recorded; conflict when it changed since too, or
// when nothing tells (then the older one is set aside).
struct KindChange
{
    QString path;
    bool inVault = false;
    bool conflict = false;
};
// candidates: the paths to look at (checkNames' kindChanged); null for every path.
QList<KindChange> kindChanges(const VYNSyncFileList &vault, const VYNSyncFileList &disk, const VYNSyncState &state,
    const QStringList *candidates = nullptr);

// The entry at from and those below it now at to, in a listing (a file's tag follows its new
// name) and in a state.
void moveBelow(VYNSyncFileList &list, const QString &from, const QString &to);
void moveBelow(VYNSyncState &state, const QString &from, const QString &to);
// Drops every record at path or below it.
void forgetBelow(VYNSyncState &state, const QString &path);
// True for a disk name the vault refuses (a file's name with one of \\ : * ? " < > |, a folder's with
// a backslash): such an entry is left alone on both sides.
bool vaultRefusesName(const QString &name, bool isDir);
// Drops every entry at one of the roots or below one.
void removeBelow(VYNSyncFileList &list, const QSet<QString> &roots);
// Copies the entries of from at one of the roots or below one into to, where to has none.
void keepBelow(const VYNSyncState &from, const QSet<QString> &roots, VYNSyncState &to);
// Keeps the paths no other one of them lies below, sorted.
QStringList outermost(QStringList paths);

// Longer paths first (their contents before a folder), or shorter first (a folder before its
// contents); the order of equal lengths is kept.
void sortLongestFirst(QStringList &paths);
void sortShortestFirst(QStringList &paths);

}

#endif

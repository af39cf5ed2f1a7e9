#ifndef CRYPTOBATCH_H
#define CRYPTOBATCH_H

#include "utils.h"

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

// The rules of the window's file batches that need no window: the order files go into a vault,
// the vault folder each one lands in, what a batch handled in full, and the checks on local
// targets.
namespace CryptoBatch {

// Folders before files, shorter folder paths first, files in descending order of their paths
// (case-sensitive); entries that compare equal keep their order.
bool encryptsBefore(const TransferEntry &a, const TransferEntry &b);
void sortForEncryption(TransferList &entries);

// The vault folder an entry goes into: targetPath + vaultPath, cut before its last "/".
QString containerPath(const QString &targetPath, const QString &vaultPath);

// Takes the entries that are neither folders nor regular files (FIFOs, sockets, devices, links
// kept as themselves) out of an expansion; their local paths.
QStringList takeSpecialFiles(TransferList &entries);

// Takes the entries whose names are not UTF-8 out of an expansion, and names those a folder's
// listing left out (Qt lists no such name); their paths as shown, decoded with replacement
// characters. The folders that held them go into incomplete.
QStringList takeNamesNotInUtf8(TransferList &entries, QSet<QString> &incomplete);

// Local folders of an expansion whose listing holds entries the expansion left out (special
// files, links back into the tree): their sources are not all in the vault.
QSet<QString> foldersWithSkippedEntries(const TransferList &entries);

// The local paths (or, with vaultPaths, the vault paths) of the entries done, in the entries'
// order: a folder only when it is done itself, no entry below it failed and none was skipped.
// The tree is read from the local paths.
QStringList handledInFull(
    const TransferList &entries, const QVector<bool> &done, const QSet<QString> &skipped, bool vaultPaths);

// A local path below base, checked name by name (SafePath::join); empty when it does not lie
// below base or one of its names could climb out.
QString checkedTarget(const QString &base, const QString &localPath);

// A copy whose target is its own source.
bool isOwnTarget(const QString &source, const QString &target);
// A folder copied into itself or below itself.
bool isIntoItself(const QString &source, const QString &targetFolder);

}

#endif

#ifndef VYNSYNC_P_H
#define VYNSYNC_P_H

#include "vynsync.h"

#include <QDateTime>

// Shared by the source files of VYNSync only.

// A copy to disk is written under a hidden name beside its target, prefix + hex digits + suffix
// (the decryption's own temporary adds to that), until it takes the target's name.
inline constexpr char partialCopyPrefix[] = ".keepwell-";
inline constexpr int partialCopyDigits = 16;
inline constexpr char partialCopySuffix[] = ".part";
// A rename of letter case alone on a drive that folds case passes through prefix + hex digits +
// this suffix; the digits come from the path it renames (VYNSync::caseRenameName).
inline constexpr char caseRenameSuffix[] = ".rename";

// One peer's listings and state, as the scan and the run work on them.
struct VYNSync::PeerLists
{
    VYNSyncFileList vault;
    VYNSyncFileList disk;
    // What neither listing holds, yet the new state must name: the entries of folders skipped as
    // unchanged, as both sides hold them, and the roots left alone, whose last record stays.
    VYNSyncFileList unchanged;
    QSet<QString> leftAlone;
    // Vault folders the listing skipped as unchanged, which the disk holds in the same spelling.
    QStringList skipped;
    VYNSyncState state;
    QString statePath;
};

// What a run gathers over the peers of one vault for its one report.
struct VYNSync::RunReport
{
    qint64 totalSize = 0;
    QStringList fromVault;
    QStringList fromDisk;
    // The peer folder each path of fromDisk lies in, by its place.
    QStringList diskPeers;
    // The link that proposed each path of fromVault and of fromDisk, by its place.
    QStringList vaultLinks;
    QStringList diskLinks;
    bool cancelled = false;
    // The run's start: the time in the names of the versions it keeps beside a file.
    QDateTime started;
};

#endif

#ifndef VYNSYNC_P_H
#define VYNSYNC_P_H

#include "vynsync.h"

// Shared by the source files of VYNSync only.

// One peer's listings and state, as the scan and the run work on them.
struct VYNSync::PeerLists
{
    VYNSyncFileList vault;
    VYNSyncFileList disk;
    VYNSyncState state;
    QString statePath;
};

// What a run gathers over the peers of one vault for its one report.
struct VYNSync::RunReport
{
    qint64 totalSize = 0;
    QStringList fromVault;
    QStringList fromDisk;
    bool cancelled = false;
};

#endif

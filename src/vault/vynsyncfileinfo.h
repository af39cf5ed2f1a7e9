#ifndef VYNSYNCFILEINFO_H
#define VYNSYNCFILEINFO_H

#include <QDateTime>
#include <QHash>
#include <QString>

// One file or folder of a sync listing; a vault also keeps the sets of its last scan in this form.
struct VYNSyncFileInfo
{
    QString path;
    QDateTime modified;
    qint64 size = 0;
    quint32 tag = 0;
    bool isDir = false;
};

// Keyed by the entry's path, letter case included.
using VYNSyncFileList = QHash<QString, VYNSyncFileInfo>;

#endif

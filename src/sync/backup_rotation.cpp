// Backup: old backups of a vault pruned.

#include "backup.h"

#include "backup_p.h"
#include "fileutils.h"

#include <QDir>
#include <QFileInfo>

using namespace BackupPrivate;

namespace {

// The backups of a vault's backup folder, newest first, without the version archive.
QFileInfoList backupFolders(const QString &folder)
{
    QFileInfoList list = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time);
    for (int i = list.size() - 1; i >= 0; --i) {
        if (list.at(i).fileName() == kArchiveName)
            list.removeAt(i);
    }
    return list;
}

void removeFrom(const QFileInfoList &list, int first)
{
    for (int i = qMax(first, 0); i < list.size(); ++i) {
        LOG_INFO << "removing backup folder" << list.at(i).absoluteFilePath();
        FileUtils::removeDelayed(list.at(i).absoluteFilePath(), false);
    }
}

}

int Backup::removeBackup(const QString &folder, int keep)
{
    removeFrom(backupFolders(folder), keep - 1);
    return 0;
}

int Backup::removeBackup(const QString &folder, int keep, const QString &newBackup)
{
    const QString kept = QFileInfo(newBackup).absoluteFilePath();
    QFileInfoList others = backupFolders(folder);
    for (int i = others.size() - 1; i >= 0; --i) {
        if (others.at(i).absoluteFilePath() == kept)
            others.removeAt(i);
    }
    removeFrom(others, qMax(keep, 1) - 1);
    return 0;
}

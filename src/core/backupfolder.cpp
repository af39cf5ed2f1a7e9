/*
 * Composes the backup folder's path from a stored location number; it neither creates the folder
 * nor checks that it exists.
 */
#include "backupfolder.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace BackupFolder {

QString forLocation(int location)
{
    if (location == ApplicationData)
        return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Backup");
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QLatin1Char('/')
        + QCoreApplication::applicationName() + QStringLiteral("/Backup");
}

}

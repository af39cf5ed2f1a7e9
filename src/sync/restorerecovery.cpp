#include "restorerecovery.h"

#include "vynlogging.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

QString RestoreRecovery::asideSuffix()
{
    return QStringLiteral(".before-restore");
}

bool RestoreRecovery::putBackCutRestore(const QString &vaultFolder)
{
    const QFileInfo target(vaultFolder);
    if (vaultFolder.isEmpty() || target.exists() || target.isSymLink())
        return false;
    // The restore takes the first free name of the row, so the row has no gap; of several, the
    // newest is the folder of the last restore. A link is not one the restore made.
    const QString base = vaultFolder + asideSuffix();
    QString aside;
    QDateTime newest;
    for (int n = 0;; ++n) {
        const QString name = n == 0 ? base : base + QLatin1Char('_') + QString::number(n);
        const QFileInfo info(name);
        if (!info.exists() && !info.isSymLink())
            break;
        const bool vaultFolderAside = info.isDir() && !info.isSymLink() && QFileInfo::exists(name + "/version.dat");
        if (vaultFolderAside && (aside.isEmpty() || info.lastModified() > newest)) {
            aside = name;
            newest = info.lastModified();
        }
    }
    if (aside.isEmpty())
        return false;
    if (!QDir().rename(aside, vaultFolder)) {
        LOG_ERROR << "a restore cut short could not be undone:" << aside << "not moved back to" << vaultFolder;
        return false;
    }
    LOG_INFO << "a restore cut short was undone:" << aside << "put back as" << vaultFolder;
    return true;
}

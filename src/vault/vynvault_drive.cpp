// A vault's changes go to the folder that was loaded, on its own drive, or nowhere: the folder's
// identity is noted at the load and asked before anything is made in it.
#include "vynvault.h"

#include "fileutils.h"
#include "vynlogging.h"
#include "vynvault_p.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

void VYNVault::noteLoadedFolder()
{
    const QByteArray path = QFile::encodeName(vaultDir);
    struct stat st;
    const bool found = !path.isEmpty() && ::stat(path.constData(), &st) == 0;
    QMutexLocker locker(&folderMutex);
    loadedFolder = path;
    folderKnown = found;
    if (found) {
        folderDevice = st.st_dev;
        folderInode = st.st_ino;
    }
}

int VYNVault::driveRefusal()
{
    QByteArray path;
    dev_t device = 0;
    ino_t inode = 0;
    {
        QMutexLocker locker(&folderMutex);
        if (!folderKnown)
            return 0;
        path = loadedFolder;
        device = folderDevice;
        inode = folderInode;
    }
    struct stat st;
    if (::stat(path.constData(), &st) != 0 || st.st_dev != device || st.st_ino != inode) {
        noteDriveGone();
        return EIO;
    }
    // The very folder again (the same drive mounted back): nothing of it changed hands.
    if (driveGone.exchange(false))
        LOG_INFO << "the folder of vault" << name << "is back:" << QFile::decodeName(path);
    return 0;
}

void VYNVault::noteDriveGone()
{
    if (driveGone.exchange(true))
        return;
    LOG_ERROR << "the folder of vault" << name
              << "is not the one loaded any more, its drive was removed:" << getVaultDir_imp()
              << "- nothing is written until it is back";
    driveLossToTell.store(true);
}

bool VYNVault::reconnectFolder(const QString &dir)
{
    if (!isLoaded())
        return false;
    QString oldDir;
    {
        // Where it was loaded: the logon may have set the folder its drive has now already.
        QMutexLocker locker(&folderMutex);
        oldDir = QFile::decodeName(loadedFolder);
    }
    // Back where it was, as the same folder: nothing to take again.
    if (dir == oldDir && driveRefusal() == 0)
        return true;
    const QString index = dir + QStringLiteral("/index.dat");
    // The vault as this program left it: its index is the one it last wrote or read.
    const QDateTime own = ownIndexTime(oldDir + QStringLiteral("/index.dat"));
    if (!own.isValid() || FileUtils::lastModified(index) != own) {
        LOG_ERROR << "the folder" << dir << "does not hold vault" << name << "as it was left; not reconnected";
        return false;
    }
    // The mount serves the folder it was started on.
    if (dir != oldDir)
        stopMount();
    {
        QMutexLocker saveLock(&saveMutex);
        {
            VYNItemTryLocker locker(this, true, -1);
            vaultDir = dir;
        }
        if (dir != oldDir) {
            QMutexLocker timesLocker(&ownIndexMutex);
            QHash<QString, QDateTime> moved;
            for (auto it = ownIndexTimes.cbegin(); it != ownIndexTimes.cend(); ++it)
                moved.insert(
                    it.key().startsWith(oldDir + QLatin1Char('/')) ? dir + it.key().mid(oldDir.size()) : it.key(),
                    it.value());
            ownIndexTimes.swap(moved);
        }
        // The locks of the folder that is back: another program may have taken the vault meanwhile.
        releaseWriteLock();
        takeWriteLock();
        runHold.release();
        if (!isWrittenElsewhere())
            runHold.take(dir);
        saveRoom.setFolder(dir);
        noteLoadedFolder();
        driveLossToTell.store(false);
        driveGone.store(false);
    }
    LOG_INFO << "the drive of vault" << name << "is back:" << dir;
    return true;
}

// Restores a backup over a vault folder the way the restore wizard does (staging copy, then the
// swap), and stops with SIGKILL at the moment a test names: "copy" at the copy's first progress,
// "swap" right after the swap, "cleanup" once the restore is finished and its old folder's
// removal starts. Arguments: the backup folder, the vault folder, the moment, "inside" or
// "beside", and the restore's record file; the logon password on standard input gives the key
// the record is checked with.
#include "backup.h"
#include "processsetup.h"
#include "restorefolders.h"
#include "restorerecovery.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

#include <csignal>

int main(int argc, char **argv)
{
    setUpProcess();
    QCoreApplication app(argc, argv);
    if (argc < 6)
        return 1;
    const QString backupFolder = QString::fromLocal8Bit(argv[1]);
    const QString vaultFolder = RestoreRecovery::resolvedVaultFolder(QString::fromLocal8Bit(argv[2]));
    const QByteArray moment = argv[3];
    QTextStream input(stdin);
    RestoreFolders folders;
    folders.recordSwapIn(QString::fromLocal8Bit(argv[5]), VYNKey::fromPassword(input.readLine(), false),
        QFileInfo(vaultFolder).fileName());
    // "inside": as for a vault folder that is a mount point.
    if (!folders.openVault(vaultFolder, QByteArray(argv[4]) == "inside"))
        return 2;
    Backup backup;
    QObject::connect(&backup, &Backup::progress, [&moment] {
        if (moment == "copy")
            std::raise(SIGKILL);
    });
    RestoreFolders::setMomentHook([&moment](RestoreFolders::Moment at) {
        if ((moment == "swap" && at == RestoreFolders::AfterSwap)
            || (moment == "cleanup" && at == RestoreFolders::CleanupStarted))
            std::raise(SIGKILL);
    });
    if (backup.restoreInto(backupFolder, folders.stagingFd(), folders.stagingPath()) != Backup::Copied
        || !folders.giveStagingVaultMode() || !folders.swap())
        return 3;
    folders.finishSwap();
    return 0;
}

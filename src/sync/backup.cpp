// Backup: the class, the names of its folders and files, and one backup of a vault as the commands
// make it.

#include "backup.h"

#include "backup_p.h"
#include "fileutils.h"
#include "vynexception.h"
#include "vynfilesystem.h"
#include "vynvault.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

using namespace BackupPrivate;

namespace {

// Folders 0700 and files 0600 below folder, then folder itself (so that one cut short is walked
// again); links are left as they are.
void narrowTree(const QString &folder)
{
    QDirIterator it(folder, QDir::Dirs | QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
        QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        FileUtils::narrowPermissions(path, it.fileInfo().isDir() && !it.fileInfo().isSymLink() ? 0700 : 0600);
    }
    FileUtils::narrowPermissions(folder, 0700);
}

// What the copy walks, hidden files (a vault's locks) included, so its progress meets its total.
qint64 sizeBelow(const QString &folder)
{
    qint64 total = 0;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        total += it.fileInfo().size();
    }
    return total;
}

const QString kPartialSuffix = QStringLiteral(".partial");

// "<folder>/.<name>.partial": a backup being written; hidden, so no list offers it.
QString partialFolder(const QString &target)
{
    const QFileInfo info(target);
    return info.path() + QStringLiteral("/.") + info.fileName() + kPartialSuffix;
}

// Backups a process that died left half written.
void removePartials(const QString &folder)
{
    const QStringList names = QDir(folder).entryList(
        { QStringLiteral(".*") + kPartialSuffix }, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
    for (const QString &name : names) {
        LOG_INFO << "removing a backup that was never finished" << folder + QLatin1Char('/') + name;
        FileUtils::removeDir(folder + QLatin1Char('/') + name, false);
    }
}

}

Backup::Backup(QObject *parent)
    : QObject(parent)
{
}

bool Backup::keepsPrivate(const QString &path)
{
    return VYNFileSystem::getVaultType(path) == VaultTypeLocal;
}

void Backup::fail(const QString &what, int error)
{
    if (lastError.isEmpty())
        lastError = errorName(error);
    LOG_ERROR << what << errorName(error);
}

bool Backup::makeFolder(const QString &path)
{
    // Every missing folder from the top down, so that the reason of a failure is at hand.
    const QString above = existingAbove(path);
    QString made = above;
    const QStringList missing = path.mid(above.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &name : missing) {
        made += QLatin1Char('/') + name;
        if (::mkdir(native(made).constData(), privateModes ? 0700 : 0777) != 0 && errno != EEXIST) {
            fail(QStringLiteral("folder not made %1:").arg(made), errno);
            return false;
        }
    }
    struct stat info;
    if (::lstat(native(path).constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        fail(QStringLiteral("not a folder %1:").arg(path), ENOTDIR);
        return false;
    }
    if (privateModes)
        FileUtils::narrowPermissions(path, 0700);
    return true;
}

QString Backup::headerPath(const QString &folder)
{
    return folder + QLatin1Char('/') + kHeaderName;
}

bool Backup::isBackedUp(const QFileInfo &file)
{
    if (file.fileName() == kHeaderName)
        return false;
    const QString suffix = file.suffix();
    return suffix.isEmpty() || suffix == QLatin1String("dat");
}

QString Backup::vaultBackupFolder(const QString &backupRoot, const QUuid &id)
{
    return backupRoot + QLatin1Char('/') + id.toString();
}

QString Backup::backupTimeText(const QDateTime &time)
{
    return time.toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss"));
}

int Backup::backupVault(VYNVault *vault, const QString &backupRoot, bool retention, int keep, QString *newBackup)
{
    lastError.clear();
    failedFile.clear();
    const QString vaultFolder = vault->getVaultDir();
    const QString folder = vaultBackupFolder(backupRoot, vault->getUuid());
    QString target = folder + QLatin1Char('/') + backupTimeText(QDateTime::currentDateTime());
    if (newBackup)
        *newBackup = target;
    if (!QDir(vaultFolder).exists()) {
        fail(QStringLiteral("source folder %1 does not exist:").arg(vaultFolder), ENOENT);
        return SourceMissing;
    }
    int saved = saveFirst(vault);
    privateModes = keepsPrivate(folder);
    if (!makeFolder(folder)) {
        LOG_ERROR << "backup folder not made" << folder;
        return HeaderNotWritten;
    }
    if (privateModes) {
        // Backups made before they were private are narrowed now, the version archive too; one
        // whose folder is private already was written so and is not walked again.
        FileUtils::narrowPermissions(backupRoot, 0700);
        FileUtils::narrowPermissions(folder, 0700);
        const QFileInfoList made
            = QDir(folder).entryInfoList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks);
        for (const QFileInfo &backup : made) {
            struct stat info;
            if (::lstat(native(backup.filePath()).constData(), &info) == 0 && (info.st_mode & 077) != 0)
                narrowTree(backup.filePath());
        }
    }
    removePartials(folder);
    // Two backups within one second: the second gets a name of its own.
    const QString base = target;
    for (int n = 2; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target = base + QLatin1Char('_') + QString::number(n);
    if (newBackup)
        *newBackup = target;
    const QString partial = partialFolder(target);
    emit backupStarted(sizeBelow(vaultFolder));
    // The header keeps the format's size: hidden entries (the program's lock files) left out.
    int result = writeHeader(partial, vault->getName(), FileUtils::folderSize(vaultFolder), vault->getKey())
        ? copyMoment(vault, vaultFolder, partial)
        : int(HeaderNotWritten);
    // Named as the user knows it, once the vault's changes go on again.
    if (!failedFile.isEmpty())
        lastError = copyFailedText(shownName(vault, failedFile), failedReason);
    if (result == Copied) {
        if (const int err = syncFolder(partial)) {
            fail(QStringLiteral("backup folder not synced %1:").arg(partial), err);
            result = FilesFailed;
        } else if (::rename(native(partial).constData(), native(target).constData()) != 0) {
            fail(QStringLiteral("backup not put in place %1:").arg(target), errno);
            result = FilesFailed;
        } else if (const int err = syncFolder(folder)) {
            // In place, but a crash of the machine could still undo it: not a backup to prune for.
            fail(QStringLiteral("backup folder not synced %1:").arg(folder), err);
            result = FilesFailed;
        }
    }
    if (result != Copied && !FileUtils::removeDir(partial, false) && QFileInfo::exists(partial))
        LOG_ERROR << "the unfinished backup stays hidden until the next backup of the vault:" << partial;
    if (result == Copied && saved != 0) {
        lastError = tr("The vault could not be saved first; the backup holds what was on the disk.");
        result = FilesFailed;
    }
    // Pruning waits for a whole new backup, so a failed one never costs an older one.
    if (result == Copied && retention)
        removeBackup(folder, keep, target);
    return result;
}

#include "restorerecovery.h"

#include "fileutils.h"
#include "peerfolder.h"
#include "vyndatastream.h"
#include "vynlogging.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A folder set aside by a restore of this user: a real folder (not a link) the user owns, holding
// a version file. Its own state (identity, time) in info.
bool isOwnVaultFolder(int parentFd, const QByteArray &name, struct stat *info)
{
    const int fd = ::openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat version;
    const bool own = ::fstat(fd, info) == 0 && info->st_uid == ::geteuid()
        && ::fstatat(fd, "version.dat", &version, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(version.st_mode);
    ::close(fd);
    return own;
}

bool newer(const struct timespec &a, const struct timespec &b)
{
    return a.tv_sec != b.tv_sec ? a.tv_sec > b.tv_sec : a.tv_nsec > b.tv_nsec;
}

// The folder the last restore set aside beside vaultName: the restore takes the first free name of
// the row, so the row has no gap; of several, the newest. A link or another account's folder is
// not one the restore made. Empty when there is none.
QByteArray newestAside(int parentFd, const QByteArray &vaultName, struct stat *chosen)
{
    const QByteArray base = vaultName + QFile::encodeName(RestoreRecovery::asideSuffix());
    QByteArray aside;
    struct stat info;
    for (int n = 0;; ++n) {
        const QByteArray name = n == 0 ? base : base + '_' + QByteArray::number(n);
        if (::fstatat(parentFd, name.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0)
            break;
        struct stat folder
        {
        };
        if (isOwnVaultFolder(parentFd, name, &folder) && (aside.isEmpty() || newer(folder.st_mtim, chosen->st_mtim))) {
            aside = name;
            *chosen = folder;
        }
    }
    return aside;
}

int openParent(const QFileInfo &target)
{
    return ::open(
        QFile::encodeName(target.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

}

QString RestoreRecovery::resolvedVaultFolder(const QString &vaultFolder)
{
    QFileInfo path(vaultFolder);
    struct stat link;
    if (::lstat(QFile::encodeName(path.absoluteFilePath()).constData(), &link) == 0 && S_ISLNK(link.st_mode)
        && link.st_uid == ::geteuid())
        path = QFileInfo(path.symLinkTarget());
    const QFileInfo folder(path.absolutePath());
    const QString canonical = folder.canonicalFilePath();
    return (canonical.isEmpty() ? folder.absoluteFilePath() : canonical) + QLatin1Char('/') + path.fileName();
}

QString RestoreRecovery::asideSuffix()
{
    return QStringLiteral(".before-restore");
}

bool RestoreRecovery::putBackCutRestore(const QString &vaultFolder)
{
    if (vaultFolder.isEmpty())
        return false;
    const QFileInfo target(resolvedVaultFolder(vaultFolder));
    const int parentFd = openParent(target);
    if (parentFd < 0)
        return false;
    const QByteArray vaultName = QFile::encodeName(target.fileName());
    struct stat info;
    bool putBack = false;
    if (::fstatat(parentFd, vaultName.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
        struct stat chosen
        {
        };
        const QByteArray aside = newestAside(parentFd, vaultName, &chosen);
        const QString shown = target.absolutePath() + QLatin1Char('/') + QFile::decodeName(aside);
        if (aside.isEmpty()) {
            // nothing to do
        } else if (FileUtils::renameNoReplace(parentFd, aside, parentFd, vaultName) != 0) {
            LOG_ERROR << "a restore cut short could not be undone:" << shown << "not moved back to" << vaultFolder;
        } else if (::fstatat(parentFd, vaultName.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0
            || info.st_dev != chosen.st_dev || info.st_ino != chosen.st_ino) {
            // Renamed meanwhile: what was moved is not the folder looked at, and goes back.
            FileUtils::renameNoReplace(parentFd, vaultName, parentFd, aside);
            LOG_ERROR << "a restore cut short was not undone:" << shown << "changed while it was moved back";
        } else {
            LOG_INFO << "a restore cut short was undone:" << shown << "put back as" << vaultFolder;
            putBack = true;
        }
    }
    ::close(parentFd);
    return putBack;
}

QString RestoreRecovery::swappedAside(const QString &vaultFolder)
{
    if (vaultFolder.isEmpty())
        return QString();
    const QFileInfo target(resolvedVaultFolder(vaultFolder));
    const int parentFd = openParent(target);
    if (parentFd < 0)
        return QString();
    struct stat info;
    QByteArray aside;
    if (isOwnVaultFolder(parentFd, QFile::encodeName(target.fileName()), &info))
        aside = newestAside(parentFd, QFile::encodeName(target.fileName()), &info);
    ::close(parentFd);
    return aside.isEmpty() ? QString() : target.absolutePath() + QLatin1Char('/') + QFile::decodeName(aside);
}

namespace {

// Removes the folders of this user's in folder whose names the pattern matches whole; how many
// went. Nothing is followed: a folder is emptied through its descriptor, and its name removed
// only while it still leads there.
int removeMatching(const QString &folder, const QRegularExpression &staging)
{
    const int parentFd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (parentFd < 0)
        return 0;
    int removed = 0;
    for (const QString &name : QDir(folder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (!staging.match(name).hasMatch())
            continue;
        const QByteArray native = QFile::encodeName(name);
        const int fd = ::openat(parentFd, native.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        struct stat info;
        if (fd < 0)
            continue;
        const bool own = ::fstat(fd, &info) == 0 && info.st_uid == ::geteuid();
        const int err = own ? FileUtils::removeContentsAt(fd) : EPERM;
        struct stat there;
        // Only while the name still leads to the folder emptied.
        if (err == 0 && ::fstatat(parentFd, native.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0
            && there.st_dev == info.st_dev && there.st_ino == info.st_ino
            && ::unlinkat(parentFd, native.constData(), AT_REMOVEDIR) == 0) {
            LOG_INFO << "left by a restore, removed:" << folder + QLatin1Char('/') + name;
            ++removed;
        } else if (own) {
            LOG_ERROR << "left by a restore, could not be removed:" << folder + QLatin1Char('/') + name;
        }
        ::close(fd);
    }
    ::close(parentFd);
    return removed;
}

// The same beside the vault folder, for names that are the vault folder's name and then what
// the pattern matches.
int removeLeftBeside(const QString &vaultFolder, const QString &pattern)
{
    if (vaultFolder.isEmpty())
        return 0;
    const QFileInfo target(RestoreRecovery::resolvedVaultFolder(vaultFolder));
    return removeMatching(target.absolutePath(),
        QRegularExpression(QStringLiteral("^%1%2$").arg(QRegularExpression::escape(target.fileName()), pattern)));
}

// Inside a vault folder that is a mount point, a restore works in folders of its own.
const char kStagingInside[] = "^\\.keepwell-restore-[0-9a-f]{32}$";
const char kAsideInside[] = "^\\.keepwell-before-restore-[0-9a-f]{32}$";

} // namespace

QString RestoreRecovery::finishedSuffix()
{
    return QStringLiteral(".removing");
}

int RestoreRecovery::removeStagingLeft(const QString &vaultFolder)
{
    // The restore's staging folder: "<vault>.{id}.tmp".
    return removeLeftBeside(vaultFolder, QStringLiteral("\\.\\{[0-9a-f-]{36}\\}\\.tmp"));
}

int RestoreRecovery::removeFinishedLeft(const QString &vaultFolder)
{
    return removeLeftBeside(vaultFolder,
        QRegularExpression::escape(asideSuffix()) + QStringLiteral("(_[0-9]+)?")
            + QRegularExpression::escape(finishedSuffix()));
}

int RestoreRecovery::removeStagingInside(const QString &vaultFolder)
{
    if (vaultFolder.isEmpty())
        return 0;
    const QString folder = resolvedVaultFolder(vaultFolder);
    const QRegularExpression staging { QLatin1String(kStagingInside) };
    if (asideInside(vaultFolder).isEmpty())
        return removeMatching(folder, staging);
    // The moves began: only a copy emptied by them goes, what it still holds stays.
    int removed = 0;
    for (const QString &name : QDir(folder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (staging.match(name).hasMatch() && ::rmdir(QFile::encodeName(folder + QLatin1Char('/') + name)) == 0)
            ++removed;
    }
    return removed;
}

QString RestoreRecovery::asideInside(const QString &vaultFolder)
{
    if (vaultFolder.isEmpty())
        return QString();
    const QString folder = resolvedVaultFolder(vaultFolder);
    const QRegularExpression aside { QLatin1String(kAsideInside) };
    for (const QString &name : QDir(folder).entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (aside.match(name).hasMatch())
            return folder + QLatin1Char('/') + name;
    }
    return QString();
}

namespace {

constexpr quint32 kRecordVersion = 1;

} // namespace

QString RestoreRecovery::recordFile(const QString &settingsFolder)
{
    return settingsFolder.isEmpty() ? QString() : settingsFolder + QStringLiteral("/restore.dat");
}

bool RestoreRecovery::writeRecord(const QString &file, const UnlistedRestore &restore, QString *error)
{
    QByteArray bytes;
    {
        VYNDataStream out(&bytes, QIODevice::WriteOnly);
        out << kRecordVersion << restore.vaultName << restore.folder << quint64(restore.dev) << quint64(restore.ino);
    }
    const QString tmp = file + QStringLiteral(".tmp");
    QFile out(tmp);
    QString reason;
    if (!FileUtils::openFreshFile(out, QIODevice::WriteOnly, 0600, &reason)) {
        if (error)
            *error = reason;
        return false;
    }
    const bool written = out.write(bytes) == bytes.size() && out.flush();
    reason = out.errorString();
    out.close();
    if (written && FileUtils::moveReplace(tmp, file))
        return true;
    if (written)
        reason = QString::fromLocal8Bit(std::strerror(errno));
    LOG_ERROR << "the record of a restore was not written:" << file << reason;
    QFile::remove(tmp);
    if (error)
        *error = reason;
    return false;
}

RestoreRecovery::RecordState RestoreRecovery::readRecord(const QString &file, UnlistedRestore *restore)
{
    QFile in(file);
    if (file.isEmpty() || !in.exists())
        return NoRecord;
    if (!in.open(QIODevice::ReadOnly) || in.size() > 65536) {
        LOG_ERROR << "the record of a restore cannot be read:" << file << in.errorString();
        return RecordDamaged;
    }
    VYNDataStream stream(in.readAll());
    quint32 version = 0;
    quint64 dev = 0;
    quint64 ino = 0;
    stream >> version >> restore->vaultName >> restore->folder >> dev >> ino;
    restore->dev = dev_t(dev);
    restore->ino = ino_t(ino);
    if (stream.status() != QDataStream::Ok || !stream.atEnd() || version != kRecordVersion
        || !QDir::isAbsolutePath(restore->folder) || QFileInfo(restore->folder).fileName().isEmpty()) {
        LOG_ERROR << "the record of a restore is damaged:" << file;
        return RecordDamaged;
    }
    return RecordRead;
}

bool RestoreRecovery::removeRecord(const QString &file)
{
    if (file.isEmpty())
        return true;
    if (!QFile::remove(file) && QFile::exists(file)) {
        LOG_ERROR << "the record of a restore could not be removed:" << file;
        return false;
    }
    const PeerFolder::Descriptor folder(
        ::open(QFile::encodeName(QFileInfo(file).absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return folder.isOpen() && FileUtils::syncFolder(folder.get()) == 0;
}

RestoreRecovery::LeftCopy RestoreRecovery::removeUnlistedCopy(const UnlistedRestore &restore)
{
    const QFileInfo target(restore.folder);
    const PeerFolder::Descriptor parent(openParent(target));
    const QByteArray name = QFile::encodeName(target.fileName());
    struct stat there;
    if (!parent.isOpen() || ::fstatat(parent.get(), name.constData(), &there, AT_SYMLINK_NOFOLLOW) != 0)
        return errno == ENOENT ? NoCopyLeft : CopyKept;
    const PeerFolder::Descriptor folder(
        ::openat(parent.get(), name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat info;
    const bool made = folder.isOpen() && ::fstat(folder.get(), &info) == 0 && info.st_uid == ::geteuid()
        && info.st_dev == there.st_dev && info.st_ino == there.st_ino;
    const bool identified = restore.dev != 0 || restore.ino != 0;
    bool removed = false;
    if (made && identified && info.st_dev == restore.dev && info.st_ino == restore.ino) {
        // Only while the name still leads to the folder emptied.
        removed = FileUtils::removeContentsAt(folder.get()) == 0
            && ::fstatat(parent.get(), name.constData(), &there, AT_SYMLINK_NOFOLLOW) == 0
            && there.st_dev == info.st_dev && there.st_ino == info.st_ino
            && ::unlinkat(parent.get(), name.constData(), AT_REMOVEDIR) == 0;
    } else if (made && !identified) {
        // Cut between making the folder and recording it: the restore had put nothing in it yet.
        removed = ::unlinkat(parent.get(), name.constData(), AT_REMOVEDIR) == 0;
    }
    if (removed) {
        LOG_INFO << "the copy of a restore cut short was removed:" << restore.folder;
        return CopyRemoved;
    }
    LOG_ERROR << "what a restore cut short left is kept:" << restore.folder;
    return CopyKept;
}

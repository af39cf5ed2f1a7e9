#include "vaultwritelock.h"

#include "fileutils.h"
#include "vynlogging.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The first line of every such file: in a group-shared folder the file of another account is
// taken only when it says it is the program's own.
const QByteArray mark("VYNKeepwell vault writer\n");
const size_t contentLimit = 4096;

std::atomic<int> refusingFlock { 0 };

QString refusalText(const char *why, const QString &path)
{
    return QCoreApplication::translate("MainWindowClass",
        "%1 is not the program's lock file (%2), so nothing "
        "of this vault is written here.")
        .arg(path, QCoreApplication::translate("MainWindowClass", why));
}

bool unsupportedLock(int error)
{
    return error == ENOLCK || error == ENOTSUP || error == EOPNOTSUPP || error == EINVAL || error == EBADF;
}

}

QString VaultWriteLock::fileName()
{
    return QStringLiteral(".writer.lock");
}

void VaultWriteLock::setRefusingFlockForTests(int error)
{
    refusingFlock.store(error);
}

VaultWriteLock::State VaultWriteLock::take(const QString &folder)
{
    release();
    folderPath = folder;
    refusedBecause.clear();
    const QString path = folder + QLatin1Char('/') + fileName();
    const QByteArray encoded = QFile::encodeName(path);
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    bool made = true;
    fd = ::open(encoded.constData(), O_RDWR | O_CREAT | O_EXCL | flags, 0644);
    if (fd < 0 && errno == EEXIST) {
        made = false;
        fd = ::open(encoded.constData(), O_RDWR | flags);
        // Another account's file without write for this one: the lock still excludes.
        if (fd < 0 && (errno == EACCES || errno == EROFS))
            fd = ::open(encoded.constData(), O_RDONLY | flags);
    }
    if (fd < 0) {
        const int error = errno;
        if (error == ELOOP || error == ENXIO || error == EISDIR || error == EWOULDBLOCK) {
            refusedBecause = refusalText(QT_TRANSLATE_NOOP("MainWindowClass", "a link or no regular file"), path);
            LOG_ERROR << "the vault's lock file is refused:" << path << std::strerror(error);
            return current = Refused;
        }
        // A read-only drive or a folder this user may not write: no program writes it from here.
        LOG_WARNING << "the vault's lock file cannot be had:" << path << std::strerror(error);
        return current = Unusable;
    }
    writable = (::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDWR;
    struct stat own;
    struct stat parent;
    const char *why = nullptr;
    if (::fstat(fd, &own) != 0 || !S_ISREG(own.st_mode))
        why = QT_TRANSLATE_NOOP("MainWindowClass", "a link or no regular file");
    else if (own.st_nlink != 1)
        why = QT_TRANSLATE_NOOP("MainWindowClass", "it has other names");
    else if (own.st_uid != ::geteuid()) {
        // Only in a folder shared with a group, made there by the program of another member.
        const bool shared = ::stat(QFile::encodeName(folder).constData(), &parent) == 0 && (parent.st_mode & S_IWGRP)
            && own.st_gid == parent.st_gid && !(own.st_mode & S_IWOTH);
        if (!shared || !readContent().startsWith(mark))
            why = QT_TRANSLATE_NOOP("MainWindowClass", "it belongs to another user");
    }
    if (why) {
        refusedBecause = refusalText(why, path);
        LOG_ERROR << "the vault's lock file is refused:" << path << why;
        ::close(fd);
        fd = -1;
        return current = Refused;
    }
    if (made) {
        FileUtils::shareWithFolderGroup(fd, folder);
        if (::write(fd, mark.constData(), size_t(mark.size())) != mark.size())
            LOG_WARNING << "the vault's lock file could not be marked:" << path << std::strerror(errno);
    }
    return lockOnce();
}

VaultWriteLock::State VaultWriteLock::tryAgain()
{
    if (current != HeldElsewhere || fd < 0)
        return current;
    return lockOnce();
}

VaultWriteLock::State VaultWriteLock::lockOnce()
{
    int result;
    do {
        const int refusing = refusingFlock.load();
        if (refusing != 0) {
            errno = refusing;
            result = -1;
        } else {
            result = ::flock(fd, LOCK_EX | LOCK_NB);
        }
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        writeHolder();
        return current = Held;
    }
    const int error = errno;
    if (error == EWOULDBLOCK)
        return current = HeldElsewhere;
    // Shares mounted without locks say so in several ways; any other answer is taken the same.
    LOG_WARNING << "the vault folder takes no lock:" << folderPath << std::strerror(error)
                << (unsupportedLock(error) ? "" : "(taken for a file system without advisory locks)");
    ::close(fd);
    fd = -1;
    return current = Unsupported;
}

void VaultWriteLock::writeHolder()
{
    if (!writable)
        return;
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0)
        host[0] = '\0';
    const QByteArray holder
        = mark + QByteArray(host) + '\n' + QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toLatin1() + '\n';
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, holder.constData(), size_t(holder.size()), 0) != holder.size())
        LOG_WARNING << "the vault's lock file does not name its holder:" << std::strerror(errno);
}

void VaultWriteLock::release()
{
    if (fd >= 0) {
        // The file stays: removed, a program that opened it before would lock a name no one sees.
        if (current == Held && writable && ::ftruncate(fd, mark.size()) != 0)
            LOG_WARNING << "the vault's lock file still names this program:" << std::strerror(errno);
        ::close(fd);
    }
    fd = -1;
    writable = false;
    current = NotTried;
}

QByteArray VaultWriteLock::readContent() const
{
    if (fd < 0)
        return QByteArray();
    char content[contentLimit];
    const ssize_t n = ::pread(fd, content, sizeof content, 0);
    return n > 0 ? QByteArray(content, int(n)) : QByteArray();
}

QString VaultWriteLock::holderHost() const
{
    const QList<QByteArray> lines = readContent().split('\n');
    return lines.size() > 2 && lines.at(0) + '\n' == mark ? QString::fromUtf8(lines.at(1)).left(255) : QString();
}

QDateTime VaultWriteLock::holderSince() const
{
    const QList<QByteArray> lines = readContent().split('\n');
    if (lines.size() <= 2 || lines.at(0) + '\n' != mark)
        return QDateTime();
    return QDateTime::fromString(QString::fromLatin1(lines.at(2)), Qt::ISODate).toLocalTime();
}

#include "vaultwritelock.h"

#include "fileutils.h"
#include "vynlogging.h"

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QLocale>
#include <QRandomGenerator>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The first line of every such file: in a group-shared folder the file of another account is
// taken only when it says it is the program's own. Then the holder's host, the time it took the
// lock, its token and the time it last renewed it (milliseconds since the epoch), a line each.
const QByteArray mark("VYNKeepwell vault writer\n");
const size_t contentLimit = 4096;

std::atomic<int> refusingFlock { 0 };
std::atomic<bool> sameMomentTokens { false };

QString refusalText(const char *why, const QString &path)
{
    return QCoreApplication::translate("MainWindowClass",
        "%1 is not the program's lock file (%2), so nothing "
        "of this vault is written here.")
        .arg(path, QCoreApplication::translate("MainWindowClass", why));
}

QList<QByteArray> linesOf(const QByteArray &content)
{
    const QList<QByteArray> lines = content.split('\n');
    return lines.size() > 2 && lines.at(0) + '\n' == mark ? lines : QList<QByteArray>();
}

QByteArray tokenOf(const QByteArray &content)
{
    const QList<QByteArray> lines = linesOf(content);
    return lines.size() > 4 ? lines.at(3) : QByteArray();
}

// A token its holder renewed within freshMs of this machine's clock.
bool freshToken(const QByteArray &content, qint64 freshMs)
{
    const QList<QByteArray> lines = linesOf(content);
    if (lines.size() <= 4 || lines.at(3).isEmpty())
        return false;
    bool number = false;
    const qint64 renewed = lines.at(4).toLongLong(&number);
    return number && qAbs(QDateTime::currentMSecsSinceEpoch() - renewed) <= freshMs;
}

QString hostIn(const QByteArray &content)
{
    const QList<QByteArray> lines = linesOf(content);
    return lines.isEmpty() ? QString() : QString::fromUtf8(lines.at(1)).left(255);
}

QDateTime sinceIn(const QByteArray &content)
{
    const QList<QByteArray> lines = linesOf(content);
    return lines.isEmpty() ? QDateTime()
                           : QDateTime::fromString(QString::fromLatin1(lines.at(2)), Qt::ISODate).toLocalTime();
}

// What the file tells of its holder and what the user can do, for a file not this account's.
QString holderAdvice(const QByteArray &content)
{
    QString told;
    const QString host = hostIn(content);
    const QDateTime since = sinceIn(content);
    if (!host.isEmpty() && since.isValid())
        told = QCoreApplication::translate("MainWindowClass", "It names the program on %1, since %2, as its holder. ")
                   .arg(host, QLocale().toString(since, QLocale::ShortFormat));
    return told
        + QCoreApplication::translate("MainWindowClass",
            "Only the accounts of the vault folder's group can share the vault: once no copy of the program "
            "has the vault open, the account the file belongs to can remove it, and the next load makes it "
            "anew for the group.");
}

bool unsupportedLock(int error)
{
    return error == ENOLCK || error == ENOTSUP || error == EOPNOTSUPP || error == EINVAL || error == EBADF;
}

bool groupShared(const QString &folder, struct stat &parent)
{
    return ::stat(QFile::encodeName(folder).constData(), &parent) == 0 && (parent.st_mode & S_IWGRP);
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

void VaultWriteLock::setSameMomentTokensForTests(bool same)
{
    sameMomentTokens.store(same);
}

VaultWriteLock::State VaultWriteLock::take(const QString &folder, qint64 freshMs)
{
    release();
    folderPath = folder;
    refusedBecause.clear();
    systemError.clear();
    if (!bound)
        taken.note(folder);
    // A folder never noted (none was there) is told as the open below finds it.
    const VaultFolder::Look at = this->folder().look();
    if (at == VaultFolder::Other || at == VaultFolder::Gone) {
        LOG_ERROR << "the folder at the vault's path is not the one loaded; no lock is taken there:" << folder;
        return current = Lost;
    }
    const QString path = folder + QLatin1Char('/') + fileName();
    const QByteArray encoded = QFile::encodeName(path);
    lockName = encoded;
    const int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    bool made = true;
    // The owner's alone; in a folder its group shares, the group's too (given below).
    fd = ::open(encoded.constData(), O_RDWR | O_CREAT | O_EXCL | flags, 0600);
    if (fd < 0 && errno == EEXIST) {
        made = false;
        fd = ::open(encoded.constData(), O_RDWR | flags);
    }
    if (fd < 0) {
        const int error = errno;
        if (error == ELOOP || error == ENXIO || error == EISDIR || error == EWOULDBLOCK) {
            LOG_ERROR << "the vault's lock file is refused:" << path << std::strerror(error);
            return refuse(Refused, refusalText(QT_TRANSLATE_NOOP("MainWindowClass", "a link or no regular file"), path),
                QByteArray());
        }
        // Another account's file, a read-only drive, a folder this user may not write: no lock,
        // so nothing is written from here. What the file says of its holder is told.
        LOG_ERROR << "the vault's lock file cannot be had:" << path << std::strerror(error);
        systemError = QString::fromLocal8Bit(std::strerror(error));
        fd = ::open(encoded.constData(), O_RDONLY | flags);
        struct stat seen;
        const bool readable = fd >= 0 && ::fstat(fd, &seen) == 0 && S_ISREG(seen.st_mode);
        const QByteArray content = readable ? readContent() : QByteArray();
        const QString why = QCoreApplication::translate(
            "MainWindowClass", "%1 cannot be used here (%2), so nothing of this vault is written here.")
                                .arg(path, QString::fromLocal8Bit(std::strerror(error)));
        const bool othersFile = error == EACCES || error == EPERM;
        return refuse(Unusable, othersFile ? why + QLatin1Char(' ') + holderAdvice(content) : why, content);
    }
    struct stat own;
    struct stat parent;
    const bool shared = groupShared(folder, parent);
    const char *why = nullptr;
    if (::fstat(fd, &own) != 0 || !S_ISREG(own.st_mode))
        why = QT_TRANSLATE_NOOP("MainWindowClass", "a link or no regular file");
    else if (own.st_nlink != 1)
        why = QT_TRANSLATE_NOOP("MainWindowClass", "it has other names");
    else if (own.st_uid != ::geteuid()) {
        // Only in a folder shared with a group, made there by the program of another member.
        if (!shared || own.st_gid != parent.st_gid || (own.st_mode & S_IWOTH) || !readContent().startsWith(mark))
            why = QT_TRANSLATE_NOOP("MainWindowClass", "it belongs to another user");
    }
    if (why) {
        LOG_ERROR << "the vault's lock file is refused:" << path << why;
        const QByteArray content = readContent();
        const QString told = refusalText(why, path);
        return refuse(
            Refused, own.st_uid != ::geteuid() ? told + QLatin1Char(' ') + holderAdvice(content) : told, content);
    }
    if (own.st_uid == ::geteuid()) {
        // Made here or by an earlier version (0644): no account outside the folder's group may
        // open it, and so none can hold a lock on it.
        if (made || shared)
            FileUtils::shareWithFolderGroup(fd, folder);
        const mode_t allowed = S_IRUSR | S_IWUSR | (shared ? S_IRGRP | S_IWGRP : 0);
        if (::fstat(fd, &own) == 0 && (own.st_mode & 0777 & ~allowed) && ::fchmod(fd, own.st_mode & allowed) != 0)
            LOG_WARNING << "the vault's lock file stays open to others:" << path << std::strerror(errno);
    }
    struct stat folderNow;
    if (::fstat(fd, &own) != 0 || ::stat(this->folder().encodedPath().constData(), &folderNow) != 0) {
        LOG_ERROR << "the vault's lock file cannot be checked:" << path << std::strerror(errno);
        return refuse(Unusable,
            QCoreApplication::translate(
                "MainWindowClass", "%1 cannot be used here (%2), so nothing of this vault is written here.")
                .arg(path, QString::fromLocal8Bit(std::strerror(errno))),
            QByteArray());
    }
    // Made in another folder that came to stand at the path meanwhile: none of the vault's.
    if (at == VaultFolder::Own && !this->folder().isOwn(folderNow)) {
        LOG_ERROR << "the folder at the vault's path changed while its lock was taken:" << folderPath;
        ::close(fd);
        fd = -1;
        return current = Lost;
    }
    fileDevice = own.st_dev;
    fileInode = own.st_ino;
    return lockOnce(freshMs);
}

VaultWriteLock::State VaultWriteLock::refuse(State state, const QString &why, const QByteArray &content)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
    refusedBecause = why;
    seenContent = content;
    return current = state;
}

VaultWriteLock::State VaultWriteLock::lockOnce(qint64 freshMs)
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
        tokenMode = false;
        writeHolder();
        return current = Held;
    }
    const int error = errno;
    seenContent = readContent();
    if (error == EWOULDBLOCK)
        return current = HeldElsewhere;
    // Shares mounted without locks say so in several ways; any other answer is taken the same.
    LOG_WARNING << "the vault folder takes no lock:" << folderPath << std::strerror(error)
                << (unsupportedLock(error) ? "" : "(taken for a file system without advisory locks)");
    tokenMode = true;
    seenSince.start();
    if (!sameMomentTokens.load() && freshToken(seenContent, freshMs)) {
        LOG_INFO << "another program's token stands in the vault's lock file:" << folderPath;
        return current = HeldElsewhere;
    }
    writeHolder();
    return current = Unsupported;
}

VaultWriteLock::State VaultWriteLock::check(qint64 freshMs)
{
    confirmed = false;
    if (current == Held || current == Unsupported) {
        if (!atName()) {
            LOG_ERROR << "the vault's lock file or folder was removed or replaced:" << folderPath;
            return current = Lost;
        }
        const QByteArray there = readContent();
        if (!sameMomentTokens.load() && tokenOf(there) != token) {
            LOG_ERROR << "another program holds the vault's lock too, from" << hostIn(there) << ":" << folderPath;
            // This one's token again, so that the other finds it at its next look.
            writeHolder();
            seenContent = there;
            return current = TwoHolders;
        }
        confirmed = !sameMomentTokens.load();
        if (tokenMode)
            writeHolder(); // renewed
        return current;
    }
    if (current != HeldElsewhere)
        return current;
    if (!atName()) {
        // Only in the folder loaded: another that stands at its path is none of the vault's.
        if (folder().look() != VaultFolder::Own)
            return current;
        // The file this program waited on is not the lock any more: the one at the name is.
        const QString at = folderPath;
        return take(at, freshMs);
    }
    if (!tokenMode)
        return lockOnce(freshMs);
    const QByteArray there = readContent();
    if (there != seenContent) {
        seenContent = there;
        seenSince.restart();
    }
    // Renewed as this program saw it, whatever the holder's clock says.
    if (!sameMomentTokens.load() && !tokenOf(there).isEmpty() && seenSince.elapsed() <= freshMs)
        return current;
    LOG_INFO << "the token in the vault's lock file was let go or not renewed:" << folderPath;
    writeHolder();
    return current = Unsupported;
}

bool VaultWriteLock::atName() const
{
    if (fd < 0)
        return false;
    switch (folder().look()) {
    case VaultFolder::Own:
        break;
    case VaultFolder::Gone:
        // No folder at the name (a drive gone, a folder moved away): no lock of another there
        // either, and every write there fails and is told as it is.
        return true;
    default:
        return false;
    }
    struct stat there;
    return ::lstat(lockName.constData(), &there) == 0 && there.st_dev == fileDevice && there.st_ino == fileInode;
}

bool VaultWriteLock::lockAtName() const
{
    // The file held has this one name, in the folder it was made in and locked: that folder
    // stands at the path.
    struct stat there;
    return fd >= 0 && ::lstat(lockName.constData(), &there) == 0 && there.st_dev == fileDevice
        && there.st_ino == fileInode && there.st_nlink == 1;
}

void VaultWriteLock::writeHolder()
{
    if (token.isEmpty()) {
        char host[256] = {};
        if (::gethostname(host, sizeof host - 1) != 0)
            host[0] = '\0';
        quint64 bits[2];
        QRandomGenerator::system()->fillRange(bits);
        token = QByteArray(reinterpret_cast<const char *>(bits), sizeof bits).toHex();
        since = QByteArray(host) + '\n' + QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toLatin1();
    }
    const QByteArray holder
        = mark + since + '\n' + token + '\n' + QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + '\n';
    if (::pwrite(fd, holder.constData(), size_t(holder.size()), 0) != holder.size()
        || ::ftruncate(fd, holder.size()) != 0)
        LOG_WARNING << "the vault's lock file does not name its holder:" << std::strerror(errno);
    seenContent = holder;
}

void VaultWriteLock::release()
{
    if (fd >= 0) {
        // The file stays, naming no holder: removed, a program that opened it before would lock
        // a name no one sees. Another's token, or a file no longer at the name, is left as it is.
        if ((current == Held || current == Unsupported) && atName() && tokenOf(readContent()) == token
            && ::ftruncate(fd, mark.size()) != 0)
            LOG_WARNING << "the vault's lock file still names this program:" << std::strerror(errno);
        ::close(fd);
    }
    fd = -1;
    tokenMode = false;
    confirmed = false;
    token.clear();
    since.clear();
    seenContent.clear();
    fileDevice = 0;
    fileInode = 0;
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
    return hostIn(fd >= 0 && current != TwoHolders ? readContent() : seenContent);
}

QDateTime VaultWriteLock::holderSince() const
{
    return sinceIn(fd >= 0 && current != TwoHolders ? readContent() : seenContent);
}

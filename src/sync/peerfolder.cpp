#include "peerfolder.h"

#include "fileutils.h"
#include "safepath.h"
#include "vynlogging.h"

#include <QFile>
#include <QList>
#include <QStringList>

#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

bool isLinkAt(int dirFd, const QByteArray &name)
{
    struct stat info;
    return ::fstatat(dirFd, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode);
}

bool isUsersOwn(int fd, const struct stat &info)
{
    return info.st_uid == ::geteuid() || FileUtils::keepsNoOwners(fd);
}

QByteArray canonicalOf(const QByteArray &path, int &err)
{
    char resolved[PATH_MAX];
    if (::realpath(path.constData(), resolved))
        return QByteArray(resolved);
    err = errno;
    return QByteArray();
}

}

PeerFolder::Descriptor::~Descriptor()
{
    if (fd >= 0)
        ::close(fd);
}

PeerFolder::Descriptor::Descriptor(Descriptor &&other) noexcept
    : fd(other.fd)
{
    other.fd = -1;
}

PeerFolder::Descriptor &PeerFolder::Descriptor::operator=(Descriptor &&other) noexcept
{
    if (this != &other) {
        if (fd >= 0)
            ::close(fd);
        fd = other.fd;
        other.fd = -1;
    }
    return *this;
}

bool PeerFolder::File::changedSinceOpened() const
{
    struct stat now;
    if (::fstat(descriptor.get(), &now) != 0)
        return true;
    return now.st_size != opened.st_size || now.st_mtim.tv_sec != opened.st_mtim.tv_sec
        || now.st_mtim.tv_nsec != opened.st_mtim.tv_nsec;
}

bool PeerFolder::File::isAt(const QString &path) const
{
    struct stat now;
    return ::lstat(QFile::encodeName(path).constData(), &now) == 0 && S_ISREG(now.st_mode)
        && now.st_dev == opened.st_dev && now.st_ino == opened.st_ino;
}

QDateTime PeerFolder::File::modifiedNow() const
{
    struct stat now;
    if (::fstat(descriptor.get(), &now) != 0)
        now = opened;
    return QDateTime::fromMSecsSinceEpoch(qint64(now.st_mtim.tv_sec) * 1000 + now.st_mtim.tv_nsec / 1000000, Qt::UTC);
}

PeerFolder::PeerFolder(const QString &folder, Links links, Owners owners)
    : links(links)
    , owners(owners)
    , shown(folder)
{
    int err = 0;
    base = canonicalOf(QFile::encodeName(folder), err);
}

PeerFolder::Owner PeerFolder::ownerOf(const QString &folder)
{
    QByteArray name = QFile::encodeName(folder);
    // "link/" would lead through the link.
    while (name.size() > 1 && name.endsWith('/'))
        name.chop(1);
    Owner owner;
    const Descriptor fd(::open(name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat info;
    if (!fd.isOpen() || ::fstat(fd.get(), &info) != 0)
        return owner;
    owner.uid = uint(info.st_uid);
    owner.gid = uint(info.st_gid);
    owner.mode = uint(info.st_mode & 07777);
    if (S_ISLNK(info.st_mode))
        owner.kind = Owner::Link;
    else if (!S_ISDIR(info.st_mode))
        owner.kind = Owner::Unknown;
    else if (info.st_uid == ::geteuid())
        owner.kind = Owner::Own;
    else
        owner.kind = FileUtils::keepsNoOwners(fd.get()) ? Owner::NoOwners : Owner::Other;
    return owner;
}

QString PeerFolder::userName(uint uid)
{
    struct passwd entry;
    struct passwd *found = nullptr;
    QByteArray buffer(16384, '\0');
    if (::getpwuid_r(uid_t(uid), &entry, buffer.data(), size_t(buffer.size()), &found) != 0 || !found)
        return QString();
    return QString::fromLocal8Bit(found->pw_name);
}

bool PeerFolder::groupOf(uint gid, QString &name, QStringList &members)
{
    struct group entry;
    struct group *found = nullptr;
    QByteArray buffer(65536, '\0');
    if (::getgrgid_r(gid_t(gid), &entry, buffer.data(), size_t(buffer.size()), &found) != 0 || !found)
        return false;
    name = QString::fromLocal8Bit(found->gr_name);
    members.clear();
    const QString self = userName(uint(::geteuid()));
    for (char **member = found->gr_mem; member && *member; ++member) {
        const QString user = QString::fromLocal8Bit(*member);
        if (user != self)
            members << user;
    }
    return true;
}

PeerFolder::Result PeerFolder::fail(int err, const QString &what) const
{
    error = QString::fromLocal8Bit(std::strerror(err));
    LOG_ERROR << "cannot open" << what << error;
    return Failed;
}

PeerFolder::Result PeerFolder::resolve(const QString &relative, QList<QByteArray> &names) const
{
    if (base.isEmpty())
        return fail(ENOENT, shown);
    const QStringList parts = relative.isEmpty() ? QStringList() : relative.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (!SafePath::isSafePart(part))
            return fail(EINVAL, relative);
    }
    if (links == NoLinks) {
        names.clear();
        for (const QString &part : parts)
            names.append(QFile::encodeName(part));
        return Opened;
    }
    const QByteArray prefix = base.endsWith('/') ? base : base + '/';
    // The longest part that exists, as the listing saw it: its links followed.
    int known = parts.size();
    QByteArray canonical;
    for (; known >= 0; --known) {
        QByteArray path = base;
        for (int i = 0; i < known; ++i)
            path += '/' + QFile::encodeName(parts.at(i));
        int err = 0;
        canonical = canonicalOf(path, err);
        if (!canonical.isEmpty())
            break;
        if (err == ELOOP) {
            LOG_INFO << "not following link" << QFile::decodeName(path);
            return LinkMet;
        }
        if (err != ENOENT)
            return fail(err, QFile::decodeName(path));
    }
    if (canonical.isEmpty())
        return fail(ENOENT, shown);
    if (canonical != base && !canonical.startsWith(prefix)) {
        LOG_INFO << "not following link" << shown + QLatin1Char('/') + relative << "to" << QFile::decodeName(canonical);
        return LinkMet;
    }
    names.clear();
    if (canonical != base) {
        for (const QByteArray &name : canonical.mid(prefix.size()).split('/')) {
            if (!name.isEmpty())
                names.append(name);
        }
    }
    for (int i = qMax(known, 0); i < parts.size(); ++i)
        names.append(QFile::encodeName(parts.at(i)));
    return Opened;
}

PeerFolder::Result PeerFolder::walk(const QList<QByteArray> &names, int skip, bool create, Descriptor &out) const
{
    Descriptor dir(::open(base.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!dir.isOpen())
        return fail(errno, shown);
    // Checked before the run, and again here: its name may lead to another folder by now.
    struct stat info;
    if (::fstat(dir.get(), &info) != 0)
        return fail(errno, shown);
    if (owners == UsersOwn && !isUsersOwn(dir.get(), info))
        return fail(EPERM, shown);
    QByteArray below = base;
    for (int i = 0; i < names.size() - skip; ++i) {
        const QByteArray &name = names.at(i);
        below += '/' + name;
        const int flags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
        int next = ::openat(dir.get(), name.constData(), flags);
        if (next < 0 && errno == ENOENT && create) {
            if (::mkdirat(dir.get(), name.constData(), 0777) == 0) {
                // Durable before a sync state can name what lies in it.
                if (const int err = FileUtils::syncFolder(dir.get()))
                    return fail(err, QFile::decodeName(below));
            } else if (errno != EEXIST) {
                return fail(errno, QFile::decodeName(below));
            }
            next = ::openat(dir.get(), name.constData(), flags);
        }
        if (next < 0) {
            const int err = errno;
            if (isLinkAt(dir.get(), name)) {
                LOG_INFO << "not following link" << QFile::decodeName(below);
                return LinkMet;
            }
            return fail(err, QFile::decodeName(below));
        }
        dir = Descriptor(next);
    }
    out = std::move(dir);
    return Opened;
}

PeerFolder::Result PeerFolder::openFolder(const QString &relative, bool create, Descriptor &out) const
{
    QList<QByteArray> names;
    const Result resolved = resolve(relative, names);
    return resolved == Opened ? walk(names, 0, create, out) : resolved;
}

PeerFolder::Result PeerFolder::openFile(const QString &relative, File &out) const
{
    QList<QByteArray> names;
    const Result resolved = resolve(relative, names);
    if (resolved != Opened)
        return resolved;
    if (names.isEmpty())
        return fail(EISDIR, shown);
    Descriptor folder;
    const Result reached = walk(names, 1, false, folder);
    if (reached != Opened)
        return reached;
    // Non-blocking: a pipe put in its place must not hold the run.
    const QByteArray &name = names.last();
    Descriptor file(
        ::openat(folder.get(), name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.isOpen()) {
        const int err = errno;
        if (isLinkAt(folder.get(), name)) {
            LOG_INFO << "not following link" << shown + QLatin1Char('/') + relative;
            return LinkMet;
        }
        return fail(err, shown + QLatin1Char('/') + relative);
    }
    if (::fstat(file.get(), &out.opened) != 0)
        return fail(errno, shown + QLatin1Char('/') + relative);
    if (!S_ISREG(out.opened.st_mode))
        return fail(EINVAL, shown + QLatin1Char('/') + relative);
    out.descriptor = std::move(file);
    return Opened;
}

PeerFolder::Result PeerFolder::remove(const QString &relative) const
{
    QList<QByteArray> names;
    const Result resolved = resolve(relative, names);
    if (resolved != Opened)
        return resolved;
    if (names.isEmpty())
        return fail(EINVAL, shown); // never the peer folder itself
    Descriptor folder;
    const Result reached = walk(names, 1, false, folder);
    if (reached != Opened)
        return reached;
    const int err = FileUtils::removeAt(folder.get(), names.last());
    if (err == 0)
        return Opened;
    error = QString::fromLocal8Bit(std::strerror(err));
    LOG_ERROR << "cannot remove" << shown + QLatin1Char('/') + relative << error;
    return Failed;
}

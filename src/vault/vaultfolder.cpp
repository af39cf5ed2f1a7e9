/*
 * Remembers a folder by path, device and inode, and later tells whether the same folder still
 * stands at that path. note() records the identity, look() and isOwn() compare against it, and
 * forget() drops it but keeps the path. The stat calls run outside the mutex, so a slow drive
 * holds up no other caller.
 */
#include "vaultfolder.h"

#include <QFile>

#include <cerrno>

bool VaultFolder::note(const QString &path)
{
    const QByteArray at = QFile::encodeName(path);
    struct stat st;
    const bool found = !at.isEmpty() && ::stat(at.constData(), &st) == 0 && S_ISDIR(st.st_mode);
    QMutexLocker locker(&mutex);
    encoded = at;
    known = found;
    device = found ? st.st_dev : 0;
    inode = found ? st.st_ino : 0;
    return found;
}

void VaultFolder::forget()
{
    QMutexLocker locker(&mutex);
    known = false;
    device = 0;
    inode = 0;
}

bool VaultFolder::isKnown() const
{
    QMutexLocker locker(&mutex);
    return known;
}

QString VaultFolder::path() const
{
    return QFile::decodeName(encodedPath());
}

QByteArray VaultFolder::encodedPath() const
{
    QMutexLocker locker(&mutex);
    return encoded;
}

VaultFolder::Look VaultFolder::look() const
{
    QByteArray at;
    {
        QMutexLocker locker(&mutex);
        if (!known)
            return Unknown;
        at = encoded;
    }
    struct stat st;
    // What cannot be looked at (a link loop, a folder not this user's to enter) is no vault.
    if (::stat(at.constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Gone : Other;
    // isOwn() takes the mutex again, so it must be free here; a forget() since the path was copied
    // gives Other.
    return isOwn(st) ? Own : Other;
}

bool VaultFolder::isOwn(const struct stat &st) const
{
    QMutexLocker locker(&mutex);
    return known && st.st_dev == device && st.st_ino == inode;
}

#ifndef PEERFOLDER_H
#define PEERFOLDER_H

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <sys/stat.h>

// A folder others may write (a sync peer's disk folder, a shared vault's) as a copy reaches into
// it: a name may be swapped for a link after the listing. Every folder below it is opened by
// descriptor, one name at a time, never through a link; with FollowInside a link that leads
// inside (as the sync listing follows it) is resolved first. What is read or written then goes
// through the descriptors themselves (openat, renameat, pread), which reach the opened folder or
// file whatever its name leads to by now. The folder itself, as opened, must be the user's own
// (unless its file system keeps no owners, or the folder is opened for any owner): another
// account's folder put at its name is not entered.
class PeerFolder
{
public:
    enum Result { Opened, LinkMet, Failed };

    // An open descriptor, closed with its owner.
    class Descriptor
    {
    public:
        Descriptor() = default;
        explicit Descriptor(int fd)
            : fd(fd)
        {
        }
        ~Descriptor();
        Descriptor(Descriptor &&other) noexcept;
        Descriptor &operator=(Descriptor &&other) noexcept;
        Descriptor(const Descriptor &) = delete;
        Descriptor &operator=(const Descriptor &) = delete;

        int get() const { return fd; }
        bool isOpen() const { return fd >= 0; }

    private:
        int fd = -1;
    };

    // A regular file opened for reading, and its state at the opening.
    class File
    {
    public:
        // The opened file itself: it is read through this descriptor, never by a name.
        int fd() const { return descriptor.get(); }
        // Its size or modification time differ from the opening's (or it cannot be seen).
        bool changedSinceOpened() const;
        // The modification time it has now.
        QDateTime modifiedNow() const;
        // The name leads to this very file now, through no link.
        bool isAt(const QString &path) const;
        qint64 sizeOpened() const { return qint64(opened.st_size); }
        // Its modification time at the opening, to the nanosecond the file system keeps.
        struct timespec modifiedOpened() const { return opened.st_mtim; }
        int permissions() const { return int(opened.st_mode & 0777); }

    private:
        friend class PeerFolder;
        Descriptor descriptor;
        struct stat opened
        {
        };
    };

    enum Links { FollowInside, NoLinks };
    // AnyOwner: a folder the user reaches as the vault does (a vault folder on a group share),
    // where what is written is the vault's own encrypted data, never a plain copy.
    enum Owners { UsersOwn, AnyOwner };

    // Whose the folder at a path is, looked at without following a link at its own name (nor
    // through a trailing "/"). The user's files go only into a folder of the user's own.
    struct Owner
    {
        // NoOwners: a file system that keeps none (FAT, exFAT). Unknown: nothing to look at
        // there, or no folder; the listing then tells.
        enum Kind { Own, NoOwners, Other, Link, Unknown };
        Kind kind = Unknown;
        uint uid = 0;
        uint gid = 0;
        uint mode = 0; // the permission bits
    };
    static Owner ownerOf(const QString &folder);
    // The account's user name; empty when it has none.
    static QString userName(uint uid);
    // The group's name and the names of its listed members (the user's own left out); false when
    // there is no such group.
    static bool groupOf(uint gid, QString &name, QStringList &members);

    explicit PeerFolder(const QString &folder, Links links = FollowInside, Owners owners = UsersOwn);

    // The folder at relative ("/"-separated names below the peer folder, "" for itself); with
    // create, missing folders are made as mkpath makes them.
    Result openFolder(const QString &relative, bool create, Descriptor &out) const;
    Result openFile(const QString &relative, File &out) const;
    // Removes the entry at relative, a folder with everything below it; a link there goes
    // itself, never what it leads to, and nothing below is followed. Opened: removed.
    Result remove(const QString &relative) const;
    // The text of the last failure, for a message.
    QString errorText() const { return error; }

private:
    // The names from the peer folder down to relative's last part, with what the listing follows
    // resolved; LinkMet when that leads out of the peer folder.
    Result resolve(const QString &relative, QList<QByteArray> &names) const;
    // Opens the folders of names down to (without) the last skip ones.
    Result walk(const QList<QByteArray> &names, int skip, bool create, Descriptor &out) const;
    Result fail(int err, const QString &what) const;

    QByteArray base; // canonical; empty when the peer folder cannot be resolved
    Links links;
    Owners owners;
    QString shown;
    mutable QString error;
};

#endif

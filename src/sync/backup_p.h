#ifndef BACKUP_P_H
#define BACKUP_P_H

#include "backup.h"
#include "fileutils.h"
#include "vaultservices.h"
#include "vynlogging.h"

#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QString>
#include <QVector>
#include <QtEndian>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Shared by the source files of Backup only.
namespace BackupPrivate {

inline const QString kHeaderName = QStringLiteral("vaultinfo.dat");
inline const QString kArchiveName = QStringLiteral("archive");

// The header's fields after its version, in file order.
struct HeaderFields
{
    QByteArray iv;
    quint32 checkWord = 0;
    VYNKey wrappedKey;
    QString vaultName;
    bool read = false; // every field present was read whole
};

inline bool atEnd(QDataStream &in)
{
    return in.device() ? in.device()->atEnd() : in.atEnd();
}

// A field the file ends before, a field the file ends inside of (a length that runs past the end)
// or a key record of another length is a read error: a header cut short is damaged, never a
// header whose key does not fit. Only the size after the name may be missing.
template<typename T> bool readField(QDataStream &in, T *value, bool *ended)
{
    if (*ended || atEnd(in)) {
        *ended = true;
        return true;
    }
    in >> *value;
    return in.status() == QDataStream::Ok;
}

inline bool readFields(QDataStream &in, HeaderFields *fields, bool nameOnly = false)
{
    bool ended = false;
    try {
        if (!readField(in, &fields->iv, &ended) || !readField(in, &fields->checkWord, &ended))
            return false;
        if (nameOnly) {
            // The key record is passed over unread: the name does not need it in memory.
            QByteArray skipped;
            if (!readField(in, &skipped, &ended))
                return false;
        } else if (!readField(in, &fields->wrappedKey, &ended)) {
            return false;
        }
        return readField(in, &fields->vaultName, &ended) && !ended;
    } catch (const std::exception &e) {
        LOG_ERROR << "error reading datastream header" << e.what();
        return false;
    }
}

// The check word is the constant through the key stream at offset 0, as its 4 bytes lie in memory.
inline bool cipherCheckWord(quint32 *word, const QByteArray &iv, const VYNKey &key, bool encrypt)
{
    if (iv.size() < 8)
        return false;
    char bytes[4];
    qToLittleEndian(*word, bytes);
    const int result = encrypt ? encryptBuffer(bytes, 4, 0, iv.constData(), CipherAes128, key)
                               : decryptBuffer(bytes, 4, 0, iv.constData(), CipherAes128, key);
    if (result != CryptoResult::Done)
        return false;
    *word = qFromLittleEndian<quint32>(bytes);
    return true;
}

inline bool keyFits(const HeaderFields &fields, const VYNKey &key)
{
    quint32 word = fields.checkWord;
    return cipherCheckWord(&word, fields.iv, key, false) && word == VYNCheckConstant;
}

// Version, IV, check word, the key wrapped with the master key and the name. No IV, no header.
inline bool writeFields(QDataStream &out, const QString &vaultName, VYNKey key)
{
    QByteArray iv;
    if (generateIV(&iv) != CryptoResult::Done || iv.size() != 16) {
        LOG_ERROR << "no IV for the backup header";
        return false;
    }
    quint32 word = VYNCheckConstant;
    if (!cipherCheckWord(&word, iv, key, true))
        return false;
    if (key.encrypt(VaultServices::masterKey()) != CryptoResult::Done) {
        LOG_ERROR << "the vault key could not be wrapped";
        return false;
    }
    out << qint32(Backup::HeaderVersion) << iv << word << key << vaultName;
    return out.status() == QDataStream::Ok;
}

inline QString errorName(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// A descriptor closed when it goes.
class Fd
{
public:
    explicit Fd(int fd = -1)
        : fd(fd)
    {
    }
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    int get() const { return fd; }
    bool isOpen() const { return fd >= 0; }

private:
    int fd;
};

inline QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// A folder opened by name inside an open one; a link there is not followed.
inline int openFolderAt(int folderFd, const QByteArray &name)
{
    return ::openat(folderFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

struct FolderEntry
{
    QString name;
    QByteArray nativeName;
    struct stat info;
};

// The entries of an open folder, "." and ".." left out, each as it is (a link as a link), in
// name order ignoring case. False with errno when it cannot be listed.
inline bool listFolder(int folderFd, QVector<FolderEntry> *list)
{
    const int copy = ::dup(folderFd);
    DIR *dir = copy >= 0 ? ::fdopendir(copy) : nullptr;
    if (!dir) {
        const int error = errno;
        if (copy >= 0)
            ::close(copy);
        errno = error;
        return false;
    }
    ::rewinddir(dir);
    errno = 0;
    while (const dirent *found = ::readdir(dir)) {
        if (std::strcmp(found->d_name, ".") == 0 || std::strcmp(found->d_name, "..") == 0)
            continue;
        FolderEntry entry;
        entry.nativeName = found->d_name;
        entry.name = QFile::decodeName(entry.nativeName);
        // One gone since the listing is passed over.
        if (::fstatat(folderFd, found->d_name, &entry.info, AT_SYMLINK_NOFOLLOW) == 0)
            list->append(entry);
        errno = 0;
    }
    const int error = errno;
    ::closedir(dir);
    std::sort(list->begin(), list->end(),
        [](const FolderEntry &a, const FolderEntry &b) { return a.name.compare(b.name, Qt::CaseInsensitive) < 0; });
    errno = error;
    return error == 0;
}

// 0, or the system's reason why the folder is not synced.
inline int syncFolder(const QString &path)
{
    const Fd fd(::open(native(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.isOpen() ? FileUtils::syncFolder(fd.get()) : errno;
}

// The nearest folder that exists at or above path: where a folder made there would lie.
inline QString existingAbove(QString path)
{
    while (!path.isEmpty() && !QFileInfo(path).isDir()) {
        const QString up = QFileInfo(path).path();
        if (up == path)
            break;
        path = up;
    }
    return path;
}

}

#endif

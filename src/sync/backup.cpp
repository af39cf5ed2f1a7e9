#include "backup.h"

#include "fileutils.h"
#include "safepath.h"
#include "vaultservices.h"
#include "vyndatastream.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynfilesystem.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QBuffer>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <exception>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

const QString kHeaderName = QStringLiteral("vaultinfo.dat");
const QString kArchiveName = QStringLiteral("archive");

// The header's fields after its version, in file order.
struct HeaderFields
{
    QByteArray iv;
    quint32 checkWord = 0;
    VYNKey wrappedKey;
    QString vaultName;
    bool read = false; // every field present was read whole
};

bool atEnd(QDataStream &in)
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

bool readFields(QDataStream &in, HeaderFields *fields, bool nameOnly = false)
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

// Opens a folder's header and reads it past its version; HeaderValid once the version fits.
int openHeader(const QString &folder, HeaderFields *fields, bool nameOnly)
{
    QFile file(Backup::headerPath(folder));
    if (!file.open(QIODevice::ReadOnly)) {
        LOG_ERROR << "unable to open file" << file.fileName() << file.errorString();
        return Backup::HeaderNotOpened;
    }
    VYNDataStream in(&file);
    qint32 version = 0;
    in >> version;
    if (version != Backup::HeaderVersion) {
        LOG_ERROR << "file is not the right version";
        return Backup::HeaderWrongVersion;
    }
    fields->read = readFields(in, fields, nameOnly);
    return Backup::HeaderValid;
}

// The check word is the constant through the key stream at offset 0, as its 4 bytes lie in memory.
bool cipherCheckWord(quint32 *word, const QByteArray &iv, const VYNKey &key, bool encrypt)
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

bool keyFits(const HeaderFields &fields, const VYNKey &key)
{
    quint32 word = fields.checkWord;
    return cipherCheckWord(&word, fields.iv, key, false) && word == VYNCheckConstant;
}

// Version, IV, check word, the key wrapped with the master key and the name. No IV, no header.
bool writeFields(QDataStream &out, const QString &vaultName, VYNKey key)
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

bool syncAndClose(QFile &file)
{
    const bool synced = file.flush() && ::fsync(file.handle()) == 0;
    file.close();
    return synced && file.error() == QFile::NoError;
}

QFileInfoList entries(const QString &folder)
{
    return QDir(folder).entryInfoList(
        QDir::Dirs | QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
}

QString errorName(int error)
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

QByteArray native(const QString &path)
{
    return QFile::encodeName(path);
}

// A folder opened by name inside an open one; a link there is not followed.
int openFolderAt(int folderFd, const QByteArray &name)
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
bool listFolder(int folderFd, QVector<FolderEntry> *list)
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

bool writeAll(int fd, const char *data, qint64 size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

void syncFolder(const QString &path)
{
    const Fd fd(::open(native(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.isOpen())
        ::fsync(fd.get());
}

// The nearest folder that exists at or above path: where a folder made there would lie.
QString existingAbove(QString path)
{
    while (!path.isEmpty() && !QFileInfo(path).isDir()) {
        const QString up = QFileInfo(path).path();
        if (up == path)
            break;
        path = up;
    }
    return path;
}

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

// The backups of a vault's backup folder, newest first, without the version archive.
QFileInfoList backupFolders(const QString &folder)
{
    QFileInfoList list = QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Time);
    for (int i = list.size() - 1; i >= 0; --i) {
        if (list.at(i).fileName() == kArchiveName)
            list.removeAt(i);
    }
    return list;
}

void removeFrom(const QFileInfoList &list, int first)
{
    for (int i = qMax(first, 0); i < list.size(); ++i) {
        LOG_INFO << "removing backup folder" << list.at(i).absoluteFilePath();
        FileUtils::removeDelayed(list.at(i).absoluteFilePath(), false);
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
    const QString vaultFolder = vault->getVaultDir();
    const QString folder = vaultBackupFolder(backupRoot, vault->getUuid());
    QString target = folder + QLatin1Char('/') + backupTimeText(QDateTime::currentDateTime());
    if (newBackup)
        *newBackup = target;
    if (!QDir(vaultFolder).exists()) {
        fail(QStringLiteral("source folder %1 does not exist:").arg(vaultFolder), ENOENT);
        return SourceMissing;
    }
    int saved = 0;
    try {
        saved = vault->isLoaded() ? vault->saveIfNeeded() : 0;
    } catch (const VYNException &e) {
        LOG_ERROR << "vault" << vault->getName() << "not saved before its backup:" << e.what();
        saved = e.code() != 0 ? e.code() : 1;
    }
    if (saved != 0)
        LOG_ERROR << "vault" << vault->getName() << "not saved before its backup:" << saved;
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
    const qint64 size = FileUtils::folderSize(vaultFolder);
    emit backupStarted(size);
    int result = folderToFolder(vaultFolder, partial, vault->getName(), size, vault->getKey());
    if (result == Copied) {
        syncFolder(partial);
        if (::rename(native(partial).constData(), native(target).constData()) != 0) {
            fail(QStringLiteral("backup not put in place %1:").arg(target), errno);
            result = FilesFailed;
        } else {
            syncFolder(folder);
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

// ---- header

namespace {

bool readValidHeader(const QString &folder, HeaderFields *fields)
{
    if (Backup::readHeader(folder, &fields->iv, &fields->checkWord, &fields->vaultName, &fields->wrappedKey)
        == Backup::HeaderValid)
        return true;
    LOG_ERROR << "readHeader failed";
    return false;
}

// The stored key unwrapped with the password key, when it passes the check word.
bool storedKeyFits(const HeaderFields &fields, const VYNKey &passwordKey, VYNKey *key)
{
    VYNKey stored = fields.wrappedKey;
    if (stored.decrypt(passwordKey) != CryptoResult::Done || !keyFits(fields, stored))
        return false;
    LOG_DEBUG << "the password is correct";
    *key = stored;
    return true;
}

}

int Backup::readHeader(
    const QString &folder, QByteArray *iv, quint32 *checkWord, QString *vaultName, VYNKey *wrappedKey)
{
    HeaderFields fields;
    const int opened = openHeader(folder, &fields, false);
    if (opened != HeaderValid)
        return opened;
    *iv = fields.iv;
    *checkWord = fields.checkWord;
    *vaultName = fields.vaultName;
    *wrappedKey = fields.wrappedKey;
    if (!fields.read) {
        LOG_ERROR << "error reading datastream header";
        return HeaderReadError;
    }
    if (fields.iv.size() != 16) {
        LOG_ERROR << "invalid iv in header";
        return HeaderBadIV;
    }
    return HeaderValid;
}

int Backup::checkKey(const QString &folder, VYNKey passwordKey, VYNKey currentKey, VYNKey *key)
{
    HeaderFields fields;
    if (!readValidHeader(folder, &fields))
        return KeyHeaderInvalid;
    if (keyFits(fields, currentKey)) {
        LOG_DEBUG << "the key is correct";
        *key = currentKey;
        return KeyFits;
    }
    if (storedKeyFits(fields, passwordKey, key))
        return KeyFits;
    qDebug() << "Ask user password";
    return KeyNeitherFits;
}

int Backup::checkKey(const QString &folder, VYNKey passwordKey, VYNKey *key)
{
    HeaderFields fields;
    if (!readValidHeader(folder, &fields))
        return KeyHeaderInvalid;
    return storedKeyFits(fields, passwordKey, key) ? KeyFits : KeyPasswordWrong;
}

int Backup::getVaultNameFromFile(const QString &folder, QString *vaultName)
{
    HeaderFields fields;
    const int opened = openHeader(folder, &fields, true);
    if (opened != HeaderValid)
        return opened;
    *vaultName = fields.vaultName;
    if (!fields.read) {
        LOG_ERROR << "error reading datastream header";
        return HeaderReadError;
    }
    return HeaderValid;
}

// ---- folder copies

int Backup::folderToFolder(
    const QString &source, const QString &target, const QString &vaultName, qint64 size, VYNKey key)
{
    lastError.clear();
    LOG_DEBUG << "FoldertoFolder backup" << source << target;
    if (!QDir(source).exists()) {
        fail(QStringLiteral("source folder %1 does not exist:").arg(source), ENOENT);
        return SourceMissing;
    }
    const bool existed = QDir(target).exists();
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        VYNDataStream out(&buffer);
        if (!writeFields(out, vaultName, key) || (out << size).status() != QDataStream::Ok) {
            LOG_ERROR << "backup header not made for" << target;
            if (lastError.isEmpty())
                lastError = tr("The vault key could not be sealed into the backup.");
            return HeaderNotWritten;
        }
    }
    const QString path = headerPath(target);
    bool written = makeFolder(target);
    if (written) {
        const Fd fd(::open(native(path).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC,
            privateModes ? 0600 : 0666));
        written = fd.isOpen() && writeAll(fd.get(), bytes.constData(), bytes.size()) && ::fsync(fd.get()) == 0;
        if (!written)
            fail(QStringLiteral("error opening %1:").arg(path), errno);
    }
    if (!written) {
        LOG_ERROR << "backup header not written" << path;
        QFile::remove(path);
        if (!existed)
            QDir().rmdir(target);
        return HeaderNotWritten;
    }
    return copyFolder(source, target, false);
}

int Backup::folderToFolder(const QString &source, const QString &target)
{
    lastError.clear();
    struct stat info
    {
    };
    if (::lstat(native(source).constData(), &info) != 0 || S_ISLNK(info.st_mode) || !S_ISDIR(info.st_mode)) {
        fail(QStringLiteral("source folder %1 does not exist:").arg(source), S_ISLNK(info.st_mode) ? ELOOP : ENOENT);
        return SourceMissing;
    }
    if (!makeFolder(target)) {
        LOG_ERROR << "target folder" << target << "not made";
        return FilesFailed;
    }
    return copyFolder(source, target, true);
}

int Backup::toFolder(const QString &source, const QString &target, bool refuseLinks)
{
    lastError.clear();
    return copyFolder(source, target, refuseLinks);
}

int Backup::copyFolder(const QString &source, const QString &target, bool refuseLinks)
{
    const Fd to(::open(native(target).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!to.isOpen()) {
        fail(QStringLiteral("cannot open %1:").arg(target), errno);
        return FilesFailed;
    }
    return copyFolderInto(source, to.get(), target, refuseLinks);
}

int Backup::copyFolderInto(const QString &source, int targetFd, const QString &target, bool refuseLinks)
{
    const Fd fd(::open(native(source).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.isOpen()) {
        fail(QStringLiteral("source folder %1 does not exist:").arg(source), errno);
        return SourceMissing;
    }
    const int result = copyTree(fd.get(), source, targetFd, target, refuseLinks);
    ::fsync(targetFd);
    return result;
}

int Backup::restoreInto(const QString &source, int targetFd, const QString &target)
{
    lastError.clear();
    struct stat info
    {
    };
    if (::lstat(native(source).constData(), &info) != 0 || S_ISLNK(info.st_mode) || !S_ISDIR(info.st_mode)) {
        fail(QStringLiteral("source folder %1 does not exist:").arg(source), S_ISLNK(info.st_mode) ? ELOOP : ENOENT);
        return SourceMissing;
    }
    return copyFolderInto(source, targetFd, target, true);
}

int Backup::makeFolderAt(int folderFd, const QByteArray &name, const QString &shown)
{
    if (::mkdirat(folderFd, name.constData(), privateModes ? 0700 : 0777) != 0 && errno != EEXIST) {
        fail(QStringLiteral("folder not made %1:").arg(shown), errno);
        return -1;
    }
    const int fd = openFolderAt(folderFd, name);
    if (fd < 0) {
        fail(QStringLiteral("not a folder %1:").arg(shown), errno);
        return -1;
    }
    struct stat info;
    if (privateModes && ::fstat(fd, &info) == 0 && info.st_uid == ::geteuid() && (info.st_mode & 07077) != 0)
        ::fchmod(fd, info.st_mode & 0700);
    return fd;
}

int Backup::copyTree(int sourceFd, const QString &source, int targetFd, const QString &target, bool refuseLinks)
{
    QVector<FolderEntry> list;
    if (!listFolder(sourceFd, &list)) {
        fail(QStringLiteral("cannot list %1:").arg(source), errno);
        return FilesFailed;
    }
    int failed = 0;
    for (const FolderEntry &entry : qAsConst(list)) {
        const QString from = source + QLatin1Char('/') + entry.name;
        const QString to = target + QLatin1Char('/') + entry.name;
        Fd sub(S_ISDIR(entry.info.st_mode) ? openFolderAt(sourceFd, entry.nativeName) : -1);
        // A folder swapped for a link since the listing is a link too.
        const bool link = S_ISLNK(entry.info.st_mode)
            || (S_ISDIR(entry.info.st_mode) && !sub.isOpen() && (errno == ELOOP || errno == ENOTDIR));
        if (link) {
            if (refuseLinks) {
                fail(QStringLiteral("refused the link %1:").arg(from), ELOOP);
                ++failed;
            } else {
                LOG_INFO << "skipping the link" << from;
            }
        } else if (S_ISDIR(entry.info.st_mode)) {
            if (!sub.isOpen()) {
                fail(QStringLiteral("cannot open %1:").arg(from), errno);
                ++failed;
                continue;
            }
            const Fd made(makeFolderAt(targetFd, entry.nativeName, to));
            if (!made.isOpen() || copyTree(sub.get(), from, made.get(), to, refuseLinks) != Copied)
                ++failed;
            else
                ::fsync(made.get());
        } else if (!S_ISREG(entry.info.st_mode)) {
            LOG_INFO << "skipping" << from << "(neither a file nor a folder)";
            if (refuseLinks) {
                fail(QStringLiteral("refused %1:").arg(from), EINVAL);
                ++failed;
            }
        } else if (isBackedUp(QFileInfo(entry.name))) {
            const Fd in(
                ::openat(sourceFd, entry.nativeName.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
            if (!in.isOpen()) {
                fail(QStringLiteral("cannot open file for read %1:").arg(from), errno);
                ++failed;
            } else if (copyOpened(in.get(), from, targetFd, entry.nativeName, to) != FileCopied) {
                ++failed;
            }
        } else {
            LOG_DEBUG << "skipping" << entry.name;
            emit progress(entry.info.st_size);
        }
    }
    if (failed > 0) {
        LOG_ERROR << failed << "entries of" << source << "not copied";
        return FilesFailed;
    }
    return Copied;
}

int Backup::copy(const QString &source, const QString &target)
{
    lastError.clear();
    const Fd in(::open(native(source).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!in.isOpen()) {
        fail(QStringLiteral("cannot open file for read %1:").arg(source), errno);
        return FileNotRead;
    }
    const QFileInfo info(target);
    const Fd folder(::open(native(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder.isOpen()) {
        fail(QStringLiteral("cannot open file for write %1:").arg(target), errno);
        return FileNotWritten;
    }
    return copyOpened(in.get(), source, folder.get(), native(info.fileName()), target);
}

int Backup::copyOpened(int inFd, const QString &source, int folderFd, const QByteArray &name, const QString &target)
{
    struct stat info;
    if (::fstat(inFd, &info) != 0 || !S_ISREG(info.st_mode)) {
        fail(QStringLiteral("not a file %1:").arg(source), S_ISDIR(info.st_mode) ? EISDIR : EINVAL);
        return FileNotRead;
    }
    // Only a file is replaced: a device, a folder or a link named as the target stays.
    struct stat existing;
    if (::fstatat(folderFd, name.constData(), &existing, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISREG(existing.st_mode)) {
        fail(QStringLiteral("cannot open file for write %1:").arg(target), EEXIST);
        return FileNotWritten;
    }
    const QByteArray temporary = native(FileUtils::siblingTempName(QFile::decodeName(name)));
    const Fd out(::openat(folderFd, temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
        privateModes ? 0600 : 0666));
    if (!out.isOpen()) {
        fail(QStringLiteral("cannot open file for write %1:").arg(target), errno);
        return FileNotWritten;
    }
    // The length it had when opened, no more: a file that grows (or a crafted one) cannot make
    // the copy write more than was there.
    qint64 left = info.st_size;
    QByteArray buffer(ChunkSize, Qt::Uninitialized);
    int result = FileCopied;
    for (;;) {
        const qint64 wanted = qMin<qint64>(ChunkSize, left);
        const ssize_t n = wanted > 0 ? ::read(inFd, buffer.data(), size_t(wanted)) : 0;
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            fail(QStringLiteral("cannot read %1:").arg(source), errno);
            result = FileNotRead;
            break;
        }
        if (n < wanted) {
            fail(QStringLiteral("%1 became shorter while it was copied:").arg(source), EIO);
            result = FileNotRead;
            break;
        }
        if (!writeAll(out.get(), buffer.constData(), n)) {
            fail(QStringLiteral("cannot write %1:").arg(target), errno);
            result = FileNotWritten;
            break;
        }
        emit progress(n);
        left -= n;
        if (n < ChunkSize)
            break;
    }
    if (result == FileCopied && ::fsync(out.get()) != 0) {
        fail(QStringLiteral("cannot write %1:").arg(target), errno);
        result = FileNotWritten;
    }
    if (result == FileCopied && ::renameat(folderFd, temporary.constData(), folderFd, name.constData()) != 0) {
        fail(QStringLiteral("cannot write %1:").arg(target), errno);
        result = FileNotWritten;
    }
    if (result != FileCopied)
        ::unlinkat(folderFd, temporary.constData(), 0);
    return result;
}

int Backup::removeBackup(const QString &folder, int keep)
{
    removeFrom(backupFolders(folder), keep - 1);
    return 0;
}

int Backup::removeBackup(const QString &folder, int keep, const QString &newBackup)
{
    const QString kept = QFileInfo(newBackup).absoluteFilePath();
    QFileInfoList others = backupFolders(folder);
    for (int i = others.size() - 1; i >= 0; --i) {
        if (others.at(i).absoluteFilePath() == kept)
            others.removeAt(i);
    }
    removeFrom(others, qMax(keep, 1) - 1);
    return 0;
}

// ---- restore checks

namespace {

// Sums the bytes a restore would write below an open backup folder; false with the reason at the
// first entry that is neither a folder nor a file, or a folder that cannot be read.
bool sumRestorable(int folderFd, const QString &relative, qint64 *bytes, QString *reason)
{
    QVector<FolderEntry> list;
    if (!listFolder(folderFd, &list)) {
        *reason = Backup::tr("The folder %1 of the backup cannot be read: %2.").arg(relative, errorName(errno));
        return false;
    }
    for (const FolderEntry &entry : qAsConst(list)) {
        const QString path = relative + QLatin1Char('/') + entry.name;
        if (S_ISLNK(entry.info.st_mode)) {
            *reason = Backup::tr("The backup holds a link, %1, which a restore never follows.").arg(path);
            return false;
        }
        if (S_ISDIR(entry.info.st_mode)) {
            const Fd sub(openFolderAt(folderFd, entry.nativeName));
            if (!sub.isOpen()) {
                *reason = Backup::tr("The folder %1 of the backup cannot be read: %2.").arg(path, errorName(errno));
                return false;
            }
            if (!sumRestorable(sub.get(), path, bytes, reason))
                return false;
        } else if (!S_ISREG(entry.info.st_mode)) {
            *reason = Backup::tr("The backup holds %1, which is neither a file nor a folder.").arg(path);
            return false;
        } else if (Backup::isBackedUp(QFileInfo(entry.name))) {
            *bytes += entry.info.st_size;
        }
    }
    return true;
}

}

int Backup::checkRestorable(const QString &backupFolder, const QString &target, qint64 *bytes, QString *reason)
{
    *bytes = 0;
    const Fd fd(::open(native(backupFolder).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd.isOpen()) {
        *reason = tr("The backup folder %1 cannot be read: %2.").arg(backupFolder, errorName(errno));
        return BackupDamaged;
    }
    if (!sumRestorable(fd.get(), QString(), bytes, reason))
        return BackupDamaged;
    const QString place = existingAbove(target);
    struct statvfs space;
    if (::statvfs(native(place).constData(), &space) != 0) {
        *reason = tr("The free space of %1 cannot be read: %2.").arg(place, errorName(errno));
        return NoRoom;
    }
    const qint64 free = qint64(space.f_bavail) * qint64(space.f_frsize);
    if (*bytes > free) {
        *reason = tr("Restoring this backup needs %1, but only %2 are free on the vault's drive.")
                      .arg(FileUtils::sizeToString(quint64(*bytes)), FileUtils::sizeToString(quint64(free)));
        LOG_ERROR << "restore refused:" << *bytes << "bytes to write," << free << "free below" << place;
        return NoRoom;
    }
    return Restorable;
}

namespace {

// What is wrong with one file's stored data; empty when it fits its record.
QString storedFileFault(VYNFile *file, const VYNKey &key, int cipherId)
{
    const QString storage = file->getFullPhysicalFileName();
    const QString name = file->getInternalPath();
    struct stat info;
    if (::lstat(native(storage).constData(), &info) != 0) {
        // Only a file made empty has no stored data yet.
        if (file->getSize() == 0 && file->getPhysicalSize() == 0)
            return QString();
        return Backup::tr("The stored data of %1 is missing.").arg(name);
    }
    if (!S_ISREG(info.st_mode))
        return Backup::tr("The stored data of %1 is not a file.").arg(name);
    if (info.st_size < FileHeaderSize)
        return Backup::tr("The stored data of %1 is too short to hold its header.").arg(name);
    if (info.st_size - FileHeaderSize < file->getSize())
        return Backup::tr("The stored data of %1 is shorter than its record.").arg(name);
    int cipher = cipherId;
    if (readFileHeader(storage, nullptr, nullptr, &cipher, key) != ReadHeaderFileResult::Done)
        return Backup::tr("The stored data of %1 has a damaged header.").arg(name);
    return QString();
}

}

bool Backup::checkStoredFiles(VYNVault *vault, QString *reason)
{
    reason->clear();
    std::atomic<int> stop { 0 };
    const VYNKey key = vault->getKey();
    const int cipherId = vault->getCipherId();
    vault->forEachContainer(
        [&](VYNItemContainer *container) {
            if (!reason->isEmpty())
                return;
            if (!container->isLoaded()) {
                *reason = tr("The folder index of %1 cannot be read.").arg(container->getInternalPath());
            } else {
                for (int i = 0; reason->isEmpty(); ++i) {
                    VYNItem *child = container->childAt(i);
                    if (!child)
                        break;
                    if (auto *file = qobject_cast<VYNFile *>(child))
                        *reason = storedFileFault(file, key, cipherId);
                }
            }
            if (!reason->isEmpty())
                stop.store(1);
        },
        &stop);
    if (!reason->isEmpty())
        LOG_ERROR << "restored vault refused:" << *reason;
    return reason->isEmpty();
}

// ---- single-file form

int Backup::folderToFile(const QString &source, const QString &targetFile, const QString &vaultName, VYNKey key)
{
    if (!QDir(source).exists()) {
        LOG_ERROR << "source folder" << source << "does not exist";
        return PackSourceMissing;
    }
    QFile file(FileUtils::siblingTempName(targetFile));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        LOG_ERROR << "error opening" << file.fileName() << file.errorString();
        return PackNotWritten;
    }
    VYNDataStream out(&file);
    int result = writeFields(out, vaultName, key) ? toFile(source, QString(), out) : int(PackNotWritten);
    file.close();
    if (result == Packed && (file.error() != QFile::NoError || !FileUtils::moveReplace(file.fileName(), targetFile)))
        result = PackNotWritten;
    if (result != Packed)
        QFile::remove(file.fileName());
    return result;
}

int Backup::toFile(const QString &source, const QString &prefix, QDataStream &out)
{
    if (!QDir(source).exists()) {
        LOG_ERROR << "source folder" << source << "does not exist";
        return PackSourceMissing;
    }
    for (const QFileInfo &entry : entries(source)) {
        const QString path = prefix + QLatin1Char('/') + entry.fileName();
        if (entry.isDir()) {
            const int result = toFile(entry.filePath(), path, out);
            if (result != Packed)
                return result;
            continue;
        }
        QFile file(entry.filePath());
        if (!file.open(QIODevice::ReadOnly)) {
            LOG_ERROR << "file" << entry.filePath() << "failed to open" << file.errorString();
            return PackNotWritten;
        }
        emit progress(file.size());
        const QByteArray content = file.readAll();
        if (content.size() != file.size() || (out << path << content).status() != QDataStream::Ok) {
            LOG_ERROR << "file" << entry.filePath() << "not packed";
            return PackNotWritten;
        }
    }
    return Packed;
}

int Backup::fileToFolder(const QString &packedFile, const QString &target)
{
    if (!QFileInfo::exists(packedFile)) {
        LOG_ERROR << "source file does not exist";
        return PackedFileMissing;
    }
    if (!FileUtils::mkpath(target)) {
        LOG_ERROR << "mkpath failed for" << target;
        return TargetNotMade;
    }
    QFile file(packedFile);
    if (!file.open(QIODevice::ReadOnly)) {
        LOG_ERROR << "file open failed" << packedFile << file.errorString();
        return PackedFileNotRead;
    }
    VYNDataStream in(&file);
    qint32 version = 0;
    HeaderFields fields;
    in >> version;
    if (!readFields(in, &fields)) {
        LOG_ERROR << "error reading datastream header";
        return PackedFileNotRead;
    }
    if (fields.iv.size() != 16) {
        LOG_ERROR << "invalid iv in header";
        return UnpackFailed;
    }
    // Every record is checked before the first is written: nothing is unpacked from a file that
    // names a place outside the target, claims more bytes than it holds or more than the disk has.
    const qint64 recordsStart = file.pos();
    qint64 total = 0;
    while (!file.atEnd()) {
        QString path;
        quint32 length = 0;
        in >> path >> length;
        const qint64 bytes = length == 0xffffffffu ? 0 : qint64(length);
        if (in.status() != QDataStream::Ok || bytes > file.size() - file.pos()) {
            LOG_ERROR << "record past the end of" << packedFile << path << bytes;
            return PackedFileNotRead;
        }
        if (SafePath::join(target, path.split(QLatin1Char('/'), Qt::SkipEmptyParts)).isEmpty()) {
            LOG_ERROR << "record outside the target refused" << path;
            return PackedFileNotRead;
        }
        total += bytes;
        file.seek(file.pos() + bytes);
    }
    struct statvfs space;
    if (::statvfs(native(target).constData(), &space) == 0 && total > qint64(space.f_bavail) * qint64(space.f_frsize)) {
        fail(QStringLiteral("%1 bytes do not fit below %2:").arg(total).arg(target), ENOSPC);
        return UnpackFailed;
    }
    file.seek(recordsStart);
    in.resetStatus();
    while (!in.atEnd()) {
        QString path;
        QByteArray content;
        in >> path >> content;
        if (in.status() != QDataStream::Ok) {
            LOG_ERROR << "record past the end of" << packedFile;
            return PackedFileNotRead;
        }
        // Each record names a file below the target; one that names anything else is damage.
        const QString to = SafePath::join(target, path.split(QLatin1Char('/'), Qt::SkipEmptyParts));
        if (to.isEmpty()) {
            LOG_ERROR << "record outside the target refused" << path;
            return PackedFileNotRead;
        }
        QFile out(to);
        if (!FileUtils::mkpath(QFileInfo(to).path()) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            LOG_ERROR << "error opening" << to << out.errorString();
            return UnpackFailed;
        }
        if (out.write(content) != content.size() || !syncAndClose(out)) {
            LOG_ERROR << "cannot write" << to << out.errorString();
            out.remove();
            return UnpackFailed;
        }
        emit progress(content.size());
    }
    return Unpacked;
}

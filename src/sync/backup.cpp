#include "backup.h"

#include "fileutils.h"
#include "safepath.h"
#include "vaultservices.h"
#include "vyndatastream.h"
#include "vynexception.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <exception>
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

// A field the file ends before stays empty, as with any short header; a field the file ends
// inside of (a length that runs past the end) or a key record of another length is a read error.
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
        return readField(in, &fields->vaultName, &ended);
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
    const QString vaultFolder = vault->getVaultDir();
    const QString folder = vaultBackupFolder(backupRoot, vault->getUuid());
    const QString target = folder + QLatin1Char('/') + backupTimeText(QDateTime::currentDateTime());
    if (newBackup)
        *newBackup = target;
    if (!QDir(vaultFolder).exists()) {
        LOG_ERROR << "source folder" << vaultFolder << "does not exist";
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
    if (!FileUtils::mkpath(folder)) {
        LOG_ERROR << "backup folder not made" << folder;
        return HeaderNotWritten;
    }
    const qint64 size = FileUtils::folderSize(vaultFolder);
    emit backupStarted(size);
    int result = folderToFolder(vaultFolder, target, vault->getName(), size, vault->getKey());
    if (result == Copied && saved != 0)
        result = FilesFailed;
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
    LOG_DEBUG << "FoldertoFolder backup" << source << target;
    if (!QDir(source).exists()) {
        LOG_ERROR << "source folder" << source << "does not exist";
        return SourceMissing;
    }
    const bool existed = QDir(target).exists();
    QFile file(headerPath(target));
    bool written = FileUtils::mkpath(target) && file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (!written) {
        LOG_ERROR << "error opening" << file.fileName() << file.errorString();
    } else {
        VYNDataStream out(&file);
        written = writeFields(out, vaultName, key) && (out << size).status() == QDataStream::Ok;
        written = syncAndClose(file) && written;
    }
    if (!written) {
        LOG_ERROR << "backup header not written" << file.fileName();
        QFile::remove(file.fileName());
        if (!existed)
            QDir().rmdir(target);
        return HeaderNotWritten;
    }
    return toFolder(source, target);
}

int Backup::folderToFolder(const QString &source, const QString &target)
{
    if (!QDir(source).exists()) {
        LOG_ERROR << "source folder" << source << "does not exist";
        return SourceMissing;
    }
    if (!FileUtils::mkpath(target)) {
        LOG_ERROR << "target folder" << target << "not made";
        return FilesFailed;
    }
    return toFolder(source, target);
}

int Backup::toFolder(const QString &source, const QString &target)
{
    if (!QDir(source).exists()) {
        LOG_ERROR << "source folder" << source << "does not exist";
        return SourceMissing;
    }
    int failed = 0;
    for (const QFileInfo &entry : entries(source)) {
        const QString to = target + QLatin1Char('/') + entry.fileName();
        if (entry.isDir()) {
            if (!FileUtils::mkpath(to)) {
                LOG_ERROR << "folder not made" << to;
                ++failed;
            } else if (toFolder(entry.filePath(), to) != Copied) {
                ++failed;
            }
        } else if (isBackedUp(entry)) {
            if (copy(entry.filePath(), to) != FileCopied)
                ++failed;
        } else {
            LOG_DEBUG << "skipping" << entry.fileName();
            emit progress(entry.size());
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
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        LOG_ERROR << "cannot open file for read" << source << in.errorString();
        return FileNotRead;
    }
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        LOG_ERROR << "cannot open file for write" << target << out.errorString();
        return FileNotWritten;
    }
    QByteArray buffer(ChunkSize, Qt::Uninitialized);
    int result = FileCopied;
    for (;;) {
        const qint64 n = in.read(buffer.data(), ChunkSize);
        if (n < 0) {
            LOG_ERROR << "cannot read" << source << in.errorString();
            result = FileNotRead;
            break;
        }
        if (out.write(buffer.constData(), n) != n) {
            LOG_ERROR << "cannot write" << target << out.errorString();
            result = FileNotWritten;
            break;
        }
        emit progress(n);
        if (n < ChunkSize)
            break;
    }
    if (!syncAndClose(out) && result == FileCopied) {
        LOG_ERROR << "cannot write" << target << out.errorString();
        result = FileNotWritten;
    }
    // Only a partial regular file goes: a device or link named as the target stays.
    const QFileInfo written(target);
    if (result != FileCopied && written.isFile() && !written.isSymLink())
        QFile::remove(target);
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

// Backup: the single-file form, a whole folder packed into one file and unpacked again.

#include "backup.h"

#include "backup_p.h"
#include "fileutils.h"
#include "safepath.h"
#include "vyndatastream.h"

#include <QDir>
#include <QFileInfo>

#include <sys/statvfs.h>

using namespace BackupPrivate;

namespace {

// The order matters: flush hands Qt's buffer to the system, and only then can fsync bring those
// bytes to the disk. The file is closed even when either fails.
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

}

// Packs under another name and moves the result over targetFile only when every record is written,
// so a failed run leaves an earlier target in place. The header comes first, then the records of
// toFile.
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
    // The error is read after the close, because the last buffered bytes may be written only then;
    // a failure there turns Packed into PackNotWritten.
    if (result == Packed && (file.error() != QFile::NoError || !FileUtils::moveReplace(file.fileName(), targetFile)))
        result = PackNotWritten;
    if (result != Packed)
        QFile::remove(file.fileName());
    return result;
}

// Walks the tree depth first and writes one record, path and content, for each file. Paths grow
// from the empty prefix: b.txt in folder a becomes "/a/b.txt". Folders get no record of their own;
// fileToFolder makes them from the paths of their files.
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
        // A read that ends short of the file's size fails the whole pack, so no shortened content
        // is recorded as complete.
        if (content.size() != file.size() || (out << path << content).status() != QDataStream::Ok) {
            LOG_ERROR << "file" << entry.filePath() << "not packed";
            return PackNotWritten;
        }
    }
    return Packed;
}

// Goes through the records twice: first stepping over the contents to check them, then writing. A
// failure in the second pass leaves the files already unpacked in the target.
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
        // A QByteArray is stored as a 32-bit length and then its bytes, so reading the length
        // alone lets the content be skipped without loading it.
        quint32 length = 0;
        in >> path >> length;
        // QDataStream writes 0xffffffff as the length of a null array, with no bytes after it, so
        // it counts as 0.
        const qint64 bytes = length == 0xffffffffu ? 0 : qint64(length);
        // The stream reads straight from the file, so pos() stands just after the length: a record
        // claiming 10 bytes with 4 left is refused.
        if (in.status() != QDataStream::Ok || bytes > file.size() - file.pos()) {
            LOG_ERROR << "record past the end of" << packedFile << path << bytes;
            return PackedFileNotRead;
        }
        // Skipping empty parts drops the leading slash: "/a/b.txt" becomes "a" and "b.txt".
        if (SafePath::join(target, path.split(QLatin1Char('/'), Qt::SkipEmptyParts)).isEmpty()) {
            LOG_ERROR << "record outside the target refused" << path;
            return PackedFileNotRead;
        }
        total += bytes;
        file.seek(file.pos() + bytes);
    }
    struct statvfs space;
    // f_bavail counts the blocks open to ordinary users: 1000 blocks of 4096 bytes hold 4096000.
    // When statvfs itself fails, the copy goes on and a full disk shows at the write.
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
        // The records are read from the file anew, so status and path are checked again before
        // anything is written from them.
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
        // Truncate replaces a file already at that name; of two records with the same path, the
        // later one stays.
        if (!FileUtils::mkpath(QFileInfo(to).path()) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            LOG_ERROR << "error opening" << to << out.errorString();
            return UnpackFailed;
        }
        // A short write or a failed sync removes this file, so no partial content stays under its
        // final name.
        if (out.write(content) != content.size() || !syncAndClose(out)) {
            LOG_ERROR << "cannot write" << to << out.errorString();
            out.remove();
            return UnpackFailed;
        }
        emit progress(content.size());
    }
    return Unpacked;
}

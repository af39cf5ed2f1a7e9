/*
 * Packs a folder tree into one archive file and unpacks it again. The archive is a plain run of
 * QDataStream records without header or count: a path such as /sub/a.txt, then the compressed
 * content, or the link marker followed by the compressed link target. Packing walks the tree
 * recursively into a temporary file that is moved to the destination at the end; unpacking fills a
 * staging folder that takes the destination's place once the records were accepted. Both
 * directions share the file and dataStream members, so one object can do one job at a time.
 */
#include "foldercompressor.h"

#include "fileutils.h"
#include "storeddata.h"
#include "vynlogging.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <cstring>
#include <unistd.h>

namespace {

// No record of ours is larger; a bigger declared size is damage or an attempt to exhaust memory.
const quint32 kMaxRecordBytes = StoredData::MaxUnpackedBytes;
// Stands where a file's packed content would. The two cannot be mixed up: qCompress output starts
// with a four-byte length, and the three bytes left of these seven are too few for a zlib stream.
const QByteArray kLinkMarker = QByteArrayLiteral("symlink");

// The path's components below the destination, or none when the path may not be unpacked.
QStringList recordComponents(const QString &path)
{
    // A NUL would end the name early in a system call, so the name checked and the name used could
    // differ.
    if (path.contains(QChar(0)))
        return {};
    // Empty parts are dropped, so /sub//a.txt gives sub and a.txt and a leading slash has no
    // effect. Whole parts are compared below: a..b passes, a/../b does not.
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (parts.contains(QStringLiteral("..")))
        return {};
    return parts;
}

// Writing through a link made by an earlier record could land anywhere.
bool passesLink(const QString &folder, const QStringList &parts)
{
    // For sub/a.txt both sub and sub/a.txt are looked at, so a record cannot write through a link
    // at its own name either. The folder itself is not checked.
    QString path = folder;
    for (const QString &part : parts) {
        path += QLatin1Char('/') + part;
        if (QFileInfo(path).isSymLink())
            return true;
    }
    return false;
}

// Removes a file, link or folder tree; links are removed, never followed.
bool removeTree(const QString &path)
{
    const QFileInfo info(path);
    // exists() follows a link and is false for a dangling one, so isSymLink() is asked too.
    // Nothing there counts as success, as on a first unpack.
    return (!info.exists() && !info.isSymLink()) || FileUtils::removePath(path, false);
}

QByteArray linkText(const QString &path)
{
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), buffer, sizeof(buffer));
    return n < 0 ? QByteArray() : QByteArray(buffer, int(n));
}

}

FolderCompressor::FolderCompressor(QObject *parent)
    : QObject(parent)
    , dataStream(&file)
{
}

bool FolderCompressor::compressFolder(const QString &sourceFolder, const QString &destinationFile)
{
    LOG_DEBUG << "Compressing folder" << sourceFolder << "to" << destinationFile;
    if (!QDir(sourceFolder).exists()) {
        LOG_ERROR << "cannot find folder" << sourceFolder;
        return false;
    }
    const QString tmp = destinationFile + QStringLiteral(".tmp");
    file.close();
    file.setFileName(tmp);
    if (!FileUtils::openFreshFile(file, QIODevice::WriteOnly)) {
        LOG_ERROR << "cannot create destinationfile" << destinationFile;
        return false;
    }
    dataStream.setDevice(&file);
    dataStream.resetStatus();
    packing.clear();
    // The flush brings out write errors still held back by QFile's buffer, before the archive is
    // moved to its destination.
    const bool ok = compress(sourceFolder, QString()) && file.flush();
    file.close();
    if (!ok || !FileUtils::moveReplace(tmp, destinationFile)) {
        QFile::remove(tmp);
        return false;
    }
    return true;
}

bool FolderCompressor::compress(const QString &sourceFolder, const QString &prefix)
{
    if (!QDir(sourceFolder).exists()) {
        LOG_ERROR << "cannot find folder" << sourceFolder;
        return false;
    }
    // Folder links are followed, so one pointing at an ancestor would never end.
    const QString canonical = QFileInfo(sourceFolder).canonicalFilePath();
    // The list holds the folders open on the way down, not all those seen: two links to one folder
    // are both packed, while a link in /x/y pointing at /x finds /x here and fails the whole run.
    if (packing.contains(canonical)) {
        LOG_ERROR << "folder link leads back into" << canonical;
        return false;
    }
    packing.append(canonical);
    const bool ok = compressEntries(sourceFolder, prefix);
    packing.removeLast();
    return ok;
}

bool FolderCompressor::compressEntries(const QString &folder, const QString &prefix)
{
    const QDir dir(folder);
    const QDir::SortFlags order = QDir::Name | QDir::IgnoreCase;
    // Links to folders are listed here too and packed as real folders with their contents; links
    // to files become link records below. A folder gets no record of its own: the paths of its
    // files recreate it.
    for (const QString &name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, order)) {
        if (!compress(dir.filePath(name), prefix + QLatin1Char('/') + name))
            return false;
    }
    for (const QString &name : dir.entryList(QDir::Files, order)) {
        const QString path = dir.filePath(name);
        const QString record = prefix + QLatin1Char('/') + name;
        const bool ok = QFileInfo(path).isSymLink() ? writeLinkRecord(path, record) : writeFileRecord(path, record);
        if (!ok)
            return false;
    }
    return true;
}

bool FolderCompressor::writeLinkRecord(const QString &linkPath, const QString &recordPath)
{
    const QByteArray target = linkText(linkPath);
    if (target.isEmpty()) {
        LOG_ERROR << "cannot read link" << linkPath;
        return false;
    }
    dataStream << recordPath << kLinkMarker << qCompress(target);
    return streamWritten();
}

bool FolderCompressor::writeFileRecord(const QString &filePath, const QString &recordPath)
{
    QFile in(filePath);
    if (in.size() > qint64(kMaxRecordBytes)) {
        LOG_ERROR << "file too large to pack" << filePath;
        return false;
    }
    if (!in.open(QIODevice::ReadOnly)) {
        LOG_ERROR << "cannot open file" << filePath;
        return false;
    }
    const QByteArray content = in.readAll();
    if (in.error() != QFileDevice::NoError) {
        LOG_ERROR << "cannot read file" << filePath << in.errorString();
        return false;
    }
    in.close();
    const QByteArray packed = qCompress(content);
    // An empty file still packs to the four length bytes, so fewer than 4 means failure. The
    // packed size is checked as well, since incompressible content grows a little and readBytes
    // would refuse it.
    if (packed.size() < 4 || quint32(packed.size()) > kMaxRecordBytes) {
        LOG_ERROR << "cannot compress file" << filePath;
        return false;
    }
    dataStream << recordPath << packed;
    return streamWritten();
}

bool FolderCompressor::streamWritten()
{
    // The stream keeps its first error until resetStatus, so a failure in any part of the record
    // shows here.
    if (dataStream.status() == QDataStream::Ok)
        return true;
    LOG_ERROR << "cannot write archive" << file.fileName() << file.errorString();
    return false;
}

bool FolderCompressor::decompressFolder(const QString &archiveFile, const QString &destinationFolder)
{
    LOG_DEBUG << "Unpacking" << archiveFile << "size" << QFileInfo(archiveFile).size();
    if (!QFileInfo::exists(archiveFile)) {
        LOG_ERROR << "cannot find file" << archiveFile;
        return false;
    }
    // cleanPath drops a trailing slash: /a/b/ becomes /a/b, so staging is /a/b.tmp beside it and
    // not /a/b/.tmp inside it, where removing the destination would take it along.
    const QString destination = QDir::cleanPath(destinationFolder);
    if (destination.isEmpty() || destination == QLatin1String("/")) {
        LOG_ERROR << "cannot create destinationfolder" << destinationFolder;
        return false;
    }
    file.close();
    file.setFileName(archiveFile);
    if (!file.open(QIODevice::ReadOnly)) {
        LOG_ERROR << "cannot open sourcefile" << file.errorString();
        return false;
    }
    dataStream.setDevice(&file);
    dataStream.resetStatus();

    // Unpacked beside the destination and swapped in only when every record was sound.
    const QString staging = destination + QStringLiteral(".tmp");
    bool ok = removeTree(staging) && FileUtils::mkpath(staging);
    if (!ok)
        LOG_ERROR << "cannot create destinationfolder" << staging;
    ok = ok && unpackRecords(staging);
    file.close();
    // rename cannot replace a folder that holds something, so the old destination goes first, and
    // not before the records were unpacked.
    if (ok
        && !(removeTree(destination)
            && ::rename(QFile::encodeName(staging).constData(), QFile::encodeName(destination).constData()) == 0)) {
        const int err = errno;
        LOG_ERROR << "cannot create destinationfolder" << destination << std::strerror(err);
        ok = false;
    }
    if (!ok)
        removeTree(staging);
    return ok;
}

bool FolderCompressor::unpackRecords(const QString &folder)
{
    // With no count stored, the archive has to end exactly between two records; one of 0 bytes
    // gives an empty folder.
    while (!dataStream.atEnd()) {
        QString path;
        QByteArray data;
        dataStream >> path;
        if (dataStream.status() != QDataStream::Ok || !readBytes(data)) {
            LOG_ERROR << "truncated or damaged archive" << file.fileName();
            return false;
        }
        if (!unpackRecord(folder, path, data))
            return false;
    }
    return true;
}

bool FolderCompressor::unpackRecord(const QString &folder, const QString &path, const QByteArray &data)
{
    const QStringList parts = recordComponents(path);
    if (parts.isEmpty() || passesLink(folder, parts)) {
        LOG_ERROR << "refusing archive entry" << path;
        return false;
    }
    if (parts.size() > 1)
        FileUtils::mkpath(folder + QLatin1Char('/') + parts.mid(0, parts.size() - 1).join(QLatin1Char('/')));
    const QString outName = folder + QLatin1Char('/') + parts.join(QLatin1Char('/'));

    QByteArray packed = data;
    // For a link, data is just the marker and the compressed target follows as a second byte
    // array. It has to be read here, or the next record would start in the wrong place.
    const bool isLink = data == kLinkMarker;
    if (isLink && !readBytes(packed)) {
        LOG_ERROR << "truncated or damaged archive" << file.fileName();
        return false;
    }
    QByteArray plain;
    if (!StoredData::uncompress(packed, plain)) {
        LOG_ERROR << "damaged archive entry" << path;
        return false;
    }
    if (isLink) {
        const int zero = plain.indexOf('\0');
        if (zero >= 0)
            plain.truncate(zero);
        // Not a reason to fail the unpack; the log says it.
        if (::symlink(plain.constData(), QFile::encodeName(outName).constData()) != 0) {
            const int err = errno;
            LOG_ERROR << "cannot create link" << outName << std::strerror(err);
        }
        return true;
    }
    QFile out(outName);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        LOG_ERROR << "cannot open output file" << out.errorString();
        return false;
    }
    LOG_DEBUG << "writing to" << outName;
    // The fsync puts the content on the disk before the staging folder can replace the
    // destination.
    if (out.write(plain) != plain.size() || !out.flush() || ::fsync(out.handle()) != 0) {
        LOG_ERROR << "writefailure during write to" << outName << out.errorString();
        return false;
    }
    out.close();
    return true;
}

bool FolderCompressor::readBytes(QByteArray &bytes)
{
    // Reads by hand what QDataStream stores for a QByteArray, a quint32 length and then the bytes,
    // so that the length can be checked first. A null array is stored as 0xffffffff with no bytes
    // after it.
    quint32 size = 0;
    dataStream >> size;
    if (dataStream.status() != QDataStream::Ok)
        return false;
    if (size == 0xffffffffu) {
        bytes = QByteArray();
        return true;
    }
    // Checked before allocating: the declared size is outside input.
    if (size > kMaxRecordBytes || qint64(size) > file.bytesAvailable()) {
        LOG_ERROR << "archive entry size out of range" << size;
        return false;
    }
    bytes.resize(int(size));
    return dataStream.readRawData(bytes.data(), int(size)) == int(size);
}

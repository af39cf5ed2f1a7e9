#ifndef FOLDERCOMPRESSOR_H
#define FOLDERCOMPRESSOR_H

#include "vyndatastream.h"

#include <QFile>
#include <QObject>
#include <QStringList>

// Packs a folder tree into one file of compressed records and unpacks it again. The archive is
// downloaded data when unpacked, so every record is checked before anything is written.
class FolderCompressor : public QObject
{
    Q_OBJECT

public:
    explicit FolderCompressor(QObject *parent = nullptr);

    // Replaces the destination folder with the archive's content; on false it is left as it was.
    bool decompressFolder(const QString &archiveFile, const QString &destinationFolder);
    bool compressFolder(const QString &sourceFolder, const QString &destinationFile);
    bool compress(const QString &sourceFolder, const QString &prefix);

private:
    bool compressEntries(const QString &folder, const QString &prefix);
    bool writeFileRecord(const QString &filePath, const QString &recordPath);
    bool writeLinkRecord(const QString &linkPath, const QString &recordPath);
    bool unpackRecords(const QString &folder);
    bool unpackRecord(const QString &folder, const QString &path, const QByteArray &data);
    bool readBytes(QByteArray &bytes);
    bool streamWritten();

    QFile file;
    VYNDataStream dataStream;
    QStringList packing; // canonical folders being packed, to stop at a folder link that loops back
};

#endif

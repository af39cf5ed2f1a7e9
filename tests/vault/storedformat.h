#ifndef STOREDFORMAT_H
#define STOREDFORMAT_H

// A reader of the stored vault files written from their documented layout, apart from the
// classes that write them, so a test sees the bytes as another program would.

#include "testutil.h"
#include "vynciphers.h"
#include "vyndatastream.h"

#include <QDateTime>
#include <QList>
#include <QUuid>
#include <QtEndian>

struct StoredRecord
{
    qint32 type = 0;
    QString parentPath;
    QString name;
    QUuid id;
    qint64 size = 0;
    qint64 sizeOnDisk = 0;
    QDateTime created;
    QDateTime modified;
    quint32 hash = 0;
};

// An encrypting-file container: plain header at `base`, key check, payload.
struct StoredCryptoFile
{
    bool ok = false;
    quint32 magic = 0;
    quint32 callerSize = 0;
    quint32 cipherId = 0;
    quint32 check = 0;
    QByteArray payload;
};

struct StoredVersion
{
    bool ok = false;
    QByteArray head; // the first four bytes as stored
    qint32 format = 0;
    QUuid id;
    qint32 vaultType = 0;
    qint32 cipherId = 0;
    QString name;
};

// Only cipher id 1, where the file key stream equals the buffer cipher at the same offsets.
inline StoredCryptoFile readStoredCryptoFile(const QString &path, int base, const VYNKey &key)
{
    StoredCryptoFile out;
    const QByteArray bytes = readTestFile(path);
    if (bytes.size() < base + 24)
        return out;
    const char *h = bytes.constData() + base;
    out.magic = qFromLittleEndian<quint32>(h);
    out.callerSize = qFromLittleEndian<quint32>(h + 4);
    out.cipherId = qFromLittleEndian<quint32>(h + 8);
    const QByteArray iv = bytes.mid(base + 12, 8);
    QByteArray rest = bytes.mid(base + 20);
    if (decryptBuffer(rest.data(), rest.size(), quint64(base + 20), iv.constData(), int(out.cipherId), key) != 0)
        return out;
    out.check = qFromLittleEndian<quint32>(rest.constData());
    out.payload = rest.mid(4);
    out.ok = true;
    return out;
}

// Big-endian QString: byte length (0xFFFFFFFF for null), then UTF-16.
inline QString readRawString(const QByteArray &bytes, int &at)
{
    const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at);
    at += 4;
    if (length == 0xFFFFFFFFu)
        return QString();
    QString text;
    for (quint32 i = 0; i < length; i += 2)
        text.append(QChar(qFromBigEndian<quint16>(bytes.constData() + at + int(i))));
    at += int(length);
    return text;
}

inline StoredVersion readStoredVersion(const QString &path)
{
    StoredVersion out;
    const QByteArray bytes = readTestFile(path);
    if (bytes.size() < 4 + 16 + 4 + 4 + 4)
        return out;
    int at = 0;
    out.head = bytes.left(4);
    out.format = qFromBigEndian<qint32>(bytes.constData());
    out.id = QUuid::fromRfc4122(bytes.mid(4, 16));
    out.vaultType = qFromBigEndian<qint32>(bytes.constData() + 20);
    out.cipherId = qFromBigEndian<qint32>(bytes.constData() + 24);
    at = 28;
    out.name = readRawString(bytes, at);
    out.ok = at == bytes.size();
    return out;
}

// Records back to back up to the end; nine fields from format 3 on.
inline QList<StoredRecord> readStoredRecords(QDataStream &in, int format)
{
    QList<StoredRecord> records;
    while (!in.atEnd() && in.status() == QDataStream::Ok) {
        StoredRecord r;
        in >> r.type >> r.parentPath >> r.name >> r.id >> r.size >> r.sizeOnDisk >> r.created >> r.modified;
        if (format > 2)
            in >> r.hash;
        records.append(r);
    }
    return records;
}

// The uncompressed payload of a format 3 file: one byte array holding qCompress output.
inline QByteArray unpackPayload(const QByteArray &payload)
{
    VYNDataStream in(payload);
    QByteArray packed;
    in >> packed;
    return in.status() == QDataStream::Ok && in.atEnd() ? qUncompress(packed) : QByteArray();
}

#endif

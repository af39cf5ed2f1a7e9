#ifndef VYNDATASTREAM_H
#define VYNDATASTREAM_H

#include <QDataStream>
#include <QIODevice>

#include <limits>

// Every data stream on a stored file uses the stream version the formats were laid down with
// (17); this Qt's default (19) would change the bytes of some types.
class VYNDataStream : public QDataStream
{
public:
    static constexpr int FileVersion = QDataStream::Qt_5_6;

    explicit VYNDataStream(QIODevice *device)
        : QDataStream(device)
    {
        setVersion(FileVersion);
    }
    VYNDataStream(QByteArray *bytes, QIODevice::OpenMode mode)
        : QDataStream(bytes, mode)
    {
        setVersion(FileVersion);
    }
    explicit VYNDataStream(const QByteArray &bytes)
        : QDataStream(bytes)
    {
        setVersion(FileVersion);
    }
};

// A QByteArray as QDataStream stores it (quint32 length, 0xffffffff for a null array, then the
// bytes), read into one allocation when the device tells what is left of it. Qt's own operator
// grows the array a mebibyte at a time and copies it at each step, which costs more than
// reading and decrypting the bytes. A length past the end of the device is read as Qt reads it,
// step by step, so a damaged length allocates no more than the file holds.
inline QDataStream &readByteArray(QDataStream &in, QByteArray &bytes)
{
    QIODevice *device = in.device();
    if (!device || device->isSequential() || in.status() != QDataStream::Ok)
        return in >> bytes;
    const qint64 start = device->pos();
    quint32 length = 0;
    in >> length;
    const qint64 left = device->size() - device->pos();
    if (in.status() != QDataStream::Ok || length == 0 || length > quint32(std::numeric_limits<int>::max())
        || qint64(length) > left) {
        // Read again by Qt from the length on: the same outcome as without this function.
        device->seek(start);
        return in >> bytes;
    }
    bytes.clear();
    bytes.resize(int(length));
    if (in.readRawData(bytes.data(), int(length)) != int(length)) {
        bytes.clear();
        in.setStatus(QDataStream::ReadPastEnd);
    }
    return in;
}

inline VYNDataStream &operator>>(VYNDataStream &in, QByteArray &bytes)
{
    readByteArray(in, bytes);
    return in;
}

#endif

#ifndef VYNDATASTREAM_H
#define VYNDATASTREAM_H

#include <QDataStream>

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

#endif

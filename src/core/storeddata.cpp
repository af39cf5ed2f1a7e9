#include "storeddata.h"

#include <QTimeZone>
#include <QtEndian>

#include <zlib.h>

namespace {

// Deflate codes at most 258 bytes in a little over two bits: no stream unpacks to more than 1032
// times its length.
const qint64 kMaxRatio = 1032;

}

namespace StoredData {

bool normaliseDate(QDateTime &date)
{
    if (date.timeSpec() != Qt::TimeZone || date.timeZone().isValid())
        return true;
    if (!date.date().isValid() || !date.time().isValid())
        return false;
    date = QDateTime(date.date(), date.time(), Qt::UTC);
    return true;
}

QDataStream &readDate(QDataStream &in, QDateTime &date)
{
    in >> date;
    if (in.status() == QDataStream::Ok && !normaliseDate(date))
        in.setStatus(QDataStream::ReadCorruptData);
    return in;
}

bool uncompress(const QByteArray &packed, QByteArray &plain, quint32 limit)
{
    plain.clear();
    if (packed.size() < 4)
        return false;
    const quint32 declared = qFromBigEndian<quint32>(packed.constData());
    const qint64 streamBytes = packed.size() - 4;
    if (declared == 0 && streamBytes == 0)
        return true; // the form of no bytes
    if (declared > limit || qint64(declared) > streamBytes * kMaxRatio)
        return false;
    QByteArray out(int(declared), Qt::Uninitialized);
    Bytef none = 0; // zlib wants a buffer even for nothing
    Bytef *target = declared > 0 ? reinterpret_cast<Bytef *>(out.data()) : &none;
    uLongf length = declared;
    const int result
        = ::uncompress(target, &length, reinterpret_cast<const Bytef *>(packed.constData()) + 4, uLong(streamBytes));
    if (result != Z_OK || length != declared)
        return false;
    plain = out;
    return true;
}
}

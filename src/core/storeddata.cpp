#include "storeddata.h"

#include <QTimeZone>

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

}

#ifndef STOREDDATA_H
#define STOREDDATA_H

#include <QDataStream>
#include <QDateTime>

// What is read from a stored file is outside input until checked: one damaged byte must never
// take the program down at the next write of that file.
namespace StoredData {

// A date Qt could not write again (time spec "time zone" with an unknown or missing zone, whose
// stream operator then reads through a null pointer) becomes its date and time in UTC; false when
// it has neither, so the record holding it is damaged. Every other date stays as read.
bool normaliseDate(QDateTime &date);
// Reads a date and normalises it; one that cannot be had marks the stream as corrupt.
QDataStream &readDate(QDataStream &in, QDateTime &date);

}

#endif

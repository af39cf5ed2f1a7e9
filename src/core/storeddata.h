#ifndef STOREDDATA_H
#define STOREDDATA_H

#include <QByteArray>
#include <QDataStream>
#include <QDateTime>

// What is read from a stored file is outside input until checked: one damaged byte must never
// take the program down at the next write of that file.
namespace StoredData {

// A date Qt could not write again (timeSpec "time zone" with an unknown or missing zone, whose
// stream operator then reads through a null pointer) becomes its date and time in UTC; false when
// it has neither, so the record holding it is damaged. Every other date stays as read.
bool normaliseDate(QDateTime &date);
// Reads a date and normalises it; one that cannot be had marks the stream as corrupt.
QDataStream &readDate(QDataStream &in, QDateTime &date);

// The zlib level of "index.dat" and the folder indexes in format 3. Level 1 packs a folder index of
// 20,000 records to about 5 % more bytes than level 6, and the save takes half the time
// (kw_bench_fsync); every reader takes any level.
constexpr int IndexCompressionLevel = 1;

// No folder index or archive entry of ours unpacks to more.
constexpr quint32 MaxUnpackedBytes = 1u << 30;

// Unpacks qCompress data (the plain size as 4 big-endian bytes, then a zlib stream) once the
// declared size passed its checks: at most limit, and no more than a zlib stream of that length
// can hold, so crafted data cannot make it allocate (qUncompress allocates whatever is declared,
// up to 2 GiB). The stream must unpack to exactly the declared size. False for damaged data, with
// plain empty.
bool uncompress(const QByteArray &packed, QByteArray &plain, quint32 limit = MaxUnpackedBytes);
}

#endif

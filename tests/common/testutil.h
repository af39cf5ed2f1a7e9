#ifndef TESTUTIL_H
#define TESTUTIL_H

#include <QByteArray>
#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>

// Collects the log lines emitted while it lives (tests only; one at a time).
class LogCapture
{
public:
    LogCapture();
    ~LogCapture();
    QStringList lines() const;
    // Lines whose level letter is the given one ("E", "D", ...).
    QStringList lines(char letter) const;
    int count(char letter, const QString &contains) const;
    void clear();
};

// Writes bytes to a file, creating its folders; fails the test on error.
bool writeTestFile(const QString &path, const QByteArray &bytes);
QByteArray readTestFile(const QString &path);
// Every file below a folder, hidden ones and those set aside included, by its path inside it.
QMap<QString, QByteArray> folderBytes(const QString &folder);
// Damages a stored file: one byte in the middle of what follows its headers is changed (the last
// bytes of a compressed stream may be padding no reader looks at).
bool flipPayloadByte(const QString &path, int headers);
// Changes the byte at an offset (from the end when negative).
bool flipByteAt(const QString &path, qint64 offset);
// The same bytes for the same seed, so a failure can be repeated.
QByteArray randomBytes(int size, quint32 seed);
// A date as a stored file holds it (stream version 17): Julian day, milliseconds of the day and
// the timeSpec byte, which for 3 ("time zone") is followed by the zone id. Any of them may be
// damaged, as in a file from outside.
QByteArray storedDateBytes(qint64 julianDay, quint32 msecs, qint8 timeSpec, const QString &zone = QString());

// Gives TZ back the value it had (or its absence) when it goes, for tests that change the zone.
class TimeZoneRestorer
{
public:
    TimeZoneRestorer();
    ~TimeZoneRestorer();
    TimeZoneRestorer(const TimeZoneRestorer &) = delete;
    TimeZoneRestorer &operator=(const TimeZoneRestorer &) = delete;

    // TZ set to the value, or unset for a null one; the C library reads it at once.
    static void setZone(const QByteArray &value);

private:
    QByteArray saved;
};

// The permission bits of a path as lstat gives them (a link's own), -1 when there is nothing.
int permissionBits(const QString &path);

// Sets the umask for one scope, as a user's shell would have it.
class UmaskScope
{
public:
    explicit UmaskScope(unsigned mask);
    ~UmaskScope();
    UmaskScope(const UmaskScope &) = delete;
    UmaskScope &operator=(const UmaskScope &) = delete;

private:
    unsigned old;
};

#endif

/*
 * Collects log lines, writes, reads and damages small files, and changes the process's time zone
 * or umask for a scope. The captured lines sit in one mutex-guarded list shared by all LogCapture
 * objects, filled by an observer that the constructor sets and the destructor removes. Files are
 * handled as whole byte arrays; the flip functions read, change and rewrite them.
 */
#include "testutil.h"

#include <sys/stat.h>

#include "vynlogging.h"

#include <QDataStream>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <time.h>

namespace {
QMutex g_mutex;
QStringList g_lines;

void observe(int, const QString &line)
{
    QMutexLocker locker(&g_mutex);
    g_lines.append(line);
}
}

LogCapture::LogCapture()
{
    clear();
    setLogLineObserver(observe);
}

LogCapture::~LogCapture()
{
    setLogLineObserver(nullptr);
}

QStringList LogCapture::lines() const
{
    QMutexLocker locker(&g_mutex);
    return g_lines;
}

// The level is read at a fixed place: characters 12 to 14, counted from 0, must be the letter
// between two spaces. A shorter line does not match.
QStringList LogCapture::lines(char letter) const
{
    QStringList out;
    const QString tag = QStringLiteral(" %1 ").arg(QLatin1Char(letter));
    for (const QString &line : lines()) {
        if (line.mid(12, 3) == tag)
            out << line;
    }
    return out;
}

int LogCapture::count(char letter, const QString &contains) const
{
    int n = 0;
    for (const QString &line : lines(letter))
        n += line.contains(contains) ? 1 : 0;
    return n;
}

void LogCapture::clear()
{
    QMutexLocker locker(&g_mutex);
    g_lines.clear();
}

bool writeTestFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

QByteArray readTestFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// The sorted map lets two trees be compared with ==. Folders leave no entry of their own, so an
// empty one goes unnoticed.
QMap<QString, QByteArray> folderBytes(const QString &folder)
{
    QMap<QString, QByteArray> bytes;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (it.fileName() == QLatin1String(".writer.lock"))
            continue; // a vault's writer lock names whoever has it loaded, and when
        bytes.insert(QDir(folder).relativeFilePath(path), readTestFile(path));
    }
    return bytes;
}

// Each byte takes a draw of its own, so a longer array begins with the bytes of a shorter one from
// the same seed.
QByteArray randomBytes(int size, quint32 seed)
{
    QByteArray bytes(size, Qt::Uninitialized);
    QRandomGenerator generator(seed);
    for (char &c : bytes)
        c = char(generator.generate());
    return bytes;
}

TimeZoneRestorer::TimeZoneRestorer()
    : saved(qEnvironmentVariableIsSet("TZ") ? qgetenv("TZ") : QByteArray())
{
}

TimeZoneRestorer::~TimeZoneRestorer()
{
    setZone(saved);
}

void TimeZoneRestorer::setZone(const QByteArray &value)
{
    if (value.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", value);
    tzset();
}

// Without a zone this gives 8 + 4 + 1 = 13 bytes; the zone "UTC" adds a 4-byte length and 6 bytes
// of UTF-16, 23 in all.
QByteArray storedDateBytes(qint64 julianDay, quint32 msecs, qint8 timeSpec, const QString &zone)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(QDataStream::Qt_5_6);
    out << julianDay << msecs << timeSpec;
    if (timeSpec == Qt::TimeZone)
        out << zone;
    return bytes;
}

int permissionBits(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 07777) : -1;
}

UmaskScope::UmaskScope(unsigned mask)
    : old(::umask(mode_t(mask)))
{
}

UmaskScope::~UmaskScope()
{
    ::umask(mode_t(old));
}

// In a file of 10 bytes, -1 means offset 9 and -11 is refused. Making the same change twice
// restores the byte, as XOR undoes itself.
bool flipByteAt(const QString &path, qint64 offset)
{
    QByteArray bytes = readTestFile(path);
    if (offset < 0)
        offset += bytes.size();
    if (offset < 0 || offset >= bytes.size())
        return false;
    bytes[int(offset)] = char(bytes.at(int(offset)) ^ 0x21);
    return writeTestFile(path, bytes);
}

// With 20 header bytes in a file of 120, byte 20 + 50 = 70 is changed. A file with 8 or fewer
// bytes after its headers is refused.
bool flipPayloadByte(const QString &path, int headers)
{
    QByteArray bytes = readTestFile(path);
    if (bytes.size() <= headers + 8)
        return false;
    const int at = headers + (bytes.size() - headers) / 2;
    bytes[at] = char(bytes.at(at) ^ 0x5a);
    return writeTestFile(path, bytes);
}

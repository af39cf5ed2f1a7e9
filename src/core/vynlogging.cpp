#include "vynlogging.h"

#include "fileutils.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QStandardPaths>
#include <QTextStream>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <sys/utsname.h>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct LogState
{
    // Guards the fields below and keeps each line whole on both outputs.
    QMutex mutex;
    QString fileName;
    QFile file;
    QTextStream stream;
};

LogState &state()
{
    static LogState s;
    return s;
}

std::atomic<int> threshold { Info };
std::atomic<bool> loggingActive { false };
std::atomic<LogLineObserver> observer { nullptr };

const char kLetters[] = { 'T', 'D', 'I', 'W', 'E', 'F' };

// QDebug's text stream hands a long message over in pieces while it is composed, each of more
// than its buffer's 16384 characters; the last piece, at most that long, comes when it ends.
const int streamBufferChars = 16384;
// Written to a device whose message's last piece never came (a stream without spaces that ended
// on a full buffer): what it holds is then written.
const char endOfMessage = '\n';

// A message's device must outlive the QDebug that writes into it, and a message may be composed
// while another one on the same thread is still open (a logging call inside an argument). So each
// thread keeps its devices and frees those whose text has arrived; the rest go with the thread.
struct DevicePool
{
    std::vector<LogDevice *> devices;
    // The pieces of the messages still being composed.
    QHash<const LogDevice *, QString> pending;
    ~DevicePool()
    {
        for (LogDevice *d : devices) {
            if (pending.contains(d))
                d->write(&endOfMessage, 1);
            delete d;
        }
    }
    void reap()
    {
        auto keep = devices.begin();
        for (LogDevice *d : devices) {
            if (d->hasWritten())
                delete d;
            else
                *keep++ = d;
        }
        devices.erase(keep, devices.end());
    }
};

thread_local DevicePool pool;

const char *refusalReason(int ownership)
{
    switch (ownership) {
    case FileUtils::LinkEntry:
        return "it is a link";
    case FileUtils::WrongKind:
        return "it is no plain file";
    case FileUtils::OtherOwner:
        return "it belongs to another account";
    default:
        return "other accounts may read or write it";
    }
}

}

LogDevice::LogDevice(int level, const char *file, int line, const char *function)
    : level(level)
    , file(file)
    , line(line)
    , function(function)
{
}

LogDevice::~LogDevice() = default;

qint64 LogDevice::readData(char *, qint64)
{
    return 0;
}

qint64 LogDevice::writeData(const char *data, qint64 len)
{
    if (len <= 0)
        return 0;
    QString &text = pool.pending[this];
    if (data != &endOfMessage) {
        const QString piece = QString::fromUtf8(data, int(len));
        text += piece;
        if (piece.size() > streamBufferChars)
            return len; // more to come: the line is written whole once
    }
    const QString message = std::exchange(text, QString());
    pool.pending.remove(this);
    written = true;
    if (!message.isEmpty())
        writeLogLine(level, file, line, function, message);
    return len;
}

bool logWanted(int level)
{
    return level >= threshold.load(std::memory_order_relaxed);
}

QDebug logStream(int level, const char *file, int line, const char *function)
{
    pool.reap();
    auto *device = new LogDevice(level, file, line, function);
    device->open(QIODevice::WriteOnly);
    pool.devices.push_back(device);
    return QDebug(device);
}

void writeLogLine(int level, const char *file, int line, const char *, const QString &message)
{
    if (level < threshold.load(std::memory_order_relaxed))
        return;
    LogState &s = state();
    QMutexLocker locker(&s.mutex);

    QString fileName = file ? QString::fromUtf8(file) : QString();
    const int slash = fileName.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0)
        fileName = fileName.mid(slash + 1);
    const QChar letter = (level >= 0 && level <= Fatal) ? QChar::fromLatin1(kLetters[level]) : QChar(QLatin1Char('?'));
    // One pass of arg(), so a "%1" inside the message stays as it is.
    const QString text = QStringLiteral("%1 %2 %3 %4 %5")
                             .arg(QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz")), QString(letter),
                                 fileName, QString::number(line), message);

    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);

    // An unopened file only loses its copy; writing to it would add a warning per line.
    if (loggingActive.load() && s.file.isOpen()) {
        s.stream << text << "\n";
        s.stream.flush();
    }
    if (LogLineObserver o = observer.load())
        o(level, text);
}

void setLogFileName(const QString &name)
{
    qDebug() << "logfilename set to" << name;
    LogState &s = state();
    QMutexLocker locker(&s.mutex);
    s.fileName = name;
}

void setLogLevel(int level)
{
    threshold.store(level);
}

int logLevel()
{
    return threshold.load();
}

bool startLogging()
{
    LogState &s = state();
    bool opened = false;
    QString refused;
    QString name;
    {
        QMutexLocker locker(&s.mutex);
        if (s.fileName.isEmpty())
            return false;
        name = s.fileName;
        if (s.file.isOpen())
            s.file.close();
        // Debug lines name the user's files and vaults: they go only to a plain file of the user's
        // alone, opened here once and written through this descriptor, never again by name. A link
        // planted at the name, another account's file or one others may read or write is refused.
        // O_NONBLOCK keeps a planted FIFO from holding up the start.
        const int fd = ::open(QFile::encodeName(s.fileName).constData(),
            O_WRONLY | O_CREAT | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, mode_t(0600));
        const int openError = errno;
        int own = FileUtils::NoEntry;
        struct stat info;
        if (fd >= 0) {
            own = ::fstat(fd, &info) == 0 ? FileUtils::ownership(info, false, 077) : int(FileUtils::WrongKind);
            // Where no owners are kept, the mount's owner and modes say nothing of who wrote it.
            if ((own == FileUtils::OtherOwner || own == FileUtils::OthersMayWrite) && FileUtils::keepsNoOwners(fd))
                own = FileUtils::OwnEntry;
        } else if (openError == ELOOP) {
            own = FileUtils::LinkEntry;
        } else if (openError == ENXIO) { // a FIFO no one reads
            own = FileUtils::WrongKind;
        }
        if (own == FileUtils::OwnEntry) {
            // Lines of every run accumulate.
            opened = s.file.open(
                fd, QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text, QFileDevice::AutoCloseHandle);
            if (!opened)
                ::close(fd);
        } else {
            if (fd >= 0)
                ::close(fd);
            if (own != FileUtils::NoEntry)
                refused = QString::fromLatin1(refusalReason(own));
        }
        s.stream.setDevice(&s.file);
        loggingActive.store(true);
    }
    if (!refused.isEmpty())
        LOG_WARNING << "the log file is not used:" << name << refused;
    qDebug() << "logging active";
    return opened;
}

bool isLoggingActive()
{
    return loggingActive.load();
}

void setLogLineObserver(LogLineObserver o)
{
    observer.store(o);
}

void LogPlatformInfo()
{
    const char *const fn = "LogPlatformInfo";
    struct utsname info;
    if (uname(&info) != 0) {
        logStream(Error, "vynlogging", __LINE__, fn) << "unable to detect os type and version";
    } else {
        logStream(Info, "vynlogging", __LINE__, fn) << info.sysname << info.release << info.machine << info.version;
    }
    logStream(Info, "vynlogging", __LINE__, fn) << "Application name:" << QCoreApplication::applicationName();
    logStream(Info, "vynlogging", __LINE__, fn) << "Organisation :" << QCoreApplication::organizationName();
    logStream(Info, "vynlogging", __LINE__, fn) << "Home folder:" << QDir::homePath();
    logStream(Info, "vynlogging", __LINE__, fn)
        << "Data location:" << QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    logStream(Info, "vynlogging", __LINE__, fn)
        << "Document location:" << QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString logLevelName(int level)
{
    static const char *const names[] = { "Trace", "Debug", "Info", "Warning", "Error", "Fatal" };
    if (level < 0 || level > Fatal)
        return QString();
    return QString::fromLatin1(names[level]);
}

int logLevelFromName(const QString &name)
{
    static const char *const names[] = { "trace", "debug", "info", "warning", "error", "fatal" };
    const QString n = name.trimmed().toLower();
    for (int i = 0; i <= Fatal; ++i) {
        if (n == QLatin1String(names[i]))
            return i;
    }
    return Debug;
}

#ifndef VYNLOGGING_H
#define VYNLOGGING_H

#include <QDebug>
#include <QIODevice>
#include <QString>

enum LogLevel { Trace = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Fatal = 5 };

// Carries the context of one message; the text composed by QDebug arrives in one write.
class LogDevice : public QIODevice
{
public:
    LogDevice(int level, const char *file, int line, const char *function);
    ~LogDevice() override;

    bool hasWritten() const { return written; }

protected:
    qint64 readData(char *data, qint64 maxlen) override;
    qint64 writeData(const char *data, qint64 len) override;

private:
    int level;
    const char *file;
    int line;
    const char *function;
    bool written = false;
};

QDebug logStream(int level, const char *file, int line, const char *function);
void writeLogLine(int level, const char *file, int line, const char *function, const QString &message);
void setLogFileName(const QString &name);
void setLogLevel(int level);
int logLevel();
// Debug lines go to the file set from now on; false when it could not be opened (they still go
// to standard output).
bool startLogging();
bool isLoggingActive();
void LogPlatformInfo();
QString logLevelName(int level);
int logLevelFromName(const QString &name);

// Tests may observe every emitted line (after the threshold) without parsing standard output.
using LogLineObserver = void (*)(int level, const QString &line);
void setLogLineObserver(LogLineObserver observer);

// True when a line of this level would be written: the message is then composed at all.
bool logWanted(int level);
// Swallows the composed stream, so that the macro stays one expression.
struct LogDiscard
{
    void operator&(const QDebug &) const { }
};

// A line below the threshold costs one comparison: nothing is allocated or formatted for it.
#define VYNLOG(level) !logWanted(level) ? (void)0 : LogDiscard() & logStream((level), __FILE__, __LINE__, Q_FUNC_INFO)
#define LOG_DEBUG VYNLOG(Debug)
#define LOG_INFO VYNLOG(Info)
#define LOG_WARNING VYNLOG(Warning)
#define LOG_ERROR VYNLOG(Error)
#define LOG_FATAL VYNLOG(Fatal)

#endif

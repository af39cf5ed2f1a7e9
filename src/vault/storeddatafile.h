#ifndef STOREDDATAFILE_H
#define STOREDDATAFILE_H

#include <QIODevice>
#include <QString>

#include <atomic>
#include <sys/types.h>

// The open stored data of a vault file, by a descriptor of its own: an open, a size or a resize
// costs its one system call, where a QFile also asks the file's status at every open and seeks
// before a write. Opened as QFile opens, with reads and writes positioned by the caller. Whether
// it is open may be asked from any thread; the rest under the owner's lock.
class StoredDataFile
{
public:
    StoredDataFile() = default;
    ~StoredDataFile() { close(); }
    StoredDataFile(const StoredDataFile &) = delete;
    StoredDataFile &operator=(const StoredDataFile &) = delete;

    void setFileName(const QString &path) { name = path; }
    QString fileName() const { return name; }
    // As QFile::open: ReadOnly reads; WriteOnly makes a missing file and, without ReadOnly,
    // empties it; Truncate empties it.
    bool open(QIODevice::OpenMode mode);
    enum Making { Made, AlreadyThere, NotMade };
    // A new file, made exclusively (never through a link at its name) and opened for reading and
    // writing; nothing is opened when something stands at the name already.
    Making create(mode_t mode);
    void close();
    bool isOpen() const { return fd.load() >= 0; }
    int handle() const { return fd.load(); }
    // Asked of the open file; 0 when it cannot be.
    qint64 size() const;
    bool resize(qint64 size);
    QIODevice::OpenMode openMode() const { return isOpen() ? mode : QIODevice::NotOpen; }
    bool isReadable() const { return openMode() & QIODevice::ReadOnly; }
    bool isWritable() const { return openMode() & QIODevice::WriteOnly; }
    // The errno of the last open, create or resize that failed, and its text.
    int error() const { return lastError; }
    QString errorString() const;

private:
    QString name;
    std::atomic<int> fd { -1 };
    QIODevice::OpenMode mode = QIODevice::NotOpen;
    int lastError = 0;
};

#endif

#ifndef VYNCRYPTOFILE_H
#define VYNCRYPTOFILE_H

#include "vynciphers.h"

#include <QFile>

// A file whose reads and writes pass through a counter-mode key stream addressed by file
// position, so the program's own data files can be used with a QDataStream like plain files.
// Layout: [512-byte file header when a name is given] magic, caller size, cipher id, IV (plain),
// then the magic through the key stream (the key check), then the payload.
class VYNCryptoFile : public QFile
{
    Q_OBJECT

public:
    enum { CryptoHeaderSize = 20, CheckWordSize = 4 };

    explicit VYNCryptoFile(const QString &fileName);
    ~VYNCryptoFile() override;

    int open(QIODevice::OpenMode mode, int *cipherId, const VYNKey &key, int *callerSize, QString *name);
    int openByValue(QIODevice::OpenMode mode, int cipherId, const VYNKey &key, int callerSize, QString name);
    // From now on a write open makes the file as FileUtils::openFreshFile does (a leftover file or
    // link at the name removed, then created exclusively) with these permission bits.
    void setNewFilePermissions(int permissions) { newFilePermissions = permissions; }
    // Writes `length` bytes that follow `pad` bytes of room in buffer, encrypting in place.
    qint64 writeDataE(char *buffer, qint64 length, int pad);
    // After a write open failed: ENOSPC or EDQUOT when it was for the drive's room, else 0
    // (FileUtils::spaceError, kept past the close). A file the open made is removed again.
    int openSpaceFailure() const { return openSpaceError; }
    // After a write open failed: the system's reason, where it gave one ("Read-only file system").
    QString openFailure() const { return openError; }

    // Results of open, openByValue and reKey; reKey gives those of opening the old file too.
    enum Result : int {
        Done = 0,
        NotOpened = 1, // for writing also an unknown cipher id or a damaged key
        CutShort = 2, // the crypto header or the key check
        NotOurs = 3, // not a file of this kind, or an unknown cipher id in it
        WrongKey = 4, // not under the key; with a name also the file header not read or written
        NoMode = 5, // open: neither reading nor writing asked
        NotCreated = 5, // reKey: the new file cannot be created
        NoRandom = 6, // open: no random bytes for the IV
        NewFileFailed = 6, // reKey: a damaged new key, or the new file's header cannot be written
        WriteFailed = VYNException::WriteFailed, // reKey: the payload, or the new file not put in place
        ReadFailed = VYNException::ReadFailed, // reKey: the payload
    };

    // Re-encrypts a file without file header from oldKey to newKey, keeping its cipher id and
    // caller value, through "<path>.tmp" moved over it when complete: on any failure the file
    // stays as it was.
    static int reKey(const QString &path, const VYNKey &oldKey, const VYNKey &newKey);

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    int openForWrite(QIODevice::OpenMode mode, int cipherId, const VYNKey &key, int callerSize, const QString &name);
    int openForRead(QIODevice::OpenMode mode, int *cipherId, const VYNKey &key, int *callerSize, QString *name);
    int failOpen(int result);
    void setUpStream(int cipherId, const VYNKey &key);
    void applyStream(unsigned char *data, qint64 length, qint64 position) const;
    void forgetKey();
    int openSpaceError = 0;
    QString openError;
    bool openMadeFile = false; // the last write open created the file (it may be gone again)

    bool encrypting = false;
    AesContext aesKey;
    QByteArray keyBytes;
    unsigned char iv[8] = {};
    int passes = 0;
    int newFilePermissions = -1; // -1: opened as QFile opens
    QByteArray scratch; // reused by writeData so a write allocates nothing
};

#endif

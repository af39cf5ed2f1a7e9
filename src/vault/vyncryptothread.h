#ifndef VYNCRYPTOTHREAD_H
#define VYNCRYPTOTHREAD_H

#include "vynciphers.h"

#include <QDateTime>
#include <QString>
#include <QThread>

#include <atomic>
#include <functional>

class QFile;
class VYNFile;
class VYNItem;

// Moves one whole file between the local disk and a vault per run, off the GUI thread, with
// progress and cancel. The caller fills the job fields while the thread is not running, starts
// it, keeps its events flowing until it has finished and then reads result (an exception code).
// It needs the item tree, so it lives beside it rather than with the ciphers.
class VYNCryptoThread : public QThread
{
    Q_OBJECT

public:
    // 2 is no job: a stray value is refused rather than taken for one.
    enum Function { EncryptToVault = 0, DecryptFromVault = 1, CopyLocal = 3 };
    using FreeDiskFunction = std::function<int(const QString &path, quint64 &bytes)>;

    VYNCryptoThread();
    ~VYNCryptoThread() override;

    // The copy loops. Both write "<target>.tmp" and move it over the target only when it is
    // complete; on any failure or cancel the partial file is removed and the old target stays.
    // encrypt: 0, 14 write, 15 read, 16 cancelled, 18 no random IV or no cipher, 19 not opened.
    int encrypt(const QString &source, const QString &storagePath, const QString &internalPath);
    // decrypt: 0, 14 write, 15 read or no header, 16 cancelled, 19 not opened, 20 no storage file.
    int decrypt(const QString &storagePath, const QString &target);

    void setKey(const VYNKey &newKey, int newCipherId);

    std::atomic<bool> canceled { false };
    int result = 0;
    int function = EncryptToVault;
    // Encrypt: the item path of the vault folder that receives the file.
    QString targetFolder;
    QDateTime headerTime;
    bool overwrite = false;
    bool replacing = false;
    // Encrypt and local copy: the source file; decrypt: the target file.
    QString localPath;
    // Local copy: the file written (replaced when it exists); with moveSource the source goes
    // once the copy is in place.
    QString copyTarget;
    bool moveSource = false;
    // Decrypt: the item path of the vault file.
    QString vaultPath;
    // Decrypt: the local folder the user chose; the target must lie below it, and every name
    // between the two must be a valid file name. Empty: the target's own folder.
    QString targetBase;
    bool isFolder = false;
    qint64 fileSize = 0;
    VYNKey key;
    int cipherId = 0;
    // Where the free space of the vault's drive comes from; tests put a full disk here.
    FreeDiskFunction freeDisk;

signals:
    void progress(int percentDone);
    void VYNCryptToError(QString text);
    void VYNFileAccessDeny(QString text);

public slots:
    void progress_canceled();

protected:
    void run() override;

private:
    void encryptIntoVault();
    void decryptFromVault();
    void copyLocalFile();
    void tellWriteError(const QString &target);
    void removeFailedItem(VYNFile *file);
    bool isTargetInsideBase() const;
    using BufferCipher = int (*)(char *, int, quint64, const char *, int, const VYNKey &);
    // Without a cipher the bytes go as they are. A failed write leaves its reason in writeError.
    int copyChunks(QFile &in, QFile &out, qint64 total, const char *iv, BufferCipher cipher);
    QString writeError;
};

#endif

#ifndef FILECIPHER_H
#define FILECIPHER_H

#include "vynciphers.h"

#include <QDateTime>
#include <QString>

class QFile;

// Whole-file copies into the vault storage format (512-byte header, then the content encrypted
// at its absolute offsets) and back. The target is written beside it under a random name, made
// exclusively (never through a link), and renamed over the target only when everything was
// written; on failure nothing is left behind (a partial plain copy is wiped first).
// Both throw VYNException (GeneralError) when a file cannot be opened.
struct FileCipherResult
{
    enum : int {
        Done = 0,
        NoRandom = 2, // encryptFile: no random IV
        HeaderUnreadable = 2, // decryptFile: the header unreadable or not matching
        HeaderNotWritten = 3, // encryptFile
        WriteFailed = VYNException::WriteFailed,
        ReadFailed = VYNException::ReadFailed,
    };
};
// reason, when given, takes the system's text of a write that failed ("No space left on device").
int encryptFile(const QString &source, const QString &target, const QString &name, int cipherId, const VYNKey &key,
    QString *reason = nullptr);
// permissions: the plain copy's bits (less the umask) from its first moment.
int decryptFile(const QString &source, const QString &target, int cipherId, const VYNKey &key, int permissions = 0666);
// The same from a source the caller opened (read from where it stands), created being the time
// the header keeps: for a file reached by descriptor, whose name may lead elsewhere by now.
int encryptOpenedFile(QFile &source, const QDateTime &created, const QString &target, const QString &name, int cipherId,
    const VYNKey &key, QString *reason = nullptr);
// The plain content written into a target the caller opened and made, at its current position;
// the caller syncs, names and, on failure, removes it.
int decryptIntoFile(const QString &source, QFile &target, int cipherId, const VYNKey &key);

#endif

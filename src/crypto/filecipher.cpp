/*
 * Encrypts and decrypts whole files by streaming them in chunks through the buffer cipher, after
 * the header has been dealt with. Both ways of encrypting meet in encryptOpened, which draws an IV
 * and writes the header, and both directions share copyContent. The output grows in a temporary
 * file that finish moves over the target or discard removes; decryptIntoFile instead writes
 * straight into the caller's file and leaves it there. Files that cannot be opened throw, while
 * later failures come back as result codes.
 */
#include "filecipher.h"

#include "fileutils.h"
#include "runmark.h"
#include "vynexception.h"
#include "vynlogging.h"

#include <QFile>

#include <openssl/rand.h>

namespace {

const qint64 chunkSize = 65536;

void openFiles(QFile &source, QFile &target, const QString &targetPath, int permissions)
{
    // The source is opened first, so a missing one throws before any temporary file exists.
    if (!source.open(QIODevice::ReadOnly)) {
        LOG_ERROR << "cannot open file for read" << source.fileName();
        throw VYNException(QStringLiteral("cannot open file for read ") + source.fileName());
    }
    // Unbuffered: a failed write shows at the call that made it, header included.
    if (!FileUtils::openNewFile(target, QIODevice::WriteOnly | QIODevice::Unbuffered, permissions)) {
        LOG_ERROR << "cannot open file for write" << targetPath;
        throw VYNException(QStringLiteral("cannot open file for write ") + targetPath);
    }
}

// Copies the rest of source to target through the buffer cipher. The stored content starts at
// offset 512 in either direction, so that is where the key stream starts.
int copyContent(QFile &source, QFile &target, const char *iv, int cipherId, const VYNKey &key)
{
    QByteArray buffer(int(chunkSize), Qt::Uninitialized);
    // The first chunk uses the key stream from byte 512, which is block 32; after a full chunk the
    // next one starts at 512 + 65536 = 66048.
    quint64 position = FileHeaderSize;
    for (;;) {
        // A read may return less than a chunk before the end of the file. Only zero ends the loop,
        // and position moves by the bytes really read, so the key stream stays in step.
        const qint64 count = source.read(buffer.data(), chunkSize);
        if (count < 0) {
            LOG_ERROR << "error reading file" << source.fileName() << source.errorString();
            return FileCipherResult::ReadFailed;
        }
        if (count == 0)
            return FileCipherResult::Done;
        // The cipher is an XOR with the key stream, so this one call both encrypts and decrypts.
        // Its failure is reported as WriteFailed too, but then the file holds no error text to
        // pass on.
        if (encryptBuffer(buffer.data(), int(count), position, iv, cipherId, key) != CryptoResult::Done)
            return FileCipherResult::WriteFailed;
        // Past a short write, so that the write that fails leaves the system's reason.
        if (!FileUtils::writeAll(target, buffer.constData(), count)) {
            LOG_ERROR << "error writing file" << target.fileName() << target.errorString();
            return FileCipherResult::WriteFailed;
        }
        position += quint64(count);
    }
}

// Flushes and closes the temporary target, then moves it over the real one.
int finish(QFile &tmp, const QString &target)
{
    // The flush result is kept from before the close and the error state is looked at after it,
    // since either step can bring up a late write failure. The move comes last in the condition,
    // so an incomplete file never replaces the target.
    const bool flushed = tmp.flush();
    tmp.close();
    if (!flushed || tmp.error() != QFileDevice::NoError || !FileUtils::moveReplace(tmp.fileName(), target)) {
        LOG_ERROR << "error writing file" << target << tmp.errorString();
        return FileCipherResult::WriteFailed;
    }
    return FileCipherResult::Done;
}

// A plain partial copy is wiped before it goes.
int discard(QFile &tmp, int result, bool plain)
{
    // Closes before removing, and hands the result back so that callers can clean up and return in
    // one statement.
    tmp.close();
    FileUtils::removeFile(tmp.fileName(), plain);
    return result;
}

// The system's text of the target's failed write, for the caller's message.
void noteReason(const QFile &tmp, QString *reason)
{
    // Without a recorded file error the caller's text stays as it was.
    if (reason && tmp.error() != QFileDevice::NoError)
        *reason = tmp.errorString();
}

int copyAndFinish(QFile &source, QFile &tmp, const QString &target, const char *iv, int cipherId, const VYNKey &key,
    bool plain, QString *reason = nullptr)
{
    int result = copyContent(source, tmp, iv, cipherId, key);
    if (result == FileCipherResult::Done)
        result = finish(tmp, target);
    // The reason is taken before discard, whose close could change the file's error state. A
    // failed read gives no reason here.
    if (result == FileCipherResult::WriteFailed)
        noteReason(tmp, reason);
    return result != FileCipherResult::Done ? discard(tmp, result, plain) : FileCipherResult::Done;
}

int encryptOpened(QFile &in, QFile &out, const QDateTime &created, const QString &target, const QString &name,
    int cipherId, const VYNKey &key, QString *reason = nullptr);

} // namespace

int encryptFile(
    const QString &source, const QString &target, const QString &name, int cipherId, const VYNKey &key, QString *reason)
{
    LOG_DEBUG << "encrypting" << source << "to" << target;
    QFile in(source);
    QFile out(RunMark::uniqueTempName(target));
    openFiles(in, out, target, 0666);
    return encryptOpened(in, out, FileUtils::created(source), target, name, cipherId, key, reason);
}

int encryptOpenedFile(QFile &source, const QDateTime &created, const QString &target, const QString &name, int cipherId,
    const VYNKey &key, QString *reason)
{
    LOG_DEBUG << "encrypting an opened file to" << target;
    QFile out(RunMark::uniqueTempName(target));
    // Only the target is opened here; the source is already open and is neither rewound nor
    // closed.
    if (!FileUtils::openNewFile(out, QIODevice::WriteOnly | QIODevice::Unbuffered, 0666)) {
        LOG_ERROR << "cannot open file for write" << target;
        throw VYNException(QStringLiteral("cannot open file for write ") + target);
    }
    return encryptOpened(source, out, created, target, name, cipherId, key, reason);
}

int decryptIntoFile(const QString &source, QFile &target, int cipherId, const VYNKey &key)
{
    LOG_DEBUG << "decrypting" << source << "into an opened file";
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        LOG_ERROR << "cannot open file for read" << source;
        throw VYNException(QStringLiteral("cannot open file for read ") + source);
    }
    char iv[8];
    QDateTime time;
    QString name;
    // The header is checked before anything is written, so an unreadable one leaves the target
    // untouched. On success the source stands at offset 512, where copyContent goes on. The
    // decoded time and name are not used.
    if (readFileHeader(&in, iv, &time, &name, cipherId, key) != ReadHeaderResult::Done) {
        LOG_ERROR << "Error during readFileHeader";
        return FileCipherResult::HeaderUnreadable;
    }
    return copyContent(in, target, iv, cipherId, key);
}

namespace {

int encryptOpened(QFile &in, QFile &out, const QDateTime &created, const QString &target, const QString &name,
    int cipherId, const VYNKey &key, QString *reason)
{
    char iv[8];
    // Each encryption draws its own IV, which keeps files under the same key on different key
    // streams.
    if (RAND_bytes(reinterpret_cast<unsigned char *>(iv), int(sizeof iv)) != 1) {
        LOG_ERROR << "Could not create random bytes.";
        return discard(out, FileCipherResult::NoRandom, false);
    }
    if (writeFileHeader(&out, iv, created, name, cipherId, key) != WriteHeaderResult::Done) {
        LOG_ERROR << "error during writeFileHeader" << out.errorString();
        // A header the drive refused is a failed write like any other, with its reason.
        if (out.error() == QFileDevice::NoError)
            return discard(out, FileCipherResult::HeaderNotWritten, false);
        // The reason has to be read before discard closes the file.
        noteReason(out, reason);
        return discard(out, FileCipherResult::WriteFailed, false);
    }
    // The partial output is in the storage format, so plain is false and it is removed without a
    // wipe.
    return copyAndFinish(in, out, target, iv, cipherId, key, false, reason);
}

}

int decryptFile(const QString &source, const QString &target, int cipherId, const VYNKey &key, int permissions)
{
    LOG_DEBUG << "decrypting" << source << "to" << target;
    QFile in(source);
    QFile out(FileUtils::siblingTempName(target));
    openFiles(in, out, target, permissions);
    char iv[8];
    QDateTime time;
    QString name;
    // Success leaves the source at the start of the content, so no seek is needed before the copy.
    if (readFileHeader(&in, iv, &time, &name, cipherId, key) != ReadHeaderResult::Done) {
        LOG_ERROR << "Error during readFileHeader";
        return discard(out, FileCipherResult::HeaderUnreadable, true);
    }
    LOG_DEBUG << "read header name" << name << time.toString();
    // plain is true, so a partial copy is wiped on failure. No reason is passed, and the caller
    // learns of a failed write from the result alone.
    return copyAndFinish(in, out, target, iv, cipherId, key, true);
}

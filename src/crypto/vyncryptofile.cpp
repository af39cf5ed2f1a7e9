/*
 * Encrypts and decrypts a QFile on the fly, and re-encrypts whole files under a new key. Both
 * kinds of open write or read the crypto header in plain, then call setUpStream, which turns on
 * the encrypting flag; from there the QIODevice reads and writes that arrive in readData and
 * writeData pass through applyStream. The key stream depends on the file position alone, so
 * seeking needs no extra state. The key copy, IV and pass count are shared by these steps and live
 * until forgetKey, which runs at the next open, on a failed open and on destruction.
 */
#include "vyncryptofile.h"

#include "fileutils.h"
#include "vynlogging.h"

#include <QDateTime>
#include <QtEndian>

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

namespace {
// Data moves through the key stream in pieces of this size, small enough to stay in the cache.
const qint64 writeChunk = 65536;
}

VYNCryptoFile::VYNCryptoFile(const QString &fileName)
    : QFile(fileName)
{
}

VYNCryptoFile::~VYNCryptoFile()
{
    forgetKey();
}

// Puts the object back in its plain state: with encrypting off, readData and writeData hand the
// bytes straight to QFile. The opens rely on this, since they write and read the crypto header
// before the key stream is set up.
void VYNCryptoFile::forgetKey()
{
    encrypting = false;
    passes = 0;
    // data() on a shared array would detach and wipe a fresh copy, leaving the real bytes alone,
    // so only an unshared array is wiped.
    if (keyBytes.isDetached())
        OPENSSL_cleanse(keyBytes.data(), size_t(keyBytes.size()));
    keyBytes.clear();
    aesKey.clear();
    OPENSSL_cleanse(iv, sizeof iv);
}

// Drops the key and closes the file, then hands the result back so that a caller can leave in one
// return statement.
int VYNCryptoFile::failOpen(int result)
{
    forgetKey();
    close();
    return result;
}

// For writing, cipherId and callerSize are inputs; for reading they are filled from the file. A
// null name counts as an empty one when writing: no file header.
int VYNCryptoFile::open(QIODevice::OpenMode mode, int *cipherId, const VYNKey &key, int *callerSize, QString *name)
{
    forgetKey();
    if (isOpen())
        close();
    // Writing is tested first, so ReadWrite, which contains both bits, takes the write path and
    // starts a new header.
    if (mode & QIODevice::WriteOnly)
        return openForWrite(mode, *cipherId, key, *callerSize, name ? *name : QString());
    if (mode & QIODevice::ReadOnly)
        return openForRead(mode, cipherId, key, callerSize, name);
    return NoMode;
}

int VYNCryptoFile::openByValue(QIODevice::OpenMode mode, int cipherId, const VYNKey &key, int callerSize, QString name)
{
    return open(mode, &cipherId, key, &callerSize, &name);
}

int VYNCryptoFile::openForWrite(
    QIODevice::OpenMode mode, int cipherId, const VYNKey &key, int callerSize, const QString &name)
{
    // Cleared before the first check, so that the failure getters tell of this open and not of an
    // earlier one.
    openSpaceError = 0;
    openError.clear();
    openMadeFile = false;
    // An unknown id has no key length: the payload would go out unencrypted.
    if (!isKnownCipherId(cipherId) || !key.isValid()) {
        LOG_ERROR << "VYNCryptoFile: unknown cipher or damaged key" << cipherId;
        return NotOpened;
    }
    if (RAND_bytes(iv, int(sizeof iv)) != 1) {
        LOG_ERROR << "Could not create random bytes.";
        return NoRandom;
    }
    // Any value from 0 up asks for a newly created file; the default -1 leaves the open to QFile.
    const bool fresh = newFilePermissions >= 0;
    const bool opened = fresh
        ? FileUtils::openFreshFile(*this, mode | QIODevice::Unbuffered, newFilePermissions, &openError)
        : QFile::open(mode | QIODevice::Unbuffered);
    if (!opened) {
        if (!fresh)
            openError = errorString();
        return NotOpened;
    }
    // reKey reads this after a failure to tell a file that could not be created from one that
    // could not take its header.
    openMadeFile = true;
    // A file made here that cannot take its headers (a full drive) goes again: one left for
    // every attempt would gather.
    auto fail = [this, fresh](int result) {
        openSpaceError = FileUtils::spaceError(*this); // close() forgets the error
        if (error() != QFileDevice::NoError)
            openError = errorString();
        failOpen(result);
        if (fresh)
            QFile::remove(fileName()); // by name: this object keeps its error text
        return result;
    };
    // The file header, when asked for, comes first and carries the same IV as the crypto header,
    // so the IV must be drawn before this point.
    if (!name.isEmpty()
        && writeFileHeader(this, reinterpret_cast<const char *>(iv), QDateTime(), name, cipherId, key)
            != WriteHeaderResult::Done) {
        LOG_ERROR << "error during writeFileHeader";
        return fail(WrongKey);
    }
    // Four fields at offsets 0, 4, 8 and 12; the 8-byte IV ends at 20, which is CryptoHeaderSize.
    // The numbers are little-endian on any machine: a caller size of 258 is stored as 02 01 00 00.
    // A negative size survives the trip through quint32 and back.
    char header[CryptoHeaderSize];
    qToLittleEndian<quint32>(VYNCheckConstant, header);
    qToLittleEndian<quint32>(quint32(callerSize), header + 4);
    qToLittleEndian<quint32>(quint32(cipherId), header + 8);
    std::memcpy(header + 12, iv, sizeof iv);
    if (write(header, CryptoHeaderSize) != CryptoHeaderSize) {
        LOG_ERROR << "VYNCryptoFile: cannot write the crypto header" << fileName() << errorString();
        return fail(NotOpened);
    }
    // Only now, after the plain header: a reader needs the IV and cipher id before it can decrypt
    // anything. Without a file header the check word lies at positions 20 to 23, so it takes bytes
    // 4 to 7 of key stream block 1, and the payload starts at 24.
    setUpStream(cipherId, key);
    char check[CheckWordSize];
    qToLittleEndian<quint32>(VYNCheckConstant, check);
    if (write(check, CheckWordSize) != CheckWordSize) {
        LOG_ERROR << "VYNCryptoFile: cannot write the key check" << fileName() << errorString();
        return fail(NotOpened);
    }
    return Done;
}

int VYNCryptoFile::openForRead(
    QIODevice::OpenMode mode, int *cipherId, const VYNKey &key, int *callerSize, QString *name)
{
    // Read where others may have put a FIFO or a link at the name: refused, never waited on.
    int found = FileUtils::OwnEntry;
    if (!FileUtils::openPlainFile(*this, mode | QIODevice::Unbuffered, &found)) {
        // Kept at once, because later calls may change errno.
        const int err = errno;
        if (found == FileUtils::LinkEntry || found == FileUtils::WrongKind) {
            setErrorString(FileUtils::plantedReason(fileName(), found));
            return NotOurs;
        }
        setErrorString(QString::fromLocal8Bit(std::strerror(err)));
        return NotOpened;
    }
    // A non-empty name asks for the file header to be read first. *cipherId must then hold the
    // expected id on entry, as the id stored in the crypto header has not been reached yet. The
    // header's IV and time are not used here.
    if (name && !name->isEmpty()) {
        char headerIv[8];
        QDateTime time;
        if (readFileHeader(this, headerIv, &time, name, *cipherId, key) != ReadHeaderResult::Done) {
            LOG_ERROR << "error during writeFileHeader";
            return failOpen(WrongKey);
        }
    }
    const QByteArray header = read(CryptoHeaderSize);
    if (header.size() < CryptoHeaderSize)
        return failOpen(CutShort);
    const char *h = header.constData();
    if (qFromLittleEndian<quint32>(h) != VYNCheckConstant)
        return failOpen(NotOurs);
    const int storedId = int(qFromLittleEndian<quint32>(h + 8));
    if (!isKnownCipherId(storedId)) {
        LOG_ERROR << "VYNCryptoFile: unknown cipher in" << fileName() << storedId;
        return failOpen(NotOurs);
    }
    *callerSize = int(qFromLittleEndian<quint32>(h + 4));
    *cipherId = storedId;
    // Checked after the caller's values are filled in, so a WrongKey from here or from the check
    // word still reports the file's cipher id and caller size.
    if (!key.isValid())
        return failOpen(WrongKey);
    std::memcpy(iv, h + 12, sizeof iv);
    setUpStream(storedId, key);
    char check[CheckWordSize];
    if (read(check, CheckWordSize) != CheckWordSize)
        return failOpen(CutShort);
    // The word was written through the key stream, so it reads back as the constant when the key
    // matches. The read has also moved the position to the start of the payload.
    if (qFromLittleEndian<quint32>(check) != VYNCheckConstant)
        return failOpen(WrongKey);
    return Done;
}

// Expects iv to be filled already and the key to hold at least props.bytes() bytes. A 128-bit
// cipher gives one pass, a 256-bit one two.
void VYNCryptoFile::setUpStream(int cipherId, const VYNKey &key)
{
    const VYNCipherProps props(cipherId);
    passes = props.bits() / 128;
    // Built from a raw pointer, so the bytes are copied: forgetKey can wipe them without touching
    // the caller's key.
    keyBytes = QByteArray(key.bytes().constData(), props.bytes());
    aesKey.setKey(reinterpret_cast<const unsigned char *>(keyBytes.constData()));
    encrypting = true;
}

// The XOR over all passes of AES(iv ^ m(k) || block number), m(0) zero, m(k) key bytes 16k..16k+7.
void VYNCryptoFile::applyStream(unsigned char *data, qint64 length, qint64 position) const
{
    const unsigned char *k = reinterpret_cast<const unsigned char *>(keyBytes.constData());
    unsigned char counter[AesContext::BlockSize];
    // The last eight counter bytes hold the block number, the first eight the masked IV. Position
    // 100 is block 6, and the remainder 4 tells ctrXor how far into that block to start. The loop
    // rewrites just the first half, so the block number serves each pass.
    qToBigEndian<quint64>(quint64(position) / AesContext::BlockSize, counter + 8);
    for (int pass = passes - 1; pass >= 0; --pass) {
        for (int i = 0; i < 8; ++i)
            counter[i] = pass > 0 ? iv[i] ^ k[16 * pass + i] : iv[i];
        aesKey.ctrXor(counter, int(position % AesContext::BlockSize), data, size_t(length));
    }
}

qint64 VYNCryptoFile::readData(char *data, qint64 maxSize)
{
    if (!encrypting)
        return QFile::readData(data, maxSize);
    // Chunk by chunk, as writeData goes: each is decrypted while the read has just brought it into
    // the cache, instead of every pass of the key stream walking a large buffer in memory again.
    const qint64 position = pos();
    qint64 total = 0;
    while (total < maxSize) {
        const qint64 n = qMin(writeChunk, maxSize - total);
        const qint64 count = QFile::readData(data + total, n);
        // Bytes already decrypted are reported before an error is; -1 is returned only when
        // nothing was read.
        if (count < 0)
            return total > 0 ? total : -1;
        applyStream(reinterpret_cast<unsigned char *>(data + total), count, position + total);
        total += count;
        if (count < n)
            break;
    }
    return total;
}

qint64 VYNCryptoFile::writeData(const char *data, qint64 size)
{
    if (!encrypting)
        return QFile::writeData(data, size);
    // The caller's data is const and must stay plain, so each chunk is encrypted in this copy. A
    // write of 150000 bytes goes out as 65536, 65536 and 18928.
    if (scratch.size() < writeChunk)
        scratch.resize(int(writeChunk));
    // QIODevice moves pos() only after writeData returns, so the loop adds total itself to find
    // each chunk's place in the key stream.
    const qint64 position = pos();
    qint64 total = 0;
    while (total < size) {
        const qint64 n = qMin(writeChunk, size - total);
        unsigned char *chunk = reinterpret_cast<unsigned char *>(scratch.data());
        std::memcpy(chunk, data + total, size_t(n));
        applyStream(chunk, n, position + total);
        const qint64 written = QFile::writeData(scratch.constData(), n);
        if (written < 0)
            return total > 0 ? total : -1;
        total += written;
        // A short write ends the loop. The caller can send the rest again: at the same position it
        // gets the same key stream.
        if (written < n)
            break;
    }
    return total;
}

// With pad 16 and length 100, bytes 16 to 115 are encrypted and written, and the first 16 are left
// alone. The buffer holds encrypted bytes afterwards, so passing it again for the same position
// would undo the encryption.
qint64 VYNCryptoFile::writeDataE(char *buffer, qint64 length, int pad)
{
    const qint64 position = pos();
    if (encrypting)
        applyStream(reinterpret_cast<unsigned char *>(buffer + pad), length, position);
    // The data is already encrypted: write it past the key stream, through QIODevice for the position.
    const bool wasEncrypting = encrypting;
    encrypting = false;
    const qint64 written = write(buffer + pad, length);
    encrypting = wasEncrypting;
    LOG_DEBUG << "\nVYNCryptoFile::writeDataE: " << written << "bytes written, " << QDateTime::currentDateTime();
    return written;
}

int VYNCryptoFile::reKey(const QString &path, const VYNKey &oldKey, const VYNKey &newKey)
{
    VYNCryptoFile in(path);
    int cipherId = 0;
    int callerSize = 0;
    // Empty, so open looks for no file header.
    QString noHeader;
    const int opened = in.open(QIODevice::ReadOnly, &cipherId, oldKey, &callerSize, &noHeader);
    if (opened != Done) {
        if (opened == NotOpened)
            LOG_ERROR << "cannot open file" << path << in.errorString();
        return opened;
    }
    if (!newKey.isValid()) {
        LOG_ERROR << "reKey: damaged new key";
        return NewFileFailed;
    }
    VYNCryptoFile out(path + QStringLiteral(".tmp"));
    // The old file's bits from the first moment: a key file stays as private as it was.
    struct stat info;
    // A mode of 0100640 gives 0640; if the old file cannot be examined, only the owner gets
    // access.
    out.setNewFilePermissions(
        ::stat(QFile::encodeName(path).constData(), &info) == 0 ? int(info.st_mode & 0777) : 0600);
    const int created
        = out.openByValue(QIODevice::WriteOnly | QIODevice::Truncate, cipherId, newKey, callerSize, QString());
    if (created != Done) {
        LOG_ERROR << "cannot open file" << out.fileName() << out.errorString();
        const bool made = out.openMadeFile;
        out.remove();
        // Missing random bytes stop the open before any file is made, so that case is named beside
        // the made flag; what remains is a file that could not be created.
        return made || created == NoRandom ? NewFileFailed : NotCreated;
    }
    QByteArray buffer(int(writeChunk), Qt::Uninitialized);
    int result = Done;
    for (;;) {
        // Reading decrypts with the old key and writing encrypts with the new one and its own new
        // IV, so the payload is plain only in this buffer, which is wiped after the loop.
        const qint64 count = in.read(buffer.data(), writeChunk);
        if (count < 0) {
            LOG_ERROR << "reKey: cannot read" << path << in.errorString();
            result = ReadFailed;
            break;
        }
        if (count == 0)
            break;
        if (out.write(buffer.constData(), count) != count) {
            LOG_ERROR << "reKey: cannot write" << out.fileName() << out.errorString();
            result = WriteFailed;
            break;
        }
    }
    OPENSSL_cleanse(buffer.data(), size_t(buffer.size()));
    in.close();
    out.close();
    // Closing can fail too, so the error state is looked at after close(), and the old file is
    // replaced only when the new one is complete.
    if (result == Done && (out.error() != QFileDevice::NoError || !FileUtils::moveReplace(out.fileName(), path)))
        result = WriteFailed;
    if (result != Done)
        out.remove();
    return result;
}

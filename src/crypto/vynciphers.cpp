/*
 * Holds the vault's cryptography: keys, a seekable buffer cipher, the file header, a text cipher
 * and the key chain file. The buffer cipher builds its counter block from an 8-byte IV and an
 * absolute offset, so a range can be handled alone and the same XOR encrypts and decrypts. VYNKey
 * keeps the key bytes with an AES context prepared on first use, which must be cleared when the
 * bytes change. The header code rests on the buffer cipher, while key wrapping and text use
 * several passes of the plain counter stream. Constants, offsets and byte orders are part of the
 * stored formats.
 */
#include "vynciphers.h"

#include "fileutils.h"
#include "vyndatastream.h"
#include "vynlogging.h"

#include <QCryptographicHash>
#include <QFile>
#include <QtEndian>

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <pthread.h>
#include <unistd.h>

namespace {

// Fixed by stored data: used as its 32 character bytes, never hex-decoded.
const char passwordSalt[] = "3af1b4b9d57fec3f8eacfec3528b5398";
// Leaves out the array's terminating zero.
const int passwordSaltLength = 32;
// Part of the derivation: another count would give other keys for the same passwords.
const int pbkdf2Iterations = 10000;

const int maxNameUnits = 240;
// Pass p takes its counter from the key bytes at 16 * p, so the eight passes read up to byte 119.
const int keyWrapPasses = 8;

void cleanse(QByteArray &bytes)
{
    // Calling data() on a shared array would make a copy and erase only that, so a shared buffer
    // is merely let go. Bytes that must be erased therefore have to sit in an unshared array.
    if (bytes.isDetached())
        OPENSSL_cleanse(bytes.data(), size_t(bytes.size()));
    bytes.clear();
}

// Key-stream slices of the buffer cipher: 1, 2, 4 or 8; 0 for an unknown id.
int sliceCount(int cipherId)
{
    return VYNCipherProps(cipherId).bytes() / AesContext::BlockSize;
}

quint64 counterLow(const unsigned char *counter)
{
    return qFromBigEndian<quint64>(counter + 8);
}

// S(b) ^= AES(counter block b XOR w) for the stream bytes [skip, skip + length) counted from
// the first block; with the plain counter stream this makes the buffer cipher of ids 2-4.
// Blocks go in groups of 256 aligned block numbers: within a group only the last byte of the
// block number changes, so each input block is a copied template with one byte set.
void mixSlice(const AesContext &aes, const unsigned char *counter, int skip, unsigned char *data, size_t length,
    const unsigned char *w)
{
    enum { Group = 256 };
    unsigned char blocks[Group * AesContext::BlockSize];
    unsigned char pattern[AesContext::BlockSize];
    const quint64 first = counterLow(counter);
    const size_t end = size_t(skip) + length;
    const size_t blockCount = (end + AesContext::BlockSize - 1) / AesContext::BlockSize;
    // With a first block number of 250 and 10 blocks, the first round does 6 blocks (250 to 255)
    // from group start 0 and the second does 4 from group start 256.
    for (size_t done = 0; done < blockCount;) {
        // Wraps modulo 2^64, in the same way as the low counter half in ctrXor, so both streams
        // stay on the same block numbers.
        const quint64 number = first + done;
        const quint64 groupStart = number & ~quint64(Group - 1);
        const unsigned within = unsigned(number - groupStart);
        const size_t count = qMin<size_t>(Group - within, blockCount - done);
        std::memcpy(pattern, counter, 8);
        qToBigEndian<quint64>(groupStart, pattern + 8);
        for (int i = 0; i < AesContext::BlockSize; ++i)
            pattern[i] ^= w[i];
        for (size_t j = 0; j < count; ++j) {
            unsigned char *block = blocks + j * AesContext::BlockSize;
            std::memcpy(block, pattern, AesContext::BlockSize);
            // The group start ends in a zero byte, so pattern[15] is just w[15]; the XOR puts in
            // the low byte of the block number. within + j stays below 256 because count stops at
            // the end of the group.
            block[15] = pattern[15] ^ uchar(within + j);
        }
        aes.encryptBlocks(blocks, blocks, count);
        const size_t streamStart = done * AesContext::BlockSize;
        // Cuts off the skipped bytes of the first block and the unused tail of the last. With skip
        // 4 and length 10, end is 14, and stream bytes 4 to 13 go to data bytes 0 to 9.
        const size_t from = qMax(streamStart, size_t(skip));
        const size_t to = qMin(streamStart + count * AesContext::BlockSize, end);
        xorBytes(data + (from - size_t(skip)), blocks + (from - streamStart), to - from);
        done += count;
    }
    // The blocks hold key stream, which together with the stored bytes would give back the
    // content.
    OPENSSL_cleanse(blocks, sizeof blocks);
}

QByteArray headerName(const QString &name)
{
    // A name of 300 units becomes a dot and its last 239 units, 240 in all.
    const QString shortened = name.size() > maxNameUnits ? QLatin1Char('.') + name.right(maxNameUnits - 1) : name;
    const QByteArray utf8 = shortened.toUtf8();
    if (utf8.size() <= FileHeaderNameRoom)
        return utf8;
    // Keep the end (the extension), starting at a character boundary.
    int start = utf8.size() - FileHeaderNameRoom;
    // Continuation bytes have the form 10xxxxxx. Stepping past them only shortens the name, so it
    // still fits the room.
    while (start < utf8.size() && (uchar(utf8.at(start)) & 0xC0) == 0x80)
        ++start;
    return utf8.mid(start);
}

// Seconds since 1970 in 32 bits. An invalid time, one before 1970 and one too late for the field
// all become 0xFFFFFFFF.
quint32 headerTime(const QDateTime &time)
{
    if (!time.isValid())
        return 0xFFFFFFFFu;
    const qint64 seconds = time.toSecsSinceEpoch();
    return seconds < 0 || seconds >= qint64(0xFFFFFFFFu) ? 0xFFFFFFFFu : quint32(seconds);
}

enum HeaderCheck { HeaderFits, HeaderVersionUnknown, HeaderCipherOther };

// Whether a read header is of version 1 and stored under cipherId; logs why not.
HeaderCheck checkHeader(const QByteArray &header, int cipherId, const char *caller)
{
    const int version = uchar(header.at(8));
    if (version != 1) {
        LOG_ERROR << "unknown version field during" << caller << version;
        return HeaderVersionUnknown;
    }
    const int stored = uchar(header.at(9));
    // The id is compared as the single byte the header can hold. The second test refuses an
    // unknown id even when header and caller agree on it.
    if (stored != int(uchar(cipherId)) || (cipherId != CipherNone && !isKnownCipherId(cipherId))) {
        LOG_ERROR << "invalid cipher during" << caller << stored;
        return HeaderCipherOther;
    }
    return HeaderFits;
}

// Decrypts the time and name of a read header; Damaged when the stored name length cannot be right.
int decodeHeaderFields(QByteArray &header, int cipherId, const VYNKey &key, QDateTime *time, QString *name)
{
    char *h = header.data();
    const int length = qFromLittleEndian<quint16>(h + 14);
    // The length is stored unencrypted and must be checked before it is used, because it sets how
    // many bytes are decrypted in place within the header.
    if (length > FileHeaderNameRoom) {
        LOG_ERROR << "invalid name length during readFileHeader" << length;
        return ReadHeaderFileResult::Damaged;
    }
    // Time and name are decrypted at their own file offsets, 10 and 16, with the IV from the start
    // of the same buffer.
    if (encryptBuffer(h + 10, 4, 10, h, cipherId, key) != CryptoResult::Done
        || encryptBuffer(h + 16, length, 16, h, cipherId, key) != CryptoResult::Done)
        return ReadHeaderFileResult::Damaged;
    if (time)
        *time = QDateTime::fromSecsSinceEpoch(qFromLittleEndian<quint32>(h + 10));
    // The name ends at its first zero byte, or at the stored length if there is none.
    if (name)
        *name = QString::fromUtf8(h + 16, int(qstrnlen(h + 16, uint(length))));
    return ReadHeaderFileResult::Done;
}

void drawKeyBytes(QByteArray &bytes)
{
    bytes.resize(VYNKey::Size);
    unsigned char *p = reinterpret_cast<unsigned char *>(bytes.data());
    for (;;) {
        if (RAND_bytes(p, VYNKey::Size) != 1)
            cryptoFatal("error generating random number, abort");
        // The key counts as eight parts of 16 bytes, which serve separately as AES key, block mask
        // and pass counters. If two parts are equal, the whole key is drawn again.
        bool distinct = true;
        for (int a = 0; a < 8 && distinct; ++a) {
            for (int b = a + 1; b < 8 && distinct; ++b)
                distinct = std::memcmp(p + 16 * a, p + 16 * b, 16) != 0;
        }
        if (distinct)
            return;
    }
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // Not a hex digit; fromHex skips such characters.
    return -1;
}

} // namespace

// ---- cipher identifiers

int defaultCipherId()
{
    return CipherAes512;
}

bool isKnownCipherId(int cipherId)
{
    return cipherId >= CipherAes128 && cipherId <= CipherAes1024;
}

QDataStream &operator<<(QDataStream &stream, const CipherId &id)
{
    return stream << qint32(id);
}

QDataStream &operator>>(QDataStream &stream, CipherId &id)
{
    qint32 value = 0;
    stream >> value;
    // Takes any number as it comes; the cipher functions test the id when they use it.
    id = CipherId(value);
    return stream;
}

VYNCipherProps::VYNCipherProps(int id)
{
    static const char *const names[] = { "AES128", "AES256", "AES512", "AES1024" };
    if (!isKnownCipherId(id)) {
        LOG_ERROR << "unknown cipher" << id;
        return;
    }
    m_name = QString::fromLatin1(names[id - 1]);
    // Ids 1 to 4 give 128, 256, 512 and 1024 bits. The names above are indexed the same way, so
    // the ids must stay consecutive.
    m_bits = 128 << (id - 1);
}

// ---- keys

VYNKey::VYNKey()
{
    // A default-constructed key is a fresh random one; Empty is the way to make a key without
    // drawing bytes.
    drawKeyBytes(key);
}

// Copies the bytes into a new array instead of sharing the other key's. Each key then owns an
// unshared buffer, which is what lets cleanse erase it. An AES context that is already prepared is
// copied along.
VYNKey::VYNKey(const VYNKey &other)
    : key(other.key.constData(), other.key.size())
    , aesKey(other.aesKey)
{
}

VYNKey &VYNKey::operator=(const VYNKey &other)
{
    if (this == &other)
        return *this;
    // Erases the old bytes before the array is replaced, as plain assignment would free them
    // unerased.
    wipe();
    key = QByteArray(other.key.constData(), other.key.size());
    aesKey = other.aesKey;
    return *this;
}

VYNKey::~VYNKey()
{
    wipe();
}

void VYNKey::wipe()
{
    cleanse(key);
    aesKey.clear();
}

void VYNKey::replaceBytes(const QByteArray &bytes)
{
    // Also drops the AES context, which would otherwise go on using the old bytes.
    wipe();
    key = QByteArray(bytes.constData(), bytes.size());
}

VYNKey VYNKey::fromPassword(const QString &password, bool usePbkdf2)
{
    // The two derivations give different keys for one password, so the flag must match the one
    // used when the key was first derived.
    VYNKey result { Empty() };
    result.key = usePbkdf2 ? pbkdf2_sha256(password, Size) : deriveKeyLegacy(password, Size);
    return result;
}

VYNKey VYNKey::fromHex(const QString &text)
{
    VYNKey result;
    QByteArray latin1 = text.toLatin1();
    QByteArray bytes;
    bytes.reserve(latin1.size() / 2);
    int high = -1;
    // Pairs up hex digits and skips everything else: "3A-7e" gives the bytes 0x3A and 0x7E. An odd
    // last digit is dropped. The number of bytes is not checked here.
    for (char c : qAsConst(latin1)) {
        const int v = hexValue(c);
        if (v < 0)
            continue;
        if (high < 0) {
            high = v;
        } else {
            bytes.append(char(high << 4 | v));
            high = -1;
        }
    }
    result.replaceBytes(bytes);
    cleanse(bytes);
    cleanse(latin1);
    return result;
}

QString VYNKey::toHex() const
{
    return QString::fromLatin1(key.toHex());
}

const AesContext &VYNKey::schedule() const
{
    // The first 16 key bytes are the AES key, whatever the cipher id. With a shorter key the
    // context stays unkeyed, and running it would end the process, so callers check the key size
    // first.
    if (key.size() >= AesContext::KeySize)
        aesKey.ensureKey(reinterpret_cast<const unsigned char *>(key.constData()));
    return aesKey;
}

int VYNKey::encrypt(const VYNKey &wrappingKey)
{
    if (!wrappingKey.isValid())
        return CryptoResult::Failed;
    const unsigned char *w = reinterpret_cast<const unsigned char *>(wrappingKey.key.constData());
    AesContext k; // a fresh context: the wrapping key's own stays untouched
    k.setKey(w);
    unsigned char *data = reinterpret_cast<unsigned char *>(key.data());
    // Every pass uses the same AES key, the first 16 bytes of the wrapping key, but its own
    // counter: pass 7 takes bytes 112 to 119 as the upper half, and pass 0 starts from all zeros.
    for (int pass = keyWrapPasses - 1; pass >= 0; --pass) {
        unsigned char counter[AesContext::BlockSize] = {};
        if (pass > 0)
            std::memcpy(counter, w + 16 * pass, 8);
        k.ctrXor(counter, 0, data, size_t(key.size()));
    }
    // The bytes changed, so a context prepared from the old ones would be wrong.
    aesKey.clear();
    return CryptoResult::Done;
}

int VYNKey::decrypt(VYNKey wrappingKey)
{
    // XOR passes cancel when repeated, in whatever order, so unwrapping is wrapping once more. The
    // parameter is a copy, so it stays constant even if a key is unwrapped with itself.
    return encrypt(wrappingKey);
}

QDataStream &operator<<(QDataStream &stream, const VYNKey &key)
{
    return stream << key.bytes();
}

QDataStream &operator>>(QDataStream &stream, VYNKey &key)
{
    QByteArray bytes;
    stream >> bytes;
    if (stream.status() == QDataStream::Ok) {
        // A byte array of the wrong size marks the stream as corrupt, and the key keeps its former
        // value, as it does when the read itself fails.
        if (bytes.size() == VYNKey::Size)
            key.replaceBytes(bytes);
        else
            stream.setStatus(QDataStream::ReadCorruptData);
    }
    cleanse(bytes);
    return stream;
}

// ---- password keys

QByteArray deriveKeyLegacy(const QString &password, int length)
{
    QByteArray pw(password.size(), Qt::Uninitialized);
    for (int i = 0; i < password.size(); ++i) {
        const ushort unit = password.at(i).unicode();
        // One byte per UTF-16 unit; units outside Latin-1 become a question mark. Stored keys
        // depend on this mapping.
        pw[i] = unit > 0xFF ? '?' : char(unit);
    }
    // Every block XORs the same chain MD5^2(pw) .. MD5^1000(pw); compute it once.
    QByteArray h = QCryptographicHash::hash(pw, QCryptographicHash::Md5);
    QByteArray chain(16, 0);
    for (int round = 0; round < 999; ++round) {
        QByteArray next = QCryptographicHash::hash(h, QCryptographicHash::Md5);
        // h shares its buffer with next only until the round ends, so by the following round it is
        // unshared again and really gets erased.
        cleanse(h);
        h = next;
        xorBytes(reinterpret_cast<unsigned char *>(chain.data()),
            reinterpret_cast<const unsigned char *>(h.constData()), 16);
    }
    QByteArray t(passwordSalt, passwordSaltLength);
    t.resize(passwordSaltLength + 4);
    QByteArray out;
    // Room for one block beyond length, so appending never reallocates and leaves key bytes behind
    // in a freed buffer.
    out.reserve(length + 16);
    // Block i is MD5(salt + i as four big-endian bytes) XOR the chain. A length of 128 takes eight
    // blocks of 16; a length that is no multiple of 16 is cut to size afterwards.
    for (quint32 block = 1; out.size() < length; ++block) {
        qToBigEndian<quint32>(block, t.data() + passwordSaltLength);
        QByteArray u = QCryptographicHash::hash(t, QCryptographicHash::Md5);
        xorBytes(reinterpret_cast<unsigned char *>(u.data()),
            reinterpret_cast<const unsigned char *>(chain.constData()), 16);
        out.append(u);
        cleanse(u);
    }
    out.truncate(length);
    cleanse(pw);
    cleanse(h);
    cleanse(chain);
    cleanse(t);
    return out;
}

QByteArray pbkdf2_sha256(const QString &password, int length)
{
    QByteArray utf8 = password.toUtf8();
    QByteArray out(qMax(length, 0), 0);
    // The password counts up to its first zero byte. The iteration count and SHA-256 are as fixed
    // by stored keys as the salt is.
    const int ok = PKCS5_PBKDF2_HMAC(utf8.constData(), int(qstrlen(utf8.constData())),
        reinterpret_cast<const unsigned char *>(passwordSalt), passwordSaltLength, pbkdf2Iterations, EVP_sha256(),
        length, reinterpret_cast<unsigned char *>(out.data()));
    cleanse(utf8);
    // There is no error result, so a caller never goes on with a key that was not derived.
    if (ok != 1)
        cryptoFatal("Error during PBKDF2, aborting!");
    return out;
}

// ---- buffer cipher

int ctrTransform(unsigned char *counter, int position, char *data, qint64 length, int cipherId, const VYNKey &key)
{
    return ctrTransform(counter, position, data, data, length, cipherId, key);
}

int ctrTransform(
    unsigned char *counter, int position, const char *in, char *out, qint64 length, int cipherId, const VYNKey &key)
{
    // Without a cipher the bytes are only copied, and not even that when both pointers are the
    // same.
    if (cipherId == CipherNone && in != out)
        std::memcpy(out, in, size_t(length));
    if (cipherId != CipherNone) {
        const int slices = sliceCount(cipherId);
        // Checked before schedule is used: id 3 has 4 slices and needs 64 key bytes. On failure
        // the counter is left as it was.
        if (slices == 0 || key.bytes().size() < AesContext::BlockSize * slices)
            return CtrFailed;
        unsigned char *bytes = reinterpret_cast<unsigned char *>(out);
        const AesContext &aes = key.schedule();
        // This first XOR brings the input into out, so mixSlice below can work in place on out
        // alone.
        aes.ctrXor(counter, position, reinterpret_cast<const unsigned char *>(in), bytes, size_t(length));
        if (slices > 1) {
            const unsigned char *w
                = reinterpret_cast<const unsigned char *>(key.bytes().constData()) + 16 * (slices - 1);
            mixSlice(aes, counter, position, bytes, size_t(length), w);
        }
    }
    // Moves the counter on so that the next call can continue the stream. From position 5, 30
    // bytes reach 35: the block number grows by 2 and the new position is 3. This happens without
    // a cipher too.
    const quint64 reached = quint64(position) + quint64(length);
    qToBigEndian<quint64>(counterLow(counter) + reached / AesContext::BlockSize, counter + 8);
    return int(reached % AesContext::BlockSize);
}

int encryptBuffer(char *data, int length, quint64 offset, const char *iv, int cipherId, const VYNKey &key)
{
    return encryptInto(data, data, length, offset, iv, cipherId, key);
}

int encryptInto(
    const char *plain, char *out, int length, quint64 offset, const char *iv, int cipherId, const VYNKey &key)
{
    // An empty range succeeds before id and key are looked at, which covers a header with an empty
    // name.
    if (length <= 0)
        return CryptoResult::Done;
    if (cipherId == CipherNone) {
        if (plain != out)
            std::memcpy(out, plain, size_t(length));
        return CryptoResult::Done;
    }
    unsigned char counter[AesContext::BlockSize];
    std::memcpy(counter, iv, 8);
    // Offset 1000 lies in block 62 at position 8, since 62 * 16 = 992. The block number fills the
    // lower counter half in big-endian order, below the IV.
    qToBigEndian<quint64>(offset / AesContext::BlockSize, counter + 8);
    if (ctrTransform(counter, int(offset % AesContext::BlockSize), plain, out, length, cipherId, key) == CtrFailed) {
        LOG_ERROR << "cannot encrypt: unknown cipher or short key" << cipherId;
        return CryptoResult::Failed;
    }
    return CryptoResult::Done;
}

int decryptBuffer(char *data, int length, quint64 offset, const char *iv, int cipherId, const VYNKey &key)
{
    // Applying the same key stream a second time removes it.
    return encryptBuffer(data, length, offset, iv, cipherId, key);
}

// ---- file header

int makeFileHeader(
    QByteArray &header, const char *iv, const QDateTime &time, const QString &name, int cipherId, const VYNKey &key)
{
    if (cipherId != CipherNone && !isKnownCipherId(cipherId)) {
        LOG_ERROR << "invalid cipher during writeFileHeader" << cipherId;
        return WriteHeaderResult::NotWritten;
    }
    const QByteArray nameBytes = headerName(name);
    // Layout: IV in bytes 0 to 7, version in 8, cipher id in 9, time in 10 to 13, name length in
    // 14 and 15, name from 16. Numbers are little-endian, and what the name leaves over stays
    // zero.
    header = QByteArray(FileHeaderSize, 0);
    char *h = header.data();
    std::memcpy(h, iv, 8);
    h[8] = 1;
    h[9] = char(cipherId);
    qToLittleEndian<quint32>(headerTime(time), h + 10);
    qToLittleEndian<quint16>(quint16(nameBytes.size()), h + 14);
    std::memcpy(h + 16, nameBytes.constData(), size_t(nameBytes.size()));
    // IV, version, cipher id and name length stay readable without the key. Time and name are
    // encrypted at their own offsets, so they take other parts of the key stream than the content
    // from 512 on.
    if (encryptBuffer(h + 10, 4, 10, iv, cipherId, key) != CryptoResult::Done
        || encryptBuffer(h + 16, nameBytes.size(), 16, iv, cipherId, key) != CryptoResult::Done)
        return WriteHeaderResult::NotWritten;
    return WriteHeaderResult::Done;
}

int writeFileHeader(
    QIODevice *device, const char *iv, const QDateTime &time, const QString &name, int cipherId, const VYNKey &key)
{
    QByteArray header;
    if (makeFileHeader(header, iv, time, name, cipherId, key) != WriteHeaderResult::Done)
        return WriteHeaderResult::NotWritten;
    if (!device->seek(0))
        return WriteHeaderResult::NotWritten;
    // A full write leaves the device at offset 512, so the content can follow without a seek.
    return device->write(header) == FileHeaderSize ? WriteHeaderResult::Done : WriteHeaderResult::NotWritten;
}

int readFileHeader(QIODevice *device, char *iv, QDateTime *time, QString *name, int cipherId, const VYNKey &key)
{
    if (device->size() < FileHeaderSize) {
        LOG_ERROR << "invalid file during readFileHeader";
        return ReadHeaderResult::Damaged;
    }
    QByteArray header;
    // If the seek fails, header stays empty and parseFileHeader reports it as damaged.
    if (device->seek(0))
        header = device->read(FileHeaderSize);
    const int result = parseFileHeader(header, iv, time, name, cipherId, key);
    if (result == ReadHeaderResult::Done)
        device->seek(FileHeaderSize);
    return result;
}

int parseFileHeader(QByteArray header, char *iv, QDateTime *time, QString *name, int cipherId, const VYNKey &key)
{
    // header is taken by value because its fields are decrypted in place; the caller's bytes stay
    // encrypted.
    if (header.size() < FileHeaderSize) {
        LOG_ERROR << "invalid file during readFileHeader";
        return ReadHeaderResult::Damaged;
    }
    // The IV is handed out before the checks, so it is filled in even when the version or cipher
    // is refused.
    std::memcpy(iv, header.constData(), 8);
    switch (checkHeader(header, cipherId, "readFileHeader")) {
    case HeaderVersionUnknown:
        return ReadHeaderResult::UnknownVersion;
    case HeaderCipherOther:
        return ReadHeaderResult::OtherCipher;
    case HeaderFits:
        break;
    }
    if (decodeHeaderFields(header, cipherId, key, time, name) != ReadHeaderFileResult::Done)
        return ReadHeaderResult::Damaged;
    return ReadHeaderResult::Done;
}

int readFileHeader(const QString &path, QDateTime *time, QString *name, int *cipherId, const VYNKey &key)
{
    QFile file(path);
    if (!FileUtils::openPlainFile(file, QIODevice::ReadOnly)) {
        LOG_ERROR << "error during readFileHeader" << path << std::strerror(errno);
        return ReadHeaderFileResult::NotOpened;
    }
    QByteArray header = file.read(FileHeaderSize);
    if (header.size() < FileHeaderSize) {
        LOG_ERROR << "invalid file during readFileHeader" << file.size();
        return ReadHeaderFileResult::Damaged;
    }
    // This overload takes the cipher id from the file instead of comparing it with an expected
    // one. The id reaches the caller even when it is unknown, but not when the version is.
    const int version = uchar(header.at(8));
    if (version != 1) {
        LOG_ERROR << "unknown version field during readFileHeader" << version;
        return ReadHeaderFileResult::Unknown;
    }
    const int stored = uchar(header.at(9));
    *cipherId = stored;
    LOG_DEBUG << "readFileHeader cipher id" << stored;
    if (stored != CipherNone && !isKnownCipherId(stored)) {
        LOG_ERROR << "invalid cipher during readFileHeader" << stored;
        return ReadHeaderFileResult::Unknown;
    }
    return decodeHeaderFields(header, stored, key, time, name);
}

int updateFileHeader(const QString &path, const QString &name, int cipherId, const VYNKey &key)
{
    // ExistingOnly: a missing file is not created just to be found too small.
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered)) {
        LOG_ERROR << "updateFileHeader failed while opening" << path << file.errorString();
        return UpdateHeaderResult::NotOpened;
    }
    const QByteArray header = file.read(FileHeaderSize);
    // The bytes read also supply the IV used below, so the new name is encrypted under the file's
    // existing one.
    if (header.size() < FileHeaderSize) {
        LOG_ERROR << "updateFileHeader failed because file too small" << path;
        return UpdateHeaderResult::TooShort;
    }
    // A name written under another layout or key stream would damage the header.
    switch (checkHeader(header, cipherId, "updateFileHeader")) {
    case HeaderVersionUnknown:
        return UpdateHeaderResult::UnknownVersion;
    case HeaderCipherOther:
        return UpdateHeaderResult::OtherCipher;
    case HeaderFits:
        break;
    }
    // Length and the whole name room: no byte of a longer old name stays behind the new one.
    const QByteArray nameBytes = headerName(name);
    QByteArray field(2 + FileHeaderNameRoom, 0);
    qToLittleEndian<quint16>(quint16(nameBytes.size()), field.data());
    std::memcpy(field.data() + 2, nameBytes.constData(), size_t(nameBytes.size()));
    // Offset 16 is the name's place in the file, although it sits at byte 2 of field. Only the
    // name itself is encrypted, as in makeFileHeader. A key too short for the cipher is reported
    // as OtherCipher.
    if (encryptBuffer(field.data() + 2, nameBytes.size(), 16, header.constData(), cipherId, key) != CryptoResult::Done)
        return UpdateHeaderResult::OtherCipher;
    // Length and name go out in one write from byte 14 on. IV, version, cipher id, time and
    // content are not touched.
    if (!file.seek(14) || file.write(field) != field.size()) {
        LOG_ERROR << "updateFileHeader failed while writing" << path << file.errorString();
        return UpdateHeaderResult::NotWritten;
    }
    // Done is reported only after the system has confirmed the sync.
    if (::fsync(file.handle()) != 0) {
        // Saved first, because logging may change errno.
        const int err = errno;
        LOG_ERROR << "updateFileHeader failed while syncing" << path << std::strerror(err);
        return UpdateHeaderResult::NotWritten;
    }
    return UpdateHeaderResult::Done;
}

int readHeaderIV(QIODevice *device, char *iv)
{
    // The caller's buffer must hold 16 bytes, not 8: it becomes a whole counter block whose lower
    // half, the block number, is zero.
    std::memset(iv, 0, AesContext::BlockSize);
    if (!device->seek(0) || device->read(iv, 8) != 8)
        return CryptoResult::Failed;
    return device->seek(FileHeaderSize) ? CryptoResult::Done : CryptoResult::Failed;
}

namespace {

// A fork's child draws none of the IVs its parent's pools still hold.
std::atomic<unsigned> forkGeneration { 0 };

void forked()
{
    // Runs in the child after a fork. Pools filled under the old number no longer match and are
    // drawn anew before use.
    forkGeneration.fetch_add(1);
}

}

int drawIVBytes(char *bytes, int count)
{
    // Each RAND_bytes asks the process id (OpenSSL's own fork check): one draw fills IVs for many
    // new files and journal entries. IVs are written in the clear, so holding some ahead is safe.
    struct Pool
    {
        unsigned char bytes[512];
        int left = 0;
        unsigned generation = 0;
    };
    // Registered once per process. If that fails, forks go unnoticed, so the condition below
    // refills the pool on every call.
    static const bool watched = ::pthread_atfork(nullptr, nullptr, forked) == 0;
    thread_local Pool pool;
    const unsigned generation = forkGeneration.load();
    // A request must fit into one pool: zero bytes succeed without a draw, while negative counts
    // and those above 512 fail.
    if (count <= 0 || count > int(sizeof pool.bytes))
        return count == 0 ? CryptoResult::Done : CryptoResult::Failed;
    if (!watched || pool.left < count || pool.generation != generation) {
        // Set to zero before the draw, so a failed one leaves an empty pool and not bytes that
        // count as fresh.
        pool.left = 0;
        if (RAND_bytes(pool.bytes, int(sizeof pool.bytes)) != 1) {
            LOG_ERROR << "Could not create random bytes.";
            return CryptoResult::Failed;
        }
        pool.left = int(sizeof pool.bytes);
        pool.generation = generation;
    }
    // Bytes are taken from the front: with 504 left, the next ones start at index 8. One fill
    // gives 64 IVs of 8 bytes.
    unsigned char *taken = pool.bytes + sizeof pool.bytes - pool.left;
    std::memcpy(bytes, taken, size_t(count));
    // Never handed out twice.
    std::memset(taken, 0, size_t(count));
    pool.left -= count;
    return CryptoResult::Done;
}

int generateIV(QByteArray *iv)
{
    // Eight random bytes followed by eight zeros, the counter block for the start of a stream. The
    // caller's array is replaced only on success.
    QByteArray bytes(AesContext::BlockSize, 0);
    if (drawIVBytes(bytes.data(), 8) != CryptoResult::Done)
        return CryptoResult::Failed;
    *iv = bytes;
    return CryptoResult::Done;
}

// ---- text cipher

namespace {

// Passes k = n-1 .. 0, pass k from the counter block of key bytes 16k..16k+7 and eight zeros.
bool textStream(QByteArray &bytes, int cipherId, const VYNKey &key)
{
    // Gives 1, 2, 4 or 8 passes. An id without bits is refused before the bytes are changed.
    const int passes = VYNCipherProps(cipherId).bits() / 128;
    if (passes == 0 || key.bytes().size() < 16 * passes)
        return false;
    const AesContext &aes = key.schedule();
    const unsigned char *k = reinterpret_cast<const unsigned char *>(key.bytes().constData());
    for (int pass = passes - 1; pass >= 0; --pass) {
        unsigned char counter[AesContext::BlockSize] = {};
        if (pass > 0)
            std::memcpy(counter, k + 16 * pass, 8);
        // Each pass runs over the whole text from its own counter. As the passes are XORs, running
        // them again restores the text, so one function serves both directions.
        aes.ctrXor(counter, 0, reinterpret_cast<unsigned char *>(bytes.data()), size_t(bytes.size()));
    }
    return true;
}

} // namespace

int encryptString(QString *out, const QString &text, int cipherId, const VYNKey &key)
{
    // The three-letter prefix is encrypted along with the text and lets decryptString recognise a
    // matching key.
    QByteArray bytes = QByteArrayLiteral("VYN") + text.toUtf8();
    // On failure no pass has run and bytes still holds the plain text, so it is erased. After
    // success it holds only encrypted bytes.
    if (!textStream(bytes, cipherId, key)) {
        cleanse(bytes);
        return StringResult::Failed;
    }
    *out = QString::fromLatin1(bytes.toBase64());
    return StringResult::Done;
}

int decryptString(QString *out, const QString &text, int cipherId, const VYNKey &key)
{
    QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
    // Too short to contain the prefix.
    if (bytes.size() < 3)
        return StringResult::Failed;
    // A missing prefix, an unknown cipher and a short key all give NotOurs, and out keeps its old
    // text. bytes may hold decrypted text here, so it is erased.
    if (!textStream(bytes, cipherId, key) || !bytes.startsWith("VYN")) {
        cleanse(bytes);
        return StringResult::NotOurs;
    }
    *out = QString::fromUtf8(bytes.constData() + 3, int(qstrnlen(bytes.constData() + 3, uint(bytes.size() - 3))));
    cleanse(bytes);
    return StringResult::Done;
}

// ---- key chain

VYNKeyChain::VYNKeyChain(const QString &path)
    : path(path)
{
    read();
}

int VYNKeyChain::readKeys(QDataStream &in, bool withVersion)
{
    // The two layouts differ only in the leading version number; the map of keys follows in both.
    if (withVersion) {
        qint32 stored = 0;
        in >> stored;
        version = stored;
    }
    in >> keys;
    // A file of the older format can parse as an empty new one; it then has bytes left over.
    if (in.status() == QDataStream::Ok && !in.atEnd()) {
        // Marking the stream corrupt makes read try the layout without a version number.
        in.setStatus(QDataStream::ReadCorruptData);
        keys.clear();
    }
    return in.status();
}

int VYNKeyChain::read()
{
    QFile file(path);
    // No file yet is an empty chain and not an error.
    if (!file.exists())
        return Done;
    if (!FileUtils::openPlainFile(file, QIODevice::ReadOnly)) {
        LOG_ERROR << "error reading keychain" << path << std::strerror(errno);
        return Failed;
    }
    VYNDataStream in(&file);
    // Tries the layout with a version first. If that fails or leaves bytes over, the file is read
    // again from the start without one, and version stays 0.
    int status = readKeys(in, true);
    if (status != QDataStream::Ok) {
        version = 0;
        file.seek(0);
        in.resetStatus();
        status = readKeys(in, false);
        if (status != QDataStream::Ok)
            LOG_ERROR << QStringLiteral("VYNKeyChain::read failed. Status=%1").arg(status);
    }
    file.close();
    // The result is the data stream's status here, not the class's own Failed.
    return status;
}

int VYNKeyChain::write()
{
    // This file holds the only password-wrapped copy of the vault key: replace it atomically.
    const QString tmp = path + QStringLiteral(".tmp");
    QFile file(tmp);
    if (!FileUtils::openFreshFile(file, QIODevice::WriteOnly)) {
        LOG_ERROR << "error writing keychain" << file.errorString();
        return Failed;
    }
    VYNDataStream out(&file);
    // The version is written even if the file was read without one, so the first write brings an
    // older file to the newer layout.
    out << qint32(version) << keys;
    // The flush shows write errors before the close, and the error state is checked again after
    // it. Only a complete file may take the place of the old one.
    bool written = out.status() == QDataStream::Ok && file.flush();
    file.close();
    written = written && file.error() == QFileDevice::NoError;
    if (!written || !FileUtils::moveReplace(tmp, path)) {
        LOG_ERROR << "error writing keychain" << path << file.errorString();
        // The chain at path was not replaced, so only the temporary file has to go.
        QFile::remove(tmp);
        return Failed;
    }
    return Done;
}

int VYNKeyChain::getKey(const QString &name, VYNKey *key) const
{
    const auto it = keys.constFind(name);
    // An unknown name leaves the caller's key unchanged.
    if (it == keys.constEnd())
        return Failed;
    *key = it.value();
    return Done;
}

int VYNKeyChain::setKey(const QString &name, const VYNKey &key)
{
    // A key already stored under this name is replaced. Each call rewrites the whole file, and the
    // new key stays in memory even if that write fails.
    keys.insert(name, key);
    return write();
}

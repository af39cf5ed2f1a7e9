#ifndef VYNCIPHERS_H
#define VYNCIPHERS_H

#include "aescontext.h"
#include "vynexception.h"

#include <QByteArray>
#include <QDataStream>
#include <QDateTime>
#include <QHash>
#include <QString>

class QIODevice;

// The check constant: the encrypting file class's magic and the backup header's check word.
// Stored data depends on it; it never changes. On disk (little-endian) it reads "VYNK".
constexpr quint32 VYNCheckConstant = 0x4B4E5956u;

// How much key material a cipher uses. Every cipher is AES-128 in counter mode; the higher ids
// mix further key bytes into the counter blocks.
enum CipherId : int { CipherNone = 0, CipherAes128 = 1, CipherAes256 = 2, CipherAes512 = 3, CipherAes1024 = 4 };

int defaultCipherId();
bool isKnownCipherId(int cipherId);
QDataStream &operator<<(QDataStream &stream, const CipherId &id);
QDataStream &operator>>(QDataStream &stream, CipherId &id);

class VYNCipherProps
{
public:
    explicit VYNCipherProps(int id);
    QString name() const { return m_name; }
    // 0 for an id outside 1-4, so no caller slices key bytes for it.
    int bits() const { return m_bits; }
    int bytes() const { return m_bits / 8; }

private:
    QString m_name;
    int m_bits = 0;
};

// 128 bytes of key material with its prepared AES-128 context (key bytes 0-15).
// Bytes are wiped when a key is destroyed or overwritten.
class VYNKey
{
public:
    enum { Size = 128 };

    VYNKey(); // random
    VYNKey(const VYNKey &other);
    VYNKey &operator=(const VYNKey &other);
    ~VYNKey();

    static VYNKey fromPassword(const QString &password, bool usePbkdf2);
    static VYNKey fromHex(const QString &text);
    QString toHex() const;

    const QByteArray &bytes() const { return key; }
    bool isValid() const { return key.size() == Size; }

    // The prepared context of key bytes 0-15, built on first use.
    const AesContext &schedule() const;
    bool isScheduled() const { return aesKey.isReady(); }

    // The key wrap; its own inverse. CryptoResult::Failed when the wrapping key is not a full key.
    int encrypt(const VYNKey &wrappingKey);
    int decrypt(VYNKey wrappingKey);

private:
    struct Empty
    {
    };
    explicit VYNKey(Empty) { }
    void replaceBytes(const QByteArray &bytes);
    void wipe();

    QByteArray key;
    AesContext aesKey;

    friend QDataStream &operator>>(QDataStream &stream, VYNKey &key);
};

QDataStream &operator<<(QDataStream &stream, const VYNKey &key);
// A stored key that is not 128 bytes long marks the stream as corrupt and leaves the key as it was.
QDataStream &operator>>(QDataStream &stream, VYNKey &key);

QByteArray deriveKeyLegacy(const QString &password, int length);
QByteArray pbkdf2_sha256(const QString &password, int length);

// Buffer cipher: XORs the key stream addressed by absolute file offset into data (iv: 8 bytes).
// Failed for an unknown cipher id or a key too short for it; cipher id 0 leaves the data alone.
int encryptBuffer(char *data, int length, quint64 offset, const char *iv, int cipherId, const VYNKey &key);
int decryptBuffer(char *data, int length, quint64 offset, const char *iv, int cipherId, const VYNKey &key);
// The same into another buffer of length bytes, the plain data left as it is.
int encryptInto(
    const char *plain, char *out, int length, quint64 offset, const char *iv, int cipherId, const VYNKey &key);
// The step under both: counter is the block holding the first byte, position the byte's index in
// it. On return counter is the block holding the next byte; the result is that byte's index, or
// CtrFailed for an unknown cipher id or a key too short for it.
enum { CtrFailed = -1 };
int ctrTransform(unsigned char *counter, int position, char *data, qint64 length, int cipherId, const VYNKey &key);
int ctrTransform(
    unsigned char *counter, int position, const char *in, char *out, qint64 length, int cipherId, const VYNKey &key);

enum { FileHeaderSize = 512, FileHeaderNameRoom = 496 };

// The results of the functions below, named per function where the numbers differ. They are
// logged and compared by callers: the values never change.

// VYNKey::encrypt and decrypt, encryptBuffer, decryptBuffer, readHeaderIV, generateIV.
struct CryptoResult
{
    enum : int { Done = 0, Failed = 1 };
};
// writeFileHeader.
struct WriteHeaderResult
{
    enum : int { Done = 0, NotWritten = VYNException::WriteFailed };
};
// readFileHeader of an open device: Damaged also for a short file.
struct ReadHeaderResult
{
    enum : int { Done = 0, Damaged = 1, OtherCipher = 2, UnknownVersion = 3 };
};
// readFileHeader of a path: Damaged also for a short file, Unknown an unknown version or cipher id.
struct ReadHeaderFileResult
{
    enum : int { Done = 0, Damaged = 1, Unknown = 2, NotOpened = 3 };
};
// updateFileHeader.
struct UpdateHeaderResult
{
    enum : int {
        Done = 0,
        TooShort = 1,
        NotOpened = 2,
        UnknownVersion = 3,
        OtherCipher = 4,
        NotWritten = VYNException::WriteFailed, // or not synced
    };
};
// encryptString and decryptString: Failed an unknown cipher id or short key, or a text too short
// to be ours; NotOurs a text not encrypted under this key.
struct StringResult
{
    enum : int { Done = 0, Failed = 1, NotOurs = 2 };
};

int writeFileHeader(
    QIODevice *device, const char *iv, const QDateTime &time, const QString &name, int cipherId, const VYNKey &key);
// The same header's bytes, for a caller that writes them itself.
int makeFileHeader(
    QByteArray &header, const char *iv, const QDateTime &time, const QString &name, int cipherId, const VYNKey &key);
int readFileHeader(QIODevice *device, char *iv, QDateTime *time, QString *name, int cipherId, const VYNKey &key);
// The same for the first FileHeaderSize bytes of a stored file, read by the caller.
int parseFileHeader(QByteArray header, char *iv, QDateTime *time, QString *name, int cipherId, const VYNKey &key);
int readFileHeader(const QString &path, QDateTime *time, QString *name, int *cipherId, const VYNKey &key);
// Replaces the in-vault name of a stored file's header in place and syncs the file. The key
// cannot be checked: this header has no check word.
int updateFileHeader(const QString &path, const QString &name, int cipherId, const VYNKey &key);
int readHeaderIV(QIODevice *device, char *iv);
int generateIV(QByteArray *iv);
// count random bytes for an IV (at most 512), from a buffer of this thread's that one RAND_bytes
// fills for many; CryptoResult.
int drawIVBytes(char *bytes, int count);

int encryptString(QString *out, const QString &text, int cipherId, const VYNKey &key);
int decryptString(QString *out, const QString &text, int cipherId, const VYNKey &key);

// Named vault keys, each wrapped with a password key, in "keychain.dat".
class VYNKeyChain
{
public:
    explicit VYNKeyChain(const QString &path);

    // Results of read, write, getKey and setKey. read gives Failed when the file cannot be
    // opened, and the QDataStream status when it cannot be parsed; getKey Failed for an unknown name.
    enum Result : int { Done = 0, Failed = 1 };

    int read();
    int write();
    int getKey(const QString &name, VYNKey *key) const;
    int setKey(const QString &name, const VYNKey &key);

    int getVersion() const { return version; }
    int count() const { return keys.size(); }

private:
    int readKeys(QDataStream &in, bool withVersion);

    QHash<QString, VYNKey> keys;
    QString path;
    int version = 1;
};

#endif

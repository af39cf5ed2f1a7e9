#ifndef CRYPTOTESTUTIL_H
#define CRYPTOTESTUTIL_H

// Block-at-a-time reference forms of the key streams (one EVP ECB call per block, none of the
// library's bulk paths), fixtures and failure injection shared by the crypto tests.

#include "filesizelimit.h"
#include "vynciphers.h"

#include <QByteArray>
#include <QIODevice>
#include <QRandomGenerator>
#include <QtEndian>

#include <openssl/evp.h>

inline QByteArray aesBlock(const QByteArray &key16, const QByteArray &block)
{
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    EVP_EncryptInit_ex(
        ctx, EVP_aes_128_ecb(), nullptr, reinterpret_cast<const unsigned char *>(key16.constData()), nullptr);
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    QByteArray out(16, 0);
    int n = 0;
    EVP_EncryptUpdate(ctx, reinterpret_cast<unsigned char *>(out.data()), &n,
        reinterpret_cast<const unsigned char *>(block.constData()), 16);
    EVP_CIPHER_CTX_free(ctx);
    return out;
}

inline QByteArray xorOf(QByteArray a, const QByteArray &b)
{
    for (int i = 0; i < a.size(); ++i)
        a[i] = char(a[i] ^ b[i]);
    return a;
}

inline QByteArray counterBlock(const QByteArray &high8, quint64 block)
{
    QByteArray c = high8.left(8);
    c.resize(16);
    qToBigEndian<quint64>(block, c.data() + 8);
    return c;
}

// The buffer cipher's key stream bytes [offset, offset + n), one block at a time.
inline QByteArray bufferStreamRef(int cipherId, const QByteArray &key, const QByteArray &iv, quint64 offset, int n)
{
    const int slices = VYNCipherProps(cipherId).bytes() / 16;
    const QByteArray w = key.mid(16 * (slices - 1), 16);
    QByteArray out;
    for (quint64 b = offset / 16; out.size() < int(offset % 16) + n; ++b) {
        const QByteArray c = counterBlock(iv, b);
        QByteArray s = aesBlock(key.left(16), c);
        if (slices > 1)
            s = xorOf(s, aesBlock(key.left(16), xorOf(c, w)));
        out += s;
    }
    return out.mid(int(offset % 16), n);
}

// The encrypting file class's key stream bytes [offset, offset + n).
inline QByteArray fileStreamRef(int passes, const QByteArray &key, const QByteArray &iv, quint64 offset, int n)
{
    QByteArray out;
    for (quint64 b = offset / 16; out.size() < int(offset % 16) + n; ++b) {
        QByteArray s(16, 0);
        for (int k = 0; k < passes; ++k) {
            const QByteArray m = k == 0 ? QByteArray(8, 0) : key.mid(16 * k, 8);
            s = xorOf(s, aesBlock(key.left(16), counterBlock(xorOf(iv.left(8), m), b)));
        }
        out += s;
    }
    return out.mid(int(offset % 16), n);
}

inline QByteArray randomBytes(int n)
{
    QByteArray bytes(n, 0);
    for (int i = 0; i < n; ++i)
        bytes[i] = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

// Key bytes 0, 1, ..., 127: the key of the known answers.
inline VYNKey countingKey()
{
    QByteArray bytes;
    for (int i = 0; i < 128; ++i)
        bytes.append(char(i));
    return VYNKey::fromHex(QString::fromLatin1(bytes.toHex()));
}

// Accepts `room` bytes, then fails every write.
class FailingDevice : public QIODevice
{
public:
    explicit FailingDevice(qint64 room)
        : room(room)
    {
        open(QIODevice::ReadWrite);
    }
    QByteArray written;

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        const qint64 n = qMin(size, room - written.size());
        if (n <= 0)
            return -1;
        written.append(data, int(n));
        return n;
    }

private:
    qint64 room;
};

#endif

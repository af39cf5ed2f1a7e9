#ifndef AESCONTEXT_H
#define AESCONTEXT_H

#include <cstddef>
#include <mutex>

typedef struct evp_cipher_ctx_st EVP_CIPHER_CTX;

// Every AES-128 use of the program goes through here: the EVP contexts are keyed once and reused,
// and one call handles many blocks (AES-NI pipelines them). A mutex keeps one object safe when
// several threads share a key; calls are per buffer, so the lock costs nothing measurable.
class AesContext
{
public:
    enum { BlockSize = 16, KeySize = 16 };

    AesContext() = default;
    AesContext(const AesContext &other);
    AesContext &operator=(const AesContext &other);
    ~AesContext();

    void setKey(const unsigned char *key);
    // Keys the contexts when they are not keyed yet; true when this call keyed them.
    bool ensureKey(const unsigned char *key) const;
    bool isReady() const;
    // Frees the contexts; OpenSSL wipes the round keys when it frees them.
    void clear();

    // data ^= the AES-128 counter-mode stream that starts at the counter block, skipping the
    // first `skip` bytes of its first block. Only the low 64 bits of the counter count up.
    void ctrXor(const unsigned char *counter, int skip, unsigned char *data, std::size_t length) const
    {
        ctrXor(counter, skip, data, data, length);
    }
    // out = in ^ the same stream; in and out may be the same buffer.
    void ctrXor(
        const unsigned char *counter, int skip, const unsigned char *in, unsigned char *out, std::size_t length) const;
    // out = AES-128(in) for whole blocks; in and out may be the same buffer.
    void encryptBlocks(const unsigned char *in, unsigned char *out, std::size_t blocks) const;

private:
    void setKeyLocked(const unsigned char *key) const;
    void clearLocked() const;

    // Guards ecb and ctr: keying, clearing and every call that runs one of them.
    mutable std::mutex mutex;
    mutable EVP_CIPHER_CTX *ecb = nullptr;
    mutable EVP_CIPHER_CTX *ctr = nullptr;
};

// XORs `length` bytes of `source` into `target`, a machine word at a time.
void xorBytes(unsigned char *target, const unsigned char *source, std::size_t length);

// A crypto primitive that must not fail did: log at Fatal level and end the process.
[[noreturn]] void cryptoFatal(const char *text);

#endif

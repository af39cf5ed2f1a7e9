/*
 * Runs AES-128 through two OpenSSL contexts, one for whole blocks and one for the counter-mode
 * stream, both made from the same key. Keying builds the pair together; ctrXor and encryptBlocks
 * then reuse it under the object's mutex. The methods ending in Locked expect their caller to hold
 * that mutex already. An OpenSSL failure, or use before a key is set, ends the process instead of
 * returning an error.
 */
#include "aescontext.h"

#include "vynlogging.h"

#include <openssl/evp.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

const EVP_CIPHER *cipher(bool counterMode)
{
    // Fetched once: an implicit fetch per init would look the algorithm up every time.
    static EVP_CIPHER *ecbCipher = EVP_CIPHER_fetch(nullptr, "AES-128-ECB", nullptr);
    static EVP_CIPHER *ctrCipher = EVP_CIPHER_fetch(nullptr, "AES-128-CTR", nullptr);
    const EVP_CIPHER *c = counterMode ? ctrCipher : ecbCipher;
    if (!c)
        cryptoFatal("AES-128 not available from OpenSSL, abort");
    return c;
}

EVP_CIPHER_CTX *newContext(bool counterMode, const unsigned char *key)
{
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    if (!ctx || EVP_EncryptInit_ex(ctx, cipher(counterMode), nullptr, key, nullptr) != 1)
        cryptoFatal("cannot prepare AES context, abort");
    // The callers pass whole blocks and need output of exactly the same length, so no padding
    // block may be added.
    EVP_CIPHER_CTX_set_padding(ctx, 0);
    return ctx;
}

// An unkeyed source gives an unkeyed copy; otherwise the expanded key is copied along, so the key
// bytes are not needed again.
EVP_CIPHER_CTX *copyContext(const EVP_CIPHER_CTX *source)
{
    if (!source)
        return nullptr;
    EVP_CIPHER_CTX *ctx = EVP_CIPHER_CTX_new();
    if (!ctx || EVP_CIPHER_CTX_copy(ctx, source) != 1)
        cryptoFatal("cannot copy AES context, abort");
    return ctx;
}

void update(EVP_CIPHER_CTX *ctx, unsigned char *out, const unsigned char *in, std::size_t length)
{
    // EVP takes int lengths; buffers here are far below that, but stay correct above it.
    const std::size_t step = std::size_t(1) << 30;
    while (length > 0) {
        // The step of 2^30 bytes is a multiple of 16, so a split never cuts an ECB block in two.
        const std::size_t n = length < step ? length : step;
        int written = 0;
        if (EVP_EncryptUpdate(ctx, out, &written, in, int(n)) != 1 || std::size_t(written) != n)
            cryptoFatal("AES encryption failed, abort");
        out += n;
        in += n;
        length -= n;
    }
}

} // namespace

AesContext::AesContext(const AesContext &other)
{
    // The source needs its lock although it is const: ensureKey may be keying it from another
    // thread.
    std::lock_guard<std::mutex> lock(other.mutex);
    ecb = copyContext(other.ecb);
    ctr = copyContext(other.ctr);
}

AesContext &AesContext::operator=(const AesContext &other)
{
    // Self-assignment leaves before the lock, since one mutex cannot be taken twice and clearing
    // would free the very contexts to be copied.
    if (this == &other)
        return *this;
    std::scoped_lock lock(mutex, other.mutex);
    clearLocked();
    ecb = copyContext(other.ecb);
    ctr = copyContext(other.ctr);
    return *this;
}

AesContext::~AesContext()
{
    clearLocked();
}

void AesContext::setKey(const unsigned char *key)
{
    std::lock_guard<std::mutex> lock(mutex);
    setKeyLocked(key);
}

bool AesContext::ensureKey(const unsigned char *key) const
{
    std::lock_guard<std::mutex> lock(mutex);
    // Test and keying share one lock, so of several threads arriving together only one builds the
    // contexts. A context that is already keyed ignores the key given, so the owner must clear it
    // when the key bytes change.
    if (ecb)
        return false;
    setKeyLocked(key);
    return true;
}

bool AesContext::isReady() const
{
    std::lock_guard<std::mutex> lock(mutex);
    return ecb != nullptr;
}

void AesContext::clear()
{
    std::lock_guard<std::mutex> lock(mutex);
    clearLocked();
}

void AesContext::setKeyLocked(const unsigned char *key) const
{
    clearLocked();
    ecb = newContext(false, key);
    ctr = newContext(true, key);
}

void AesContext::clearLocked() const
{
    // Freeing a null context does nothing, so an unkeyed object can be cleared too. The null
    // pointers set below make isReady false and prevent a second free.
    EVP_CIPHER_CTX_free(ecb);
    EVP_CIPHER_CTX_free(ctr);
    ecb = nullptr;
    ctr = nullptr;
}

void AesContext::ctrXor(
    const unsigned char *counter, int skip, const unsigned char *in, unsigned char *out, std::size_t length) const
{
    if (length == 0)
        return;
    // EVP counts in all 128 bits; the stored formats wrap within the low 64. Split at the wrap so
    // the IV half never changes (unreachable for file offsets, kept for exactness).
    std::uint64_t low = 0;
    for (int i = 8; i < BlockSize; ++i)
        low = (low << 8) | counter[i];
    // Unsigned negation gives the blocks left before the low half returns to zero. With low = 2^64
    // - 2 that is 2; skip 4 and length 40 touch 3 blocks, so the first part takes 2 * 16 - 4 = 28
    // bytes and the other 12 start at low = 0. A low of 0 would give 0 here, hence the separate
    // test for it.
    const std::uint64_t blocksToWrap = 0 - low;
    const std::size_t blocks = (std::size_t(skip) + length + BlockSize - 1) / BlockSize;
    if (low != 0 && blocks > blocksToWrap) {
        const std::size_t first = std::size_t(blocksToWrap) * BlockSize - std::size_t(skip);
        // Both parts run before the lock is taken, because the mutex is not recursive.
        ctrXor(counter, skip, in, out, first);
        unsigned char wrapped[BlockSize];
        std::memcpy(wrapped, counter, 8);
        std::memset(wrapped + 8, 0, 8);
        ctrXor(wrapped, 0, in + first, out + first, length - first);
        return;
    }
    std::lock_guard<std::mutex> lock(mutex);
    if (!ctr)
        cryptoFatal("AES context used before its key was set, abort");
    // Null cipher and key keep the expanded key; only the counter is set and any partly used block
    // dropped, so no call depends on where the last one stopped.
    if (EVP_EncryptInit_ex(ctr, nullptr, nullptr, nullptr, counter) != 1)
        cryptoFatal("AES counter reset failed, abort");
    if (skip > 0) {
        // Burn the first bytes of the first block so that the stream lines up with the data.
        unsigned char scratch[BlockSize] = {};
        update(ctr, scratch, scratch, std::size_t(skip));
    }
    update(ctr, out, in, length);
}

void AesContext::encryptBlocks(const unsigned char *in, unsigned char *out, std::size_t blocks) const
{
    if (blocks == 0)
        return;
    std::lock_guard<std::mutex> lock(mutex);
    if (!ecb)
        cryptoFatal("AES context used before its key was set, abort");
    update(ecb, out, in, blocks * BlockSize);
}

void xorBytes(unsigned char *target, const unsigned char *source, std::size_t length)
{
    std::size_t i = 0;
#ifdef __SSE2__
    // Three stages of falling width: with SSE2, 45 bytes go as two steps of 16, one word of 8 and
    // 5 single bytes.
    for (; i + 16 <= length; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(target + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(source + i));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(target + i), _mm_xor_si128(a, b));
    }
#endif
    for (; i + sizeof(std::uint64_t) <= length; i += sizeof(std::uint64_t)) {
        std::uint64_t a;
        std::uint64_t b;
        // Copying through memcpy avoids misaligned access and aliasing trouble, as the buffers may
        // start at any address.
        std::memcpy(&a, target + i, sizeof a);
        std::memcpy(&b, source + i, sizeof b);
        a ^= b;
        std::memcpy(target + i, &a, sizeof a);
    }
    for (; i < length; ++i)
        target[i] ^= source[i];
}

void cryptoFatal(const char *text)
{
    LOG_FATAL << text;
    // _Exit runs no destructors or exit handlers, so no more program code works on after the
    // failure.
    std::_Exit(EXIT_FAILURE);
}

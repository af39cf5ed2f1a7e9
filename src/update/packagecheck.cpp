/*
 * Derives a package's file name and signature address, verifies its signature, and manages the one
 * temporary folder it is kept in. verifySignature() can hand out the digest of the bytes it
 * verified, and holdsDigest() later compares the file on disk with that digest. The PackageFolder
 * functions share a single QTemporaryDir, so a new create() replaces the folder that path() and
 * packageUnpackDir() refer to.
 */
#include "packagecheck.h"

#include "fileutils.h"
#include "vynlogging.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <openssl/evp.h>
#include <openssl/pem.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace PackageCheck {

QString packageFileName(const QUrl &url)
{
    // Decoding comes before the split, so an escaped separator splits too: "/get/a%2Fb.deb" gives
    // "b.deb". A path ending in "/" gives an empty name.
    const QString path = url.path(QUrl::FullyDecoded);
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = path.mid(slash + 1);
    if (name.isEmpty() || name.contains(QChar(0)) || name.contains(QLatin1Char('/'))
        || !FileUtils::isValidFileName(name))
        return QString();
    return name;
}

QUrl signatureUrl(const QUrl &packageUrl)
{
    QUrl url = packageUrl;
    // The encoded path is parsed again as it stands, so "%20" is not escaped twice. A query stays
    // behind the path: "/p.deb?x=1" becomes "/p.deb.sig?x=1".
    url.setPath(packageUrl.path(QUrl::FullyEncoded) + QStringLiteral(".sig"), QUrl::StrictMode);
    return url;
}

bool verifySignature(
    const QString &filePath, const QByteArray &signature, const QByteArray &publicKeyPem, QByteArray *digest)
{
    if (signature.isEmpty() || publicKeyPem.isEmpty())
        return false;
    // The BIO reads the caller's bytes in place, so publicKeyPem must stay unchanged while it is
    // in use.
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(
        BIO_new_mem_buf(publicKeyPem.constData(), publicKeyPem.size()), BIO_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr, EVP_PKEY_free);
    if (!key) {
        LOG_ERROR << "the update key is not a readable public key";
        return false;
    }
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Mapped, not read: a package may be large, and one call verifies it whole.
    static const unsigned char nothing = 0;
    const qint64 size = file.size();
    // An empty file cannot be mapped; a valid pointer with length 0 stands in for it.
    const uchar *data = size > 0 ? file.map(0, size) : &nothing;
    if (!data)
        return false;
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    // OpenSSL reports a mismatch as 0 and some errors as negative values, so only exactly 1 counts
    // as verified.
    const bool verified = context && EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1
        && EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char *>(signature.constData()),
               size_t(signature.size()), data, size_t(size))
            == 1;
    // Hashed from the same mapping, before it is released. On failure digest keeps its old value.
    if (verified && digest)
        *digest = QCryptographicHash::hash(
            QByteArray::fromRawData(reinterpret_cast<const char *>(data), int(size)), QCryptographicHash::Sha256);
    if (size > 0)
        file.unmap(const_cast<uchar *>(data));
    return verified;
}

bool holdsDigest(const QString &filePath, const QByteArray &digest)
{
    if (digest.isEmpty())
        return false;
    // O_NOFOLLOW refuses a link as the last part of the path, and O_NONBLOCK keeps a FIFO from
    // blocking the open.
    const int fd = ::open(QFile::encodeName(filePath).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    QFile file;
    if (fd < 0 || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        // Once file has opened the descriptor it closes it itself; only before that is it closed
        // here.
        if (fd >= 0)
            ::close(fd);
        return false;
    }
    // The open descriptor is examined, not the path, so the type check and the hash concern the
    // same file.
    struct stat info;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return hash.addData(&file) && hash.result() == digest;
}

bool isPublicKey(const QByteArray &publicKeyPem)
{
    if (publicKeyPem.isEmpty())
        return false;
    std::unique_ptr<BIO, decltype(&BIO_free)> bio(
        BIO_new_mem_buf(publicKeyPem.constData(), publicKeyPem.size()), BIO_free);
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(
        bio ? PEM_read_bio_PUBKEY(bio.get(), nullptr, nullptr, nullptr) : nullptr, EVP_PKEY_free);
    return key != nullptr;
}

}

namespace {

std::unique_ptr<QTemporaryDir> &currentFolder()
{
    // Destroyed at normal program end, which deletes the folder unless keep() was called.
    static std::unique_ptr<QTemporaryDir> folder;
    return folder;
}

}

namespace PackageFolder {

QString create()
{
    // The old folder goes first, so after a failure below path() is empty and does not name the
    // previous download.
    remove();
    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid()) {
        LOG_ERROR << "cannot make a download folder:" << folder->errorString();
        return QString();
    }
    // mkdtemp makes it 0700 already; said again so that no umask or platform can widen it.
    QFile::setPermissions(folder->path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    currentFolder() = std::move(folder);
    return currentFolder()->path();
}

QString path()
{
    return currentFolder() ? currentFolder()->path() : QString();
}

void keep()
{
    if (currentFolder())
        currentFolder()->setAutoRemove(false);
}

// After keep() this only forgets the folder: path() turns empty, but the files stay on disk.
void remove()
{
    currentFolder().reset();
}

}

// Only composes the path; the directory itself is not created here.
QString packageUnpackDir()
{
    const QString folder = PackageFolder::path();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/varoVazivad");
}

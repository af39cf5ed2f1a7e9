#ifndef PACKAGECHECK_H
#define PACKAGECHECK_H

#include <QByteArray>
#include <QString>
#include <QUrl>

// What a downloaded package must pass before any of it is unpacked, installed or started, and the
// private folder it lies in.
namespace PackageCheck {

// The largest signature file fetched.
constexpr qint64 maxSignatureSize = 16 * 1024;

// The name of the package's local file: the last part of the URL's decoded path. Empty when that
// is no usable file name (empty, with a NUL, "..", a separator).
QString packageFileName(const QUrl &url);
// "<package URL>.sig".
QUrl signatureUrl(const QUrl &packageUrl);
// Whether the signature (as "openssl dgst -sha256 -sign" writes it, ECDSA or RSA) of the file's
// bytes verifies with the PEM public key. False for an unreadable key or file. When it verifies,
// digest (if given) receives the SHA-256 of the very bytes verified.
bool verifySignature(
    const QString &filePath, const QByteArray &signature, const QByteArray &publicKeyPem, QByteArray *digest = nullptr);
// Whether the file (reached through no link) holds exactly the bytes of that digest: checked again
// right before an installer is given the file, which it reads later.
bool holdsDigest(const QString &filePath, const QByteArray &digest);
// Whether the PEM text holds a public key at all (a build's placeholder holds none).
bool isPublicKey(const QByteArray &publicKeyPem);

}

// The folder of one download: made fresh (random name, mode 0700) in the system's temporary
// folder for each download, it holds the package file and its unpack folder. GUI thread only.
namespace PackageFolder {

// A new folder in place of the one before (which goes); empty when none could be made.
QString create();
// The folder now; empty when there is none.
QString path();
// Left on disk when the program ends: an installer runs from it.
void keep();
// Removes the folder and all in it, unless it is kept.
void remove();

}

// Where a downloaded package for a wizard is unpacked: "varoVazivad" in the download's folder;
// empty when there is no download folder.
QString packageUnpackDir();

#endif

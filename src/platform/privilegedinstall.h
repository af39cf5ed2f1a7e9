#ifndef PRIVILEGEDINSTALL_H
#define PRIVILEGEDINSTALL_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// The administrator's step of an update's installation, as it runs under pkexec: the package the
// user's program verified is copied into a folder only the administrator can change, its
// SHA-256 is checked there against the digest the program verified, and only that copy is
// handed to the package tool. Whatever runs as the user may rewrite the downloaded file at any
// time; from the copy on, nothing but the administrator can.
namespace PrivilegedInstall {

enum Result : int {
    Installed = 0,
    BadArguments = 2, // not an absolute path, or not a digest of 64 lower-case hexadecimal digits
    NoPrivateFolder = 3, // the staging folder is not the administrator's alone
    NotCopied = 4, // the package is no regular file (a link, say) or could not be copied
    DigestMismatch = 5, // the copy is not the package that was verified
    InstallerFailed = 6, // the package tool did not start or failed
};

// The folder the helper copies into: made when missing; it must belong to the administrator and
// be writable by no one else.
QString stagingParent();
// The package tool and its first arguments; the copy's path follows them.
QStringList packageTool();

// package: the downloaded file; digestHex: its SHA-256 as the program verified it. The copy is
// made in a fresh folder (mode 0700) below parent, and removed again after the tool ran.
int run(const QString &package, const QByteArray &digestHex, const QString &parent, const QStringList &tool);

}

#endif

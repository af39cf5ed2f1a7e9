#ifndef PACKAGEINSTALLER_H
#define PACKAGEINSTALLER_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// Starts what installs a downloaded update, detached, with no shell between: the system's
// package tool for a Debian package, or the upgrade program of a flash-drive package. The
// program uses the current installer, so that tests can record what would have run.
class PackageInstaller
{
public:
    virtual ~PackageInstaller() = default;

    // "pkexec <update helper> <path> <digest>": pkexec asks for the administrator's password, and
    // the helper copies the package where only the administrator can change it, checks there
    // that it holds the bytes verified (digest: their SHA-256) and has apt-get install that
    // copy. False when it could not be started.
    virtual bool installPackage(const QString &absolutePath, const QByteArray &digest) = 0;
    // The program (an absolute path) with its arguments; false when it could not be started.
    virtual bool startProgram(const QString &program, const QStringList &arguments) = 0;

    // What installPackage runs: the program first, every program by its absolute path, none
    // looked up through PATH.
    static QStringList packageCommand(const QString &absolutePath, const QByteArray &digest);

    // The installer now: the system's unless a test set another.
    static PackageInstaller *current();
    // Installs one the caller keeps alive; null brings back the system's. Returns the one replaced.
    static PackageInstaller *setCurrent(PackageInstaller *installer);
};

#endif

#include "packageinstaller.h"

#include <QFileInfo>
#include <QProcess>

namespace {

class SystemInstaller : public PackageInstaller
{
public:
    bool installPackage(const QString &absolutePath, const QByteArray &digest) override
    {
        // An absolute path makes apt take the argument as a file, never as a package name.
        if (!absolutePath.startsWith(QLatin1Char('/')) || digest.size() != 32)
            return false;
        QStringList command = packageCommand(absolutePath, digest);
        const QString program = command.takeFirst();
        return QProcess::startDetached(program, command);
    }

    bool startProgram(const QString &program, const QStringList &arguments) override
    {
        if (!QFileInfo(program).isAbsolute())
            return false;
        return QProcess::startDetached(program, arguments);
    }
};

SystemInstaller systemInstaller;
PackageInstaller *installed = &systemInstaller;

}

QStringList PackageInstaller::packageCommand(const QString &absolutePath, const QByteArray &digest)
{
    // A PATH of the user's choosing would decide what runs as the administrator.
    return { QStringLiteral("/usr/bin/pkexec"), QStringLiteral(KW_INSTALL_HELPER), absolutePath,
        QString::fromLatin1(digest.toHex()) };
}

PackageInstaller *PackageInstaller::current()
{
    return installed;
}

PackageInstaller *PackageInstaller::setCurrent(PackageInstaller *installer)
{
    PackageInstaller *previous = installed;
    installed = installer ? installer : &systemInstaller;
    return previous;
}

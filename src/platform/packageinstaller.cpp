#include "packageinstaller.h"

#include <QProcess>

namespace {

class SystemInstaller : public PackageInstaller
{
public:
    bool installPackage(const QString &absolutePath) override
    {
        // An absolute path makes apt take the argument as a file, never as a package name.
        if (!absolutePath.startsWith(QLatin1Char('/')))
            return false;
        return QProcess::startDetached(QStringLiteral("pkexec"),
            { QStringLiteral("apt-get"), QStringLiteral("install"), QStringLiteral("--yes"), absolutePath });
    }

    bool startProgram(const QString &program, const QStringList &arguments) override
    {
        return QProcess::startDetached(program, arguments);
    }
};

SystemInstaller systemInstaller;
PackageInstaller *installed = &systemInstaller;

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

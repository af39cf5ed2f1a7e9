// vynkeepwell-install <package> <sha256>: what pkexec runs as the administrator to install a
// downloaded update (see privilegedinstall.h). It takes no other input: no environment, no
// options.

#include "privilegedinstall.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return PrivilegedInstall::BadArguments;
    return PrivilegedInstall::run(arguments.at(1), arguments.at(2).toLatin1(), PrivilegedInstall::stagingParent(),
        PrivilegedInstall::packageTool());
}

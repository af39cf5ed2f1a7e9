#include "fileutils.h"
#include "processsetup.h"
#include "vynlogging.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QStringList>

#include <openssl/crypto.h>

int main(int argc, char *argv[])
{
    setUpProcess();
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
    QCoreApplication app(argc, argv);

    const QStringList args = app.arguments();
    if (args.contains(QStringLiteral("-d")) || args.contains(QStringLiteral("-dd"))) {
        QString folder = QCoreApplication::applicationDirPath();
        if (!FileUtils::isWritableFolder(folder))
            folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        setLogFileName(folder + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral(".log"));
        setLogLevel(Debug);
        startLogging();
    }
    LOG_INFO << "VYNKeepwell version" << KW_VERSION;
    LOG_INFO << "crypto library" << OpenSSL_version(OPENSSL_VERSION);
    LogPlatformInfo();
    return 0;
}

/*
 * Starts the program: process set-up first, then the application object, reporting and shutdown
 * handling, a one-second splash, and the main window with its event loop.
 */
#include "mainwindow.h"
#include "problemreport.h"
#include "processsetup.h"
#include "shellvalues.h"
#include "shutdownsignals.h"
#include "utils.h"
#include "vynfilesystem.h"

#include <QApplication>
#include <QPixmap>
#include <QSplashScreen>

int main(int argc, char *argv[])
{
    setUpProcess();
    if (!protectProcessMemory())
        qWarning("the process memory could not be kept from core dumps");
    // Before the settings store exists: its first read may meet the vault-list type.
    installVaultTypeRegistration();
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
    QApplication app(argc, argv);
    ProblemReport::install([] { return ShellValues::currentLanguage; });
    ShutdownSignals::install();

    {
        // The splash image is needed before the MainWindow constructor, which also registers this
        // resource, has run.
        Q_INIT_RESOURCE(window);
        QSplashScreen splash(QPixmap(QStringLiteral(":/res/vault_splash.png")));
        splash.show();
        Utils::waitWithEvents(1000);
        splash.close();
    }

    MainWindow window;
    ShutdownSignals::setWindow(&window);
    // A shutdown requested during the splash or init ends here, before the window is shown; a
    // failed init also exits with 0.
    if (window.init() != 0 || ShutdownSignals::requested())
        return 0;
    window.show();
    return app.exec();
}

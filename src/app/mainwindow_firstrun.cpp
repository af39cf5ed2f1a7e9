// The first start: the setup wizard in place of the logon, and what the window keeps of it.

#include "mainwindow.h"

#include "firstrunwizard.h"

#include "fileutils.h"
#include "modalrunner.h"
#include "ui_mainwindow.h"
#include "vynexpireddate.h"
#include "vynlogging.h"
#include "vynregister.h"
#include "vynsettings.h"

#include <QDateTime>

namespace {

class RegisterWizard : public FirstRunWizard
{
public:
    explicit RegisterWizard(MainWindow *window)
    {
        wizard.setWindowTitle(window->title() + MainWindow::tr(" - Registration"));
        QObject::connect(
            &wizard, &VYNRegister::vynDownload, window, qOverload<QUrl>(&MainWindow::downloadAndInstallUpdate));
        QObject::connect(window, &MainWindow::updateDownloadProgress, &wizard, &VYNRegister::updateDownLoadProgress);
        QObject::connect(window, &MainWindow::copyAppToFlash, &wizard, &VYNRegister::copyAppToFlash);
        QObject::connect(window, &MainWindow::downloadFail, &wizard, &VYNRegister::downloadFail);
    }

    int run() override { return ModalRunner::runModal(&wizard); }
    QString passwordHint() const override { return wizard.passwordHint; }

private:
    VYNRegister wizard;
};

FirstRunWizard::Factory &factory()
{
    static FirstRunWizard::Factory current;
    return current;
}

} // namespace

std::unique_ptr<FirstRunWizard> FirstRunWizard::create(MainWindow *window)
{
    if (factory())
        return factory()(window);
    return std::make_unique<RegisterWizard>(window);
}

FirstRunWizard::Factory FirstRunWizard::setFactory(Factory replacement)
{
    Factory old = std::move(factory());
    factory() = std::move(replacement);
    return old;
}

int MainWindow::firstRunSetup()
{
    if (!FileUtils::mkPrivatePath(settingsFolder))
        LOG_ERROR << "cannot create the settings folder" << settingsFolder;
    if (!runFirstRunWizard()) {
        FileUtils::removePath(settingsFolder, false);
        return 1;
    }
    loggedIn = true;
    loadVault();
    return 0;
}

bool MainWindow::runFirstRunWizard()
{
    const std::unique_ptr<FirstRunWizard> wizard = FirstRunWizard::create(this);
    if (wizard->run() != QDialog::Accepted)
        return false;
    // For this run only: the next start reads the setting again.
    cipherIdForNewVaults = 2;
    passwordHint = wizard->passwordHint();
    VYNSettings *settings = VYNSettings::instance();
    settings->setFileName(configFilePath);
    settings->setValue(QStringLiteral("passwordhint"), passwordHint);
    // The password was made just now: a reminder period set later counts from here, not from a
    // change that never happened.
    lastPasswordChange = QDateTime::currentDateTime();
    passwordReminder()->setDate(lastPasswordChange);
    settings->setValue(QStringLiteral("LastChangedPasswordDate"), lastPasswordChange);
    // Written even when nothing changed: without "config.dat" the next start runs the wizard again
    // over the vaults just made.
    if (settings->write() != VYNSettings::Done)
        LOG_ERROR << "cannot write the settings file" << configFilePath;
    ui->centralStackedWidget->setCurrentIndex(1);
    return true;
}

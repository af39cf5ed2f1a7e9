// The commands of later steps, as far as start-up and shutdown need them: each does the least
// its callers rely on, under its own name.

#include "mainwindow.h"

#include "fileutils.h"
#include "ui_mainwindow.h"
#include "vaultservices.h"
#include "vynfilesystem.h"
#include "vynfilesystemmodel.h"
#include "vynitemcontainer.h"
#include "vynlogging.h"

#include <QDir>

int MainWindow::firstRunSetup()
{
    // The setup wizard is not here yet: the folder it would fill is made, and no settings file,
    // so that the next start offers the setup again.
    if (!FileUtils::mkpath(settingsFolder))
        LOG_ERROR << "cannot create the settings folder" << settingsFolder;
    return 0;
}

bool MainWindow::autoCheckUpdate()
{
    return false;
}

bool MainWindow::updateBundleExists()
{
    return false;
}

void MainWindow::showHowTo() { }

void MainWindow::showContainer(VYNItemContainer *container)
{
    if (container)
        VYNFileSystemModel::instance()->setRoot(container);
}

// The least of it: the root's list written under the master key.
void MainWindow::saveChanges(VYNItemContainer *container)
{
    VYNFileSystem *root = VYNFileSystem::instance();
    if (container == root && root->saveToFile(VaultServices::vaultListFileName(), VaultServices::masterKey()) != 0)
        LOG_ERROR << "error saving vault list";
}

void MainWindow::connectVault(VYNVault *) { }
void MainWindow::downloadAndInstallUpdate(QUrl) { }
void MainWindow::cancelDownload() { }

int MainWindow::copyMoveItems(const QStringList &, const QString &, bool)
{
    return 0;
}

void MainWindow::saveAndShowContainer(const QString &) { }
void MainWindow::unloadVaultsIfLocked() { }
// Nothing is written, so a move deletes no source.
bool MainWindow::decryptItems(const QList<VYNItem *> &, const QString &, QStringList *written)
{
    if (written)
        written->clear();
    return false;
}

bool MainWindow::encryptItems(const QString &, const QStringList &, QStringList *written)
{
    if (written)
        written->clear();
    return false;
}

void MainWindow::pbHandleClicked(bool) { }
void MainWindow::onMoveSplitter(int, int) { }
void MainWindow::showDirViewContextMenu(const QPoint &) { }
void MainWindow::showContextMenu(const QPoint &) { }
void MainWindow::showHeaderContextMenu(const QPoint &) { }
void MainWindow::localShowContextMenu(const QPoint &) { }
void MainWindow::timeout_timer() { }
void MainWindow::MountUnmountUSB() { }
void MainWindow::showPasswordHint() { }
void MainWindow::vynSelectionChanged() { }

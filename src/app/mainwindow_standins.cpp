// The commands of later steps, as far as start-up and shutdown need them: each does the least
// its callers rely on, under its own name.

#include "mainwindow.h"

#include "fileutils.h"
#include "ui_mainwindow.h"
#include "vynfilesystemmodel.h"
#include "vynitemcontainer.h"
#include "vynlogging.h"
#include "vynsearchmodel.h"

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

void MainWindow::saveChanges(VYNItemContainer *) { }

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

void MainWindow::onActionAddVault(const QPoint &) { }
void MainWindow::timeout_timer() { }
void MainWindow::MountUnmountUSB() { }
void MainWindow::showPasswordHint() { }

void MainWindow::connectVault(VYNVault *) { }
void MainWindow::updateVaultStats(VYNItem *) { }

bool MainWindow::canPasteItems()
{
    return false;
}

void MainWindow::updateSyncIcon() { }

// Only the container branch: files and vaults open with their own step.
void MainWindow::on_treeView_doubleClicked(const QModelIndex &index)
{
    auto *container = qobject_cast<VYNItemContainer *>(ui->treeView->model() == VYNFileSystemModel::instance()
            ? VYNFileSystemModel::itemFromIndex(index)
            : VYNSearchModel::itemFromIndex(index));
    if (!container)
        return;
    stopTimeOut();
    try {
        if (container->type() != VYNItem::TypeVault || container->isLoaded()) {
            enterHistory(container->getFullName());
            leaveSearchMode();
            showContainer(container);
            if (ui->actionList->isChecked())
                on_actionList_triggered();
            else if (ui->actionDetails->isChecked())
                on_actionDetails_triggered();
            selectCurrentFolderInTree();
        }
    } catch (const std::exception &e) {
        showMessage(QMessageBox::Warning, windowTitle(), QString::fromUtf8(e.what()),
            { QCoreApplication::translate("MainWindowClass", "OK") });
    }
    activeModel = VYNFileSystemModel::instance();
    startTimeOut();
}

void MainWindow::on_listView_doubleClicked(const QModelIndex &index)
{
    on_treeView_doubleClicked(index);
}

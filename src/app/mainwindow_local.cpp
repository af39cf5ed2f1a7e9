// The local-file pane: the writability probe and the refresh the drop handlers and the decryption
// use, and the local file commands.

#include "mainwindow.h"

#include "commandguard.h"
#include "desktopopener.h"
#include "dialoghost.h"
#include "fileutils.h"
#include "localfilesystemmodel.h"
#include "modalrunner.h"
#include "ui_mainwindow.h"
#include "vynexception.h"
#include "vyninputdialog.h"
#include "vynlogging.h"
#include "vynsearchindex.h"
#include "vynsearchmodel.h"
#include "vynvault.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

namespace {

// A name that stays inside the folder it is joined to.
bool isPlainName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
        && !name.contains(QLatin1Char('/'));
}

}

bool MainWindow::isFolderWritable(const QFileInfo &entry)
{
    if (entry.isFile())
        return false;
    // Permission bits do not tell about read-only mounts or access lists: try it.
    const QString probe = QUuid::createUuid().toString();
    QDir folder(entry.absoluteFilePath());
    if (!folder.mkdir(probe))
        return false;
    folder.rmdir(probe);
    return true;
}

void MainWindow::refreshLocalView(const QString &)
{
    if (localFileModel)
        localFileModel->setRootPath(localFileModel->rootPath());
}

void MainWindow::showInformation(const QString &text)
{
    showMessage(QMessageBox::Information, title(), text, { QCoreApplication::translate("MainWindowClass", "OK") });
}

void MainWindow::on_actionOpenInFinder_triggered()
{
    AutoLockPause pause(*this);
    VYNItem *item = selectedItem();
    if (!item)
        internalFailure(__LINE__, "on_actionOpenInFinder_triggered", "container");
    try {
        VYNVault *vault = nullptr;
        if (item->getVault(vault) != VYNItem::VaultFound) {
            LOG_ERROR << "getVault failed";
            return;
        }
        // An unmounted vault has no folder to show; an empty path would open the file system's root.
        const QString mountDir = vault->getMountDir();
        if (mountDir.isEmpty()) {
            LOG_ERROR << "vault is not mounted" << vault->getName();
            return;
        }
        if (!DesktopOpener::current()->openUrl(QUrl::fromLocalFile(mountDir)))
            LOG_ERROR << "failed to run" << mountDir;
    } catch (const VYNException &e) {
        warn(QString::fromUtf8(e.what()));
    }
}

void MainWindow::on_actionLocalDeleteItem_triggered()
{
    AutoLockPause pause(*this);
    QStringList paths;
    for (const QModelIndex &index : ui->fsTreeView->selectionModel()->selectedIndexes()) {
        if (index.column() == 0)
            paths.append(localFileModel->fileInfo(index).absoluteFilePath());
    }
    if (askQuestion(QMessageBox::Question, title(), tr("Do you really want to delete the selected item(s)?"),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        != QMessageBox::Yes)
        return;
    // The results may name files that are going: they are looked up again afterwards.
    VYNSearchModel::instance()->setResults({});
    for (const QString &path : paths) {
        if (path.isEmpty())
            continue;
        FileUtils::removeDelayed(path, false);
    }
    VYNSearchModel::instance()->showMatches(ui->qSearchLed->text());
}

void MainWindow::on_actionLocalRenameItem_triggered()
{
    AutoLockPause pause(*this);
    int lastRow = -1;
    const QModelIndexList indexes = ui->fsTreeView->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : indexes) {
        if (index.column() != 0 || index.row() == lastRow)
            continue;
        lastRow = index.row();
        const QFileInfo entry = localFileModel->fileInfo(index);
        const QString path = entry.absoluteFilePath();
        const QString folder = entry.absolutePath();
        VYNInputDialog prompt(this, title(), tr("Please enter a new name:                                        "));
        prompt.setTextValue(FileUtils::fileName(path));
        if (DialogHostRun::runTiedToAutoLock(*this, &prompt) != QDialog::Accepted) {
            // Closed by the lock: no further prompt over the logon page.
            if (isLoginPageShown())
                return;
            continue;
        }
        const QString name = prompt.textValue();
        if (!isPlainName(name)) {
            showInformation(tr("The application can not rename a file"));
            continue;
        }
        const QString target = folder + QLatin1Char('/') + name;
        if (QFileInfo::exists(target) || QFileInfo(target).isSymLink()) {
            showInformation(tr("An item with the name you specified already exists. Please try again."));
            continue;
        }
        if (!QDir().rename(path, target))
            showInformation(tr("The application can not rename a file"));
    }
}

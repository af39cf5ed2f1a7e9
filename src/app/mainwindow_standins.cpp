// The commands of later steps, as far as start-up, logon and shutdown need them: each does the
// least its callers rely on, under its own name.

#include "mainwindow.h"

#include "ui_mainwindow.h"
#include "vynfilesystem.h"
#include "vynfilesystemmodel.h"
#include "vynitemcontainer.h"
#include "vynlogging.h"
#include "vynsearchindex.h"
#include "vynvault.h"

#include <QDir>
#include <QtConcurrent>

bool MainWindow::autoCheckUpdate()
{
    return false;
}

bool MainWindow::updateBundleExists()
{
    return false;
}

void MainWindow::cancelDownload() { }

void MainWindow::appendHistoryUnlessLast(const QString &fullName)
{
    if (navigationHistory->isEmpty() || navigationHistory->last() != fullName) {
        navigationHistory->append(fullName);
        navigationPos = navigationHistory->size();
    }
}

void MainWindow::appendHistoryUnlessListed(const QString &fullName)
{
    if (!navigationHistory->contains(fullName)) {
        navigationHistory->append(fullName);
        navigationPos = navigationHistory->size();
    }
}

void MainWindow::pbHandleClicked(bool) { }
void MainWindow::onMoveSplitter(int, int) { }
void MainWindow::showDirViewContextMenu(const QPoint &) { }
void MainWindow::showContextMenu(const QPoint &) { }
void MainWindow::showHeaderContextMenu(const QPoint &) { }
void MainWindow::localShowContextMenu(const QPoint &) { }
void MainWindow::vynSelectionChanged() { }
void MainWindow::leaveSearchMode() { }
void MainWindow::updateSyncIcon() { }

void MainWindow::rebuildSearchIndexAsync()
{
    trackItemTask(QtConcurrent::run([] { VYNSearchIndex::instance()->rebuildSearchIndex(); }));
}

// The version archive comes with the sync step's archive pass.
void MainWindow::startArchivePass(VYNVault *) { }

// The repair comes with the vault properties dialog; until then the damaged folders are dropped
// from memory as "Recover later" does.
void MainWindow::repairVault(VYNVault *vault)
{
    LOG_INFO << "vault repair not available yet, recovering later:" << vault->getName();
    vault->dropDamagedFolders();
}

// The download comes with the update step.
void MainWindow::downloadAndInstallUpdate(QUrl thelink)
{
    LOG_INFO << "download asked for" << thelink.toString();
}

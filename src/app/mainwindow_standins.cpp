// The commands of later steps, as far as start-up, logon and shutdown need them: each does the
// least its callers rely on, under its own name.

#include "mainwindow.h"

#include "ui_mainwindow.h"
#include "vynfilesystem.h"
#include "vynfilesystemmodel.h"
#include "vynitemcontainer.h"
#include "vynlogging.h"
#include "vynsearchmodel.h"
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

void MainWindow::updateSyncIcon() { }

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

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

void MainWindow::updateSyncIcon() { }

// The version archive comes with the sync step's archive pass.
void MainWindow::startArchivePass(VYNVault *) { }

// The repair comes with the vault properties dialog; until then the damaged folders are dropped
// from memory as "Recover later" does.
void MainWindow::repairVault(VYNVault *vault)
{
    LOG_INFO << "vault repair not available yet, recovering later:" << vault->getName();
    vault->dropDamagedFolders();
}

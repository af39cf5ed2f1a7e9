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

// The synchronisation of chosen vaults comes with the sync command.
void MainWindow::syncVaults(QList<VYNVault *> &vaultList)
{
    for (VYNVault *vault : qAsConst(vaultList))
        LOG_INFO << "synchronization asked for" << (vault ? vault->getName() : QStringLiteral("(none)"))
                 << "- not available yet";
}

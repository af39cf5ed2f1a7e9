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

// The download comes with the update step.
void MainWindow::downloadAndInstallUpdate(QUrl thelink)
{
    LOG_INFO << "download asked for" << thelink.toString();
}

// The local-file pane: the writability probe and the refresh the drop handlers and the decryption
// use, and the local file commands.

#include "mainwindow.h"

#include "localfilesystemmodel.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>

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

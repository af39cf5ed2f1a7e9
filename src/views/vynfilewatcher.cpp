#include "vynfilewatcher.h"

#include "fileutils.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynlogging.h"
#include "vynvault.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QMessageBox>
#include <QThread>

#include <algorithm>

namespace {
// Whole seconds since 1970, unsigned 32-bit: the resolution at which a copy counts as changed.
quint32 seconds(const QDateTime &time)
{
    return static_cast<quint32>(time.toSecsSinceEpoch());
}

void showError(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("FileWatcher error"), text, QMessageBox::Ok);
    box.exec();
}
}

VYNFileWatcher::VYNFileWatcher()
    : fsWatcher(new QFileSystemWatcher)
    , reporter(showError)
{
    connect(fsWatcher, &QFileSystemWatcher::fileChanged, this, &VYNFileWatcher::on_fileChanged);
}

VYNFileWatcher::~VYNFileWatcher()
{
    clear();
    delete fsWatcher;
}

bool VYNFileWatcher::contains(const QString &path) const
{
    return watchList.contains(path);
}

void VYNFileWatcher::addFile(const QString &path, VYNItem *item)
{
    if (watchList.contains(path)) {
        LOG_ERROR << "file already monitored" << path;
        return;
    }
    watchList.insert(path, item);
    fsWatcher->addPath(path);
}

void VYNFileWatcher::removeFile(const QString &path)
{
    if (!watchList.contains(path)) {
        LOG_ERROR << "file not found in watchlist" << path;
        return;
    }
    fsWatcher->removePath(path);
    watchList.remove(path);
}

void VYNFileWatcher::clear()
{
    clearBelow(QString());
}

void VYNFileWatcher::clearVault(const QUuid &vaultId)
{
    if (!tempFolder.isEmpty())
        clearBelow(tempFolder + QLatin1Char('/') + vaultId.toString() + QLatin1Char('/'));
}

void VYNFileWatcher::discardCopy(const QString &path)
{
    fsWatcher->removePath(path);
    watchList.remove(path);
    wipeCopy(path);
}

void VYNFileWatcher::clearBelow(const QString &prefix)
{
    // A copy whose watch was lost (an editor left it missing for too long) is still plaintext on
    // disk, so the listed paths are wiped as well as the watched ones.
    QStringList paths = fsWatcher->files();
    std::reverse(paths.begin(), paths.end());
    for (auto it = watchList.constBegin(); it != watchList.constEnd(); ++it) {
        if (!paths.contains(it.key()))
            paths.append(it.key());
    }
    for (const QString &path : paths) {
        if (!path.startsWith(prefix))
            continue;
        fsWatcher->removePath(path);
        wipeCopy(path);
        watchList.remove(path);
    }
}

void VYNFileWatcher::wipeCopy(const QString &path)
{
    const QFileInfo info(path);
    if ((info.exists() && !info.isDir()) || info.isSymLink())
        FileUtils::removeFile(path, true);

    // Only folders below the temp root are ours to remove; the root itself goes once empty.
    if (tempFolder.isEmpty() || !path.startsWith(tempFolder + QLatin1Char('/')))
        return;
    QString current = path;
    while (current.length() > tempFolder.length()) {
        current = current.left(current.lastIndexOf(QLatin1Char('/')));
        const QDir folder(current);
        if (!folder.entryList(QDir::Files | QDir::Dirs | QDir::Drives | QDir::NoDotAndDotDot).isEmpty())
            break;
        QDir().rmdir(current);
    }
}

QString VYNFileWatcher::prepareCopyPath(VYNItem *item)
{
    VYNVault *vault = nullptr;
    if (!item || tempFolder.isEmpty() || item->getVault(vault) != VYNItem::VaultFound) {
        LOG_ERROR << "no vault for the copy";
        return QString();
    }
    const QString vaultFolder = tempFolder + QLatin1Char('/') + vault->getUuid().toString();
    QString itemPath = item->getPath();
    while (itemPath.startsWith(QLatin1Char('/')))
        itemPath.remove(0, 1);
    const QString path = vaultFolder + QLatin1Char('/') + itemPath;
    // The item names come from the index; a path that leaves the vault's folder is refused.
    if (itemPath.isEmpty() || QDir::cleanPath(path) != path || !path.startsWith(vaultFolder + QLatin1Char('/'))) {
        LOG_ERROR << "refusing copy path" << path;
        return QString();
    }
    if (!FileUtils::makePrivatePath(tempFolder, path.left(path.lastIndexOf(QLatin1Char('/')))))
        return QString();
    return path;
}

void VYNFileWatcher::setErrorReporter(ErrorReporter value)
{
    reporter = value ? std::move(value) : ErrorReporter(showError);
}

void VYNFileWatcher::report(const QString &text)
{
    reporter(text);
}

void VYNFileWatcher::on_fileChanged(const QString &path)
{
    const auto listed = watchList.constFind(path);
    if (listed == watchList.constEnd())
        return;

    // An editor that saves through a new file and a rename leaves the name missing briefly.
    for (int sleeps = 0; !QFileInfo::exists(path) && sleeps < 10; ++sleeps)
        QThread::msleep(100);

    // Gone, detached or in an unloaded vault: writing it back would touch a dead item or save
    // an emptied vault, so the change is reported and the copy stays listed for clear().
    QPointer<VYNItem> item = listed.value();
    VYNFile *file = qobject_cast<VYNFile *>(item.data());
    VYNVault *vault = nullptr;
    if (!file || file->getVault(vault) != VYNItem::VaultFound || !vault->isLoaded()) {
        LOG_ERROR << "the vault file of this copy is gone" << path;
        fsWatcher->removePath(path);
        report(tr("The file %1 is no longer in an open vault; the change was not saved.").arg(path));
        return;
    }

    const QDateTime modified = QFileInfo(path).lastModified();
    if (seconds(modified) == seconds(file->getModified()))
        return;

    LOG_DEBUG << "setting mod time" << modified.toString();
    file->setModified(modified);
    try {
        file->encrypt(path);
        if (file->getVault(vault) == VYNItem::VaultFound) {
            const int result = vault->save();
            if (result != VYNException::NoError) {
                LOG_ERROR << "vault save failed" << result;
                report(tr("The vault %1 could not be saved (error %2).").arg(vault->getName()).arg(result));
            }
        }
    } catch (const VYNException &e) {
        report(QString::fromUtf8(e.what()));
    }

    fsWatcher->removePath(path);
    fsWatcher->addPath(path);
}

/*
 * Writes the decrypted copies that a drag of vault items offers to other programs, and wipes them
 * again. A request for the URL list reaches ItemExportMimeData::exportOnce, which obtains a folder
 * from DragExports, resolves the items and hands both to the exporter. prepareUrls and exportItem
 * do the writing, descending into folders. A warning can let a lock run in the middle of an
 * export, so the loops hold guarded pointers and compare DragExports' lock count to know when to
 * stop.
 */
#include "itemexport.h"

#include "fileutils.h"
#include "itemdrag.h"
#include "itemrows.h"
#include "vaultservices.h"
#include "vynexception.h"
#include "vynfile.h"
#include "vynitemcontainer.h"
#include "vynlogging.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QThreadPool>
#include <QWidget>

#include <cerrno>
#include <sys/stat.h>

namespace {

const QString uriList = QStringLiteral("text/uri-list");

// A warning's event loop may run the lock, which frees the items it unloads.
template<class List> QList<QPointer<VYNItem>> guarded(const List &items)
{
    QList<QPointer<VYNItem>> pointers;
    pointers.reserve(items.size());
    for (VYNItem *item : items)
        pointers.append(item);
    return pointers;
}

// Whether a lock wiped the copies' folders since this was made.
class LockWatch
{
public:
    // Compares a counter instead of clearing a flag, so every level of a nested export notices the
    // same lock: a watch started at 2 answers true once the count is 3.
    bool happened() const { return DragExports::instance()->lockCount() != start; }

private:
    const int start = DragExports::instance()->lockCount();
};

}

ItemCopies::Warn ItemCopies::viewWarning(QWidget *view, MainWindowServices *host)
{
    // Keeps plain pointers, so the view and the host must outlive the returned function. Without a
    // host the text is dropped.
    return [view, host](const QString &text) {
        if (host)
            host->showMessage(2, view->windowTitle(), text, { QCoreApplication::translate("MainWindowClass", "OK") });
    };
}

bool ItemCopies::exportItem(VYNItem *item, const QString &folder, const Warn &warn)
{
    if (!item)
        return false;
    const QString target = folder + QLatin1Char('/') + item->getName();
    try {
        if (item->type() == VYNItem::TypeFile) {
            VYNFile *file = static_cast<VYNFile *>(item);
            {
                // Released before the catch block runs, so a warning about this file is shown
                // without the lock held.
                VYNItemTryLocker locker(file, false);
                // The folder is private already; the copy stays so when a file manager copies it on.
                file->decrypt(target, 0600);
            }
            return true;
        }
        auto *container = static_cast<VYNItemContainer *>(item);
        // A folder that already exists is used as it is.
        if (::mkdir(QFile::encodeName(target).constData(), 0700) != 0 && errno != EEXIST)
            LOG_WARNING << "cannot create" << target;
        // Offered as complete, so the children of a never-opened folder are read first.
        QVector<VYNItem *> children;
        // The exception is caught below in this same call, so it is logged and warned about like a
        // failed file.
        if (!ItemRows::takeChildren(container, children))
            throw VYNException(VYNException::ReadFailed);
        const LockWatch lock;
        for (const QPointer<VYNItem> &child : guarded(children)) {
            // Tested before each child, as the previous one's warning may have run the lock. This
            // folder still answers true then; prepareUrls drops the result through its own watch.
            if (lock.happened())
                break;
            if (child)
                exportItem(child, target, warn);
        }
        return true;
    } catch (const std::exception &e) {
        LOG_ERROR << "exporting" << target << "failed:" << e.what();
        if (warn)
            warn(QString::fromUtf8(e.what()));
    }
    return false;
}

QList<QUrl> ItemCopies::prepareUrls(const QList<VYNItem *> &items, const QString &folder, const Warn &warn)
{
    QList<QUrl> urls;
    const LockWatch lock;
    for (const QPointer<VYNItem> &item : guarded(items)) {
        if (!item)
            continue;
        // Worked out before the export, because the item may be freed while exportItem runs.
        const QString copy = folder + QLatin1Char('/') + item->getName();
        const bool written = exportItem(item, folder, warn);
        // The lock wiped the folder: whatever it held is gone, and nothing more goes into it.
        if (lock.happened())
            return {};
        if (written)
            urls.append(QUrl::fromLocalFile(copy));
    }
    return urls;
}

ItemExportMimeData::ItemExportMimeData(const QStringList &itemPaths, Exporter exporter)
    : paths(itemPaths)
    , exporter(std::move(exporter))
{
}

QStringList ItemExportMimeData::formats() const
{
    QStringList listed = QMimeData::formats();
    // Announced before any URL exists, so that targets can ask for it. Once setUrls has run the
    // base class may list it itself, hence the test against a duplicate.
    if (!listed.contains(uriList))
        listed.append(uriList);
    return listed;
}

bool ItemExportMimeData::hasFormat(const QString &mimeType) const
{
    return mimeType == uriList || QMimeData::hasFormat(mimeType);
}

QVariant ItemExportMimeData::retrieveData(const QString &mimeType, QVariant::Type type) const
{
    // The copies must exist before the base class looks up the URLs. Other formats are answered
    // without writing anything.
    if (mimeType == uriList)
        exportOnce();
    return QMimeData::retrieveData(mimeType, type);
}

void ItemExportMimeData::exportOnce() const
{
    if (done)
        return;
    // Set before the work: a second request arriving from a warning's event loop must not start
    // another export, and a failed one is not repeated.
    done = true;
    QList<QUrl> urls;
    const QString folder = DragExports::instance()->newFolder();
    if (folder.isEmpty()) {
        LOG_ERROR << "no folder for the dragged items' copies";
    } else if (exporter) {
        // Resolved now: the tree may have changed since the drag began.
        urls = exporter(ItemDrag::resolveItems(paths), folder);
    }
    // retrieveData is const, yet the result has to be stored in the base class for it and later
    // requests to find.
    const_cast<ItemExportMimeData *>(this)->setUrls(urls);
}

DragExports *DragExports::instance()
{
    static DragExports *exports = new DragExports;
    return exports;
}

DragExports::DragExports()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &DragExports::wipeNow);
}

QString DragExports::newFolder()
{
    const QString folder = FileUtils::newTempFolder();
    // Registered before the caller writes into it, so a lock during the export wipes this folder
    // too.
    if (!folder.isEmpty())
        made.append(folder);
    return folder;
}

void DragExports::followLock(QObject *notifier)
{
    // The unique connection keeps repeated drags from stacking up, which would wipe and count
    // several times per lock.
    if (notifier)
        connect(notifier, SIGNAL(appLocked()), this, SLOT(wipeInBackground()), Qt::UniqueConnection);
}

void DragExports::wipeInBackground()
{
    // Raised before the wipe starts, so that an interrupted export sees it and writes no more.
    ++locks;
    // removeDelayed does not wipe the files of a folder.
    const QStringList folders = made;
    // The worker gets its own copy of the list, so made stays with this thread and folders created
    // after the lock are registered afresh.
    made.clear();
    QThreadPool::globalInstance()->start([folders] {
        for (const QString &folder : folders)
            FileUtils::removeDir(folder, true);
    });
}

void DragExports::wipeNow()
{
    // Works in the calling thread instead of the pool, as the event loop is ending when
    // aboutToQuit arrives.
    for (const QString &folder : qAsConst(made))
        FileUtils::removeDir(folder, true);
    made.clear();
}

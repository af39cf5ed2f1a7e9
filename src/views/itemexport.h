#ifndef ITEMEXPORT_H
#define ITEMEXPORT_H

#include <QList>
#include <QMimeData>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <functional>

class MainWindowServices;
class QWidget;
class VYNItem;

// The plain copies of vault items that travel with a drag.
namespace ItemCopies {

using Warn = std::function<void(const QString &text)>;

// A warning with one OK button titled by the view's window, through the main window so that the
// lock closes it.
Warn viewWarning(QWidget *view, MainWindowServices *host);

// Writes the item's copy as folder + "/" + its name: a file decrypted (mode 0600), a folder
// (mode 0700) with its children, read first when never opened. A coded exception while this
// call works on its own item is warned about and answers false; a folder ignores its children's
// results, so a failed file costs that file only, and stops at a lock.
bool exportItem(VYNItem *item, const QString &folder, const Warn &warn);
// The URLs of the copies written, in order; a failed item or one gone meanwhile is left out. A
// lock (it may run inside a warning) ends the export with none.
QList<QUrl> prepareUrls(const QList<VYNItem *> &items, const QString &folder, const Warn &warn);

}

// The data of a drag of vault items. The plain copies behind its file URLs are written only when
// a target asks for "text/uri-list" (another program; the item views read the item paths and
// never ask), once, into a new private folder of DragExports.
class ItemExportMimeData : public QMimeData
{
    Q_OBJECT

public:
    // Writes the copies of the items into the folder and answers the URLs of those written.
    using Exporter = std::function<QList<QUrl>(const QList<VYNItem *> &items, const QString &folder)>;

    ItemExportMimeData(const QStringList &itemPaths, Exporter exporter);

    QStringList formats() const override;
    bool hasFormat(const QString &mimeType) const override;

protected:
    QVariant retrieveData(const QString &mimeType, QVariant::Type type) const override;

private:
    void exportOnce() const;

    QStringList paths;
    Exporter exporter;
    mutable bool done = false;
};

// The folders of plain copies written for drags. They stay while a file manager may still copy
// from them and are wiped, file by file, at the next lock (in the background) or at quit.
class DragExports : public QObject
{
    Q_OBJECT

public:
    static DragExports *instance();

    // A new folder below the private temporary folder, registered for wiping; empty on failure.
    QString newFolder();
    // Raised by each lock: an export that sees it change stops writing.
    int lockCount() const { return locks; }
    // The lock notifier's appLocked() wipes the folders; asked once per notifier.
    void followLock(QObject *notifier);

public slots:
    void wipeInBackground();
    void wipeNow();

private:
    DragExports();

    QStringList made;
    int locks = 0;
};

#endif

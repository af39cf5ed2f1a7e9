#ifndef ITEMDRAG_H
#define ITEMDRAG_H

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <QModelIndexList>

#include <functional>

class MainWindowServices;
class QAbstractItemView;
class QDrag;
class QDropEvent;
class QMimeData;
class QObject;
class QUrl;
class VYNItem;

// The drag data the item views share: vault items travel as their item paths, local files as
// file URLs.
namespace ItemDrag {

extern const QString itemFormat; // "application/x-vynitem"

// The paths joined by "|", as UTF-16 with the byte-order mark FF FE, little-endian.
QByteArray encodePaths(const QStringList &paths);
// Split at "|", empty parts kept.
QStringList decodePaths(const QByteArray &bytes);

// Whether a drag was started by one of this program's item views. Only such drags may carry
// item paths: any other X client could offer the format and name any item.
bool isOwnSource(const QObject *source);

// The item paths of a drag, trusted: own says whether the drag is this program's.
bool hasItemPaths(const QMimeData *mime, bool own);
// Drag enter of the item views: item paths of an own drag, or URL lists whose text starts with
// urlPrefix, take the proposed action; anything else is ignored.
void acceptItemOrFileDrag(QDropEvent *event, bool own, const QString &urlPrefix);
// Data a view can take at all: item paths of an own drag, or URLs.
bool carriesDragData(const QMimeData *mime, bool own);

// The local paths of the drag's file URLs, in order; other URLs are left out.
QStringList localPaths(const QMimeData *mime);
// The items found at the dragged paths, with their item paths; paths that name none are left out.
QList<VYNItem *> resolveItems(const QStringList &paths, QStringList *itemPaths = nullptr);

// A target that is one of the entries or lies below one: a folder dropped into itself.
bool liesWithin(const QString &target, const QStringList &entries);

void setDragPixmap(QDrag *drag, bool several);

// A drag of local files from a view over the local file-system model or a QFileSystemModel: the
// file URLs of the existing entries of the column-0 indexes, with the drag picture when asked.
// Nothing when none of them is there.
void runLocalDrag(QAbstractItemView *view, const QModelIndexList &indexes, bool withPixmap = true);
// A drag of vault items by their item paths; the exporter writes their copies should another
// program ask for the files (null: the drag offers none), and the host's lock wipes them.
using Exporter = std::function<QList<QUrl>(const QList<VYNItem *> &items, const QString &folder)>;
void runItemDrag(
    QAbstractItemView *view, const QList<VYNItem *> &items, MainWindowServices *host, const Exporter &exporter);

// What a drag move over a view needs of the drag, read once when it enters: the dragged item
// paths with what they resolve to, the local paths, and the answers already had for targets.
class DragPlan
{
public:
    struct Dragged
    {
        QString path;
        QString below; // path + "/"
        QString itemPath; // of the item found; empty when none
        QString parentPath; // of its container
    };

    // Reads the drag afresh unless it is the one read last.
    void follow(const QMimeData *mime, bool own);
    // liesWithin for the local paths, cleaned once when the drag was read.
    bool liesWithinLocal(const QString &target) const;
    // A drag enters: acceptItemOrFileDrag, and an accepted drag is read for the moves to come.
    void enter(QDropEvent *event, bool own, const QString &urlPrefix);
    void clear();

    bool items = false;
    QVector<Dragged> dragged;
    QStringList local;
    // Per target path (vault views) or folder (local views): may the drag be dropped there.
    QHash<QString, bool> verdicts;
    // Per local folder: the main window's writability probe.
    QHash<QString, bool> writable;

private:
    const QMimeData *mime = nullptr;
    QStringList localFolders; // cleaned, each ending in "/"
};

// The answer kept for the key, or the one decide() gives, kept for the next time.
template<class Decide> bool remembered(QHash<QString, bool> &answers, const QString &key, Decide decide)
{
    auto known = answers.constFind(key);
    if (known == answers.constEnd())
        known = answers.insert(key, decide());
    return known.value();
}

}

#endif

#ifndef ITEMDROP_H
#define ITEMDROP_H

#include "itemdrag.h"

#include <QRect>

#include <functional>

class MainWindowServices;
class QAbstractItemView;
class QDragMoveEvent;
class QDropEvent;
class QModelIndex;
class VYNItemContainer;

// The drag-move rules and the drops of the item views. Each view hands in itself, the event,
// whether the drag is this program's own, and its drag plan; the main window is reached only
// through the services. Exceptions are caught here: the drop ends with the text shown, its
// progress dialog closed, the cursor restored and its locks released.
namespace ItemDrop {

using ItemDrag::DragPlan;

// The view's own setSelection (it is protected), for the row under the pointer.
using Select = std::function<void(const QRect &)>;

// How a vault view picks its target and its modifiers.
struct VaultRules
{
    // VYNListView: a row that cannot take files gives the current container, Alt copies, and
    // the drop changes no cursor and logs nothing.
    bool listView = false;
    // "dirView": no row under the pointer is no target.
    bool folderTree = false;
};

// The container a drag over the row at index (invalid: no row there) goes into; false when the
// view refuses the place itself ("dirView" without a row). The target may be null.
bool vaultTarget(QAbstractItemView *view, const QModelIndex &index, const VaultRules &rules, VYNItemContainer *&target);

void vaultDragMove(QAbstractItemView *view, QDragMoveEvent *event, bool own, DragPlan &plan, const VaultRules &rules,
    const Select &select);
// moveRequested receives the drop's move flag; the drop itself reads its own copy.
void vaultDrop(QAbstractItemView *view, QDropEvent *event, bool own, MainWindowServices *host, const VaultRules &rules,
    bool &moveRequested);

// "fsTreeView": a VYNTreeView over the local file-system model.
void localListDragMove(QAbstractItemView *view, QDragMoveEvent *event, bool own, DragPlan &plan, const Select &select);
void localListDrop(QAbstractItemView *view, QDropEvent *event, bool own, MainWindowServices *host, bool &moveRequested);

// "fsDirView": the local folder tree over a QFileSystemModel.
void folderTreeDragMove(QAbstractItemView *view, QDragMoveEvent *event, bool own, DragPlan &plan,
    MainWindowServices *host, const Select &select);
void folderTreeDrop(
    QAbstractItemView *view, QDropEvent *event, bool own, MainWindowServices *host, DragPlan &plan, bool &moveFlag);

}

#endif

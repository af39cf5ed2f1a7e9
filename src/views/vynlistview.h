#ifndef VYNLISTVIEW_H
#define VYNLISTVIEW_H

#include "itemdrag.h"

#include <QList>
#include <QListView>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QUrl>

class MainWindowServices;
class VYNItem;

// The icon and list view of the item pane, "listView": the current container's items or the
// search results. Over an empty vault list it paints an "Add a Vault" placeholder, and it reports
// every left press through mbLeftClicked so that the main window can offer the add-vault menu.
class VYNListView : public QListView
{
    Q_OBJECT

public:
    explicit VYNListView(QWidget *parent = nullptr);

    // White behind vault items and local files, tinted behind search results.
    void setModel(QAbstractItemModel *model) override;

    // Where the last paint drew the placeholder; null when it drew none.
    QRect addVaultRect() const { return placeholderRect; }
    // The vault items of the selected cells (column 0), in selection order; none for a model
    // without vault items, such as the local files.
    QList<VYNItem *> selectedItems() const;
    QStringList selectedItemNames() const;
    bool isItemSelected(VYNItem *item) const;

    // Called once a left-button move went the start-drag distance; the base's startDrag is not
    // reached from this view.
    virtual void startDrag();
    // The copies of dragged items, as the tree view writes them, but only where the platform
    // lets drags export (not on Linux): otherwise nothing is written and no URL offered.
    bool exportItem(VYNItem *item, const QString &folder);
    QList<QUrl> prepareUrls(const QList<VYNItem *> &items, const QString &folder);

    // Set from the modifiers at the start of each drop, read only within it.
    bool moveRequested = false;
    // Set by the main window at start-up; the drop handler calls it.
    MainWindowServices *mainWindow = nullptr;

signals:
    // Every left press, in viewport coordinates.
    void mbLeftClicked(QPoint point);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    // Whether one of this program's views started the drag (see VYNTreeView::isOwnDrag).
    virtual bool isOwnDrag(const QDropEvent *event) const;

    QPoint dragStartPosition;

private:
    // Draws the placeholder when the vault list (or an unloaded vault) is shown without rows;
    // answers whether it did.
    bool paintAddVaultPlaceholder();

    QRect placeholderRect;
    ItemDrag::DragPlan dragPlan;
};

#endif

#ifndef VYNTREEVIEW_H
#define VYNTREEVIEW_H

#include "itemdrag.h"
#include "itemdrop.h"

#include <QList>
#include <QPoint>
#include <QStringList>
#include <QTreeView>
#include <QUrl>

class MainWindowServices;
class VYNItem;

// The tree-shaped item view: the folder tree "dirView", the details of the current container
// "treeView" and the local details "fsTreeView". Its object name and its model's decide how it
// reads its rows; the main window finishes the look of each instance.
class VYNTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit VYNTreeView(QWidget *parent = nullptr);

    // Tints the background of search results.
    void setModel(QAbstractItemModel *model) override;

    // The vault items of the selected rows (column 0), in selection order; none for a model
    // without vault items, such as the local files.
    QList<VYNItem *> selectedItems() const;
    QStringList selectedItemNames() const;
    bool isItemSelected(VYNItem *item) const;
    // Where items copied into baseFolder would be; nothing is written.
    static QList<QUrl> itemUrls(const QList<VYNItem *> &items, const QString &baseFolder);

    // Called once a left-button move went the start-drag distance; hides the base's startDrag,
    // which this view never reaches.
    virtual void startDrag();
    // The plain copy of a dragged item, and the URLs of those written (see ItemCopies); a
    // failure is warned about in a box titled by this view's window.
    bool exportItem(VYNItem *item, const QString &folder);
    QList<QUrl> prepareUrls(const QList<VYNItem *> &items, const QString &folder);

    // Set from the modifiers at the start of each drop, read only within it.
    bool moveRequested = false;
    // Set by the main window right after its form is built; the drop handlers call it.
    MainWindowServices *mainWindow = nullptr;

protected:
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    // Whether one of this program's views started the drag: only such a drag may carry item
    // paths. Synthesised events have no source, so tests answer for them.
    virtual bool isOwnDrag(const QDropEvent *event) const;

    QPoint dragStartPosition;

private:
    bool showsLocalFiles() const;
    ItemDrop::VaultRules vaultRules() const;
    void selectUnder(const QRect &rect);

    ItemDrag::DragPlan dragPlan;
};

#endif

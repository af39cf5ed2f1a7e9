#ifndef LOCALDIRTREEVIEW_H
#define LOCALDIRTREEVIEW_H

#include "itemdrag.h"

#include <QFileSystemModel>
#include <QPoint>
#include <QTreeView>

class MainWindowServices;

// The tree of local folders, "fsDirView". Its model is a QFileSystemModel: drags and drops take
// the entries' file information from it. Any press reports the folder under the pointer, so the
// local list follows a right press too.
class LocalDirTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit LocalDirTreeView(QWidget *parent = nullptr);

    void setModel(QAbstractItemModel *model) override;

    // Called once a left-button move went the start-drag distance; hides the base's startDrag,
    // which this view never reaches.
    virtual void startDrag();

    // Whether the last drop was a move.
    bool moveFlag = false;
    // Set by the main window during its initialisation; drops call it.
    MainWindowServices *mainWindow = nullptr;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

    // Whether one of this program's views started the drag (see VYNTreeView::isOwnDrag).
    virtual bool isOwnDrag(const QDropEvent *event) const;

    QPoint dragStartPosition;

private:
    ItemDrag::DragPlan dragPlan;
};

// A one-column folder model whose drive roots read as their path and "Drive". Offered beside the
// view; the main window gives the tree a plain QFileSystemModel.
class LocalDirTreeModel : public QFileSystemModel
{
public:
    using QFileSystemModel::QFileSystemModel;

    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

#endif

#ifndef VYNFILESYSTEMTREEMODEL_H
#define VYNFILESYSTEMTREEMODEL_H

#include <QAbstractItemModel>
#include <QHash>
#include <QPointer>
#include <QVector>

class QAbstractItemView;
class VYNItem;
class VYNItemContainer;

// The folder tree: the vaults of the file-system root and, below each, its folders; files never
// show. An index carries the container it shows. The rows of a container (its folders by
// lower-cased name) are read once per reset; the model resets itself before a container it
// handed out is deleted. GUI thread only.
class VYNFileSystemTreeModel : public QAbstractItemModel
{
public:
    // Created by the first call, with that call's parent as owner; later calls ignore it.
    static VYNFileSystemTreeModel *instance(QObject *parent = nullptr);
    ~VYNFileSystemTreeModel() override;

    // Every caller passes the file-system root; the views drop their indexes and read again.
    void reset(VYNItemContainer *root);
    // Takes the folders of every container read so far again and tells the views row by row,
    // so that what is expanded, selected and scrolled to stays. For changes made behind the
    // window's back: the mount, a sync.
    void refreshRows();
    // The view whose current row shows the open folder.
    void setView(QAbstractItemView *view);
    // The item behind a valid index of any model; null otherwise.
    static VYNItem *itemFromIndex(const QModelIndex &index);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    using QObject::parent;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    explicit VYNFileSystemTreeModel(QObject *parent);

    using Rows = QVector<VYNItemContainer *>;
    // What the model knows of one container: its rows once read, and where it sits itself once
    // listed, so that parent() answers without touching the item.
    struct Node
    {
        Rows rows;
        bool listed = false;
        VYNItemContainer *parent = nullptr;
        int row = 0;
        bool placed = false;
    };

    const Rows &rowsOf(VYNItemContainer *container) const;
    // The folders of a container by lower-cased name, names equal but for case once; false when
    // its children could not be read.
    static bool folderRows(VYNItemContainer *container, Rows &out);
    void place(VYNItemContainer *container, const Rows &rows) const;
    void refreshNode(VYNItemContainer *container, const QModelIndex &index);
    // Drops what the model knows below a container that left the tree.
    void forget(VYNItemContainer *container);
    VYNItemContainer *containerOf(const QModelIndex &index) const;
    QVariant decoration(VYNItem *item) const;
    bool vaultFilesExist(VYNItem *vault) const;
    void onItemsRetiring();
    void dropRows();

    VYNItemContainer *root = nullptr;
    QPointer<QAbstractItemView> view;
    mutable QHash<const VYNItemContainer *, Node> nodes;
    mutable QHash<const VYNItem *, bool> vaultFiles;

    static QPointer<VYNFileSystemTreeModel> self;
};

#endif

#ifndef VYNFILESYSTEMMODEL_H
#define VYNFILESYSTEMMODEL_H

#include "flatitemmodel.h"

#include <QPointer>
#include <QVector>

class VYNItem;
class VYNItemContainer;

// The children of the current container (the vault list, a vault or a folder) in six columns:
// name, type, modification date, creation date, size and an empty one. Shared by the details
// and icon views. Rows are live items, taken under one read lock per reset; the model resets
// itself before any of them is deleted. GUI thread only.
class VYNFileSystemModel : public FlatItemModel
{
    Q_OBJECT

public:
    // Created by the first call, with that call's parent as owner; later calls ignore it.
    static VYNFileSystemModel *instance(QObject *parent = nullptr);
    ~VYNFileSystemModel() override;

    // Type 7 stands for the file-system root. Sorts by the last requested order and resets;
    // modelSorted stays the header's own, so the folder tree is not reset by every command.
    void setRoot(VYNItem *item);
    VYNItemContainer *root() const { return rootItem; }
    // Takes the current container's children again, sorted, and tells the views row by row
    // (removed, inserted, moved, changed), so that their selection, current row and scroll
    // position stay. For changes made behind the window's back: the mount, the file watcher, a sync.
    void refreshRows();
    // Only stored: the views ask for the data again when their mode changes.
    void setThumbnailMode(bool on);
    // The item behind a valid index of any model; null otherwise.
    static VYNItem *itemFromIndex(const QModelIndex &index);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    using QObject::parent;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // Shared with the search results.
    // Lines of 16 characters, none ending in a line feed.
    static QString wrappedName(const QString &name);
    // A file's size cell: "0 KB" while nothing is stored, else whole KiB plus one.
    static QString sizeText(qint64 size, qint64 storedSize);
    // Names longer than 14 characters: the first 12 and "...".
    static QString elidedName(const QString &name);
    // Sections 0 to 5 of the horizontal header.
    static QVariant headerText(int section, Qt::Orientation orientation, int role);
    // Columns 1 to 5 of an item.
    static QVariant columnData(VYNItem *item, int column, int role);

signals:
    void modelSorted();

private:
    explicit VYNFileSystemModel(QObject *parent);

    void onItemsRetiring(VYNItemContainer *container);
    // Announces a reset; the rows are taken again at the next question.
    void resetRows();
    const QVector<VYNItem *> &rows() const;
    bool rowsStillChildren() const;

    VYNItemContainer *rootItem = nullptr;
    int sortColumn = 0;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
    bool thumbnailMode = false;
    mutable QVector<VYNItem *> rowItems;
    mutable bool rowsTaken = false;

    static QPointer<VYNFileSystemModel> self;
};

#endif

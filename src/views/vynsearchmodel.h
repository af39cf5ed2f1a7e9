#ifndef VYNSEARCHMODEL_H
#define VYNSEARCHMODEL_H

#include "flatitemmodel.h"

#include <QIcon>
#include <QList>
#include <QPointer>

class VYNItem;
class VYNItemContainer;

// Search results: a flat list of vault items from any loaded vault, in the columns of the vault
// item table plus an empty seventh. They follow the Name column's sort arrow (folders and vaults
// before files, as in the item table); a sort by another column keeps the order found. The results
// are emptied before any of them is deleted. GUI thread only.
class VYNSearchModel : public FlatItemModel
{
    Q_OBJECT

public:
    // Created by the first call, with that call's parent as owner; later calls ignore it.
    static VYNSearchModel *instance(QObject *parent = nullptr);
    ~VYNSearchModel() override;

    void setResults(const QList<VYNItem *> &items);
    // The search index's matches for a text, as setResults and updateResults would show them.
    void showMatches(const QString &text);
    void refreshMatches(const QString &text);
    // The same results found again after a change: row by row, so that the selection and the
    // scroll position stay.
    void updateResults(const QList<VYNItem *> &items);
    // The item behind a valid index of any model; null otherwise.
    static VYNItem *itemFromIndex(const QModelIndex &index);
    // Names longer than 14 characters: the first 12 and "...".
    static QString elidedName(const QString &name);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    using QObject::parent;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    explicit VYNSearchModel(QObject *parent);

    void onItemsRetiring();
    void sortByName(QVector<VYNItem *> &items) const;
    QVector<VYNItem *> matches(const QString &text) const;

    QVector<VYNItem *> results;
    // The Name column's order while the view sorts by it; unsorted otherwise. The item views start
    // sorted by name, so the first results are found in that order rather than sorted again when a
    // view takes the model.
    bool byName = true;
    Qt::SortOrder nameOrder = Qt::AscendingOrder;
    // The results stand in that Name order since they were last set or sorted.
    bool sortedAs = false;
    // Made once: a new icon decodes its picture again, and a column fit asks for a thousand rows.
    QIcon vaultIcon;
    QIcon folderIcon;
    QIcon fileIcon;

    static QPointer<VYNSearchModel> self;
};

#endif

#ifndef LOCALFILESYSTEMMODEL_H
#define LOCALFILESYSTEMMODEL_H

#include <QAbstractItemModel>
#include <QFileInfo>
#include <QList>
#include <QString>

class QFileIconProvider;
class QFileSystemWatcher;
class QWidget;

// The entries of one local folder in five columns (name, type, created, modified, size), listed
// again in full whenever the folder changes on disk or another order is asked for. Hidden
// entries and symbolic links are left out. GUI thread only.
class LocalFileSystemModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    // The parent owns the model; the folder watcher belongs to the model.
    explicit LocalFileSystemModel(QWidget *parent = nullptr);
    ~LocalFileSystemModel() override;

    // Shows the folder; the stored path always ends with "/". The empty path shows nothing.
    void setRootPath(const QString &path);
    QString rootPath() const { return rootFolder; }
    QFileInfo fileInfo(const QModelIndex &index) const;

    // A plain file's size cell: "0 KB" when empty, else whole KiB plus one.
    static QString sizeText(qint64 size);

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    using QObject::parent;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

public slots:
    void on_directoryChanged(const QString &path);

private:
    QVariant displayText(const QFileInfo &entry, int column) const;

    QString rootFolder;
    QList<QFileInfo> entries;
    int sortColumn = 0;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
    QFileIconProvider *iconProvider;
    QFileSystemWatcher *dirWatcher;
};

#endif

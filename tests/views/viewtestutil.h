#ifndef VIEWTESTUTIL_H
#define VIEWTESTUTIL_H

#include "screenshots.h"
#include "vynfile.h"
#include "vynitemcontainer.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QVariant>

// The largest picture of an icon held in a model answer, in one comparable format.
inline QImage iconImage(const QVariant &value)
{
    const QIcon icon = qvariant_cast<QIcon>(value);
    const QList<QSize> sizes = icon.availableSizes();
    const QSize size = sizes.isEmpty() ? QSize(64, 64) : sizes.last();
    return icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
}

inline QImage pixmapImage(const QPixmap &pixmap)
{
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Through a pixmap, as the cache keeps pictures.
inline QImage pictureImage(const QString &path)
{
    return pixmapImage(QPixmap(path));
}

// Column 0 of every row below the parent.
inline QStringList rowNames(const QAbstractItemModel *model, const QModelIndex &parent = QModelIndex())
{
    QStringList names;
    for (int row = 0; row < model->rowCount(parent); ++row)
        names << model->index(row, 0, parent).data().toString();
    return names;
}

// A file item with the given sizes and no stored data.
inline VYNFile *addFileItem(VYNItemContainer *container, const QString &name, qint64 size = 0, qint64 stored = 0)
{
    VYNFile *file = container->newFile();
    file->setName_imp(name);
    file->setSize(size);
    file->setPhysicalSize(stored);
    return file;
}

#endif

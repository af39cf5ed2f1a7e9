#ifndef ADDVAULTITEMDELEGATE_H
#define ADDVAULTITEMDELEGATE_H

#include <QItemDelegate>
#include <QRect>

// The icon view's delegate: after the last vault of the vault list, in the reading direction, it
// paints the "Add a Vault" tile, at the start of the next row when the last vault ends its row. Where the tile went is
// kept for the main window's click handler, shared by all instances.
class AddVaultItemDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    AddVaultItemDelegate();

    // Where the tile was last painted; null before that, and once a row that is no vault was.
    static QRect addVaultRect() { return tileRect; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    void paintTile(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const;

    static QRect tileRect;
};

#endif

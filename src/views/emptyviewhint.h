#ifndef EMPTYVIEWHINT_H
#define EMPTYVIEWHINT_H

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QAbstractItemView;

// What the watermark of an item view shows, worked out from the bound model's object name, its
// top-level row count, whether the vault list is shown, the view's own size (W x H, frame and
// scroll bars included) and its layout direction. Positions are viewport coordinates.
struct EmptyViewLayout
{
    QString picture; // empty: nothing is drawn
    bool mirrored = false;
    qreal opacity = 1;
    QString text; // empty: no invitation
    QRect textRect;
    // The picture's top-left corner: its left edge at -inset with a right-to-left layout, else
    // its right edge at W + inset.
    bool atLeft = false;
    int inset = 0;
    int top = 0;
    int viewWidth = 0;

    QPoint position(const QSize &picture) const
    {
        return QPoint(atLeft ? -inset : viewWidth - picture.width() + inset, top);
    }
};

// A folder whose index cannot be read shows no rows: its text says so instead of inviting files.
EmptyViewLayout emptyViewLayout(const QString &modelName, int rows, bool vaultListShown, int width, int height,
    bool rightToLeft, bool folderDamaged = false);

// Paints the watermark on the view's viewport; called at the end of the views' paint handlers.
void paintEmptyViewHint(QAbstractItemView *view);

#endif

/*
 * Draws the watermark of an item view in two steps. The layout is worked out from plain values
 * alone, without touching a widget; the painting gathers those values from the view and its model
 * and then draws what the layout says. A model name the layout does not recognise leaves the
 * picture empty, and nothing is painted.
 */
#include "emptyviewhint.h"

#include "iconcache.h"
#include "vynfilesystemmodel.h"
#include "vynitemcontainer.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFont>
#include <QPainter>

namespace {

const int textMargin = 20;

} // namespace

EmptyViewLayout emptyViewLayout(const QString &modelName, int rows, bool vaultListShown, int width, int height,
    bool rightToLeft, bool folderDamaged)
{
    EmptyViewLayout layout;
    layout.viewWidth = width;
    layout.atLeft = rightToLeft;
    if (modelName == QLatin1String("VYNFileSystemModel")) {
        layout.picture = QStringLiteral(":/res/valmora_watermark_vault.png");
        layout.mirrored = rightToLeft;
        layout.inset = 50;
        if (rows <= 0) {
            if (vaultListShown)
                layout.text = QCoreApplication::translate("MainWindowClass", "Add a vault here");
            else if (folderDamaged)
                layout.text = QCoreApplication::translate("MainWindowClass",
                    "This folder is damaged: its index cannot be read. Repair the vault to bring its files back.");
            else
                layout.text = QCoreApplication::translate("MainWindowClass", "Add a file or create a folder here");
            // Left to right, the rectangle starts 100 pixels outside the view, which moves the
            // centred text away from the picture on the right: at width 600 the centre lies at 200
            // instead of 300.
            layout.textRect = QRect(rightToLeft ? 0 : -100, 0, width, height);
            // A longer text wraps beside the picture, clear of the view's edges.
            if (folderDamaged && !vaultListShown) {
                // With the inset of 50, a picture 256 wide shows 206 pixels, and the margin makes
                // that 226. A view 600 wide leaves 600 - 226 - 20 = 354 for the text; below 246
                // the width is held at 0 instead of going negative.
                const int clear = 256 - layout.inset + textMargin;
                layout.textRect
                    = QRect(rightToLeft ? clear : textMargin, 0, qMax(0, width - clear - textMargin), height);
            }
        } else {
            layout.opacity = 2.0 / 9.0;
        }
    } else if (modelName == QLatin1String("VYNSearchModel")) {
        layout.picture = QStringLiteral(":/res/magnifyglass256.png");
        layout.mirrored = !rightToLeft;
        layout.opacity = 1.0 / 9.0;
        layout.inset = 20;
        layout.top = 20;
    } else if (modelName == QLatin1String("LocalFileSystemModel")) {
        layout.picture = QStringLiteral(":/res/harddrive_256.png");
        layout.mirrored = rightToLeft;
        layout.opacity = 2.0 / 9.0;
        layout.inset = 50;
        layout.top = -50;
    }
    return layout;
}

void paintEmptyViewHint(QAbstractItemView *view)
{
    QAbstractItemModel *model = view->model();
    if (!model)
        return;
    const QString name = model->objectName();
    bool vaultListShown = false;
    bool folderDamaged = false;
    if (auto *items = qobject_cast<VYNFileSystemModel *>(model)) {
        // A model without a root leaves both flags false, so with no rows it gets the plain
        // invitation to add a file.
        vaultListShown = items->root() && items->root()->type() == VYNItem::TypeRoot;
        folderDamaged = items->root() && items->root()->isIndexDamaged();
    }
    // Only this model's layout depends on the rows, so the others are not asked for theirs.
    const int rows = name == QLatin1String("VYNFileSystemModel") ? model->rowCount() : 0;
    const EmptyViewLayout layout = emptyViewLayout(name, rows, vaultListShown, view->width(), view->height(),
        view->layoutDirection() == Qt::RightToLeft, folderDamaged);
    if (layout.picture.isEmpty())
        return;

    const QPixmap picture = IconCache::mirroredPixmap(layout.picture, layout.mirrored);
    QPainter painter(view->viewport());
    if (!layout.text.isEmpty()) {
        painter.setPen(Qt::lightGray);
        painter.setFont(QFont(QStringLiteral("Arial"), 18, QFont::Bold));
        painter.drawText(layout.textRect, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextWordWrap, layout.text);
    }
    painter.setOpacity(layout.opacity);
    painter.drawPixmap(layout.position(picture.size()), picture);
}

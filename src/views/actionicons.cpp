// The Utils functions that hand out widgets pictures live here, so the core library links no
// Qt Widgets.

#include "iconcache.h"
#include "utils.h"

#include <QAction>

namespace {
// A count of zero takes the plain picture and the idle tip, any other count the badge made from
// the same picture. Both tips arrive translated, so the callers build the count text even when it
// goes unused.
void setIconTip(
    QAction *action, unsigned count, const QString &picture, const QString &idleTip, const QString &countTip)
{
    if (count == 0) {
        action->setIcon(QIcon(picture));
        action->setToolTip(idleTip);
        return;
    }
    action->setIcon(IconCache::badgeIcon(picture, count));
    action->setToolTip(countTip);
}
}

void Utils::updateSyncIconTip(QAction *action, unsigned count)
{
    IconCache::instance();
    // tr() takes the number for %n as an int, hence the cast; it also selects the plural form.
    setIconTip(action, count, QStringLiteral(":/res/refresh_32.png"), tr("Start synchronizing files now."),
        tr("There are %n file(s) to be synchronized.", nullptr, int(count)));
}

void Utils::updateVersioningIconTip(QAction *action, unsigned count)
{
    IconCache::instance();
    setIconTip(action, count, QStringLiteral(":/res/cabinet_32.png"), tr("Versioning info is up to date."),
        tr("Versioning need to update the info of %n file(s).", nullptr, int(count)));
}

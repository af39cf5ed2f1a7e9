/*
 * Opens URLs through one replaceable pointer that is never null: it starts at an opener using
 * QDesktopServices, and setCurrent() falls back to that one.
 */
#include "desktopopener.h"

#include <QDesktopServices>

namespace {

class SystemOpener : public DesktopOpener
{
public:
    bool openUrl(const QUrl &url) override { return QDesktopServices::openUrl(url); }
};

SystemOpener systemOpener;
DesktopOpener *installed = &systemOpener;

}

DesktopOpener *DesktopOpener::current()
{
    return installed;
}

DesktopOpener *DesktopOpener::setCurrent(DesktopOpener *opener)
{
    DesktopOpener *previous = installed;
    installed = opener ? opener : &systemOpener;
    return previous;
}

#ifndef DESKTOPOPENER_H
#define DESKTOPOPENER_H

#include <QUrl>

// Hands a URL to the desktop's default application. The program uses the current opener, so
// that tests can record what would have been opened. GUI thread only.
class DesktopOpener
{
public:
    virtual ~DesktopOpener() = default;

    // False when no application took the URL.
    virtual bool openUrl(const QUrl &url) = 0;

    // The opener installed now: the desktop's own unless a test set another.
    static DesktopOpener *current();
    // Installs an opener the caller keeps alive; null brings back the desktop's own. Returns the
    // one it replaced.
    static DesktopOpener *setCurrent(DesktopOpener *opener);
};

#endif

#ifndef REQUESTPROGRESS_H
#define REQUESTPROGRESS_H

#include <QSize>
#include <QString>

class HttpHelper;

// Keeps a small progress window without decorations on top while the request runs, the events
// flowing; returns when the request has ended. With a cancel text the window has that button,
// which aborts the request; true then when it was pressed. GUI thread only.
bool waitForRequest(HttpHelper &http, const QSize &size, const QString &label, const QString &cancelText = QString());

#endif

#ifndef REQUESTPROGRESS_H
#define REQUESTPROGRESS_H

#include <QSize>
#include <QString>

class HttpHelper;

// Keeps a small progress window without decorations on top while the request runs, the events
// flowing; returns when the request has ended. GUI thread only.
void waitForRequest(const HttpHelper &http, const QSize &size, const QString &label);

#endif

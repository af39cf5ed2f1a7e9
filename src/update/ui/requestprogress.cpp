/*
 * Polls the request about every 50 ms, moving the bar and letting events through, until the
 * request ends or the user cancels.
 */
#include "requestprogress.h"

#include "httphelper.h"
#include "utils.h"

#include <QProgressDialog>

bool waitForRequest(HttpHelper &http, const QSize &size, const QString &label, const QString &cancelText)
{
    QProgressDialog progress(nullptr, Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
    progress.setFixedSize(size);
    progress.setLabelText(label);
    if (cancelText.isEmpty())
        progress.setCancelButton(nullptr);
    else
        progress.setCancelButtonText(cancelText);
    // The bar counts the wait; its end is the request's, never the bar's maximum.
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setRange(0, 100);
    progress.setValue(0);
    progress.show();
    bool cancelled = false;
    while (http.isRunning()) {
        // A press is noticed on the next turn; if the request has ended by then, the result is
        // false.
        if (progress.wasCanceled()) {
            cancelled = true;
            http.abort();
            break;
        }
        // The bar is full after about five seconds and then stays at 100.
        progress.setValue(qMin(progress.value() + 1, 100));
        Utils::waitWithEvents(50);
    }
    progress.setValue(100);
    progress.repaint();
    progress.close();
    return cancelled;
}

#include "requestprogress.h"

#include "httphelper.h"
#include "utils.h"

#include <QProgressDialog>

void waitForRequest(const HttpHelper &http, const QSize &size, const QString &label)
{
    QProgressDialog progress(nullptr, Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
    progress.setFixedSize(size);
    progress.setLabelText(label);
    progress.setCancelButton(nullptr);
    progress.setRange(0, 100);
    progress.setValue(0);
    progress.show();
    while (http.isRunning()) {
        progress.setValue(qMin(progress.value() + 1, 100));
        Utils::waitWithEvents(50);
    }
    progress.setValue(100);
    progress.repaint();
    progress.close();
}

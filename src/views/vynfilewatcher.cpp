/*
 * Hands OpenedCopies a function that shows the text it gets in a modal warning box.
 */
#include "vynfilewatcher.h"

#include <QMessageBox>

namespace {

void showError(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("FileWatcher error"), text, QMessageBox::Ok);
    box.exec();
}

} // namespace

VYNFileWatcher::VYNFileWatcher()
    : OpenedCopies(showError)
{
}

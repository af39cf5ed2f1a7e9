#include "newdevicewizard.h"

NewDeviceWizard::NewDeviceWizard(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("NewDeviceWizard"));
}

int NewDeviceWizard::exec()
{
    return Rejected;
}

void NewDeviceWizard::updateDownLoadProgress(qint64, qint64) { }

void NewDeviceWizard::copyAppToFlash() { }

void NewDeviceWizard::downloadFail(QString) { }

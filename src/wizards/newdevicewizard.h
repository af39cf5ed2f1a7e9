#ifndef NEWDEVICEWIZARD_H
#define NEWDEVICEWIZARD_H

#include <QDialog>
#include <QUrl>

// The wizard that prepares another USB flash drive. For now it has the signals and slots the
// main window wires and declines: run, it prepares nothing and ends rejected.
class NewDeviceWizard : public QDialog
{
    Q_OBJECT

public:
    explicit NewDeviceWizard(QWidget *parent = nullptr);

    int exec() override;

signals:
    void vynDownload(QUrl thelink);
    void copyFileCancel();

public slots:
    void updateDownLoadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void copyAppToFlash();
    void downloadFail(QString error);
};

#endif

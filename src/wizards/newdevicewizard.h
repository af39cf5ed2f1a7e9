#ifndef NEWDEVICEWIZARD_H
#define NEWDEVICEWIZARD_H

#include "appcopier.h"
#include "vynciphers.h"
#include "vyndialog.h"
#include "vynfilesystem.h"

#include <QStringList>
#include <QUrl>

class QLabel;
class QMovie;
class VYNVault;

namespace Ui {
class NewDeviceWizard;
}

// Prepares another USB flash drive as a portable installation: the user picks a drive, the main
// window downloads the application package, the wizard copies the application onto the drive and
// makes a vault there that opens with the running program's password.
class NewDeviceWizard : public VYNDialog
{
    Q_OBJECT

public:
    enum Page { DrivePage = 0, DownloadPage = 1, CompletePage = 2, WarningPage = 3 };

    explicit NewDeviceWizard(QWidget *parent = nullptr);
    ~NewDeviceWizard() override;

    int page() const;
    // Copies the application from an unpacked package onto the chosen drive and makes its vault.
    void copyAppFrom(const QString &packageFolder);

signals:
    void vynDownload(QUrl thelink);
    void copyFileCancel();
    void copyDone();

public slots:
    void updateDownLoadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void downloadFail(QString error);
    void handleURLDropped(QUrl url);
    void copyAppToFlash();
    void copyFileDone();
    // Escape, the frame's close button and Cancel: a download still running is called off.
    void reject() override;

private slots:
    void on_btnUSBSelectionNext_clicked();
    void on_btnUSBSelectionCancel_clicked();
    void on_btnCopyCancel_clicked();
    void on_btnCompleteClose_clicked();
    void on_btnWarningClose_clicked();

private:
    void addDeviceItems();
    void updateNextButton();
    void chooseDrive(const QString &serial, const QString &root);
    void showWarning(const QString &text);
    void showAccepted(QLabel *label);
    bool newFlashVault(const QString &name, const QString &vaultFolder, VYNKey key);
    // Takes back what this run put in the root, the program's list and on the drive.
    void undoVault(bool folderMade);

    QString driveSerial;
    QString flashSettingsPath;
    QString flashConfigPath;
    QString flashRoot;
    QString flashVaultPath;
    QString localSettingsPath;
    QMovie *spinner = nullptr;
    VYNFileSystemEntryList flashVaultList;
    Ui::NewDeviceWizard *ui;
    AppCopier copier;
    QUrl downloadUrl;

    bool downloadRequested = false;
    bool downloadCancelled = false;
    bool copyStarted = false;
    // Cancelled, or closed by the lock.
    bool rejected = false;
    // The vault this run added and the program's list before it.
    VYNVault *newVault = nullptr;
    VYNFileSystemEntryList listBefore;
    QString newVaultName;
};

#endif

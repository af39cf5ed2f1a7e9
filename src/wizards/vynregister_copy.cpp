// The setup wizard's copy of the application to the flash drive: the package asked of the main
// window, its progress, and the copy or what failed.

#include "vynregister.h"
#include "vynregister_p.h"

#include "fileutils.h"
#include "flashdriverows.h"
#include "ui_vynregister.h"
#include "vynlogging.h"

using namespace VYNRegisterParts;

void VYNRegister::requestApplicationDownload()
{
    // A try after a failed one starts as the first did.
    ui->lbconfig->setText(tr("Copying VYN Keepwell to the USB flash drive"));
    ui->progressBarCopying->setRange(0, 100);
    ui->progressBarCopying->setValue(0);
    downloading = true;
    updateButtons();
    downloadUrl = applicationDownloadUrl();
    emit vynDownload(QUrl(downloadUrl));
}

void VYNRegister::downloadFail(QString error)
{
    downloading = false;
    if (currentPage != CopyingPage || copying)
        return;
    showCopyFailure(error);
}

void VYNRegister::showCopyFailure(const QString &what)
{
    LOG_ERROR << "the application was not copied to the flash drive:" << what;
    // The vault and settings are on the drive already: only the program is missing, so the
    // setup can be finished without it.
    ui->lbconfig->setText(tr("VYN Keepwell could not be copied to the flash drive.") + QStringLiteral("\n\n") + what
        + QStringLiteral("\n\n")
        + tr("Your vault and settings are on the flash drive. Press Next to finish the setup without the program, "
             "or Back to try the copy again."));
    ui->progressBarCopying->setRange(0, 100);
    ui->progressBarCopying->setValue(0);
    updateButtons();
}

void VYNRegister::updateDownLoadProgress(qint64 bytesReceived, qint64 bytesTotal)
{
    FlashDriveRows::showBytes(ui->progressBarCopying, bytesReceived, bytesTotal);
}

void VYNRegister::copyAppToFlash()
{
    copyAppFrom(unpackedPackageFolder());
}

void VYNRegister::copyAppFrom(const QString &packageFolder)
{
    downloading = false;
    // One copy in the wizard's life, and only to a drive the location step chose.
    if (copyStarted || flashRoot.isEmpty() || packageFolder.isEmpty())
        return;
    copyStarted = true;
    copying = true;
    updateButtons();
    const QString source = packageFolder;
    copier.queueApplication(source, flashRoot);
    const qint64 total = copier.queuedBytes();
    FlashDriveRows::showBytes(ui->progressBarCopying, 0, total);
    copier.progress
        = [this, total](qint64 copied) { FlashDriveRows::showBytes(ui->progressBarCopying, copied, total); };
    const QList<AppCopier::Failure> all = copier.copyQueue();
    const QList<AppCopier::Failure> failures = AppCopier::driveFailures(all);
    FileUtils::removePath(source, false);
    copying = false;
    const QString unwritten
        = tr("These files could not be written to the flash drive:\n\n%1").arg(AppCopier::targetList(failures));
    if (copier.copiedNothing(all)) {
        // The page says why; Back and the password page's Next try again with a new copy.
        copyStarted = false;
        copier = AppCopier(AppCopier::SystemOrder, AppCopier::AfterBlock);
        showCopyFailure(
            failures.isEmpty() ? tr("The downloaded package holds no program for the flash drive.") : unwritten);
        return;
    }
    ui->progressBarCopying->setRange(0, 100);
    ui->progressBarCopying->setValue(100);
    if (!failures.isEmpty())
        warn(unwritten);
    setPage(DonePage);
}

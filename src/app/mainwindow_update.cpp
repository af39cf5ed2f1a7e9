// The software update: the check at start-up and on request, the package download for the update
// dialogs and the wizards, its signature check and the installation.

#include "mainwindow.h"

#include "commandguard.h"
#include "dialogcommon.h"
#include "foldercompressor.h"
#include "httphelper.h"
#include "modalrunner.h"
#include "packagecheck.h"
#include "packageinstaller.h"
#include "requestprogress.h"
#include "shellvalues.h"
#include "shutdownsignals.h"
#include "updateavailabledialog.h"
#include "updatecheck.h"
#include "updateconfigdialog.h"
#include "updatequery.h"
#include "updateservers.h"
#include "vaultservices.h"
#include "vynlogging.h"
#include "vynsettings.h"
#include "windowtext.h"

#include <QApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressDialog>

#include <limits>

namespace {

// Redirects followed per file, as browsers do.
const int maxRedirects = 10;

// QUrl lower-cases the scheme while parsing, so comparing with the lower-case word is enough. The
// host is tested too, as an address can parse with the right scheme and still name no server. Both
// the first address and every redirect target pass through here.
bool isHttps(const QUrl &url)
{
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

} // namespace

// ---- the check ------------------------------------------------------------------------------

int MainWindow::checkForUpdate()
{
    // Without the key a downloaded package could not be verified, so the server is not even asked.
    // The caller gets a result of its own for this, apart from "no update".
    if (!UpdateServers::hasPackageKey()) {
        LOG_INFO << "no update check: this build holds no update key";
        return UpdateCheck::NoUpdateKey;
    }
    HttpHelper http;
    http.setTimeout(UpdateServers::requestTimeoutMs());
    // This call starts the request; the wait below runs until it ends, and a true result there
    // means that the user cancelled.
    http.get(UpdateQuery::updateCheckUrl(ShellValues::currentLanguage, VaultServices::runningFromFlashDrive()));
    // Up to the request's time-out without an answer: the wait can be ended, at start-up too.
    if (waitForRequest(http, QSize(420, 110), tr("Checking for updates... please wait"), WindowText::tr("Cancel"))) {
        LOG_INFO << "the update check was cancelled";
        return UpdateCheck::Cancelled;
    }

    // The shared ShellValues are written for an announced update alone. After a failed or empty
    // check they still hold what an earlier check put there, so callers must go by the returned
    // result before they use them.
    UpdateCheck::Reply reply;
    const int result = UpdateCheck::result(http.errorCode, http.body, &reply);
    if (result == UpdateCheck::Announced) {
        ShellValues::updateReleaseNote = reply.releaseNote;
        ShellValues::updateVersion = reply.version;
        ShellValues::updateUrl = reply.url;
    }
    return result;
}

bool MainWindow::autoCheckUpdate()
{
    // True means that the user accepted the update dialog. A check that is not due, finds nothing
    // or is dismissed gives false.
    VYNSettings *settings = VYNSettings::instance();
    const int interval = settings->value(QStringLiteral("CheckUpdate")).toInt();
    const QDate last = settings->value(QStringLiteral("DateCheckUpdate")).toDate();
    // With no date stored the count is 0, so the interval alone decides in isDue. A last check on
    // 1 March seen on 8 March gives 7; a clock set back gives a negative number.
    const qint64 days = last.isValid() ? last.daysTo(QDate::currentDate()) : 0;
    LOG_INFO << "Update interval" << interval;
    LOG_INFO << "Last check for updates was on" << last;
    LOG_INFO << "Days since last check for updates" << days;
    if (!UpdateCheck::isDue(interval, days))
        return false;
    // The date is set before the request goes out, so a check that fails or is cancelled counts as
    // today's check as well.
    settings->setValue(QStringLiteral("DateCheckUpdate"), QDate::currentDate());
    // toInt gives 0 for a missing or non-numeric setting too, so these cases also end up as 1
    // here, for now in memory only.
    if (interval != 0)
        settings->write();
    else
        settings->setValue(QStringLiteral("CheckUpdate"), 1); // written with the other settings
    return autoUpdate();
}

bool MainWindow::autoUpdate()
{
    LOG_INFO << "Checking for updates";
    // A cancelled check and a missing key were logged inside checkForUpdate, which is why the
    // second branch below leaves them out.
    const int result = checkForUpdate();
    if (result != UpdateCheck::Announced) {
        if (UpdateCheck::isUnreachable(result))
            LOG_INFO << "The update server could not be reached";
        else if (result != UpdateCheck::Cancelled && result != UpdateCheck::NoUpdateKey)
            LOG_INFO << "No update available";
        return false;
    }
    LOG_INFO << "Yes there is an update available";
    UpdateAvailableDialog dialog(this);
    dialog.setWindowTitle(DialogCommon::windowTitle() + tr(" - New Version Available"));
    dialog.setReleaseNotes(ShellValues::updateReleaseNote);
    // The empty qOverload picks the slot without an address, which takes the one checkForUpdate
    // stored in ShellValues. The overload with a QUrl serves the wizard.
    connect(&dialog, &UpdateAvailableDialog::Update, this, qOverload<>(&MainWindow::downloadAndInstallUpdate));
    // Update downloads and installs before the run returns.
    return ModalRunner::runModal(&dialog) == QDialog::Accepted;
}

void MainWindow::on_actionCheckUpdate_triggered()
{
    // The pause object lives until this slot returns, so it also spans a download started from the
    // dialog, which runs inside runModal.
    AutoLockPause pause(*this);
    UpdateConfigDialog dialog(this);
    dialog.setWindowTitle(DialogCommon::windowTitle() + tr(" - Update Configuration"));
    // The dialog checks through the window's own function, so a found update lands in ShellValues.
    // The release note is fetched by a second callback because its text is known only after that
    // check.
    dialog.checkForUpdate = [this] { return checkForUpdate(); };
    dialog.releaseNotes = [] { return ShellValues::updateReleaseNote; };
    connect(&dialog, &UpdateConfigDialog::confirmUpdate, this, qOverload<>(&MainWindow::downloadAndInstallUpdate));
    if (ModalRunner::runModal(&dialog) != QDialog::Accepted)
        return;
    LOG_INFO << "Update setting set to" << dialog.interval;
    VYNSettings *settings = VYNSettings::instance();
    settings->setValue(QStringLiteral("CheckUpdate"), dialog.interval);
    // The first time a setting is accepted there may be no date yet. Today is stored then, so that
    // autoCheckUpdate has a day to count from.
    if (!settings->value(QStringLiteral("DateCheckUpdate")).isValid())
        settings->setValue(QStringLiteral("DateCheckUpdate"), QDate::currentDate());
    if (settings->isDirty())
        settings->write();
}

bool MainWindow::updateBundleExists()
{
    return QFileInfo::exists(QStringLiteral("/Applications/vynkeepwell.app"));
}

// ---- the download ---------------------------------------------------------------------------

void MainWindow::downloadAndInstallUpdate()
{
    // A non-null downloadReply marks a running download. File, stage, address and counters are
    // single members shared by both overloads, so a second download would overwrite those of the
    // first.
    if (downloadReply) {
        LOG_WARNING << "a download is running already";
        return;
    }
    // Set before hasUpdateKey, which reads it to choose between a message box and the wizard's
    // signal.
    downloadForWizard = false;
    if (!hasUpdateKey())
        return;
    auto *dialog = new QProgressDialog(this, Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
    dialog->setFixedSize(400, 110);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setWindowTitle(DialogCommon::windowTitle());
    dialog->setCancelButtonText(WindowText::tr("Cancel"));
    // It closes when the download ended, never at its maximum: the installation comes after that.
    dialog->setAutoClose(false);
    // Auto-reset would set the dialog back on reaching its maximum, while the signature still has
    // to be fetched and checked.
    dialog->setAutoReset(false);
    // Stored before the start, because a refused address goes through failDownload, which hides
    // the dialog by this pointer. When the start fails the user has been told already, so only the
    // dialog is left to tidy up.
    downloadProgressDialog = dialog;
    if (!startPackageDownload(QUrl(ShellValues::updateUrl))) {
        downloadProgressDialog = nullptr;
        delete dialog;
        return;
    }
    connect(dialog, &QProgressDialog::canceled, this, &MainWindow::cancelDownload);
    dialog->setLabelText(tr("Downloading the update...              "));
    // Run here, not through the modal runner: the download and the installation happen inside it.
    dialog->exec();
    // Closed by other means than the download's end (Escape): that is a cancel.
    if (downloadReply)
        cancelDownload();
    // The nested event loop of exec ends when hideDownloadDialog hides the dialog. The pointer is
    // cleared only if it still names this dialog.
    if (downloadProgressDialog == dialog)
        downloadProgressDialog = nullptr;
    dialog->deleteLater();
}

void MainWindow::downloadAndInstallUpdate(QUrl thelink)
{
    if (downloadReply) {
        LOG_WARNING << "a download is running already; not starting another for" << thelink.toString();
        return;
    }
    // For the wizard there is no progress dialog: progress, success and failure travel as signals
    // instead.
    downloadForWizard = true;
    if (!hasUpdateKey())
        return;
    startPackageDownload(thelink);
}

bool MainWindow::hasUpdateKey()
{
    if (UpdateServers::hasPackageKey())
        return true;
    // Fetching first would only end in a package that cannot be checked.
    LOG_ERROR << "no update key: the build setting KW_UPDATE_PUBLIC_KEY or the setting UpdatePublicKey holds none";
    const QString text = tr("This copy of VYN Keepwell was built without an update key, so it cannot check a "
                            "downloaded package. Updates and portable copies are not available in it.");
    // A wizard says it on its own page.
    if (downloadForWizard)
        emit downloadFail(text);
    else
        warn(text);
    return false;
}

bool MainWindow::startPackageDownload(const QUrl &url)
{
    // Two copies, because they drift apart: downloadUrl follows the redirects, while packageUrl
    // keeps the address first asked for, from which the signature's address is made.
    downloadUrl = url;
    packageUrl = url;
    if (!isHttps(url)) {
        failDownload(tr("The address of the package is not an https address."));
        return false;
    }
    // The name comes from the server: refused before anything on disk is touched.
    const QString name = PackageCheck::packageFileName(url);
    if (name.isEmpty()) {
        failDownload(tr("The address of the package names no valid file."));
        return false;
    }
    const QString folder = PackageFolder::create();
    // If no folder could be made, this path is just a slash and the name. The test below looks at
    // the empty folder first, so that path is never opened.
    downloadFilePath = folder + QLatin1Char('/') + name;
    LOG_INFO << "Download file name set to" << downloadFilePath;
    downloadFile = new QFile(downloadFilePath);
    // Each arrival goes to the file as it comes: what lies on disk is what was received.
    if (folder.isEmpty() || !downloadFile->open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        showMessage(QMessageBox::Information, title(),
            tr("Unable to save the file %1: %2.").arg(downloadFilePath, downloadFile->errorString()),
            { WindowText::tr("OK") });
        delete downloadFile;
        downloadFile = nullptr;
        PackageFolder::remove();
        return false;
    }
    // Reset here and not in startDownloadUpdate, which runs again for each redirect: there, the
    // redirect count would start over at every hop and the limit would never be reached.
    downloadCancelled = false;
    downloadStage = PackageStage;
    downloadRedirects = 0;
    downloadSignature.clear();
    signatureTooLarge = false;
    packageTooLarge = false;
    startDownloadUpdate(url);
    return true;
}

void MainWindow::startDownloadUpdate(QUrl url)
{
    // Sends one request for one hop. The package, its signature and every redirect come through
    // here, and the slots tell them apart by downloadStage.
    QNetworkRequest request(url);
    // With the manual policy Qt ends the reply at a redirect and reports the target, so
    // followRedirect can test each hop for https and count it before anything is sent there.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // No byte for this long ends the download.
    request.setTransferTimeout(UpdateServers::requestTimeoutMs());
    downloadReply = networkManager.get(request);
    connect(downloadReply, &QNetworkReply::finished, this, &MainWindow::downloadFinished);
    connect(downloadReply, &QNetworkReply::readyRead, this, &MainWindow::downloadReadyRead);
    connect(downloadReply, &QNetworkReply::downloadProgress, this, &MainWindow::downloadProgress);
    // The size the server announces is refused before any of it is fetched.
    QNetworkReply *reply = downloadReply;
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        // A reply without a length header gives 0 here and passes; the count in downloadReadyRead
        // then keeps the limit.
        if (reply == downloadReply && downloadStage == PackageStage)
            refusePackagePastLimit(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
}

bool MainWindow::refusePackagePastLimit(qint64 size)
{
    // Once the limit was passed the answer stays true, whatever size is given later. A size equal
    // to the limit is still accepted.
    if (!packageTooLarge && size <= UpdateServers::packageLimitBytes())
        return false;
    // The flag comes before abort(), which emits finished() before it returns: downloadFinished
    // then already sees why the transfer ended. A reply that has finished by itself is not aborted
    // again.
    packageTooLarge = true;
    if (downloadReply && downloadReply->isRunning())
        downloadReply->abort();
    return true;
}

void MainWindow::downloadProgress(qint64 received, qint64 total)
{
    // The signature is tiny next to the package, and its progress would make the display jump
    // back, so only the package's is shown.
    if (downloadCancelled || downloadStage != PackageStage)
        return;
    if (downloadForWizard) {
        emit updateDownloadProgress(received, total);
        return;
    }
    if (!downloadProgressDialog)
        return;
    // Zero of zero says nothing about the size. A range from 0 to 0 makes Qt show a busy bar
    // instead of a percentage.
    if (received == 0 && total == 0) {
        downloadProgressDialog->setRange(0, 0);
        downloadProgressDialog->setValue(0);
        return;
    }
    // Qt reports -1 for an unknown total; the bytes received stand in for it, and the maximum
    // grows along with them.
    const qint64 known = total == -1 ? received : total;
    // The dialog counts in int. A total of 3221225472 bytes exceeds 2147483647, so it is shown in
    // units of 1024 as 3145728. The maximum is only ever raised.
    const int scale = known > std::numeric_limits<int>::max() ? 1024 : 1;
    if (known > 0 && known / scale > downloadProgressDialog->maximum())
        downloadProgressDialog->setMaximum(int(known / scale));
    downloadProgressDialog->setValue(int(received / scale));
}

void MainWindow::downloadReadyRead()
{
    // Runs for each readyRead and once more from downloadFinished for what is left over.
    if (!downloadReply)
        return;
    if (downloadStage == PackageStage) {
        // Counted as it comes, for a server that announced no size or another one.
        const QByteArray data = downloadReply->readAll();
        // The file is unbuffered, so its size is what was written so far, and adding the new data
        // gives the total received. After a true result nothing more may be touched: the abort may
        // have run downloadFinished already, with the reply cleared and the file deleted.
        if (refusePackagePastLimit((downloadFile ? downloadFile->size() : 0) + data.size()))
            return;
        if (downloadFile && downloadFile->write(data) < 0)
            LOG_ERROR << "cannot write the package:" << downloadFile->errorString();
        return;
    }
    const QByteArray data = downloadReply->readAll();
    // The sum is tested before appending, so the signature held in memory never grows past the
    // limit. As with the package, the flag is set ahead of the abort.
    if (signatureTooLarge || downloadSignature.size() + data.size() > PackageCheck::maxSignatureSize) {
        signatureTooLarge = true;
        downloadReply->abort();
        return;
    }
    downloadSignature += data;
}

void MainWindow::cancelDownload()
{
    LOG_DEBUG << "download was cancelled";
    if (!downloadReply)
        return;
    // The order counts: the abort below runs downloadFinished before it returns, and that must
    // find the flag set to take its cancel branch. Without a running reply nothing happens, so a
    // cancel that comes too late leaves a finished package alone.
    downloadCancelled = true;
    closeDownloadFile(true);
    downloadReply->abort();
}

void MainWindow::downloadFinished()
{
    QNetworkReply *reply = downloadReply;
    // A finished() from a reply that is no longer the current one is ignored, as is a direct call,
    // where sender() is null.
    if (!reply || sender() != reply)
        return;
    if (downloadCancelled) {
        closeDownloadFile(true);
        downloadReply = nullptr;
        reply->deleteLater();
        PackageFolder::remove();
        if (!downloadForWizard)
            hideDownloadDialog();
        return;
    }
    // The last bytes must be taken before the flags are read below, because they may be the ones
    // that pass a limit.
    downloadReadyRead();
    const QVariant target = reply->attribute(QNetworkRequest::RedirectionTargetAttribute);
    const bool failed = reply->error() != QNetworkReply::NoError || signatureTooLarge || packageTooLarge;
    // An abort for size leaves only a "cancelled" text in the reply, so the reason is worded here.
    // The limit is turned from bytes to MiB: 209715200 would read 200.
    const QString error = packageTooLarge
        ? tr("The package is larger than the %1 MiB an update may have, so it was not downloaded.")
              .arg(UpdateServers::packageLimitBytes() / (1024 * 1024))
        : reply->errorString();
    // Cleared before going on, since followRedirect and startSignatureDownload put a new reply
    // here. The old one is still emitting its signal, hence deleteLater.
    downloadReply = nullptr;
    reply->deleteLater();
    // Under the manual policy a redirect ends without an error, so it has to be recognised before
    // the reply is taken for the whole file.
    if (!failed && target.isValid()) {
        followRedirect(target.toUrl());
        return;
    }
    if (downloadStage == SignatureStage) {
        if (!failed) {
            finishVerifiedDownload();
            return;
        }
        // A signature that cannot be fetched is treated like one that does not match; the cause
        // goes to the log alone.
        LOG_ERROR << "the package's signature could not be fetched:" << error;
        refuseUnverifiedPackage();
        return;
    }
    if (failed) {
        LOG_ERROR << tr("Download failed: %1.").arg(error);
        failDownload(error);
        return;
    }
    if (!downloadFile || !downloadFile->flush()) {
        failDownload(downloadFile ? downloadFile->errorString() : tr("The package file was lost."));
        return;
    }
    // Closed but kept: the signature check opens the package by its path once the signature has
    // arrived.
    closeDownloadFile(false);
    startSignatureDownload();
}

void MainWindow::followRedirect(const QUrl &target)
{
    // A relative target is resolved against the current hop, not against the address first asked
    // for.
    const QUrl next = downloadUrl.resolved(target);
    // Ten redirects are followed and the eleventh is refused, as the counter is raised before it
    // is compared. Both kinds of refusal end below according to the stage.
    QString refusal;
    if (!isHttps(next))
        refusal = tr("The server redirected to an address that is not https: %1").arg(next.toString());
    else if (++downloadRedirects > maxRedirects)
        refusal = tr("The server redirected too often.");
    if (!refusal.isEmpty()) {
        LOG_ERROR << refusal;
        if (downloadStage == SignatureStage)
            refuseUnverifiedPackage();
        else
            failDownload(refusal);
        return;
    }
    downloadUrl = next;
    // What the redirecting answer carried is no part of the file.
    if (downloadStage == PackageStage && downloadFile) {
        // resize() does not move the write position, so without the seek the next hop's data would
        // start behind a gap.
        downloadFile->seek(0);
        downloadFile->resize(0);
    }
    downloadSignature.clear();
    startDownloadUpdate(downloadUrl);
}

void MainWindow::startSignatureDownload()
{
    // The stage changes before the request goes out, since the slots sort the incoming data by it.
    // The signature gets a redirect count of its own, starting at 0.
    downloadStage = SignatureStage;
    downloadSignature.clear();
    signatureTooLarge = false;
    downloadRedirects = 0;
    downloadUrl = PackageCheck::signatureUrl(packageUrl);
    startDownloadUpdate(downloadUrl);
}

void MainWindow::closeDownloadFile(bool remove)
{
    // May be called repeatedly. The removal goes by the path, so it also works after the file
    // object is gone, as when a closed package fails its check.
    if (downloadFile) {
        downloadFile->close();
        delete downloadFile;
        downloadFile = nullptr;
    }
    if (remove && !downloadFilePath.isEmpty() && QFile::exists(downloadFilePath))
        QFile::remove(downloadFilePath);
}

void MainWindow::hideDownloadDialog()
{
    // Hiding ends the dialog's exec() in downloadAndInstallUpdate, which then clears the pointer
    // and deletes the dialog.
    if (downloadProgressDialog)
        downloadProgressDialog->hide();
}

void MainWindow::failDownload(const QString &error)
{
    // The progress dialog stays on top of other windows and would cover the message, so it goes
    // first.
    if (!downloadForWizard)
        hideDownloadDialog();
    closeDownloadFile(true);
    PackageFolder::remove();
    const QString text = tr("Failed: %1").arg(error);
    showMessage(QMessageBox::Information, tr("Download failed"), text, { WindowText::tr("OK") });
    if (downloadForWizard)
        emit downloadFail(text);
}

void MainWindow::refuseUnverifiedPackage()
{
    // Every failure of the signature stage ends here, and so does a package whose digest changed
    // before the installation. The user reads one text for all of them.
    if (!downloadForWizard)
        hideDownloadDialog();
    closeDownloadFile(true);
    PackageFolder::remove();
    const QString text = tr("The downloaded package could not be verified.");
    LOG_ERROR << "the downloaded package did not verify:" << packageUrl.toString();
    warn(text);
    if (downloadForWizard)
        emit downloadFail(text);
}

void MainWindow::finishVerifiedDownload()
{
    // Emptied first, so that no digest of an earlier download is left for installPackage to
    // compare with.
    verifiedDigest.clear();
    if (!PackageCheck::verifySignature(
            downloadFilePath, downloadSignature, UpdateServers::updatePublicKey(), &verifiedDigest)) {
        refuseUnverifiedPackage();
        return;
    }
    if (!downloadForWizard)
        hideDownloadDialog();
    if (downloadForWizard)
        unpackForWizard();
    else if (VaultServices::runningFromFlashDrive())
        installFromFlashDrive();
    else
        installPackage();
}

void MainWindow::unpackForWizard()
{
    FolderCompressor compressor;
    if (!compressor.decompressFolder(downloadFilePath, packageUnpackDir())) {
        LOG_ERROR << "decompressFolder failed";
        PackageFolder::remove();
        showMessage(QMessageBox::Warning, DialogCommon::windowTitle(), tr("The process failed to install."),
            { WindowText::tr("OK") });
        return;
    }
    QFile::remove(downloadFilePath);
    emit copyAppToFlash();
    // The wizard copied what it needed inside its slot.
    PackageFolder::remove();
}

void MainWindow::installFromFlashDrive()
{
    // Unpacked before the user is asked about closing: an archive that cannot be unpacked ends the
    // update with the program still running.
    const QString unpacked = packageUnpackDir();
    FolderCompressor compressor;
    if (!compressor.decompressFolder(downloadFilePath, unpacked)) {
        LOG_ERROR << "decompressFolder failed";
        PackageFolder::remove();
        showMessage(QMessageBox::Warning, DialogCommon::windowTitle(), tr("The application failed to update."),
            { WindowText::tr("OK") });
        return;
    }
    QFile::remove(downloadFilePath);
    // A refusal has removed the download folder already, so a plain return is enough.
    if (!mayCloseForUpdate())
        return;
    showMessage(QMessageBox::Information, DialogCommon::windowTitle(),
        tr("The application will now apply the update and restart."), { WindowText::tr("OK") });
    const QString program = unpacked + QStringLiteral("/vynkeepwellliteupgrade");
    closeUnasked();
    const QFileDevice::Permissions execute = QFileDevice::ExeOwner | QFileDevice::ExeGroup | QFileDevice::ExeOther;
    // The execute bits are added to those the file has. A failure is reported, but the start is
    // still tried, and its own result decides what follows.
    if (!QFile::setPermissions(program, QFile::permissions(program) | execute)) {
        LOG_ERROR << "failed to set execute permissions on" << program;
        showMessage(QMessageBox::Information, DialogCommon::windowTitle(),
            tr("The updater application failed to set permissions."), { WindowText::tr("OK") });
    }
    const QStringList arguments { QStringLiteral("-dd"), VaultServices::flashDriveMountPoint() };
    if (PackageInstaller::current()->startProgram(program, arguments)) {
        // The upgrade program runs from the download's folder: it stays.
        PackageFolder::keep();
    } else {
        LOG_ERROR << "Application" << program << arguments.join(QStringLiteral(", ")) << "failed to start";
        PackageFolder::remove();
        updaterFailedToStart();
    }
    QCoreApplication::quit();
}

void MainWindow::installPackage()
{
    if (!mayCloseForUpdate())
        return;
    LOG_INFO << "Launching" << downloadFilePath;
    closeUnasked();
    // The administrator's installer gets the bytes verified or nothing: the file may have been
    // changed since, by anything that runs as this user.
    if (!PackageCheck::holdsDigest(downloadFilePath, verifiedDigest)) {
        // closeUnasked has run by now, so this refusal also ends in quit rather than going back to
        // the window.
        refuseUnverifiedPackage();
        QCoreApplication::quit();
        return;
    }
    if (PackageInstaller::current()->installPackage(downloadFilePath, verifiedDigest)) {
        // The package tool reads the file after this process is gone.
        PackageFolder::keep();
    } else {
        LOG_ERROR << "the package installer failed to start for" << downloadFilePath;
        PackageFolder::remove();
        updaterFailedToStart();
    }
    QCoreApplication::quit();
}

bool MainWindow::mayCloseForUpdate()
{
    // The installation closes the program: asked as Exit is, and Go Back gives the update up.
    const QString advice
        = tr("Changes made in this vault since it was last saved are not on its drive, and may be lost if the update "
             "is installed now.\n\nTo keep them, choose Go Back: the update is not installed. Make room on that "
             "drive or check that it is attached and can be written to, then install the update again.");
    // Both must hold: the user agreed to close, and no shutdown was requested in the meantime.
    // Otherwise the folder is removed here for both callers.
    if (exitDespiteUnsavedVaults(advice) && !ShutdownSignals::requested())
        return true;
    LOG_INFO << "the update is not installed: a vault could not be saved, and the user went back";
    PackageFolder::remove();
    return false;
}

void MainWindow::updaterFailedToStart()
{
    showMessage(QMessageBox::Information, DialogCommon::windowTitle(), tr("The updater application failed to start."),
        { WindowText::tr("OK") });
}

void MainWindow::abandonDownload()
{
    // A running download goes with its file; a folder an installer runs from stays.
    if (downloadReply)
        cancelDownload();
    // Covers a folder left without a running download; after a cancel, downloadFinished has
    // removed it already.
    PackageFolder::remove();
}

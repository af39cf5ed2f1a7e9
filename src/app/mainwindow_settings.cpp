// Window settings, the language, the temporary folder, the message boxes and the support page.

#include "mainwindow.h"

#include "aboutdialog.h"
#include "confirmfiledeletedialog.h"
#include "hostdialogs.h"
#include "instancelock.h"

#include "fileutils.h"
#include "fuseworker.h"
#include "modalrunner.h"
#include "pushbuttonhandle.h"
#include "shellvalues.h"
#include "startupchoices.h"
#include "ui_mainwindow.h"
#include "vynfilewatcher.h"
#include "vynlogging.h"
#include "vynsettings.h"

#include <QApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QHeaderView>
#include <QLibraryInfo>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>

// The file name must be set before read(), and read() before the first value() call. Each value
// has a default for a missing key, and the results go partly to this window and partly to
// ShellValues and VaultServices, which other code shares.
void MainWindow::readSettings()
{
    VYNSettings *settings = VYNSettings::instance();
    settings->setFileName(configFilePath);
    settings->read();
    LOG_INFO << "read checkUpdate" << settings->value(QStringLiteral("CheckUpdate"), 0).toInt();
    const QByteArray splitterState = settings->value(QStringLiteral("comp_splitterSizes")).toByteArray();
    // The handle follows the restored sizes: with 600 and 0 the second pane is collapsed and the
    // handle shows closed. value(1) gives 0 if there is no second pane.
    if (!splitterState.isEmpty() && ui->splitter->restoreState(splitterState))
        pbHandle->setOpen(ui->splitter->sizes().value(1) > 0);
    const QByteArray treeHeader = settings->value(QStringLiteral("treeHeader"), QByteArray()).toByteArray();
    // Nothing is stored before the first writeSettings, and the header then keeps its built-in
    // layout.
    if (!treeHeader.isEmpty())
        ui->treeView->header()->restoreState(treeHeader);
    const QByteArray localHeader = settings->value(QStringLiteral("comp_treeHeader"), QByteArray()).toByteArray();
    if (!localHeader.isEmpty())
        ui->fsTreeView->header()->restoreState(localHeader);
    cipherIdForNewVaults = settings->value(QStringLiteral("encryptionMethod"), 3).toInt();
    if (settings->contains(QStringLiteral("Settings/Language")) && !languageFromCommandLine)
        ShellValues::currentLanguage = settings->value(QStringLiteral("Language")).toString();
    passwordHint = settings->value(QStringLiteral("passwordhint"), QString()).toString();
    hideHowTo = settings->value(QStringLiteral("doNotShowHowTo"), false).toBool();
    // The stored number, or 10 if there is none, goes through StartupChoices first, so the member
    // can differ from what the file holds.
    autoLockMinutes = StartupChoices::autoLockMinutes(settings->value(QStringLiteral("MinuteOfTimeOut"), 10).toInt());
    lastPasswordChange = settings->value(QStringLiteral("LastChangedPasswordDate"), QDateTime()).toDateTime();
    passwordRemindDays = settings->value(QStringLiteral("DayOfChangePasswordRemind"), 0).toInt();
    ShellValues::backupLocation = settings->value(QStringLiteral("BackupLocation"), 0).toInt();
    ShellValues::numberOfBackups = settings->value(QStringLiteral("NumberOfBackups"), 5).toInt();
    ShellValues::retentionBackup = settings->value(QStringLiteral("RetentionBackup"), false).toBool();
    VaultServices::setMountType(settings->value(QStringLiteral("MountType"), 1).toInt());
}

void MainWindow::writeSettings()
{
    VYNSettings *settings = VYNSettings::instance();
    settings->setFileName(configFilePath);
    settings->setValue(QStringLiteral("comp_splitterSizes"), ui->splitter->saveState());
    settings->setValue(QStringLiteral("treeHeader"), ui->treeView->header()->saveState());
    settings->setValue(QStringLiteral("comp_treeHeader"), ui->fsTreeView->header()->saveState());
    const int checkUpdate = settings->value(QStringLiteral("CheckUpdate"), 0).toInt();
    LOG_INFO << "wrinting checkUpdate" << checkUpdate;
    // A missing key counts as 0 too. The date is stamped only on this change from 0 to 1: later
    // calls find 1 and leave the date alone until something sets the key back to 0.
    if (checkUpdate == 0) {
        settings->setValue(QStringLiteral("DateCheckUpdate"), QDate::currentDate());
        settings->setValue(QStringLiteral("CheckUpdate"), 1);
        LOG_INFO << "reset update to 1";
    }
    if (settings->isDirty())
        settings->write();
}

// Applies ShellValues::currentLanguage to the translators, the combo box and the layout direction.
// The code is held by reference, so an automatically chosen language is written back and an empty
// code does not stay empty for later readers.
void MainWindow::setLanguage()
{
    QString &code = ShellValues::currentLanguage;
    LOG_INFO << "setLanguage called with lang" << code;
    if (code.isEmpty()) {
        const QString &locale = systemLocaleName;
        LOG_INFO << "auto detecting based on" << locale;
        code = StartupChoices::automaticLanguage(locale);
        LOG_INFO << "auto detect using" << code;
    }
    const QString file = StartupChoices::translationFile(code);
    // A language without a translation file installs nothing here, and whatever translator is in
    // place stays. A caller switching away from another language has to remove that one first, as
    // on_cboLanguage_currentIndexChanged does.
    if (!file.isEmpty()) {
        translationFile = file;
        LOG_INFO << "Install translator" << translationFile;
        installTranslator(QStringLiteral(":/res/") + translationFile);
    }
    // Setting the index would otherwise emit currentIndexChanged and run the combo box's slot from
    // inside this method.
    const QSignalBlocker blocker(ui->cboLanguage);
    ui->cboLanguage->setCurrentIndex(StartupChoices::comboIndexOf(code));
    QApplication::setLayoutDirection(StartupChoices::isRightToLeft(code) ? Qt::RightToLeft : Qt::LeftToRight);
}

// Replaces the window's own translator, then the one for Qt's texts. The old one is taken out of
// the application before it is deleted; on the first call the pointer is null and both steps do
// nothing.
void MainWindow::installTranslator(const QString &path)
{
    if (translator)
        QCoreApplication::removeTranslator(translator);
    delete translator;
    translator = new QTranslator(this);
    translator->load(path);
    if (!QCoreApplication::installTranslator(translator))
        LOG_ERROR << "failed to install translator" << path;
    installQtTranslator(ShellValues::currentLanguage);
    // Last, because it looks up each text at once and so needs the new translators already
    // installed.
    ui->retranslateUi(this);
}

// Loads the translation of Qt's own texts, such as standard button labels. The former one goes
// first, so a language without a translation file ends up with Qt's built-in texts.
void MainWindow::installQtTranslator(const QString &code)
{
    removeQtTranslator();
    if (StartupChoices::translationFile(code).isEmpty())
        return;
    qtTranslator = new QTranslator(this);
    const QString folder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
    // The name is put together from the parts: for a German locale it looks for qtbase_de.qm in
    // the folder. If that fails, the object stays allocated but not installed, and
    // removeQtTranslator deletes it at the next change.
    if (qtTranslator->load(
            StartupChoices::qtTranslationLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(qtTranslator);
    else
        LOG_INFO << "no Qt translation for" << code << "in" << folder;
}

void MainWindow::removeQtTranslator()
{
    if (!qtTranslator)
        return;
    QCoreApplication::removeTranslator(qtTranslator);
    delete qtTranslator;
    // The null pointer makes a repeated call harmless: on a language change the combo box's slot
    // calls this, and installQtTranslator may call it again right after.
    qtTranslator = nullptr;
}

// Entry 0 stands for automatic detection, and entry n for languageCodeList[n - 1], so entry 3
// reads element 2.
void MainWindow::on_cboLanguage_currentIndexChanged(int index)
{
    QString &code = ShellValues::currentLanguage;
    if (index == StartupChoices::comboIndexOf(code))
        return;
    // Source texts need no translator, so the installed ones have to come off only when leaving
    // another language. The translator object is kept here; installTranslator deletes it when it
    // loads the next one.
    if (code != QLatin1String("en_US")) {
        if (translator)
            QCoreApplication::removeTranslator(translator);
        removeQtTranslator();
        // Returning to the source language is finished here: with the translators gone,
        // retranslateUi brings back the built-in texts, and setLanguage is not needed.
        if (index != 0 && languageCodeList.value(index - 1) == QLatin1String("en_US")) {
            LOG_INFO << "switching to default language";
            code = QStringLiteral("en_US");
            ui->retranslateUi(this);
            QApplication::setLayoutDirection(Qt::LeftToRight);
            return;
        }
        // The detected language may have no translation file, and setLanguage would then leave the
        // old language's texts on screen. Resetting them first avoids that.
        if (index == 0)
            ui->retranslateUi(this);
    }
    // The empty code of entry 0 makes setLanguage choose from the system locale and store its
    // choice in the same variable.
    code = index == 0 ? QString() : languageCodeList.value(index - 1);
    setLanguage();
}

namespace {

// A crash or a kill leaves plain copies (opened files, drag-out exports, a re-encryption's
// staging copy) in the temp root: they go before anyone logs on, except the opened copies
// changed since they were last in their vaults, which wait for the logon.
void clearEarlierRun(VYNFileWatcher &watcher)
{
    // Zero or more is the number of files wiped; a negative result means that the sweep did not
    // run.
    const int wiped = watcher.sweepEarlierRun();
    if (wiped >= 0)
        LOG_INFO << "wiped" << wiped << "files an earlier run left in the temporary folder";
    else
        LOG_INFO << "the temporary folder is in use by another instance; nothing wiped";
}

}

void MainWindow::setTempPath()
{
    LOG_INFO << "Application path" << QCoreApplication::applicationFilePath();
    // A private folder of this user: the copies in it are plaintext. A link or someone else's
    // folder at the usual name makes FileUtils take "<name>-<uid>".
    FileUtils::setTempPath(QDir::tempPath() + QStringLiteral("/VYN Keepwell"));
    // Read back instead of reusing the requested path, since FileUtils may have settled on another
    // name. The watcher gets the same folder before the sweep below runs on it.
    ShellValues::tempRootPath = FileUtils::tempPath();
    fileWatcher->tempFolder = ShellValues::tempRootPath;
    LOG_INFO << "temporary folder" << ShellValues::tempRootPath;
    // Only the single instance may take what an earlier run left for leftovers. A dead mount is
    // no one's, whoever else runs.
    if (lockFile && lockFile->isLocked())
        clearEarlierRun(*fileWatcher);
    FuseWorker::detachStaleMounts();
}

// The icon arrives as a plain number and is cast to QMessageBox::Icon, so it must be one of that
// enum's values. A negative position is returned to the caller without being logged.
int MainWindow::showMessage(int icon, const QString &title, const QString &text, const QStringList &buttons)
{
    const int position = HostDialogs::showMessage(*this, QMessageBox::Icon(icon), title, text, buttons);
    if (position >= 0)
        LOG_INFO << "showMessage returned" << position;
    return position;
}

int MainWindow::askQuestion(QMessageBox::Icon icon, const QString &title, const QString &text,
    QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton)
{
    return HostDialogs::askQuestion(*this, icon, title, text, buttons, defaultButton);
}

bool MainWindow::confirmFileDelete()
{
    // The leading :: selects the free function; without it the name would find this member, which
    // takes no arguments.
    return ::confirmFileDelete(*this, *VYNSettings::instance());
}

void MainWindow::on_actionSupport_Center_triggered()
{
    stopTimeOut();
    setCursor(Qt::WaitCursor);
    // A host stored in the settings takes precedence over the built-in default.
    const QString host = VYNSettings::instance()
                             ->value(QStringLiteral("SupportHost"), StartupChoices::defaultSupportHost())
                             .toString();
    QDesktopServices::openUrl(StartupChoices::supportUrl(host));
    setCursor(Qt::ArrowCursor);
    startTimeOut();
}

void MainWindow::on_actionAbout_triggered()
{
    // The timer stays stopped while the box shows, so no lock can come to close it.
    stopTimeOut();
    // The dialog lives on the stack, so runModal has to last until it is closed; only then does
    // the timer start again.
    AboutDialog dialog;
    dialog.setWindowTitle(title() + tr(" - About"));
    ModalRunner::runModal(&dialog);
    startTimeOut();
}

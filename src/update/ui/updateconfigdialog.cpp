/*
 * Lets the user choose how often to look for updates and start a check at once. The constructor
 * selects the stored choice, and Apply leaves the new one in interval without writing it to the
 * settings. The immediate check calls checkForUpdate and shows either the release notes or a
 * message chosen by the result. Accepting the notes travels from Update through onUpdate() to
 * confirmUpdate.
 */
#include "updateconfigdialog.h"

#include "dialogcommon.h"
#include "modalrunner.h"
#include "ui_updateconfigdialog.h"
#include "updateavailabledialog.h"
#include "updatecheck.h"
#include "vynsettings.h"

#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>

UpdateConfigDialog::UpdateConfigDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::UpdateConfigDialog)
{
    ui->setupUi(this);
    applyTexts();
    const QVariant stored = VYNSettings::instance()->value(QStringLiteral("CheckUpdate"));
    // With nothing stored, the weekly choice is selected. Any value other than 1, 2 or 3 selects
    // never, including the 4 that on_btnApply_clicked() produces for it.
    switch (stored.isValid() ? stored.toInt() : 1) {
    case 1:
        ui->radOneWeek->setChecked(true);
        break;
    case 2:
        ui->radEveryTwoWeek->setChecked(true);
        break;
    case 3:
        ui->radOneaMonth->setChecked(true);
        break;
    default:
        ui->radNeverNot->setChecked(true);
        break;
    }
    setWindowFlags(DialogCommon::toolWindowFlags());
}

UpdateConfigDialog::~UpdateConfigDialog()
{
    delete ui;
}

void UpdateConfigDialog::applyTexts()
{
    // These two texts are looked up in the main window's translation context; under another
    // context their translations would not be found.
    ui->btnApply->setText(QCoreApplication::translate("MainWindowClass", "OK"));
    ui->btnClose->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    ui->btnCheckUpdateNow->setText(tr("Check for updates now"));
}

void UpdateConfigDialog::on_btnApply_clicked()
{
    // The order of this list defines the numbers and must match the switch in the constructor.
    // With the monthly button checked, its index 2 gives interval 3; with none checked, indexOf()
    // returns -1 and interval is 0.
    const QList<bool> checked { ui->radOneWeek->isChecked(), ui->radEveryTwoWeek->isChecked(),
        ui->radOneaMonth->isChecked(), ui->radNeverNot->isChecked() };
    interval = checked.indexOf(true) + 1;
    accept();
}

void UpdateConfigDialog::on_btnClose_clicked()
{
    reject();
}

void UpdateConfigDialog::onUpdate()
{
    emit confirmUpdate();
}

void UpdateConfigDialog::on_btnCheckUpdateNow_clicked()
{
    VYNSettings *settings = VYNSettings::instance();
    // The date is stored before the check runs, so a check that fails also counts as today's.
    settings->setValue(QStringLiteral("DateCheckUpdate"), QDate::currentDate());
    settings->write();
    const int result = checkForUpdate ? checkForUpdate() : 2;
    const QString product = DialogCommon::windowTitle();
    if (result == UpdateCheck::Announced) {
        // A child of this dialog, which deletes it at the latest when it is destroyed itself.
        auto *available = new UpdateAvailableDialog(this);
        available->setWindowTitle(product + tr(" - New Version Available"));
        available->setReleaseNotes(releaseNotes ? releaseNotes() : QString());
        // Connected before the box runs, because Update is emitted while it is being answered.
        connect(available, &UpdateAvailableDialog::Update, this, &UpdateConfigDialog::onUpdate);
        ModalRunner::runModal(available);
        return;
    }
    // Stays empty for a result that none of the branches names, and then no box appears.
    QString text;
    if (UpdateCheck::isUnreachable(result))
        // No answer is no news of updates either way.
        text = tr("The update server could not be reached. Please check your Internet connection and try again "
                  "later.");
    else if (result == UpdateCheck::NoUpdateKey)
        text = tr("This copy of VYN Keepwell was built without an update key, so it cannot check for updates or "
                  "install them.");
    else if (result == UpdateCheck::Failed)
        text = tr("Thank you for using %1\nYou are using %1 %2. There are currently no updates available.\nPlease try "
                  "again later.")
                   .arg(product, DialogCommon::version() + QLatin1Char('L'));
    if (text.isEmpty())
        return;
    // Created without a standard button, so that the only one is the translated Close added below.
    QMessageBox box(QMessageBox::Information, product, text, QMessageBox::NoButton);
    box.addButton(tr("Close"), QMessageBox::AcceptRole);
    ModalRunner::runModal(&box);
}

void UpdateConfigDialog::accept()
{
    QDialog::accept();
}

void UpdateConfigDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The title is the window's, not the form's.
    const QString title = windowTitle();
    // This sets the form's own title and button texts again, so the saved title and applyTexts()
    // must come after it.
    ui->retranslateUi(this);
    setWindowTitle(title);
    applyTexts();
}

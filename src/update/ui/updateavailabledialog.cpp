/*
 * Shows release notes and reports the user's choice through the dialog result and the Update
 * signal. setupUi() connects the on_..._clicked slots by name, so renaming a button or its slot
 * breaks the link.
 */
#include "updateavailabledialog.h"

#include "dialogcommon.h"
#include "ui_updateavailabledialog.h"

#include <QEvent>

UpdateAvailableDialog::UpdateAvailableDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::UpdateAvailableDialog)
{
    ui->setupUi(this);
    applyTexts();
    setWindowFlags(DialogCommon::toolWindowFlags());
}

UpdateAvailableDialog::~UpdateAvailableDialog()
{
    delete ui;
}

void UpdateAvailableDialog::applyTexts()
{
    ui->btnUpdate->setText(tr("Update"));
    ui->btnCancel->setText(tr("Cancel"));
}

void UpdateAvailableDialog::setReleaseNotes(const QString &text)
{
    if (Qt::mightBeRichText(text))
        ui->txtReleaseNotes->setHtml(text);
    else
        ui->txtReleaseNotes->setPlainText(text);
}

void UpdateAvailableDialog::on_btnUpdate_clicked()
{
    // The dialog is already accepted and hidden when the receivers of Update run.
    accept();
    emit Update();
}

void UpdateAvailableDialog::on_btnCancel_clicked()
{
    reject();
}

void UpdateAvailableDialog::accept()
{
    QDialog::accept();
}

void UpdateAvailableDialog::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    // The form's own texts again, and its empty document: the notes shown before go.
    ui->retranslateUi(this);
    // Must follow retranslateUi(), which sets the button texts from the form again.
    applyTexts();
}

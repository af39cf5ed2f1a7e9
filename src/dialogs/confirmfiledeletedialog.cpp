/*
 * Asks whether a file may be deleted and remembers a wish not to be asked again. confirmFileDelete
 * is the way in: it looks at the stored setting, runs the dialog only if needed, and saves the
 * tick after a Yes.
 */
#include "confirmfiledeletedialog.h"

#include "dialogcommon.h"
#include "dialoghost.h"
#include "modalrunner.h"
#include "ui_confirmfiledeletedialog.h"
#include "vynlogging.h"
#include "vynsettings.h"

#include <QCoreApplication>

namespace {

const QString doNotAskKey = QStringLiteral("DoNotAsk");

} // namespace

ConfirmFileDeleteDialog::ConfirmFileDeleteDialog(QWidget *parent)
    : VYNDialog(parent)
    , ui(new Ui::ConfirmFileDeleteDialog)
{
    ui->setupUi(this);
    ui->btnNo->setStyleSheet(DialogCommon::pushButtonStyleSheet());
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

ConfirmFileDeleteDialog::~ConfirmFileDeleteDialog()
{
    delete ui;
}

bool ConfirmFileDeleteDialog::doNotAsk() const
{
    return ui->chkDoNotAsk->isChecked();
}

// Only ever stores true; nothing here turns the question on again.
int ConfirmFileDeleteDialog::saveDoNotAsk(VYNSettings &settings)
{
    settings.setValue(doNotAskKey, true);
    const int result = settings.write();
    if (result != VYNSettings::Done)
        LOG_ERROR << "the answer to the delete question could not be saved";
    return result;
}

int ConfirmFileDeleteDialog::saveDoNotAsk()
{
    return saveDoNotAsk(*VYNSettings::instance());
}

// accept() must come first: closing a dialog that is still visible counts as a reject.
void ConfirmFileDeleteDialog::on_btnYes_clicked()
{
    accept();
    close();
}

void ConfirmFileDeleteDialog::on_btnNo_clicked()
{
    reject();
}

bool confirmFileDelete(DialogHost &host, VYNSettings &settings)
{
    // A missing setting reads as false, so the question is asked by default.
    if (settings.value(doNotAskKey, false).toBool())
        return true;
    ConfirmFileDeleteDialog dialog(host.dialogParent());
    // Tied to the lock only: input here does not restart the countdown.
    DialogHostRun::tieToLock(host, &dialog);
    dialog.setWindowTitle(
        QCoreApplication::translate("MainWindow", "%1 - Confirm file delete").arg(DialogCommon::windowTitle()));
    // No, closing the box and a lock all end here, and a ticked box is then ignored.
    if (ModalRunner::runModal(&dialog) != QDialog::Accepted)
        return false;
    // A failed write is logged; the user's Yes stands, and the question comes again next time.
    if (dialog.doNotAsk())
        ConfirmFileDeleteDialog::saveDoNotAsk(settings);
    return true;
}

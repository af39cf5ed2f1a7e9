#include "vynsyncprogressdialog.h"

#include "dialogcommon.h"
#include "modalrunner.h"
#include "ui_vynsyncprogressdialog.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QScrollBar>
#include <QTextCursor>

VYNSyncProgressDialog::VYNSyncProgressDialog(QWidget *parent, int vaultCount)
    : QDialog(parent)
    , ui(new Ui::VYNSyncProgressDialog)
    , vaultCount(vaultCount)
{
    ui->setupUi(this);
    ui->plainTextEdit->moveCursor(QTextCursor::End);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(DialogCommon::windowTitle() + tr(" - Synchronization"));
    ui->btnCancel->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    updateTitle();
}

VYNSyncProgressDialog::~VYNSyncProgressDialog()
{
    if (mode == SyncMode)
        emit on_Cancel();
    delete ui;
}

void VYNSyncProgressDialog::setRepairMode(const QString &title)
{
    setWindowTitle(title);
    ui->label->setText(QStringLiteral("%1:").arg(title));
    ui->btnCancel->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    mode = RepairMode;
    ui->progressBar->hide();
}

void VYNSyncProgressDialog::updateTitle()
{
    if (vaultCount <= 1)
        return;
    const QString text = tr("Synchronizing vault %1 of %2").arg(vaultsDone + 1).arg(vaultCount);
    setWindowTitle(text);
    ui->label->setText(text);
}

void VYNSyncProgressDialog::addSyncProgress(QString text)
{
    QPlainTextEdit *log = ui->plainTextEdit;
    // Always at the end: a click into the log moves the cursor.
    log->moveCursor(QTextCursor::End);
    if (text.isEmpty())
        log->insertPlainText(tr("No items is synced") + QLatin1Char('\n'));
    log->insertPlainText(text + QLatin1Char('\n'));
    log->moveCursor(QTextCursor::End);
    log->verticalScrollBar()->setValue(log->verticalScrollBar()->maximum());
}

void VYNSyncProgressDialog::progressComplete()
{
    ++vaultsDone;
    if (vaultsDone < vaultCount) {
        updateTitle();
        return;
    }
    ui->btnCancel->setText(tr("Close"));
    const QString text
        = mode == RepairMode ? tr("Repair completed successfully.") : tr("Synchronization completed successfully.");
    QMessageBox box(QMessageBox::Information, DialogCommon::windowTitle(), text, QMessageBox::Ok, this);
    ModalRunner::runModal(&box);
    close();
}

void VYNSyncProgressDialog::updateProgress(int value)
{
    ui->progressBar->setValue(value);
}

void VYNSyncProgressDialog::on_btnCancel_clicked()
{
    if (mode == SyncMode)
        emit on_Cancel();
    else
        emit cancelRepair();
    close();
}

#include "vynsyncstatusdialog.h"

#include "ui_vynsyncstatusdialog.h"

#include "assertionreport.h"
#include "dialogcommon.h"
#include "vynexception.h"
#include "vynlogging.h"
#include "vynsync.h"
#include "vynvault.h"

#include <QFutureWatcher>
#include <QListWidgetItem>
#include <QPushButton>

namespace {

// The check's report names the place the problem report knows it by.
void requirePresent(const void *pointer, int line, const char *condition)
{
    if (pointer)
        return;
    failInternalCheck(QStringLiteral("../shared/vynsyncstatusdialog"), line, QStringLiteral("VYNSyncStatusDialog"),
        QString::fromLatin1(condition));
}

}

VYNSyncStatusDialog::VYNSyncStatusDialog(VYNVault *vault, VYNSync *sync, QWidget *parent)
    : VYNDialog(parent)
    , ui(new Ui::VYNSyncStatusDialog)
    , vault(vault)
    , sync(sync)
{
    requirePresent(vault, 18, "pVault");
    requirePresent(sync, 19, "pSync");
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    // After the form, whose own title would replace it.
    setWindowTitle(DialogCommon::windowTitle() + tr(" - Vault %1 synchronization status").arg(vault->getName()));
    ui->listWidget->scrollToBottom();
    fillList();
    QPushButton *refresh = ui->buttonBox->button(QDialogButtonBox::Retry);
    refresh->setText(tr("Refresh"));
    connect(refresh, &QPushButton::clicked, this, &VYNSyncStatusDialog::refresh_clicked);
    connect(vault, &VYNVault::itemSyncScan, this, &VYNSyncStatusDialog::refresh_done);
}

VYNSyncStatusDialog::~VYNSyncStatusDialog()
{
    disconnect(ui->buttonBox->button(QDialogButtonBox::Retry), &QPushButton::clicked, this,
        &VYNSyncStatusDialog::refresh_clicked);
    disconnect(vault, &VYNVault::itemSyncScan, this, &VYNSyncStatusDialog::refresh_done);
    delete ui;
}

void VYNSyncStatusDialog::done(int result)
{
    if (result == QDialog::Accepted)
        return;
    VYNDialog::done(result);
}

void VYNSyncStatusDialog::refresh_clicked()
{
    ui->listWidget->clear();
    ui->listWidget->addItem(tr("Refreshing..."));
    // Rebuilt when the scan ends, whatever it returns: a scan that stores nothing (it failed, or
    // no peer of this machine was scanned to its end) emits no itemSyncScan, and the last result
    // comes back instead of "Refreshing..." for good.
    auto *watcher = new QFutureWatcher<int>(this);
    connect(watcher, &QFutureWatcher<int>::finished, this, [this, watcher] {
        refresh_done();
        watcher->deleteLater();
    });
    watcher->setFuture(sync->startScan(vault));
}

void VYNSyncStatusDialog::refresh_done()
{
    ui->listWidget->clear();
    fillList();
}

void VYNSyncStatusDialog::fillList()
{
    try {
        QList<QListWidgetItem *> *items = vault->getSyncStatusItems();
        for (QListWidgetItem *item : qAsConst(*items))
            ui->listWidget->addItem(item);
        delete items;
    } catch (const VYNException &e) {
        // The vault stayed locked: the list shows nothing until the next scan ends.
        LOG_ERROR << "sync status not read:" << e.what();
    }
}

#ifndef VYNVAULTPROPERTY_H
#define VYNVAULTPROPERTY_H

#include "vyndialog.h"

#include <QList>
#include <QPointer>
#include <QString>

class DialogHost;
class VYNVault;

namespace Ui {
class VynVaultProperty;
}

// The properties of one vault: its place and contents with its own password, the index repair
// and the format upgrade; its synchronisation peers; whether its changed files keep versions.
// Every change takes effect when its button is pressed.
class VynVaultProperty : public VYNDialog
{
    Q_OBJECT

public:
    // The host gives the boxes their auto-lock; parent may be null (a repair without the dialog).
    explicit VynVaultProperty(DialogHost &host, QWidget *parent = nullptr);
    ~VynVaultProperty() override;

    // Once per dialog: fills the three tabs. Counting waits for the vault's locks and throws
    // VYNException (code 13) on a time-out.
    void setVault(VYNVault *vault);
    void setSettingsFileName(const QString &path) { settingsFileName = path; }

    // The result of the last repair: 0 done, otherwise failed or refused (already warned about).
    int lastRepairResult() const { return repairResult; }

signals:
    void syncNow(QList<VYNVault *> &vaultList);
    void repairProgress(QString name);
    void repairDone();

public slots:
    void on_btnClose_clicked();
    void on_btnadd_clicked();
    void on_btnRemove_clicked();
    void on_btnCopyKey_clicked();
    void on_btnSyncNow_clicked();
    void on_btnUpgrade_clicked();
    void cancel_repair();
    void on_cbEnableVersioning_clicked(bool checked);
    void on_btnSetVaultVersions_clicked();
    // Runs the whole repair with its progress window; the dialog's buttons are off meanwhile.
    void on_btnRepair_clicked();

private:
    void warn(const QString &text);
    void requireVault(int line, const char *function);
    void addPeerRow(const QString &host, const QString &localFolder, const QString &vaultFolder, int at = -1);
    void setButtonsEnabled(bool enabled);
    // The count of files and the space on disk, read again from the vault.
    void showFigures();

    Ui::VynVaultProperty *ui;
    QPointer<VYNVault> aVault;
    DialogHost &host;
    QString settingsFileName;
    bool repairCancelled = false;
    bool repairRunning = false;
    // The captions of the figures, without their values.
    QString numItemCaption;
    QString totalSpaceCaption;
    int repairResult = 0;
};

#endif

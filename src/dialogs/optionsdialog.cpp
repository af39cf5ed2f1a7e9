/*
 * Shows the program's settings in a form and writes them back to the settings file. The opener
 * fills the form through the setters, runs it, and calls saveSettings with the values in force
 * after OK; OK and Cancel themselves only close the dialog. The reset buttons and the vault
 * password box take another path: their slots store one key and write the file at once, so Cancel
 * does not take them back. The tips and the mount note follow the combo boxes while the dialog is
 * open.
 */
#include "optionsdialog.h"

#include "backupfolder.h"
#include "ui_optionsdialog.h"
#include "vynciphers.h"
#include "vynlogging.h"
#include "vynsettings.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

// The settings file the store names now: the immediate buttons write there.
void writeNow(const char *what)
{
    // A failed write is only logged: the slots that call this carry on as if it had worked.
    if (VYNSettings::instance()->write() != VYNSettings::Done)
        LOG_ERROR << "the settings file could not be written after" << what;
}

} // namespace

OptionsDialog::OptionsDialog(QWidget *parent)
    : VYNDialog(parent)
    , ui(new Ui::OptionsDialog)
{
    // Resources linked in from a static library are not registered by themselves. This comes
    // before setupUi, so that whatever the form loads from them is found.
    Q_INIT_RESOURCE(options);
    ui->setupUi(this);
    ui->btnCancel->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    ui->btnOk->setText(QCoreApplication::translate("MainWindowClass", "OK"));
    // editingFinished comes from the user leaving or confirming the field, so values set by the
    // opener do not count as user actions.
    for (QSpinBox *spin : { ui->spinBoxTimeout, ui->spinBoxPasswordExpire })
        connect(spin, &QSpinBox::editingFinished, this, &VYNDialog::On_UserAction);
    const QList<QAbstractButton *> pressed { ui->radAES128, ui->radAES256, ui->radAES512, ui->radAES1024,
        ui->btnResetConfirm };
    // released, unlike toggled, is not emitted by setChecked: filling in the cipher is no user
    // action.
    for (QAbstractButton *button : pressed)
        connect(button, &QAbstractButton::released, this, &VYNDialog::On_UserAction);
    // clicked is not emitted by setChecked either, which is why setRetentionChecked leaves the
    // spin box's enabled state alone.
    connect(ui->chkRetention, &QCheckBox::clicked, this, &OptionsDialog::chkRetention_Click);
    connect(ui->pushButton, &QPushButton::clicked, this, &OptionsDialog::pushButton_Click);
    updateBackupLocationTip();
    ui->lblMountNote->hide();
    // Replaces all earlier flags. CustomizeWindowHint turns off the default title bar hints, so
    // only the buttons named here are asked for.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint
        | Qt::WindowCloseButtonHint);
    ui->gbAutoLogin->hide();
    ui->gbAutoStart->hide();
    ui->tabWidget->setCurrentIndex(0);
    // The form's size, or more where the font or a translation needs it: no tab title or button
    // text cut off.
    resize(size().expandedTo(sizeHint()));
    // A missing key counts as off and leaves the box as the form has it.
    if (VYNSettings::globalValue(QStringLiteral("Settings/vaultpassword"), false).toBool())
        ui->cbPassword->setChecked(true);
}

OptionsDialog::~OptionsDialog()
{
    delete ui;
}

int OptionsDialog::timeoutMinutes() const
{
    return ui->spinBoxTimeout->value();
}

void OptionsDialog::setTimeoutMinutes(int minutes)
{
    // A spin box clamps to its range, so timeoutMinutes may return another number than the one set
    // here.
    ui->spinBoxTimeout->setValue(minutes);
}

int OptionsDialog::expirationDays() const
{
    return ui->spinBoxPasswordExpire->value();
}

void OptionsDialog::setExpirationDays(int days)
{
    ui->spinBoxPasswordExpire->setValue(days);
}

void OptionsDialog::setAes128Checked(bool checked)
{
    ui->radAES128->setChecked(checked);
}

void OptionsDialog::setAes256Checked(bool checked)
{
    ui->radAES256->setChecked(checked);
}

void OptionsDialog::setAes512Checked(bool checked)
{
    ui->radAES512->setChecked(checked);
}

void OptionsDialog::setAes1024Checked(bool checked)
{
    ui->radAES1024->setChecked(checked);
}

void OptionsDialog::setBackupLocation(int location)
{
    ui->cboBackupLocation->setCurrentIndex(location);
}

void OptionsDialog::setRetentionChecked(bool checked)
{
    ui->chkRetention->setChecked(checked);
}

void OptionsDialog::setNumberOfBackups(int count)
{
    ui->spinBoxNumOfBackup->setValue(count);
}

void OptionsDialog::setNumberOfBackupsEnabled(bool enabled)
{
    ui->spinBoxNumOfBackup->setEnabled(enabled);
}

void OptionsDialog::setMountType(int type)
{
    // Set before the index, because changing the index can run the slot that compares against it.
    // With the initial -1 still in place, the type in force would be announced as a new choice.
    mountInForce = type;
    ui->cboMountType->setCurrentIndex(type);
    // Called by hand, since setCurrentIndex emits nothing when the index stays the same and the
    // note would then not be brought up to date.
    on_cboMountType_currentIndexChanged(ui->cboMountType->currentIndex());
}

void OptionsDialog::setResetConfirmEnabled(bool enabled)
{
    ui->btnResetConfirm->setEnabled(enabled);
}

void OptionsDialog::setSettingsFile(const QString &path)
{
    settingsFile = path;
}

int OptionsDialog::checkedCipher() const
{
    if (ui->radAES128->isChecked())
        return CipherAes128;
    if (ui->radAES256->isChecked())
        return CipherAes256;
    if (ui->radAES512->isChecked())
        return CipherAes512;
    if (ui->radAES1024->isChecked())
        return CipherAes1024;
    return CipherNone;
}

// For callers that need some cipher. saveSettings asks checkedCipher instead, so the fallback is
// never stored as if the user had chosen it.
int OptionsDialog::getEncryptMethod() const
{
    const int cipher = checkedCipher();
    if (cipher != CipherNone)
        return cipher;
    LOG_ERROR << "No encryption method selected, defaulting to AES128";
    return CipherAes128;
}

int OptionsDialog::saveSettings(bool reset, ShellChoices &choices)
{
    VYNSettings *settings = VYNSettings::instance();
    // Comes first, so that the values and the write below go to the file named by setSettingsFile,
    // which the opener has to call beforehand.
    settings->setFileName(settingsFile);
    const int cipher = checkedCipher();
    // With no cipher checked the stored method stays as it is.
    if (cipher != CipherNone)
        settings->setValue(QStringLiteral("encryptionMethod"), cipher);
    if (reset)
        settings->setValue(QStringLiteral("DoNotAsk"), false);
    settings->setValue(QStringLiteral("DayOfChangePasswordRemind"), ui->spinBoxPasswordExpire->value());
    settings->setValue(QStringLiteral("MinuteOfTimeOut"), ui->spinBoxTimeout->value());
    choices.retentionBackup = ui->chkRetention->isChecked();
    settings->setValue(QStringLiteral("RetentionBackup"), choices.retentionBackup);
    // With retention off the spin box's value is dropped.
    const int backups = ui->spinBoxNumOfBackup->value();
    // With 5 in force and 7 in the box, retention on stores 7 and hands 7 back; retention off
    // leaves both the key and choices at 5.
    if (choices.retentionBackup && backups != choices.numberOfBackups) {
        settings->setValue(QStringLiteral("NumberOfBackups"), backups);
        choices.numberOfBackups = backups;
    }
    // A stored value outside the lists shows no entry (-1): left as it is, never rewritten as -1.
    const int location = ui->cboBackupLocation->currentIndex();
    if (location >= 0 && location != choices.backupLocation) {
        settings->setValue(QStringLiteral("BackupLocation"), location);
        choices.backupLocation = location;
    }
    const int mount = ui->cboMountType->currentIndex();
    if (mount >= 0 && mount != choices.mountType) {
        settings->setValue(QStringLiteral("MountType"), mount);
        choices.mountType = mount;
    }
    // Stored as the check state's number, 0 for unchecked and 2 for checked, not as true or false.
    settings->setValue(QStringLiteral("StartOnLogin"), int(ui->checkBox->checkState()));
    // By now choices holds the new values whatever the write returns; only the result tells the
    // caller whether they reached the file.
    const int result = settings->write();
    if (result != VYNSettings::Done)
        LOG_ERROR << "the options could not be written to" << settingsFile;
    return result;
}

QString OptionsDialog::backupFolderTip(int location)
{
    // An index of -1, when no entry is selected, ends here too; the empty text then leaves the
    // options without a tip.
    if (location != BackupFolder::ApplicationData && location != BackupFolder::Documents)
        return QString();
    return BackupFolder::forLocation(location);
}

void OptionsDialog::updateBackupLocationTip()
{
    ui->BackupOptoins->setToolTip(backupFolderTip(ui->cboBackupLocation->currentIndex()));
}

// Choice 2 is tested first, so its note shows even when it is already in force. Otherwise 0 chosen
// with 1 in force gives the general note, while 1 with 1 in force, or no selection (-1), gives
// none.
QString OptionsDialog::mountNote(int chosen, int inForce)
{
    // This platform has no drive letters: the choice mounts nothing.
    if (chosen == 2)
        return tr("On this system vaults are not mounted with a drive letter: with this choice they open in this "
                  "window only. It applies from the next logon.");
    if (chosen >= 0 && chosen != inForce)
        return tr("The new mount location applies from the next logon.");
    return QString();
}

void OptionsDialog::on_cboMountType_currentIndexChanged(int index)
{
    const QString note = mountNote(index, mountInForce);
    QLabel *label = ui->lblMountNote;
    // The text has to be in place before the height is measured below, as heightForWidth wraps the
    // current text.
    label->setText(note);
    label->setVisible(!note.isEmpty());
    if (note.isEmpty())
        return;
    // As high as its wrapped lines: the dialog grows for them rather than cut them off.
    label->setMinimumHeight(label->heightForWidth(ui->MountOptions->layout()->contentsRect().width()));
    // Only ever grows the dialog: a note that goes away again leaves the size as it is.
    resize(size().expandedTo(sizeHint()));
}

void OptionsDialog::on_btnOk_clicked()
{
    accept();
}

void OptionsDialog::on_btnCancel_clicked()
{
    reject();
}

void OptionsDialog::on_btnResetConfirm_clicked()
{
    // One reset is enough for a run of the dialog; the opener can enable the button again through
    // setResetConfirmEnabled.
    ui->btnResetConfirm->setEnabled(false);
    VYNSettings::instance()->setValue(QStringLiteral("DoNotAsk"), false);
    writeNow("the delete question's reset");
    // Emitted after the write, whether or not it succeeded.
    emit saveReset();
}

void OptionsDialog::chkRetention_Click()
{
    ui->spinBoxNumOfBackup->setEnabled(ui->chkRetention->isChecked());
}

void OptionsDialog::on_cboBackupLocation_currentIndexChanged(int)
{
    updateBackupLocationTip();
}

// Forgets that a password was saved, at once and without waiting for OK. The button then goes off,
// as there is nothing left to reset, and the auto-lock period becomes editable.
void OptionsDialog::pushButton_Click()
{
    VYNSettings::instance()->setValue(QStringLiteral("PasswordSaved"), false);
    writeNow("the remembered password's reset");
    ui->pushButton->setEnabled(false);
    ui->spinBoxTimeout->setEnabled(true);
}

void OptionsDialog::on_cbPassword_stateChanged(int state)
{
    // Anything but unchecked counts as on, a partly checked box included.
    VYNSettings::instance()->setValue(QStringLiteral("vaultpassword"), state != Qt::Unchecked);
    writeNow("the vault password switch");
}

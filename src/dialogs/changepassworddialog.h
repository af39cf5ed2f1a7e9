#ifndef CHANGEPASSWORDDIALOG_H
#define CHANGEPASSWORDDIALOG_H

#include "newpasswordrules.h"
#include "vyndialog.h"

class QLineEdit;
class VYNSettings;

namespace Ui {
class ChangePasswordDialog;
}

// The current password, the new one twice and a hint, with the new password's rules ticked as
// they hold; OK only while all hold and both entries agree. The window's command does the change.
class ChangePasswordDialog : public VYNDialog
{
    Q_OBJECT

public:
    // The parent is the opener: its appLocked() closes the keypads, its title heads the warning.
    explicit ChangePasswordDialog(QWidget *parent = nullptr);
    ~ChangePasswordDialog() override;

    QString currentPassword() const;
    QString newPassword() const;
    QString hint() const;
    void setHint(const QString &hint);
    // "passwordhint", written to the settings file every time; VYNSettings' result.
    int saveHint(VYNSettings &settings) const;
    int saveHint() const;

public slots:
    void accept() override;
    void reject() override;

private slots:
    void on_lnePassword_textChanged(const QString &text);
    void on_lneRePassword_textChanged(const QString &text);
    void on_btnVK1_clicked();
    void on_btnVK2_clicked();
    void on_btnVK3_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void validate();
    void openKeyPad(QLineEdit *field);
    void translateButtons();

    Ui::ChangePasswordDialog *ui;
    QWidget *opener;
    NewPasswordRules rules;
};

#endif

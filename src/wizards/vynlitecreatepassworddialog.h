#ifndef VYNLITECREATEPASSWORDDIALOG_H
#define VYNLITECREATEPASSWORDDIALOG_H

#include "vyndialog.h"

class DialogHost;
class QLineEdit;

namespace Ui {
class VYNLiteCreatePasswordDialog;
}

// The lite edition's new password: typed twice, directly or on the keypad, with an optional hint;
// the rule boxes tick as the password meets them and OK is enabled only while all hold.
class VYNLiteCreatePasswordDialog : public VYNDialog
{
    Q_OBJECT

public:
    // The parent heads the warning box; the host (by default the parent, when it is one) closes
    // the keypads when it locks.
    explicit VYNLiteCreatePasswordDialog(QWidget *parent = nullptr, DialogHost *host = nullptr);
    ~VYNLiteCreatePasswordDialog() override;

    QString password() const;
    QString hint() const;
    void setHint(const QString &hint);
    // "passwordhint", and the settings file written, also for an empty or unchanged hint.
    void saveHint();
    bool isValid() const;
    void updateOkButton();
    void setTextColor(QWidget *widget, const QColor &colour);
    void validate();

public slots:
    void accept() override;

private slots:
    void on_lnePassword_textChanged(const QString &text);
    void on_lneRePassword_textChanged(const QString &text);
    void on_buttonBox_accepted();
    void on_buttonBox_rejected();
    void on_btnVK2_clicked();
    void on_btnVK1_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void openKeyPad(QLineEdit *field);
    void translateButtons();

    Ui::VYNLiteCreatePasswordDialog *ui;
    QWidget *opener;
    DialogHost *host;
    bool lengthOk = false;
    bool mixedCaseOk = false;
    bool digitOk = false;
    bool specialOk = false;
    bool passwordsMatch = false;
    bool asciiOnly = false;
};

#endif

#ifndef PLEASEWAITDIALOG_H
#define PLEASEWAITDIALOG_H

#include <QDialog>

namespace Ui {
class PleaseWaitDialog;
}

// A fixed notice with one word-wrapped text, titled "Backup Vault Data"; nothing opens it yet.
class PleaseWaitDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PleaseWaitDialog(QWidget *parent = nullptr);
    ~PleaseWaitDialog() override;

    void setText(const QString &text);
    QString text() const;

private:
    Ui::PleaseWaitDialog *ui;
};

#endif

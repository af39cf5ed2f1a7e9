/*
 * Shows a text in the generated form's label; the label holds the only copy, which text() reads
 * back.
 */
#include "pleasewaitdialog.h"

#include "ui_pleasewaitdialog.h"

PleaseWaitDialog::PleaseWaitDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::PleaseWaitDialog)
{
    ui->setupUi(this);
}

PleaseWaitDialog::~PleaseWaitDialog()
{
    delete ui;
}

void PleaseWaitDialog::setText(const QString &text)
{
    ui->lbText->setText(text);
}

QString PleaseWaitDialog::text() const
{
    return ui->lbText->text();
}

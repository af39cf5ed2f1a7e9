#include "valmora_howto.h"

#include "ui_valmora_howto.h"

valmora_howto::valmora_howto(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::valmora_howto)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint
        | Qt::WindowCloseButtonHint);
}

valmora_howto::~valmora_howto()
{
    delete ui;
}

void valmora_howto::setDoNotShowAgain(bool value)
{
    ui->checkBox->setChecked(value);
}

bool valmora_howto::doNotShowAgain() const
{
    return ui->checkBox->isChecked();
}

void valmora_howto::on_btnNext_clicked()
{
    accept();
}

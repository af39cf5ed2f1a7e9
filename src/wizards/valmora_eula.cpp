#include "valmora_eula.h"

#include "iconcache.h"
#include "termsballoon.h"
#include "ui_valmora_eula.h"

valmora_eula::valmora_eula(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::valmora_eula)
{
    Q_INIT_RESOURCE(wizard);
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint
        | Qt::WindowCloseButtonHint);
    ui->txtKW_EULA->hide();
    // One browser shows both agreements, the drive maker's first.
    ui->txtVLMR_EULA->setHtml(ui->txtVLMR_EULA->toHtml() + ui->txtKW_EULA->toHtml());
    ui->label_6->setPixmap(IconCache::pixmap(QStringLiteral(":/res/contract_32.png")));
}

valmora_eula::~valmora_eula()
{
    delete ui;
}

void valmora_eula::on_checkBox_stateChanged(int state)
{
    showTermsBalloon(ui->btnNext, state != 0);
}

void valmora_eula::on_btnNext_clicked()
{
    if (ui->checkBox->isChecked())
        accept();
}

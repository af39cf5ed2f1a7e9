#include "valmora_howto.h"

#include "iconcache.h"
#include "ui_valmora_howto.h"

valmora_howto::valmora_howto(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::valmora_howto)
{
    Q_INIT_RESOURCE(wizard);
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint
        | Qt::WindowCloseButtonHint);
    ui->label->setFixedHeight(42);
    // The logo is drawn larger than the bar: shown whole, at the bar's height.
    ui->label->setPixmap(IconCache::pixmap(QStringLiteral(":/res/vault_logo.png"))
                             .scaled(ui->label->maximumWidth(), 42, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    ui->frame->setContentsMargins(0, 0, 10, 0);
    ui->label_6->setPixmap(IconCache::pixmap(QStringLiteral(":/res/folder_lock_32.png")));
    // The arrows point the way the text reads.
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    for (QLabel *arrow : { ui->iconArrow1, ui->iconArrow1_2, ui->iconArrow1_4, ui->iconArrow1_5 })
        arrow->setPixmap(IconCache::mirroredPixmap(QStringLiteral(":/res/arrow_right_green.png"), mirrored));
    ui->label_12->setPixmap(IconCache::mirroredPixmap(QStringLiteral(":/res/arrow_green.png"), mirrored));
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

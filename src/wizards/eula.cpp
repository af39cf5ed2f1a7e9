/*
 * Shows the licence texts in one dialog and lets Next accept it only while the box is ticked. The
 * constructor appends the OpenSSL text to the agreement, so the user reads a single document.
 */
#include "eula.h"

#include "iconcache.h"
#include "termsballoon.h"
#include "ui_eula.h"

#include <QTextCursor>

eula::eula(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::eula)
{
    Q_INIT_RESOURCE(wizard);
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint
        | Qt::WindowCloseButtonHint);
    ui->label_6->setPixmap(IconCache::pixmap(QStringLiteral(":/res/contract_32.png")));
    ui->label->setPixmap(IconCache::pixmap(QStringLiteral(":/res/vault_logo.png")));
    ui->txtEulaFamily->hide();
    ui->txtEulaKeepwell->show();
    ui->tbOpenSSL->hide();
    QTextCursor end(ui->txtEulaKeepwell->document());
    // A new cursor stands at the start of its document; without this move the text would go in
    // front of the agreement.
    end.movePosition(QTextCursor::End);
    end.insertBlock();
    end.insertHtml(ui->tbOpenSSL->toHtml());
}

eula::~eula()
{
    delete ui;
}

void eula::on_checkBox_stateChanged(int state)
{
    showTermsBalloon(ui->btnNext, state != 0);
}

void eula::on_btnNext_clicked()
{
    if (ui->checkBox->isChecked())
        accept();
}

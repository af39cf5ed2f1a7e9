/*
 * Shows facts of one folder on a form that can only be closed. The constructor prepares the form,
 * then setFolder() reads the values from the container and puts them into the labels.
 */
#include "vynfolderproperty.h"

#include "dialogcommon.h"
#include "fileutils.h"
#include "iconcache.h"
#include "ui_vynfolderproperty.h"
#include "vynitemcontainer.h"

VynFolderProperty::VynFolderProperty(QWidget *parent)
    : VYNDialog(parent)
    , ui(new Ui::VynFolderProperty)
    , opener(parent)
{
    ui->setupUi(this);
    ui->btnClose->setStyleSheet(DialogCommon::pushButtonStyleSheet());
    ui->tabWidget->setTabIcon(0, QIcon(IconCache::pixmap(QStringLiteral(":/res/info_16.png"))));
    connect(ui->btnClose, &QPushButton::released, this, &VYNDialog::On_UserAction);
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &VYNDialog::On_UserAction);
    ui->tabWidget->setCurrentIndex(0);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

VynFolderProperty::~VynFolderProperty()
{
    delete ui;
}

void VynFolderProperty::setFolder(VYNItemContainer *shown)
{
    // Must not be null: the folder is read right away.
    folder = shown;
    const QString name = folder->getName();
    DialogCommon::appendValue(ui->lbName, name);
    ui->lbName->setToolTip(name);
    const QString fullName = folder->getFullName();
    DialogCommon::appendValue(ui->lbFullPath, fullName);
    ui->lbFullPath->setToolTip(fullName);
    DialogCommon::appendValue(ui->lbNumItem, QString::number(folder->countFiles()));
    // A negative size is shown as 0; cast to unsigned, -1 would become 18446744073709551615 bytes.
    DialogCommon::appendValue(ui->lbTotalSpace, FileUtils::sizeToString(quint64(qMax<qint64>(0, folder->getSize()))));
}

void VynFolderProperty::on_btnClose_clicked()
{
    // Closes as rejected, since the form has nothing to accept.
    reject();
}

/*
 * Shows a vault's folders as a tree and gives back the path of the chosen one. setVault() makes
 * the vault's row and lets addFolders() go down through the loaded folders. Each row carries its
 * path as data, put together from the names on the way down, and selectedPath() reads it back from
 * the current row without asking the vault again. The OK button follows the current row, and
 * accepting goes through accept(), which reports the user before it closes the dialog.
 */
#include "vynbrowsefolderdialog.h"
#include "ui_vynbrowsefolderdialog.h"

#include "dialogcommon.h"
#include "iconcache.h"
#include "itemrows.h"
#include "vynitemcontainer.h"
#include "vynlogging.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {

// The row comes back without an owner: the caller has to add it to the tree or to another row,
// which then deletes it.
QTreeWidgetItem *newRow(const QString &text, const QString &path, const QString &icon)
{
    auto *row = new QTreeWidgetItem;
    row->setText(0, text);
    row->setData(0, Qt::UserRole, path);
    row->setIcon(0, IconCache::resourceIcon(icon));
    return row;
}

}

VYNBrowseFolderDialog::VYNBrowseFolderDialog(QWidget *parent)
    : VYNDialog(parent)
    , ui(new Ui::VYNBrowseFolderDialog)
{
    // The form connects OK to on_buttonBox_accepted by name, which accepts; a second connection
    // to accept() would accept the dialog twice.
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ui->buttonBox->setStyleSheet(DialogCommon::pushButtonStyleSheet());
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::WindowMaximizeButtonHint);
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("MainWindowClass", "OK"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(false);
}

VYNBrowseFolderDialog::~VYNBrowseFolderDialog()
{
    delete ui;
}

void VYNBrowseFolderDialog::setVault(VYNItemContainer *container)
{
    vault = container;
    ui->folderTreeView->clear();
    // Called by hand so that OK is off whether or not clearing signals a change; a null vault thus
    // leaves an empty tree and no OK.
    on_folderTreeView_itemSelectionChanged();
    if (!vault)
        return;
    try {
        const QString path = vault->getPath();
        QTreeWidgetItem *top = newRow(vault->getFullName(), path, QStringLiteral(":/res/vault.png"));
        // Put into the tree before the walk: the tree owns it from here, and rows gathered before
        // a time-out or an exception stay visible.
        ui->folderTreeView->addTopLevelItem(top);
        if (!addFolders(vault, top, path))
            LOG_WARNING << "folders of" << path << "shown only in part: a folder was locked too long";
    } catch (const std::exception &e) {
        LOG_WARNING << "folders of" << vault->getName() << "not shown:" << e.what();
    }
}

bool VYNBrowseFolderDialog::addFolders(
    VYNItemContainer *container, QTreeWidgetItem *parentRow, const QString &parentPath)
{
    // Pool tasks reload folder indexes meanwhile, so each list is taken under its read lock.
    QVector<VYNItem *> children;
    if (!ItemRows::takeChildren(container, children))
        return false;
    for (VYNItem *child : qAsConst(children)) {
        if (child->type() != VYNItem::TypeFolder)
            continue;
        // Below a row with the path "x", folder "b" gets "x/b" and its sub-folder "c" gets
        // "x/b/c".
        const QString path = parentPath + QLatin1Char('/') + child->getName();
        QTreeWidgetItem *row = newRow(child->getName(), path, QStringLiteral(":/res/closedfolder.png"));
        parentRow->addChild(row);
        // A folder never opened shows no sub-folders; opening it here would read its index.
        auto *folder = static_cast<VYNItemContainer *>(child);
        // A failure deeper down ends the walk at every level above it too, so the remaining
        // siblings are not visited.
        if (folder->isLoaded() && !addFolders(folder, row, path))
            return false;
    }
    return true;
}

QString VYNBrowseFolderDialog::selectedPath() const
{
    const QTreeWidgetItem *current = ui->folderTreeView->currentItem();
    return current ? current->data(0, Qt::UserRole).toString() : QString();
}

void VYNBrowseFolderDialog::on_folderTreeView_itemSelectionChanged()
{
    // Goes by the current row, as selectedPath() does, so that OK is not offered without a path to
    // give.
    ui->buttonBox->button(QDialogButtonBox::Ok)->setEnabled(ui->folderTreeView->currentItem() != nullptr);
}

void VYNBrowseFolderDialog::on_buttonBox_accepted()
{
    accept();
}

void VYNBrowseFolderDialog::accept()
{
    emit userAction();
    VYNDialog::accept();
}

void VYNBrowseFolderDialog::changeEvent(QEvent *event)
{
    VYNDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    setWindowTitle(QString());
    ui->label->setText(tr("Select a target folder:"));
}

#ifndef VYNBROWSEFOLDERDIALOG_H
#define VYNBROWSEFOLDERDIALOG_H

#include "vyndialog.h"

class QTreeWidgetItem;
class VYNItemContainer;

namespace Ui {
class VYNBrowseFolderDialog;
}

// Picks a target folder inside one vault: the vault and every loaded folder below it as a tree,
// files left out. The caller titles it; OK is enabled exactly while a row is current, and
// selectedPath then gives that row's item path (the vault row is a choice too).
class VYNBrowseFolderDialog : public VYNDialog
{
    Q_OBJECT

public:
    explicit VYNBrowseFolderDialog(QWidget *parent = nullptr);
    ~VYNBrowseFolderDialog() override;

    // The tree as the vault is in memory now; nothing follows later changes. Never throws: a
    // folder whose lock does not come in time ends the walk with the rows gathered so far.
    void setVault(VYNItemContainer *vault);
    QString selectedPath() const;

    void accept() override;

private slots:
    void on_folderTreeView_itemSelectionChanged();
    void on_buttonBox_accepted();

protected:
    void changeEvent(QEvent *event) override;

private:
    // False when a container's children could not be read in time.
    bool addFolders(VYNItemContainer *container, QTreeWidgetItem *parentRow, const QString &parentPath);

    Ui::VYNBrowseFolderDialog *ui;
    VYNItemContainer *vault = nullptr;
};

#endif

#ifndef VYNFOLDERPROPERTY_H
#define VYNFOLDERPROPERTY_H

#include "vyndialog.h"

class VYNItemContainer;

namespace Ui {
class VynFolderProperty;
}

// Read-only facts of one vault folder: name, full path, the number of files below it and their size.
class VynFolderProperty : public VYNDialog
{
    Q_OBJECT

public:
    explicit VynFolderProperty(QWidget *parent = nullptr);
    ~VynFolderProperty() override;

    // Fills the labels once. Counting and summing wait for the folder's locks: a time-out throws
    // VYNException (code 13) to the opener, which shows its warning instead of the dialog.
    void setFolder(VYNItemContainer *folder);

private slots:
    void on_btnClose_clicked();

private:
    Ui::VynFolderProperty *ui;
    VYNItemContainer *folder = nullptr; // not owned
    QWidget *opener; // the parent given at construction
};

#endif

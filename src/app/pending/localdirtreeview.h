#ifndef LOCALDIRTREEVIEW_H
#define LOCALDIRTREEVIEW_H

// Placeholder until the item views arrive in kw_views.

#include "vaultservices.h"

#include <QTreeView>

class LocalDirTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit LocalDirTreeView(QWidget *parent = nullptr)
        : QTreeView(parent)
    {
    }
    MainWindowServices *mainWindow = nullptr;
};

#endif

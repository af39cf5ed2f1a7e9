#ifndef VYNTREEVIEW_H
#define VYNTREEVIEW_H

// Placeholder until the item views arrive in kw_views.

#include "vaultservices.h"

#include <QTreeView>

class VYNTreeView : public QTreeView
{
    Q_OBJECT

public:
    explicit VYNTreeView(QWidget *parent = nullptr)
        : QTreeView(parent)
    {
    }
    MainWindowServices *mainWindow = nullptr;
};

#endif

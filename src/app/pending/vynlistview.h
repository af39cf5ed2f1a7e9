#ifndef VYNLISTVIEW_H
#define VYNLISTVIEW_H

// Placeholder until the item views arrive in kw_views.

#include "vaultservices.h"

#include <QListView>

class VYNListView : public QListView
{
    Q_OBJECT

public:
    explicit VYNListView(QWidget *parent = nullptr)
        : QListView(parent)
    {
    }
    MainWindowServices *mainWindow = nullptr;
signals:
    void mbLeftClicked(QPoint point);
};

#endif

#ifndef ADDVAULTITEMDELEGATE_H
#define ADDVAULTITEMDELEGATE_H

// Placeholder until the small widgets arrive in kw_views.

#include <QStyledItemDelegate>

class AddVaultItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
};

#endif

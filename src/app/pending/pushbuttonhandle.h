#ifndef PUSHBUTTONHANDLE_H
#define PUSHBUTTONHANDLE_H

// Placeholder until the small widgets arrive in kw_views.

#include <QPushButton>

class PushButtonHandle : public QPushButton
{
    Q_OBJECT

public:
    explicit PushButtonHandle(QWidget *parent = nullptr)
        : QPushButton(parent)
    {
    }
};

#endif

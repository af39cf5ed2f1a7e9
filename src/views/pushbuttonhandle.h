#ifndef PUSHBUTTONHANDLE_H
#define PUSHBUTTONHANDLE_H

#include <QPushButton>

// The arrow button on the splitter handle between the vault panes and the local panes: the arrow
// points up while the handle sits at the bottom, down otherwise. The main window makes it
// checkable and calls updateState on every move of the handle.
class PushButtonHandle : public QPushButton
{
    Q_OBJECT

public:
    explicit PushButtonHandle(QWidget *parent = nullptr);

    void updateState(int position, int size, int maximum);
    // Checked with the down arrow while the lower panes are open; for a state restored, not moved.
    void setOpen(bool open);

protected:
    // Never consumes an event.
    bool eventFilter(QObject *object, QEvent *event) override;
};

#endif

#ifndef VYNDIALOG_H
#define VYNDIALOG_H

#include <QDialog>

// The base of the program's form dialogs: reports the user's presses and keys as userAction(),
// which the opener ties to the auto-lock. Dialogs connect their input widgets' change signals to
// On_UserAction(), since a field or button keeps the events it takes for itself.
class VYNDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VYNDialog(QWidget *parent = nullptr);

signals:
    void userAction();

public slots:
    void On_UserAction();

protected:
    bool event(QEvent *event) override;
};

#endif

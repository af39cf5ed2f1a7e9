#ifndef VYNINPUTDIALOG_H
#define VYNINPUTDIALOG_H

#include <QInputDialog>
#include <QPointer>
#include <QPushButton>

// An input dialog that reports presses and keys as userAction(); in text mode its OK button is
// enabled only while the text holds at least one character (a blank counts).
class VYNInputDialog : public QInputDialog
{
    Q_OBJECT

public:
    VYNInputDialog(QWidget *parent, const QString &title, const QString &label, InputMode mode = TextInput);

    // The button box's OK button once the dialog has built it.
    QPushButton *okButton() const { return ok; }

signals:
    void userAction();

public slots:
    void On_UserAction();
    void On_textChanged(const QString &text);

protected:
    bool event(QEvent *event) override;
    // QInputDialog builds its widgets lazily; the OK button is found as they arrive.
    void childEvent(QChildEvent *event) override;

private:
    QPointer<QPushButton> ok;
};

#endif

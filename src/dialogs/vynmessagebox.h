#ifndef VYNMESSAGEBOX_H
#define VYNMESSAGEBOX_H

#include <QMessageBox>
#include <QPointer>

// The message box of the window's showMessage and askQuestion: reports presses and keys as
// userAction() for the auto-lock.
class VYNMessageBox : public QMessageBox
{
    Q_OBJECT

public:
    explicit VYNMessageBox(QWidget *parent = nullptr);
    VYNMessageBox(Icon icon, const QString &title, const QString &text, StandardButtons buttons = NoButton,
        QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);

    // Shown over this window when it is visible: a box without a parent would sit in the middle of
    // the screen, away from the window the user works in.
    void centreOver(QWidget *window) { centreWindow = window; }

signals:
    void userAction();

public slots:
    void On_UserAction();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QPointer<QWidget> centreWindow;
};

#endif

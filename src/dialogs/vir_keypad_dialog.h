#ifndef VIR_KEYPAD_DIALOG_H
#define VIR_KEYPAD_DIALOG_H

#include "keypadshuffle.h"

#include <QDialog>
#include <QList>
#include <QPushButton>
#include <QRandomGenerator>

#include <functional>

class QAbstractButton;
class QButtonGroup;
class QLineEdit;

namespace Ui {
class Vir_KeyPad_Dialog;
}

// A key of the keypad: hides its label while the pointer is over it, so that a look over the
// user's shoulder does not see which character is being clicked.
class PushButton : public QPushButton
{
public:
    explicit PushButton(QWidget *parent = nullptr);

    // The label the key shows or, while the pointer is over it, the one it hides.
    QString label() const;
    // A hidden label is replaced where it is hidden, so that leaving the key shows the new one.
    void setLabel(const QString &label);

    QString hiddenText;

protected:
    bool event(QEvent *event) override;
};

// The on-screen keypad for typing a password with the mouse: digits, letters and symbols on keys
// that are placed anew after every press. The callers copy text() into their own field.
class Vir_KeyPad_Dialog : public QDialog
{
    Q_OBJECT

public:
    // Every draw comes from the system's random source: the state of a generator could be worked
    // out from the layouts shown, and would tell the ones that follow.
    explicit Vir_KeyPad_Dialog(QWidget *parent = nullptr);
    // Tests give a seeded generator or draws of their own, for a known sequence of layouts.
    Vir_KeyPad_Dialog(QWidget *parent, const QRandomGenerator &generator);
    Vir_KeyPad_Dialog(QWidget *parent, KeypadShuffle::Draw draw);
    // Stores the security level as "Vkey", whatever the result, and writes the settings file if
    // there is one already.
    ~Vir_KeyPad_Dialog() override;

    // Opens a keypad on the field's window, titled with the title and " - Virtual Keyboard", tied
    // first by tie when given, and puts its text into the field when it is accepted.
    using Tie = std::function<void(Vir_KeyPad_Dialog &keypad)>;
    static bool enterInto(QLineEdit *field, const QString &title, const Tie &tie = Tie());

    QString text() const;

    // The keys of the three pads in the order of their ids: digits, letters, symbols.
    QList<PushButton *> keys() const { return allKeys; }

signals:
    void userAction();

public slots:
    void on_buttonClicked(QAbstractButton *button);
    void on_checkBox_stateChanged(int state);
    void on_btnBackSpace_clicked();
    void on_btnShift_clicked();
    void on_brnReset_clicked();
    void on_slide_SecureLevel_valueChanged(int value);

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void storeSecurityLevel() const;
    void createKeys();
    void shuffleKeys();
    void translateButtons();

    Ui::Vir_KeyPad_Dialog *ui;
    QButtonGroup *digitGroup = nullptr;
    QButtonGroup *letterGroup = nullptr;
    QButtonGroup *symbolGroup = nullptr;
    QList<PushButton *> allKeys;
    KeypadShuffle::Draw draw;
    bool shiftOn = false;
};

#endif

#ifndef VALMORA_HOWTO_H
#define VALMORA_HOWTO_H

#include <QDialog>

namespace Ui {
class valmora_howto;
}

// The page shown after a logon until the user ticks "Do not show again": the ways files get into
// a vault. The window reads the box and keeps the choice.
class valmora_howto : public QDialog
{
    Q_OBJECT

public:
    explicit valmora_howto(QWidget *parent = nullptr);
    ~valmora_howto() override;

    void setDoNotShowAgain(bool value);
    bool doNotShowAgain() const;

private slots:
    void on_btnNext_clicked();

private:
    Ui::valmora_howto *ui;
};

#endif

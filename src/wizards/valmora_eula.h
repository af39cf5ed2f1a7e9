#ifndef VALMORA_EULA_H
#define VALMORA_EULA_H

#include <QDialog>

namespace Ui {
class valmora_eula;
}

// The licence page of the edition for a flash-drive maker: the drive maker's agreement followed by
// ours for its users; Next goes on only once the box beside "Privacy Statement" is ticked.
class valmora_eula : public QDialog
{
    Q_OBJECT

public:
    explicit valmora_eula(QWidget *parent = nullptr);
    ~valmora_eula() override;

private slots:
    void on_checkBox_stateChanged(int state);
    void on_btnNext_clicked();

private:
    Ui::valmora_eula *ui;
};

#endif

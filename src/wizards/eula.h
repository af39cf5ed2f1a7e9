#ifndef EULA_H
#define EULA_H

#include <QDialog>

namespace Ui {
class eula;
}

// The general licence page: our agreement, the update check notice and the OpenSSL licence; Next
// goes on only once "I accept the license terms" is ticked.
class eula : public QDialog
{
    Q_OBJECT

public:
    explicit eula(QWidget *parent = nullptr);
    ~eula() override;

private slots:
    void on_checkBox_stateChanged(int state);
    void on_btnNext_clicked();

private:
    Ui::eula *ui;
};

#endif

#ifndef UPDATECONFIGDIALOG_H
#define UPDATECONFIGDIALOG_H

#include <QDialog>

#include <functional>

namespace Ui {
class UpdateConfigDialog;
}

// How often the program looks for a new version, and a look at once. After an accepted run,
// interval holds the choice (1 a week, 2 two weeks, 3 a month, 4 never).
class UpdateConfigDialog : public QDialog
{
    Q_OBJECT

public:
    explicit UpdateConfigDialog(QWidget *parent = nullptr);
    ~UpdateConfigDialog() override;

    int interval = 0;
    // The window's update check (its result code) and the release notes it stored.
    std::function<int()> checkForUpdate;
    std::function<QString()> releaseNotes;

signals:
    void confirmUpdate();

public slots:
    void onUpdate();
    void on_btnCheckUpdateNow_clicked();
    void on_btnClose_clicked();
    void on_btnApply_clicked();
    void accept() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyTexts();

    Ui::UpdateConfigDialog *ui;
};

#endif

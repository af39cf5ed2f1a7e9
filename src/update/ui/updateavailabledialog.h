#ifndef UPDATEAVAILABLEDIALOG_H
#define UPDATEAVAILABLEDIALOG_H

#include <QDialog>

namespace Ui {
class UpdateAvailableDialog;
}

// Tells of a new version with its release notes; Update accepts, then asks for the download.
class UpdateAvailableDialog : public QDialog
{
    Q_OBJECT

public:
    explicit UpdateAvailableDialog(QWidget *parent = nullptr);
    ~UpdateAvailableDialog() override;

    // Rich text when it looks like markup, else plain text.
    void setReleaseNotes(const QString &text);

signals:
    void Update();

public slots:
    void on_btnUpdate_clicked();
    void on_btnCancel_clicked();
    void accept() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyTexts();

    Ui::UpdateAvailableDialog *ui;
};

#endif

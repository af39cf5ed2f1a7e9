#ifndef ABOUTDIALOG_H
#define ABOUTDIALOG_H

#include <QDialog>

namespace Ui {
class AboutDialog;
}

// The fixed box of the Help menu: the product picture, name and version, release date, the
// maker's notice and links to the licence agreement and the maker's site.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

    static QString versionText(); // "VYN Keepwell 6.2.36L"
    static QString licenceUrl();
    static QString siteUrl();

protected:
    void changeEvent(QEvent *event) override;

private:
    void fillTexts();

    Ui::AboutDialog *ui;
};

#endif

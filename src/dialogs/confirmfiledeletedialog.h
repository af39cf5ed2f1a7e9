#ifndef CONFIRMFILEDELETEDIALOG_H
#define CONFIRMFILEDELETEDIALOG_H

#include "vyndialog.h"

class DialogHost;
class VYNSettings;

namespace Ui {
class ConfirmFileDeleteDialog;
}

// "Are you sure you want to delete the file?" with Yes, No and a box that stops the question for
// good; asked before the sources of a moving drop are deleted.
class ConfirmFileDeleteDialog : public VYNDialog
{
    Q_OBJECT

public:
    explicit ConfirmFileDeleteDialog(QWidget *parent = nullptr);
    ~ConfirmFileDeleteDialog() override;

    bool doNotAsk() const;
    // "DoNotAsk" true, written to the settings file at once; VYNSettings' result.
    static int saveDoNotAsk(VYNSettings &settings);
    static int saveDoNotAsk();

private slots:
    void on_btnYes_clicked();
    void on_btnNo_clicked();

private:
    Ui::ConfirmFileDeleteDialog *ui;
};

// The window's question before a moving drop deletes its sources: true to go ahead. Shows nothing
// and answers true once the user has ticked the box and answered Yes; a lock answers false.
bool confirmFileDelete(DialogHost &host, VYNSettings &settings);

#endif

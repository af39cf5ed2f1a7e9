#ifndef VYNFILEDIALOG_H
#define VYNFILEDIALOG_H

#include <QFileDialog>

// The program's file dialog: always Qt's own (a platform dialog would bypass the event hook, the
// accept() below and the view settings), reports presses and keys as userAction(), picks one or
// more files, and returns its selection as it stands.
class VYNFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    // Several existing files, extended selection in the list and the detail view.
    VYNFileDialog(QWidget *parent, const QString &caption, const QString &directory, const QString &filter);
    VYNFileDialog(QWidget *parent, Qt::WindowFlags flags);

    // One folder: folders only, links not followed; the options are added to, so that the
    // dialog stays Qt's own.
    void chooseFolder();

signals:
    void userAction();

public slots:
    void On_UserAction();
    // Closes as accepted with any non-empty selection, named files missing or not; stays open
    // with none.
    void accept() override;

protected:
    bool event(QEvent *event) override;
};

#endif

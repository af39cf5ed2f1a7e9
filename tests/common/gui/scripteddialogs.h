#ifndef SCRIPTEDDIALOGS_H
#define SCRIPTEDDIALOGS_H

#include "modalrunner.h"

#include <QDialog>
#include <QFileDialog>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

// Answers the program's modal dialogs in a test: while it lives it is the modal runner, records
// every dialog as it was built and answers it with the next queued answer. A run shows the dialog
// (not modally), applies the answer and returns the dialog's result as exec() would.
class ScriptedDialogs
{
public:
    struct Answer
    {
        enum Kind { Button, ButtonText, ButtonTextOr, Text, Paths, Closed, Escape, Act };
        Kind kind = Closed;
        int position = -1;
        QString text;
        QStringList paths;
        std::function<void(QDialog *)> action;
    };

    // A button by its place: the message box's button list, else the dialog's button box, else
    // the dialog's buttons in creation order.
    static Answer button(int position);
    // The button whose text, without "&" and outer blanks, is the given one.
    static Answer buttonText(const QString &text);
    // The button of that text where the dialog has one, else the button at that place.
    static Answer buttonTextOr(const QString &text, int position);
    // An input dialog's text (else the first line edit's), then its OK button.
    static Answer text(const QString &text);
    // A file dialog's selection typed into its name field, then its accept().
    static Answer paths(const QStringList &paths);
    // Closed without a button, as the lock closes it.
    static Answer closed();
    // The Escape key pressed on the dialog.
    static Answer escape();
    // Anything else (also a look at the live dialog); a dialog it leaves open stays open.
    static Answer act(std::function<void(QDialog *)> action);

    struct Record
    {
        QString className;
        QString objectName;
        QString title;
        QString text; // a message box's text, an input dialog's label
        QStringList buttons; // the button texts in the order button() counts them
        Qt::WindowFlags flags;
        QWidget *parent = nullptr;
        // A file dialog's options and mode as it ran.
        QFileDialog::Options fileOptions;
        QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
        // Qt's own dialog choosing one folder, links as they are.
        bool isQtFolderChooser() const
        {
            const auto wanted
                = QFileDialog::DontUseNativeDialog | QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks;
            return fileMode == QFileDialog::Directory && (fileOptions & wanted) == wanted;
        }
        bool answered = false; // false: the queue was empty
        bool stayedOpen = false; // the answer did not end the dialog; the run then rejected it
        int result = 0;
    };

    ScriptedDialogs();
    ~ScriptedDialogs();
    ScriptedDialogs(const ScriptedDialogs &) = delete;
    ScriptedDialogs &operator=(const ScriptedDialogs &) = delete;

    ScriptedDialogs &operator<<(const Answer &answer);

    QList<Record> records;
    int pending() const { return answers.size(); }
    // The texts of the recorded dialogs, in order.
    QStringList texts() const;

private:
    int run(QDialog *dialog);

    QList<Answer> answers;
    ModalRunner::Runner previous;
};

#endif

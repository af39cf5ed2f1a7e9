/*
 * Runs modal dialogs without a user: the constructor installs run() as the ModalRunner's runner,
 * and the destructor puts the previous one back. The static functions build Answer values,
 * operator<< queues them, and run() shows a dialog, records it and passes the first queued answer
 * to apply(), which clicks, types or calls the test's action. Answers are matched to dialogs by
 * order alone, so they must be queued in the order the dialogs open.
 */
#include "scripteddialogs.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {

// Record::buttons is filled from this same list, so an index seen in a record can be used as a
// position in button().
QList<QAbstractButton *> countedButtons(QDialog *dialog)
{
    // Asked first because a message box also holds a button box of its own.
    if (auto *box = qobject_cast<QMessageBox *>(dialog))
        return box->buttons();
    if (auto *buttonBox = dialog->findChild<QDialogButtonBox *>())
        return buttonBox->buttons();
    return dialog->findChildren<QAbstractButton *>();
}

// Both sides of a comparison pass through here, so "&Save" matches "Save", and "A && B" matches "A
// & B".
QString plainText(const QString &text)
{
    return QString(text).remove(QLatin1Char('&')).trimmed();
}

// Takes null, which QList::value() gives for a position outside the list; nothing is clicked then,
// and run() rejects the dialog that stayed open.
void clickIfEnabled(QAbstractButton *button)
{
    if (button && button->isEnabled())
        button->click();
}

void typeText(QDialog *dialog, const QString &text)
{
    if (auto *input = qobject_cast<QInputDialog *>(dialog)) {
        input->setTextValue(text);
        auto *buttonBox = input->findChild<QDialogButtonBox *>();
        clickIfEnabled(buttonBox ? buttonBox->button(QDialogButtonBox::Ok) : nullptr);
        return;
    }
    if (auto *edit = dialog->findChild<QLineEdit *>())
        edit->setText(text);
}

void choosePaths(QDialog *dialog, const QStringList &paths)
{
    auto *files = qobject_cast<QFileDialog *>(dialog);
    if (!files)
        return;
    QString typed;
    if (paths.size() == 1) {
        typed = paths.first();
    } else {
        // Several paths are quoted and separated by blanks, as the name field expects: /a and /b
        // become "/a" "/b". A single path goes in bare.
        for (const QString &path : paths)
            typed += QStringLiteral("\"%1\" ").arg(path);
    }
    if (auto *edit = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        edit->setText(typed.trimmed());
    static_cast<QDialog *>(files)->accept(); // public in QDialog, virtual
}

void apply(QDialog *dialog, const ScriptedDialogs::Answer &answer)
{
    using Answer = ScriptedDialogs::Answer;
    switch (answer.kind) {
    case Answer::Button:
        clickIfEnabled(countedButtons(dialog).value(answer.position));
        break;
    case Answer::ButtonText:
        // Searches every button in the dialog, not just the counted ones, and stops at the first
        // match.
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
            if (plainText(button->text()) == plainText(answer.text)) {
                clickIfEnabled(button);
                break;
            }
        }
        break;
    case Answer::ButtonTextOr: {
        QAbstractButton *chosen = countedButtons(dialog).value(answer.position);
        // The button at the position is only the starting choice; a text match replaces it, and
        // with several matches the last one stays.
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
            if (plainText(button->text()) == plainText(answer.text))
                chosen = button;
        }
        clickIfEnabled(chosen);
        break;
    }
    case Answer::Text:
        typeText(dialog, answer.text);
        break;
    case Answer::Paths:
        choosePaths(dialog, answer.paths);
        break;
    case Answer::Closed:
        dialog->reject();
        break;
    // Sent as a key event, so the dialog's own key handling decides what Escape does.
    case Answer::Escape:
        QTest::keyClick(dialog, Qt::Key_Escape);
        break;
    case Answer::Act:
        answer.action(dialog);
        break;
    }
}

} // namespace

namespace {

// The default position -1 is outside any list, so it selects no button.
ScriptedDialogs::Answer makeAnswer(ScriptedDialogs::Answer::Kind kind, int position = -1,
    const QString &text = QString(), const QStringList &paths = QStringList())
{
    ScriptedDialogs::Answer answer;
    answer.kind = kind;
    answer.position = position;
    answer.text = text;
    answer.paths = paths;
    return answer;
}

} // namespace

ScriptedDialogs::Answer ScriptedDialogs::button(int position)
{
    return makeAnswer(Answer::Button, position);
}

ScriptedDialogs::Answer ScriptedDialogs::buttonText(const QString &text)
{
    return makeAnswer(Answer::ButtonText, -1, text);
}

ScriptedDialogs::Answer ScriptedDialogs::buttonTextOr(const QString &text, int position)
{
    return makeAnswer(Answer::ButtonTextOr, position, text);
}

ScriptedDialogs::Answer ScriptedDialogs::text(const QString &text)
{
    return makeAnswer(Answer::Text, -1, text);
}

ScriptedDialogs::Answer ScriptedDialogs::paths(const QStringList &paths)
{
    return makeAnswer(Answer::Paths, -1, QString(), paths);
}

ScriptedDialogs::Answer ScriptedDialogs::closed()
{
    return makeAnswer(Answer::Closed);
}

ScriptedDialogs::Answer ScriptedDialogs::escape()
{
    return makeAnswer(Answer::Escape);
}

ScriptedDialogs::Answer ScriptedDialogs::act(std::function<void(QDialog *)> action)
{
    Answer answer = makeAnswer(Answer::Act);
    answer.action = std::move(action);
    return answer;
}

ScriptedDialogs::ScriptedDialogs()
{
    // The runner captures this, so the object must stay at its address while installed.
    previous = ModalRunner::setRunner([this](QDialog *dialog) { return run(dialog); });
}

ScriptedDialogs::~ScriptedDialogs()
{
    // Nested instances must be destroyed in reverse order, or an outer one's runner is replaced
    // too early.
    ModalRunner::setRunner(previous);
}

ScriptedDialogs &ScriptedDialogs::operator<<(const Answer &answer)
{
    answers.append(answer);
    return *this;
}

int ScriptedDialogs::run(QDialog *dialog)
{
    // Shown as exec() would show it, so that what a dialog does when shown has happened.
    dialog->show();
    // Filled before the answer is applied, since the answer may change or delete the dialog.
    Record record;
    record.className = QString::fromLatin1(dialog->metaObject()->className());
    record.objectName = dialog->objectName();
    record.title = dialog->windowTitle();
    if (auto *box = qobject_cast<QMessageBox *>(dialog))
        record.text = box->text();
    else if (auto *input = qobject_cast<QInputDialog *>(dialog))
        record.text = input->labelText();
    for (QAbstractButton *button : countedButtons(dialog))
        record.buttons << button->text();
    record.flags = dialog->windowFlags();
    record.parent = dialog->parentWidget();
    if (auto *files = qobject_cast<QFileDialog *>(dialog)) {
        record.fileOptions = files->options();
        record.fileMode = files->fileMode();
    }

    // Set by the signal, because result() alone cannot tell a rejected dialog from one still open:
    // both give 0.
    bool finished = false;
    const QMetaObject::Connection watch
        = QObject::connect(dialog, &QDialog::finished, [&finished](int) { finished = true; });
    // Turns null if the answer deletes the dialog, which guards each later use of the pointer.
    QPointer<QDialog> alive(dialog);
    if (!answers.isEmpty()) {
        record.answered = true;
        // The answer leaves the queue before it is applied, so a dialog opened by it re-enters
        // run() and takes the next one. That inner dialog is also recorded first: if A's answer
        // opens B, records holds B, then A.
        apply(dialog, answers.takeFirst());
    }
    if (alive && !finished) {
        record.stayedOpen = true;
        dialog->reject();
    }
    // The lambda refers to a local variable, so the connection must not outlive this call.
    QObject::disconnect(watch);
    record.result = alive ? dialog->result() : int(QDialog::Rejected);
    if (alive)
        dialog->hide();
    records.append(record);
    return record.result;
}

// One entry per record; dialogs that are neither message boxes nor input dialogs give an empty
// string, so indexes match those of records.
QStringList ScriptedDialogs::texts() const
{
    QStringList all;
    for (const Record &record : records)
        all << record.text;
    return all;
}

/*
 * Runs a keypad whose buttons stay in place while their labels change. The public constructors end
 * in the one that takes a draw function; it builds the keys, and shuffleKeys() uses that function
 * for new labels after each typed character, backspace, shift or reset. A click goes from a button
 * group to on_buttonClicked(), which reads the key's label, extends the line edit and shuffles.
 * The handlers report the user through userAction(), directly or by way of the shuffle.
 * enterInto() runs the whole as a modal dialog and copies the text out if it is accepted.
 */
#include "vir_keypad_dialog.h"

#include "modalrunner.h"
#include "ui_vir_keypad_dialog.h"
#include "useractivity.h"
#include "vynlogging.h"
#include "vynsettings.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>

namespace {

const QString securityLevelKey = QStringLiteral("Vkey");
const int defaultSecurityLevel = 1;
const int keySize = 30;
// Distance from one key's left or top edge to the next: 34 with keys of 30 leaves a gap of 4
// pixels.
const int keyPitch = 34;

} // namespace

PushButton::PushButton(QWidget *parent)
    : QPushButton(parent)
{
}

QString PushButton::label() const
{
    // A non-empty hiddenText is the only mark that the label is hidden, so setLabel() and event()
    // go by it as well.
    return hiddenText.isEmpty() ? text() : hiddenText;
}

void PushButton::setLabel(const QString &label)
{
    if (hiddenText.isEmpty())
        setText(label);
    else
        hiddenText = label;
}

bool PushButton::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Enter:
        // With the label already hidden the text is empty; taking it again would overwrite
        // hiddenText and lose the label.
        if (!text().isEmpty()) {
            hiddenText = text();
            setText(QString());
        }
        break;
    case QEvent::Leave:
    case QEvent::MouseButtonRelease:
        // Before the button reports the click, so that the click reads the real label.
        if (!hiddenText.isEmpty()) {
            setText(hiddenText);
            hiddenText.clear();
        }
        break;
    default:
        break;
    }
    return QPushButton::event(event);
}

Vir_KeyPad_Dialog::Vir_KeyPad_Dialog(QWidget *parent)
    : Vir_KeyPad_Dialog(parent, [] { return QRandomGenerator::system()->generate(); })
{
}

// The draw function owns a copy of the generator and is mutable because each number moves that
// copy on; the caller's generator stays as it was.
Vir_KeyPad_Dialog::Vir_KeyPad_Dialog(QWidget *parent, const QRandomGenerator &generator)
    : Vir_KeyPad_Dialog(parent, [copy = QRandomGenerator(generator)]() mutable { return copy.generate(); })
{
}

Vir_KeyPad_Dialog::Vir_KeyPad_Dialog(QWidget *parent, KeypadShuffle::Draw draw)
    : QDialog(parent)
    , ui(new Ui::Vir_KeyPad_Dialog)
    , draw(std::move(draw))
{
    ui->setupUi(this);
    translateButtons();
    shiftOn = false;
    createKeys();
    // Needs the keys from createKeys(), which in turn needs the frames from setupUi().
    shuffleKeys();
    const int level = VYNSettings::instance()->value(securityLevelKey, defaultSecurityLevel).toInt();
    // The control keeps the value within its own range, and the destructor stores what it holds,
    // so a stored level out of range is replaced by the nearest bound.
    ui->slide_SecureLevel->setValue(level);
    on_slide_SecureLevel_valueChanged(ui->slide_SecureLevel->value());
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

Vir_KeyPad_Dialog::~Vir_KeyPad_Dialog()
{
    // Has to come before the form is deleted, since the level is read from its control.
    storeSecurityLevel();
    // The groups were made without a parent, so they are deleted here. The keys belong to their
    // frames and not to the groups.
    delete digitGroup;
    delete letterGroup;
    delete symbolGroup;
    delete ui;
}

void Vir_KeyPad_Dialog::storeSecurityLevel() const
{
    VYNSettings *settings = VYNSettings::instance();
    settings->setValue(securityLevelKey, ui->slide_SecureLevel->value());
    // During the first-run setup the file's existence means the setup is done: the setup's own
    // write at its end takes the value along.
    if (!QFileInfo::exists(settings->filePath()))
        return;
    if (settings->write() != VYNSettings::Done)
        LOG_ERROR << "the keypad's security level could not be saved";
}

bool Vir_KeyPad_Dialog::enterInto(QLineEdit *field, const QString &title, const Tie &tie)
{
    // Lives on the stack, so its destructor stores the security level on every way out, a
    // cancelled one included.
    Vir_KeyPad_Dialog keypad(field->window());
    keypad.setWindowTitle(title + QCoreApplication::translate("MainWindowClass", " - Virtual Keyboard"));
    if (tie)
        tie(keypad);
    if (ModalRunner::runModal(&keypad) != QDialog::Accepted)
        return false;
    // Replaces what the field held; the keypad does not start from the old text.
    field->setText(keypad.text());
    return true;
}

QString Vir_KeyPad_Dialog::text() const
{
    return ui->lineEdit->text();
}

void Vir_KeyPad_Dialog::translateButtons()
{
    ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Enter"));
    ui->buttonBox->button(QDialogButtonBox::Cancel)->setText(QCoreApplication::translate("MainWindowClass", "Cancel"));
}

void Vir_KeyPad_Dialog::createKeys()
{
    struct Pad
    {
        QFrame *frame;
        // Points to the dialog's own member, so that the loop below can create the group and store
        // it there.
        QButtonGroup **group;
        int keys;
        int columns;
    };
    const Pad pads[] = {
        { ui->num_frame, &digitGroup, KeypadShuffle::DigitKeys, 3 },
        { ui->char_frame, &letterGroup, KeypadShuffle::LetterKeys, 7 },
        { ui->special_char_frame, &symbolGroup, KeypadShuffle::SymbolKeys, 3 },
    };
    for (const Pad &pad : pads) {
        *pad.group = new QButtonGroup;
        // Rounded up, so that a last row that is not full gets its height: 10 keys in 3 columns
        // would take (10 + 2) / 3 = 4 rows.
        const int rows = (pad.keys + pad.columns - 1) / pad.columns;
        pad.frame->setMinimumSize(pad.columns * keyPitch, rows * keyPitch);
        for (int n = 0; n < pad.keys; ++n) {
            auto *key = new PushButton(pad.frame);
            key->setFixedSize(keySize, keySize);
            // Fills row by row: with 3 columns, key 4 is in column 1 of row 1, at (34, 34).
            key->move((n % pad.columns) * keyPitch, (n / pad.columns) * keyPitch);
            (*pad.group)->addButton(key, n);
            allKeys.append(key);
        }
        connect(*pad.group, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
            &Vir_KeyPad_Dialog::on_buttonClicked);
    }
}

void Vir_KeyPad_Dialog::shuffleKeys()
{
    const QStringList labels = KeypadShuffle::shuffle(draw, shiftOn);
    // Labels go to keys by position, so shuffle() has to give at least one per key, in the order
    // createKeys() appended them.
    for (int i = 0; i < allKeys.size(); ++i)
        allKeys.at(i)->setLabel(labels.at(i));
    emit userAction();
}

void Vir_KeyPad_Dialog::on_buttonClicked(QAbstractButton *button)
{
    // A key pressed with the space bar under the pointer still hides its label: it types that one.
    auto *key = static_cast<PushButton *>(button);
    // The label has to be read before shuffleKeys() gives the key another one.
    ui->lineEdit->setText(ui->lineEdit->text() + KeypadShuffle::typedCharacter(key->label()));
    shuffleKeys();
}

void Vir_KeyPad_Dialog::on_checkBox_stateChanged(int state)
{
    ui->lineEdit->setEchoMode(state == Qt::Unchecked ? QLineEdit::Password : QLineEdit::Normal);
    emit userAction();
}

void Vir_KeyPad_Dialog::on_btnBackSpace_clicked()
{
    QString typed = ui->lineEdit->text();
    // On an empty text chop() changes nothing; the keys are shuffled all the same.
    typed.chop(1);
    ui->lineEdit->setText(typed);
    shuffleKeys();
}

void Vir_KeyPad_Dialog::on_btnShift_clicked()
{
    shiftOn = !shiftOn;
    // The new shift state shows only through a fresh set of labels, so shift moves the characters
    // too.
    shuffleKeys();
}

void Vir_KeyPad_Dialog::on_brnReset_clicked()
{
    ui->lineEdit->clear();
    shuffleKeys();
}

void Vir_KeyPad_Dialog::on_slide_SecureLevel_valueChanged(int)
{
    emit userAction();
}

bool Vir_KeyPad_Dialog::event(QEvent *event)
{
    if (isUserActivity(event->type()))
        emit userAction();
    return QDialog::event(event);
}

void Vir_KeyPad_Dialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        translateButtons();
    }
    QDialog::changeEvent(event);
}

// The on-screen keypad: layouts that hold every character of each pad, keys that hide their label
// under the pointer and type it when pressed, and the security level kept as "Vkey".

#include "keypadshuffle.h"
#include "testmain.h"
#include "vir_keypad_dialog.h"
#include "vynsettings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>

#include <QtTest>

#include <memory>

namespace {

// The returned function keeps a reference, so the generator must outlive it. Draws advance that
// generator: a second shuffle from the same one continues the sequence rather than repeating it.
KeypadShuffle::Draw seededDraw(QRandomGenerator &generator)
{
    return [&generator] { return generator.generate(); };
}

// Cuts one pad out of the flat label list, in which digits come first, then letters, then symbols.
// With the 18, 42 and 18 keys that form() expects, the pads begin at 0, 18 and 60.
QStringList padLabels(const QStringList &labels, int pad)
{
    const int start[] = { 0, KeypadShuffle::DigitKeys, KeypadShuffle::DigitKeys + KeypadShuffle::LetterKeys };
    const int count[] = { KeypadShuffle::DigitKeys, KeypadShuffle::LetterKeys, KeypadShuffle::SymbolKeys };
    return labels.mid(start[pad], count[pad]);
}

// Only the letter pad depends on the case; digits and symbols are the same in both layouts.
QString padCharacters(int pad, bool upperCase)
{
    if (pad == 0)
        return KeypadShuffle::digits();
    if (pad == 1)
        return upperCase ? KeypadShuffle::letters().toUpper() : KeypadShuffle::letters();
    return KeypadShuffle::symbols();
}

// Every character of each pad on a key of that pad, and nothing else on its keys.
QString layoutFault(const QStringList &labels, bool upperCase)
{
    // Checked first, because mid() would quietly return a shorter pad from a short list. An empty
    // result from this function means a good layout; otherwise it describes the first fault found.
    if (labels.size() != KeypadShuffle::KeyCount)
        return QStringLiteral("%1 labels").arg(labels.size());
    for (int pad = 0; pad < 3; ++pad) {
        const QString characters = padCharacters(pad, upperCase);
        // Repeats within a pad are allowed. As each label is checked to belong to the pad, an
        // equal count of distinct characters at the end means that none is missing.
        QSet<QChar> seen;
        for (const QString &label : padLabels(labels, pad)) {
            const QString typed = KeypadShuffle::typedCharacter(label);
            if (typed.size() != 1 || !characters.contains(typed.at(0)))
                return QStringLiteral("pad %1: label \"%2\"").arg(pad).arg(label);
            // Qt takes a single ampersand in a button's text as a shortcut marker and does not
            // draw it, so the label must be doubled while the typed character stays single.
            if (typed == QLatin1String("&") && label != QLatin1String("&&"))
                return QStringLiteral("a single ampersand");
            seen.insert(typed.at(0));
        }
        if (seen.size() != characters.size())
            return QStringLiteral("pad %1: %2 of %3 characters").arg(pad).arg(seen.size()).arg(characters.size());
    }
    return QString();
}

// Reads label() rather than text(), since a key under the pointer shows empty text while still
// standing for a character.
QStringList keyLabels(const Vir_KeyPad_Dialog &dialog)
{
    QStringList labels;
    for (PushButton *key : dialog.keys())
        labels.append(key->label());
    return labels;
}

// Takes the label as it stands on the key, so the ampersand is found as "&&". A character on
// several keys gives the first of them, and an absent one gives null.
PushButton *keyLabelled(const Vir_KeyPad_Dialog &dialog, const QString &label)
{
    for (PushButton *key : dialog.keys()) {
        if (key->label() == label)
            return key;
    }
    return nullptr;
}

// Delivers the event directly and synchronously, so hovering can be tested without moving the real
// pointer.
void sendEvent(QWidget *widget, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(widget, &event);
}

} // namespace

// Most tests give the dialog a fixed seed, which makes its layouts repeatable. Since a press
// redraws the layout, a key is looked up by its label just before it is clicked, and a pointer
// from before the press may stand for another character.
class TestKeypad : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void everyCharacterOnAKeyOverManySeeds();
    void oneSeedGivesOneLayout();
    void systemSeededKeypadsDiffer();
    void everyLayoutDrawnAfresh();
    void form();
    void keysTypeTheirCharacter_data();
    void keysTypeTheirCharacter();
    void shiftTypesUpperCase();
    void editingKeysReshuffle();
    void hoverHidesAndClickTypesTheHiddenLabel();
    void spaceBarOnHoveredKeyTypesItsCharacter();
    void plainTextBox();
    void userActivity();
    void securityLevelStoredAsVkey_data();
    void securityLevelStoredAsVkey();

private:
    int storedVkey(bool *present) const;

    std::unique_ptr<QTemporaryDir> tmp;
};

// Qt Test runs this before each test function and each data row. The settings instance is shared
// by the whole run, so it is pointed at a new directory every time; the file does not exist yet,
// and reading must still return Done.
void TestKeypad::init()
{
    tmp = std::make_unique<QTemporaryDir>();
    VYNSettings::instance()->setFileName(tmp->filePath("config.dat"));
    QCOMPARE(VYNSettings::instance()->read(), int(VYNSettings::Done));
}

int TestKeypad::storedVkey(bool *present) const
{
    // A second settings object reads the file, so the answer comes from the disk and not from the
    // values the shared instance holds in memory. A missing key gives -1.
    VYNSettings fresh;
    fresh.setFileName(tmp->filePath("config.dat"));
    fresh.read();
    *present = fresh.contains("Settings/Vkey");
    return fresh.value("Vkey", -1).toInt();
}

void TestKeypad::everyCharacterOnAKeyOverManySeeds()
{
    for (quint32 seed = 0; seed < 2000; ++seed) {
        QRandomGenerator generator(seed);
        // Both cases draw from the same generator, the upper-case layout with the draws that
        // follow the lower-case one, so 2000 seeds check 4000 layouts.
        for (bool upper : { false, true }) {
            const QString fault = layoutFault(KeypadShuffle::shuffle(seededDraw(generator), upper), upper);
            if (!fault.isEmpty())
                QFAIL(qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(fault)));
        }
    }
}

void TestKeypad::oneSeedGivesOneLayout()
{
    // Two generators with the same seed must agree and a third with the next seed must differ. The
    // first is used again below to show that its later draws give another layout.
    QRandomGenerator first(42);
    QRandomGenerator second(42);
    QRandomGenerator other(43);
    const QStringList layout = KeypadShuffle::shuffle(seededDraw(first), false);
    QCOMPARE(KeypadShuffle::shuffle(seededDraw(second), false), layout);
    QVERIFY(KeypadShuffle::shuffle(seededDraw(other), false) != layout);
    // The layout after a press comes from the draws that follow.
    QVERIFY(KeypadShuffle::shuffle(seededDraw(first), false) != layout);

    // The dialog's first layout is the shuffle of its generator.
    Vir_KeyPad_Dialog dialog(nullptr, QRandomGenerator(42));
    QCOMPARE(keyLabels(dialog), layout);
}

void TestKeypad::systemSeededKeypadsDiffer()
{
    // Opened in the same second, as a seed of the time would make them alike.
    Vir_KeyPad_Dialog first;
    Vir_KeyPad_Dialog second;
    QVERIFY(layoutFault(keyLabels(first), false).isEmpty());
    // Equal layouts are possible by chance in principle, but with this many keys the odds are
    // negligible.
    QVERIFY(keyLabels(first) != keyLabels(second));
}

void TestKeypad::everyLayoutDrawnAfresh()
{
    // Each layout takes new draws from the source it holds, none from a generator of its own.
    int calls = 0;
    QRandomGenerator source(7);
    // Starts from the same seed as the source but is drawn on by the test alone. The two stay in
    // step only if the dialog takes exactly the draws that shuffle() takes; a single extra draw
    // would break the comparison after Shift.
    QRandomGenerator mirror(7);
    Vir_KeyPad_Dialog dialog(nullptr, [&] {
        ++calls;
        return source.generate();
    });
    QCOMPARE(keyLabels(dialog), KeypadShuffle::shuffle(seededDraw(mirror), false));
    const int first = calls;
    // At least one draw for each key, so no part of the layout is left fixed.
    QVERIFY(first >= int(KeypadShuffle::KeyCount));
    QTest::mouseClick(dialog.findChild<QPushButton *>("btnShift"), Qt::LeftButton);
    QCOMPARE(keyLabels(dialog), KeypadShuffle::shuffle(seededDraw(mirror), true));
    // The count is a running total: the second layout must add at least as many draws as the first
    // one took.
    QVERIFY(calls >= 2 * first);
}

void TestKeypad::form()
{
    Vir_KeyPad_Dialog dialog(nullptr, QRandomGenerator(1));
    QCOMPARE(dialog.objectName(), QStringLiteral("Vir_KeyPad_Dialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Virtual Keypad"));
    // Equal minimum and maximum sizes keep the dialog from being resized.
    QCOMPARE(dialog.minimumSize(), QSize(599, 248));
    QCOMPARE(dialog.maximumSize(), QSize(599, 248));
    QCOMPARE(dialog.font().pointSize(), 10);
    QCOMPARE(dialog.windowFlags() & Qt::WindowContextHelpButtonHint, Qt::WindowFlags());
    auto *buttons = dialog.findChild<QDialogButtonBox *>("buttonBox");
    QCOMPARE(buttons->orientation(), Qt::Vertical);
    QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Enter"));
    QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    QCOMPARE(dialog.findChild<QPushButton *>("btnBackSpace")->text(), QStringLiteral("<--"));
    QCOMPARE(dialog.findChild<QPushButton *>("btnShift")->text(), QStringLiteral("Shift"));
    QCOMPARE(dialog.findChild<QPushButton *>("brnReset")->text(), QStringLiteral("Reset"));
    QVERIFY(dialog.findChild<QPushButton *>("brnReset")->styleSheet().contains("padding-left:20px"));
    auto *field = dialog.findChild<QLineEdit *>("lineEdit");
    QVERIFY(field->isReadOnly());
    QCOMPARE(field->echoMode(), QLineEdit::Password);
    QCOMPARE(dialog.findChild<QCheckBox *>("checkBox")->text(), QStringLiteral("Show Plain Text"));
    QCOMPARE(dialog.findChild<QLabel *>("label")->text(), QStringLiteral("Security Level"));
    QCOMPARE(dialog.findChild<QLabel *>("label_2")->text(), QStringLiteral("High"));
    QCOMPARE(dialog.findChild<QLabel *>("label_3")->text(), QStringLiteral("Default"));
    QCOMPARE(dialog.findChild<QLabel *>("label_4")->text(), QStringLiteral("Low"));
    auto *slider = dialog.findChild<QSlider *>("slide_SecureLevel");
    // The slider runs from 0 to 2; the rows of the security level test use 0 as low and 2 as high,
    // with 1 when nothing is stored.
    QCOMPARE(slider->maximum(), 2);
    QCOMPARE(slider->orientation(), Qt::Vertical);
    QCOMPARE(slider->tickPosition(), QSlider::TicksRight);

    // Keys 30 x 30 on a pitch of 34, each in its frame and group under its index.
    struct Pad
    {
        const char *frame;
        int keys;
        int columns;
    };
    // Each pad comes out six rows high: 18 keys in 3 columns, 42 in 7 and 18 in 3.
    const Pad pads[] = { { "num_frame", 18, 3 }, { "char_frame", 42, 7 }, { "special_char_frame", 18, 3 } };
    // Runs on across the three pads to walk keys(), while n starts again at 0 in each frame.
    int index = 0;
    for (const Pad &pad : pads) {
        auto *frame = dialog.findChild<QFrame *>(pad.frame);
        QVERIFY(frame);
        for (int n = 0; n < pad.keys; ++n, ++index) {
            PushButton *key = dialog.keys().at(index);
            QCOMPARE(key->parentWidget(), frame);
            // Keys fill row by row. In char_frame, key 10 is in column 10 % 7 = 3 and row 10 / 7 =
            // 1, so it stands at (102, 34).
            QCOMPARE(key->geometry(), QRect((n % pad.columns) * 34, (n / pad.columns) * 34, 30, 30));
            // The group id is the place within the pad: the first letter key is 18 in keys() but 0
            // in its group.
            QCOMPARE(key->group()->id(key), n);
        }
    }
    // The pads must account for every key, 78 in all, with none left over outside the frames.
    QCOMPARE(index, dialog.keys().size());
}

void TestKeypad::keysTypeTheirCharacter_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("typed");
    QTest::newRow("digit") << "7"
                           << "7";
    QTest::newRow("letter") << "q"
                            << "q";
    QTest::newRow("blank") << " "
                           << " ";
    // The one row where label and typed text differ: the key carries "&&" but must enter a single
    // "&".
    QTest::newRow("ampersand") << "&&"
                               << "&";
    QTest::newRow("question mark") << "?"
                                   << "?";
}

void TestKeypad::keysTypeTheirCharacter()
{
    QFETCH(QString, label);
    QFETCH(QString, typed);
    Vir_KeyPad_Dialog dialog(nullptr, QRandomGenerator(7));
    dialog.show();
    PushButton *key = keyLabelled(dialog, label);
    QVERIFY(key);
    QCOMPARE(key->text(), label);
    QTest::mouseClick(key, Qt::LeftButton);
    QCOMPARE(dialog.text(), typed);
    // Typed twice: the second press finds the character where the new layout put it.
    key = keyLabelled(dialog, label);
    QVERIFY(key);
    QTest::mouseClick(key, Qt::LeftButton);
    QCOMPARE(dialog.text(), typed + typed);
}

void TestKeypad::shiftTypesUpperCase()
{
    Vir_KeyPad_Dialog dialog(nullptr, QRandomGenerator(3));
    dialog.show();
    auto *shift = dialog.findChild<QPushButton *>("btnShift");
    QTest::mouseClick(shift, Qt::LeftButton);
    QVERIFY(layoutFault(keyLabels(dialog), true).isEmpty());
    QTest::mouseClick(keyLabelled(dialog, "K"), Qt::LeftButton);
    QCOMPARE(dialog.text(), QStringLiteral("K"));
    // Digits and symbols keep their case; the typed text keeps its own.
    QTest::mouseClick(keyLabelled(dialog, "5"), Qt::LeftButton);
    // Shift holds across key presses. Had it dropped back after "K", this click would turn upper
    // case on again and the lower-case check below would fail.
    QTest::mouseClick(shift, Qt::LeftButton);
    QVERIFY(layoutFault(keyLabels(dialog), false).isEmpty());
    QTest::mouseClick(keyLabelled(dialog, "k"), Qt::LeftButton);
    QCOMPARE(dialog.text(), QStringLiteral("K5k"));
}

void TestKeypad::editingKeysReshuffle()
{
    Vir_KeyPad_Dialog dialog(nullptr, QRandomGenerator(11));
    dialog.show();
    QSignalSpy activity(&dialog, &Vir_KeyPad_Dialog::userAction);
    auto *backSpace = dialog.findChild<QPushButton *>("btnBackSpace");
    QStringList before = keyLabels(dialog);
    // Backspace on an empty field has nothing to delete, yet it still redraws the layout and
    // counts as user activity.
    QTest::mouseClick(backSpace, Qt::LeftButton);
    QCOMPARE(dialog.text(), QString());
    QVERIFY(keyLabels(dialog) != before);
    QVERIFY(!activity.isEmpty());

    // Each click moves the characters, so every label is looked up anew. The field holds "ab3"
    // before Backspace takes off the last character.
    for (const char *label : { "a", "b", "3" })
        QTest::mouseClick(keyLabelled(dialog, label), Qt::LeftButton);
    QTest::mouseClick(backSpace, Qt::LeftButton);
    QCOMPARE(dialog.text(), QStringLiteral("ab"));
    // Taken again because the clicks above have changed the layout; Reset has to be compared with
    // the one just before it.
    before = keyLabels(dialog);
    QTest::mouseClick(dialog.findChild<QPushButton *>("brnReset"), Qt::LeftButton);
    QCOMPARE(dialog.text(), QString());
    QVERIFY(keyLabels(dialog) != before);
}

void TestKeypad::hoverHidesAndClickTypesTheHiddenLabel()
{
    Vir_KeyPad_Dialog dialog(nullptr, QRandomGenerator(5));
    dialog.show();
    PushButton *key = keyLabelled(dialog, "x");
    // Entering moves the label from text() to hiddenText, and leaving moves it back. A key has its
    // label in one of the two at a time.
    sendEvent(key, QEvent::Enter);
    QCOMPARE(key->text(), QString());
    QCOMPARE(key->hiddenText, QStringLiteral("x"));
    sendEvent(key, QEvent::Leave);
    QCOMPARE(key->text(), QStringLiteral("x"));
    QVERIFY(key->hiddenText.isEmpty());

    sendEvent(key, QEvent::Enter);
    QTest::mouseClick(key, Qt::LeftButton);
    QCOMPARE(dialog.text(), QStringLiteral("x"));
    // The release put the label back before the click; the new layout shows on every key.
    for (PushButton *each : dialog.keys())
        QVERIFY(each->hiddenText.isEmpty() && !each->text().isEmpty());
}

void TestKeypad::spaceBarOnHoveredKeyTypesItsCharacter()
{
    Vir_KeyPad_Dialog dialog(nullptr, QRandomGenerator(9));
    dialog.show();
    PushButton *key = keyLabelled(dialog, "#");
    sendEvent(key, QEvent::Enter);
    key->setFocus();
    // Unlike a mouse click, the space bar brings no mouse release to put the label back, so the
    // character has to come from the hidden label.
    QTest::keyClick(key, Qt::Key_Space);
    QCOMPARE(dialog.text(), QStringLiteral("#"));

    // Still under the pointer, the key hides its new label; every character is still on a key.
    QCOMPARE(key->text(), QString());
    QVERIFY(!key->hiddenText.isEmpty());
    QVERIFY(layoutFault(keyLabels(dialog), false).isEmpty());
    // The press keeps the same button object but gives it a new label, which can be read only from
    // hiddenText while the key is hovered.
    const QString newLabel = key->hiddenText;
    sendEvent(key, QEvent::Leave);
    QCOMPARE(key->text(), newLabel);

    // Pressed again after a further shuffle, it types what it shows now.
    sendEvent(key, QEvent::Enter);
    QTest::keyClick(key, Qt::Key_Space);
    // The new label may be "&&", so the expected text goes through typedCharacter() instead of
    // using the label as it is.
    QCOMPARE(dialog.text(), QStringLiteral("#") + KeypadShuffle::typedCharacter(newLabel));
}

void TestKeypad::plainTextBox()
{
    Vir_KeyPad_Dialog dialog(nullptr, QRandomGenerator(2));
    QSignalSpy activity(&dialog, &Vir_KeyPad_Dialog::userAction);
    auto *box = dialog.findChild<QCheckBox *>("checkBox");
    auto *field = dialog.findChild<QLineEdit *>("lineEdit");
    box->setChecked(true);
    QCOMPARE(field->echoMode(), QLineEdit::Normal);
    box->setChecked(false);
    QCOMPARE(field->echoMode(), QLineEdit::Password);
    // One signal for each change of the box, on and off.
    QCOMPARE(activity.count(), 2);
}

void TestKeypad::userActivity()
{
    Vir_KeyPad_Dialog dialog(nullptr, QRandomGenerator(2));
    QSignalSpy activity(&dialog, &Vir_KeyPad_Dialog::userAction);
    // With nothing stored the slider starts at 1, so 0 is a real change; QSlider emits no
    // valueChanged when the value stays the same.
    dialog.findChild<QSlider *>("slide_SecureLevel")->setValue(0);
    QCOMPARE(activity.count(), 1);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &press);
    QCOMPARE(activity.count(), 2);
    // Only input counts as activity: gaining focus must leave the count at 2.
    sendEvent(&dialog, QEvent::FocusIn);
    QCOMPARE(activity.count(), 2);
}

void TestKeypad::securityLevelStoredAsVkey_data()
{
    QTest::addColumn<int>("stored"); // -1: absent
    QTest::addColumn<int>("startsAt");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<bool>("fileBefore");
    QTest::newRow("absent, cancelled") << -1 << 1 << false << true;
    QTest::newRow("low, accepted") << 0 << 0 << true << true;
    QTest::newRow("high, cancelled") << 2 << 2 << false << true;
    // The first-run setup, whose end writes the file: the keypad must not write it first.
    QTest::newRow("no file, accepted") << -1 << 1 << true << false;
    QTest::newRow("no file, cancelled") << 2 << 2 << false << false;
}

void TestKeypad::securityLevelStoredAsVkey()
{
    QFETCH(int, stored);
    QFETCH(int, startsAt);
    QFETCH(bool, accept);
    QFETCH(bool, fileBefore);
    VYNSettings *settings = VYNSettings::instance();
    // The file is written before Vkey is set, so the stored level exists only in memory at this
    // point. A level found on disk later can't come from this write.
    if (fileBefore)
        QCOMPARE(settings->write(), int(VYNSettings::Done));
    if (stored >= 0)
        settings->setValue("Vkey", stored);
    {
        // The inner block destroys the dialog before the checks, so they see the settings as they
        // stand after its whole life.
        Vir_KeyPad_Dialog dialog(nullptr, QRandomGenerator(4));
        auto *slider = dialog.findChild<QSlider *>("slide_SecureLevel");
        QCOMPARE(slider->value(), startsAt);
        // Moves to a level that differs from the start in every row: 0 to 1, 1 to 2, 2 to 0.
        slider->setValue((startsAt + 1) % 3);
        if (accept)
            dialog.accept();
        else
            dialog.reject();
    }
    const int chosen = (startsAt + 1) % 3;
    // The chosen level is kept whether the dialog was accepted or cancelled; Cancel does not bring
    // the old one back.
    QCOMPARE(settings->value("Vkey", -1).toInt(), chosen);
    // The dialog must not create the file: it exists afterwards only if it did before.
    QCOMPARE(QFileInfo::exists(tmp->filePath("config.dat")), fileBefore);
    // Plays the part of the setup's closing write. Without a file before, the level must have
    // waited in memory and reach the disk here; with one, the dialog itself must have saved it.
    if (!fileBefore)
        QCOMPARE(settings->write(), int(VYNSettings::Done));
    bool present = false;
    QCOMPARE(storedVkey(&present), chosen);
    QVERIFY(present);
}

KW_TEST_MAIN(TestKeypad)
#include "tst_keypad.moc"

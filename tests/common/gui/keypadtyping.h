#ifndef KEYPADTYPING_H
#define KEYPADTYPING_H

#include "keypadshuffle.h"
#include "scripteddialogs.h"
#include "vir_keypad_dialog.h"

#include <QPushButton>
#include <QTest>

// Types text on an open keypad as the user would: each character clicked on a key that shows
// it, Shift pressed whenever the letters are in the other case. False when a character is on no key.
inline bool typeOnKeypad(Vir_KeyPad_Dialog *keypad, const QString &text)
{
    auto *shift = keypad->findChild<QPushButton *>(QStringLiteral("btnShift"));
    for (const QChar c : text) {
        const QString wanted = c == QLatin1Char('&') ? QStringLiteral("&&") : QString(c);
        PushButton *found = nullptr;
        for (int attempt = 0; attempt < 2 && !found; ++attempt) {
            for (PushButton *key : keypad->keys()) {
                if (key->label() == wanted) {
                    found = key;
                    break;
                }
            }
            if (!found && c.isLetter())
                QTest::mouseClick(shift, Qt::LeftButton);
        }
        if (!found)
            return false;
        QTest::mouseClick(found, Qt::LeftButton);
    }
    return true;
}

// A scripted answer for a keypad: the text typed on its keys, then Enter.
inline ScriptedDialogs::Answer keypadAnswer(const QString &text)
{
    return ScriptedDialogs::act([text](QDialog *dialog) {
        auto *keypad = qobject_cast<Vir_KeyPad_Dialog *>(dialog);
        if (keypad && typeOnKeypad(keypad, text))
            keypad->accept();
    });
}

#endif

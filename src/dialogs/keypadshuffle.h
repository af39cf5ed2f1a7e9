#ifndef KEYPADSHUFFLE_H
#define KEYPADSHUFFLE_H

#include <QString>
#include <QStringList>

#include <functional>

// Where the on-screen keypad puts its characters: every character of a pad on a key of its own,
// the keys left over repeating characters at random. Pure over the draws it is given, so that a
// seeded generator gives one layout.
namespace KeypadShuffle {

enum : int { DigitKeys = 18, LetterKeys = 42, SymbolKeys = 18, KeyCount = DigitKeys + LetterKeys + SymbolKeys };

// One 32-bit random draw.
using Draw = std::function<quint32()>;

// "0123456789", "abcdefghijklmnopqrstuvwxyz" and "*+- $!.#%&/?", in the order they are placed.
QString digits();
QString letters();
QString symbols();

// The labels of the 78 keys: the digit keys, then the letter keys, then the symbol keys, each pad
// in the order of its key ids. Letters in upper case when asked; the ampersand doubled ("&&"), so
// that a button shows it rather than taking it for a shortcut mark.
QStringList shuffle(const Draw &draw, bool upperCase);

// What a key labelled so types: its first character ("&" for "&&"); empty for an empty label.
QString typedCharacter(const QString &label);

}

#endif

/*
 * Builds the labels of the keypad's keys pad by pad and turns a pressed label back into its
 * character. shuffle fills one list through placePad, and typedCharacter undoes the doubling that
 * label applies to the ampersand.
 */
#include "keypadshuffle.h"

#include <QVector>

namespace KeypadShuffle {

namespace {

QString label(QChar character)
{
    return character == QLatin1Char('&') ? QStringLiteral("&&") : QString(character);
}

// Each character on a key drawn until a free one comes up, then the free keys at random.
void placePad(const Draw &draw, const QString &characters, int keys, QStringList &out)
{
    QStringList pad;
    for (int i = 0; i < keys; ++i)
        pad.append(QString());
    QVector<bool> used(keys, false);
    for (QChar character : characters) {
        int key = 0;
        // Ends only while a key is free, so a pad needs at least as many keys as characters: 10 on
        // 18, 26 on 42, 12 on 18.
        do
            key = int(draw() % quint32(keys));
        while (used[key]);
        used[key] = true;
        pad[key] = label(character);
    }
    for (int key = 0; key < keys; ++key) {
        // Draws for free keys only: the digit pad takes 8 here.
        if (!used[key])
            pad[key] = label(characters.at(int(draw() % quint32(characters.size()))));
    }
    out += pad;
}

} // namespace

QString digits()
{
    return QStringLiteral("0123456789");
}

QString letters()
{
    return QStringLiteral("abcdefghijklmnopqrstuvwxyz");
}

QString symbols()
{
    return QStringLiteral("*+- $!.#%&/?");
}

QStringList shuffle(const Draw &draw, bool upperCase)
{
    QStringList labels;
    placePad(draw, digits(), DigitKeys, labels);
    placePad(draw, upperCase ? letters().toUpper() : letters(), LetterKeys, labels);
    placePad(draw, symbols(), SymbolKeys, labels);
    return labels;
}

QString typedCharacter(const QString &label)
{
    return label.left(1);
}

}

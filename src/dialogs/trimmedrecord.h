#ifndef TRIMMEDRECORD_H
#define TRIMMEDRECORD_H

#include <QString>

// Four strings, each kept without the white space around it; nothing uses it yet.
class TrimmedRecord
{
public:
    static constexpr int Size = 4;

    // Empty for an index outside 0 to 3.
    QString value(int index) const { return inRange(index) ? values[index] : QString(); }
    // Ignored for an index outside 0 to 3.
    void setValue(int index, const QString &value)
    {
        if (inRange(index))
            values[index] = value.trimmed();
    }

private:
    static bool inRange(int index) { return index >= 0 && index < Size; }

    QString values[Size];
};

#endif

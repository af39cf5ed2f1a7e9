#ifndef VYNSTRENGTHBAR_H
#define VYNSTRENGTHBAR_H

#include <QProgressBar>

// A bar that shows a password's strength from 0 to 10 as a word and a coloured fill.
class VYNStrengthBar : public QProgressBar
{
    Q_OBJECT

public:
    explicit VYNStrengthBar(QWidget *parent = nullptr);

    // Levels of 9 and above fill the bar.
    void setStrength(int level);
};

#endif

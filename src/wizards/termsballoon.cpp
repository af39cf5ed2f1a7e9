#include "termsballoon.h"

#include <QPushButton>

void showTermsBalloon(QPushButton *next, bool ticked)
{
    const QString grey = QStringLiteral(":/res/grayballon.png");
    const QString green = QStringLiteral(":/res/greenballon2.png");
    QString sheet = next->styleSheet();
    if (ticked)
        sheet.replace(grey, green, Qt::CaseSensitive);
    else
        sheet.replace(green, grey, Qt::CaseSensitive);
    next->setStyleSheet(sheet);
}

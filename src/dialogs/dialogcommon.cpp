#include "dialogcommon.h"

#include <QDateTime>
#include <QLabel>
#include <QLocale>

namespace DialogCommon {

QString productName()
{
    return QStringLiteral("VYN Keepwell");
}

QString windowTitle()
{
    return productName() + QChar(0x2122);
}

QString version()
{
    return QStringLiteral(KW_VERSION);
}

Qt::WindowFlags toolWindowFlags()
{
    return Qt::Tool | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint
        | Qt::WindowCloseButtonHint;
}

QString pushButtonStyleSheet()
{
    return QStringLiteral("QPushButton { min-width:34px; padding-left:20px; padding-right:20px; padding-top:4px; "
                          "padding-bottom:4px;}");
}

void appendValue(QLabel *label, const QString &value)
{
    label->setText(label->text() + QStringLiteral(" %1").arg(value));
}

QString dateTimeText(const QDateTime &time)
{
    return QLocale().toString(time.toLocalTime(), QLocale::ShortFormat);
}

}

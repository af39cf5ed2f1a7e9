#include "dialogcommon.h"

#include "vynvault.h"

#include <QCoreApplication>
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

QString writtenElsewhereText(const VYNVault *vault)
{
    // In the window's context: its commands said it first.
    if (vault->writeAccess() == VaultWriteLock::Refused)
        return QCoreApplication::translate("MainWindow", "The vault %1 is open read-only: %2")
            .arg(vault->getName(), vault->writeLockRefusal());
    const QString host = vault->writerHost();
    const QDateTime since = vault->writerSince();
    if (host.isEmpty() || !since.isValid())
        return QCoreApplication::translate("MainWindow",
            "Another copy of the program is changing the vault %1. It is open here read-only until that copy "
            "closes it.")
            .arg(vault->getName());
    return QCoreApplication::translate("MainWindow",
        "Another copy of the program (on %1, since %2) is changing the vault %3. It is open here read-only "
        "until that copy closes it.")
        .arg(host, QLocale().toString(since, QLocale::ShortFormat), vault->getName());
}

}

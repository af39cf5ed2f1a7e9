/*
 * Settles what the program starts with from plain inputs: arguments, a locale name, stored numbers
 * and a host name. The functions keep no state and only return values. The language ones share the
 * code table of ShellValues: automaticLanguage yields a code from it, which translationFile,
 * isRightToLeft and comboIndexOf can then take.
 */
#include "startupchoices.h"

#include "shellvalues.h"
#include "vaultservices.h"

#include <QHash>
#include <QRegularExpression>

namespace StartupChoices {

CommandLine parseCommandLine(const QStringList &arguments)
{
    CommandLine result;
    result.debugLog = arguments.contains(QStringLiteral("-d")) || arguments.contains(QStringLiteral("-dd"));
    result.removeSettings = arguments.contains(QStringLiteral("-r"));
    result.update = arguments.contains(QStringLiteral("-update"));
    // Only the first "-lang" counts. Index 0 is refused along with -1 for absent, and the word
    // after it is taken unchecked: "-lang -d" gives the language "-d" and sets debugLog too.
    const int lang = arguments.indexOf(QStringLiteral("-lang"));
    if (lang > 0 && lang + 1 < arguments.size()) {
        result.languageGiven = true;
        result.language = arguments.at(lang + 1);
    }
    return result;
}

QString settingsFolder(bool runningFromFlashDrive, const QString &flashDriveMountPoint, const QString &appDataPath)
{
    const QString name = VaultServices::settingsFolderName();
    if (runningFromFlashDrive)
        return flashDriveMountPoint + name;
    return appDataPath + QLatin1Char('/') + name;
}

QString automaticLanguage(const QString &localeName)
{
    static const QHash<QString, QString> aliases {
        { QStringLiteral("zh_SG"), QStringLiteral("zh_CN") },
        { QStringLiteral("zh_HK"), QStringLiteral("zh_TW") },
        { QStringLiteral("zh_MO"), QStringLiteral("zh_TW") },
        { QStringLiteral("pt_BR"), QStringLiteral("pt_PT") },
        { QStringLiteral("ko_KO"), QStringLiteral("ko_KR") },
        { QStringLiteral("se_SE"), QStringLiteral("sv_SE") },
    };
    QString code = aliases.value(localeName, localeName);
    // Any Arabic locale ends at the one code: "ar_EG" becomes "ar_AR". This runs before the table
    // check, which would otherwise turn it into "en_US".
    if (code.startsWith(QLatin1String("ar")))
        code = QStringLiteral("ar_AR");
    if (!ShellValues::languageCodes().contains(code))
        code = QStringLiteral("en_US");
    return code;
}

QString translationFile(const QString &code)
{
    if (code.compare(QLatin1String("en_US"), Qt::CaseInsensitive) == 0)
        return QString();
    return QStringLiteral("keepwell_") + code + QStringLiteral(".qm");
}

bool isRightToLeft(const QString &code)
{
    return code.left(2).compare(QLatin1String("ar"), Qt::CaseInsensitive) == 0;
}

int comboIndexOf(const QString &code)
{
    // indexOf gives -1 for an unknown code, so the sum is 0, the combo box's first entry.
    return ShellValues::languageCodes().indexOf(code) + 1;
}

QString defaultSupportHost()
{
    return QStringLiteral("www.vynsecurity.invalid");
}

QUrl supportUrl(const QString &host)
{
    // Labels of letters, digits and inner hyphens: no user, port, path or scheme can ride along.
    static const QRegularExpression plainHost(
        QStringLiteral("^(?=.{1,253}$)[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?"
                       "(?:\\.[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*$"));
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(plainHost.match(host).hasMatch() ? host : defaultSupportHost());
    url.setPath(QStringLiteral("/keepwell/support"));
    return url;
}

int autoLockMinutes(int stored)
{
    return qBound(0, stored, 1440);
}

int autoLockInterval(int minutes)
{
    // Clamped first, the product is at most 1440 * 60000 = 86400000, which fits an int, so the
    // narrowing loses nothing.
    return int(qint64(autoLockMinutes(minutes)) * 60000);
}

}

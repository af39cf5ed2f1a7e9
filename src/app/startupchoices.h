#ifndef STARTUPCHOICES_H
#define STARTUPCHOICES_H

#include <QString>
#include <QStringList>
#include <QUrl>

// The choices start-up makes from its inputs alone, apart from the window so that tests can
// run them on any input.
namespace StartupChoices {

// What the command line asks for; each option matches exactly, anywhere in the list.
struct CommandLine
{
    bool debugLog = false; // "-d" or "-dd"
    bool languageGiven = false; // "-lang" after the first argument and followed by a code
    QString language;
    bool removeSettings = false; // "-r"
    bool update = false; // "-update"
};
CommandLine parseCommandLine(const QStringList &arguments);

// The settings folder: at the root of the flash drive the program runs from (its mount point
// ends with "/"), else in the application data folder.
QString settingsFolder(bool runningFromFlashDrive, const QString &flashDriveMountPoint, const QString &appDataPath);

// The language the system locale selects: a code of the language table, "en_US" when none fits.
QString automaticLanguage(const QString &localeName);
// "keepwell_<code>.qm"; empty for "en_US" (ignoring case), which is the untranslated text.
QString translationFile(const QString &code);
bool isRightToLeft(const QString &code);
// Position in the language combo box: table index + 1, 0 ("[Select Language]") when absent.
int comboIndexOf(const QString &code);

// "MinuteOfTimeOut" as the auto-lock uses it: 0 (off) to 1440 (a day); a value outside is taken
// as the nearer end, so no stored number turns the auto-lock off or makes the interval overflow.
int autoLockMinutes(int stored);
// The timer's interval in ms for a number of minutes, reckoned in 64 bits.
int autoLockInterval(int minutes);

// The support page on the given host; a host that is not a plain host name gives the default.
QString defaultSupportHost();
QUrl supportUrl(const QString &host);

}

#endif

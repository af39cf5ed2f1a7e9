#ifndef DIALOGCOMMON_H
#define DIALOGCOMMON_H

#include <QString>
#include <Qt>

class QDateTime;
class QLabel;
class VYNVault;

// What the window and the dialogs share: the product's name and version, the look of the push
// buttons, the way a value joins a label and how a time reads.
namespace DialogCommon {

// "VYN Keepwell"
QString productName();
// "VYN Keepwell" and the trade-mark sign U+2122: the window's title, which starts every dialog title.
QString windowTitle();
// The program's version, "6.2.36".
QString version();
// A tool window with a title bar, a maximise and a close button and no context help.
Qt::WindowFlags toolWindowFlags();
// The padding and minimum width of the dialogs' push buttons.
QString pushButtonStyleSheet();
// The label's text, a blank and the value.
void appendValue(QLabel *label, const QString &value);
// The time in local time, in the locale's short date and time form.
QString dateTimeText(const QDateTime &time);
// Why nothing may change the vault here while another copy of the program writes it (or its lock
// file was refused): the text of the box every refused change shows.
QString writtenElsewhereText(const VYNVault *vault);

}

#endif

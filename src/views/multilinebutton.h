#ifndef MULTILINEBUTTON_H
#define MULTILINEBUTTON_H

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

// A flat button with an icon on the left and three lines of white text beside it: a small
// italic top line, the bold title and a small italic bottom line.
class MultiLineButton : public QPushButton
{
    Q_OBJECT

public:
    explicit MultiLineButton(QWidget *parent = nullptr);
    MultiLineButton(const QIcon &icon, const QString &title, QWidget *parent = nullptr);

    // The title line; hides the button's own text, which this button never shows.
    virtual void setText(const QString &text);
    void setTopText(const QString &text);
    void setBottomText(const QString &text);
    void setTopStyleSheet(const QString &sheet);
    void setBottomStyleSheet(const QString &sheet);

private:
    void setUp();

    // Declared before the labels, so that the labels are gone when the layout goes.
    QGridLayout lineLayout;
    QLabel iconLabel;
    QLabel topLabel;
    QLabel titleLabel;
    QLabel bottomLabel;
};

#endif

#include "multilinebutton.h"

MultiLineButton::MultiLineButton(QWidget *parent)
    : QPushButton(parent)
{
    setUp();
}

MultiLineButton::MultiLineButton(const QIcon &icon, const QString &title, QWidget *parent)
    : QPushButton(parent)
{
    setUp();
    titleLabel.setText(title);
    const QList<QSize> sizes = icon.availableSizes(QIcon::Normal, QIcon::Off);
    if (sizes.isEmpty())
        return;
    QPixmap picture = icon.pixmap(sizes.last(), QIcon::Normal, QIcon::Off);
    picture.setDevicePixelRatio(sizes.size());
    iconLabel.setPixmap(picture);
}

void MultiLineButton::setUp()
{
    iconLabel.setEnabled(false);
    for (QLabel *line : { &topLabel, &titleLabel, &bottomLabel }) {
        line->setStyleSheet(QStringLiteral("color:white;"));
        line->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    }
    QFont title = titleLabel.font();
    QFont small = title;
    title.setPointSize(11);
    title.setWeight(QFont::Bold);
    titleLabel.setFont(title);
    small.setPointSize(9);
    small.setWeight(QFont::Normal);
    small.setItalic(true);
    topLabel.setFont(small);
    bottomLabel.setFont(small);

    lineLayout.addWidget(&iconLabel, 0, 0, 3, 1);
    lineLayout.addWidget(&topLabel, 0, 1);
    lineLayout.addWidget(&titleLabel, 1, 1);
    lineLayout.addWidget(&bottomLabel, 2, 1);
    lineLayout.setContentsMargins(0, 0, 0, 0);
    lineLayout.setVerticalSpacing(0);
    setLayout(&lineLayout);

    setFlat(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Minimum);
    setStyleSheet(QStringLiteral("QPushButton:pressed{ background-color: transparent; }"));
}

void MultiLineButton::setText(const QString &text)
{
    titleLabel.setText(text);
}

void MultiLineButton::setTopText(const QString &text)
{
    topLabel.setText(text);
}

void MultiLineButton::setBottomText(const QString &text)
{
    bottomLabel.setText(text);
}

void MultiLineButton::setTopStyleSheet(const QString &sheet)
{
    topLabel.setStyleSheet(sheet);
}

void MultiLineButton::setBottomStyleSheet(const QString &sheet)
{
    bottomLabel.setStyleSheet(sheet);
}

#ifndef VYNLINEEDIT_H
#define VYNLINEEDIT_H

#include <QLineEdit>

// A line edit that shows a grey hint while it is empty.
class VYNLineEdit : public QLineEdit
{
public:
    explicit VYNLineEdit(QWidget *parent = nullptr);

    void setHintText(const QString &text) { hintText = text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString hintText;
};

#endif

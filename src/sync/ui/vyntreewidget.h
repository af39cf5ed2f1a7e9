#ifndef VYNTREEWIDGET_H
#define VYNTREEWIDGET_H

#include <QTreeWidget>

// The backup dialog's vault list: paints a faint lifebelt behind its rows and writes a row's
// progress with its status text.
class VYNTreeWidget : public QTreeWidget
{
    Q_OBJECT

public:
    explicit VYNTreeWidget(QWidget *parent = nullptr);

    // value into the value column, "Done!" (at 100) or "InProgress" into the text column.
    void setItemProgress(int valueColumn, int textColumn, int value, int row);

protected:
    void paintEvent(QPaintEvent *event) override;
};

#endif

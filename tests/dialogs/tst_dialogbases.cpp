// The dialog bases report presses and keys as userAction() and pass every event on.

#include "testmain.h"
#include "vyndialog.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QWheelEvent>

#include <QtTest>

#include <memory>

namespace {

const QStringList baseNames { "VYNDialog" };

std::unique_ptr<QDialog> makeBase(const QString &name)
{
    if (name == QLatin1String("VYNDialog"))
        return std::make_unique<VYNDialog>();
    return nullptr;
}

std::unique_ptr<QEvent> makeEvent(QEvent::Type type)
{
    const QPointF at(10, 10);
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick:
        return std::make_unique<QMouseEvent>(type, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    case QEvent::MouseMove:
        return std::make_unique<QMouseEvent>(type, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return std::make_unique<QKeyEvent>(type, Qt::Key_A, Qt::NoModifier, "a");
    case QEvent::Wheel:
        return std::make_unique<QWheelEvent>(
            at, at, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    case QEvent::FocusIn:
        return std::make_unique<QFocusEvent>(type, Qt::MouseFocusReason);
    default:
        return std::make_unique<QEvent>(type);
    }
}

} // namespace

class TestDialogBases : public QObject
{
    Q_OBJECT

private slots:
    void eventKinds_data();
    void eventKinds();
    void escapeStillRejects_data();
    void escapeStillRejects();
    void slotEmitsUserAction_data();
    void slotEmitsUserAction();
    void childrenKeepWhatTheyTake();
};

void TestDialogBases::eventKinds_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("actions");

    const QList<QPair<QEvent::Type, int>> kinds {
        { QEvent::MouseButtonPress, 1 },
        { QEvent::MouseButtonDblClick, 1 },
        { QEvent::KeyPress, 1 },
        { QEvent::KeyRelease, 1 },
        { QEvent::EnterWhatsThisMode, 1 },
        { QEvent::NonClientAreaMouseButtonPress, 1 },
        { QEvent::NonClientAreaMouseButtonDblClick, 1 },
        { QEvent::MouseMove, 0 },
        { QEvent::MouseButtonRelease, 0 },
        { QEvent::Wheel, 0 },
        { QEvent::FocusIn, 0 },
        { QEvent::WindowActivate, 0 },
    };
    for (const QString &base : baseNames) {
        for (const auto &kind : kinds) {
            const QByteArray row = base.toLatin1() + " event " + QByteArray::number(int(kind.first));
            QTest::newRow(row.constData()) << base << int(kind.first) << kind.second;
        }
    }
}

void TestDialogBases::eventKinds()
{
    QFETCH(QString, base);
    QFETCH(int, type);
    QFETCH(int, actions);

    std::unique_ptr<QDialog> dialog = makeBase(base);
    QVERIFY(dialog);
    QSignalSpy spy(dialog.get(), SIGNAL(userAction()));
    std::unique_ptr<QEvent> event = makeEvent(QEvent::Type(type));
    QCoreApplication::sendEvent(dialog.get(), event.get());
    QCOMPARE(spy.count(), actions);
}

void TestDialogBases::escapeStillRejects_data()
{
    QTest::addColumn<QString>("base");
    for (const QString &base : baseNames)
        QTest::newRow(base.toLatin1().constData()) << base;
}

void TestDialogBases::escapeStillRejects()
{
    QFETCH(QString, base);
    std::unique_ptr<QDialog> dialog = makeBase(base);
    QSignalSpy actions(dialog.get(), SIGNAL(userAction()));
    QSignalSpy finished(dialog.get(), &QDialog::finished);
    dialog->show();
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(actions.count(), 2);
}

void TestDialogBases::slotEmitsUserAction_data()
{
    escapeStillRejects_data();
}

void TestDialogBases::slotEmitsUserAction()
{
    QFETCH(QString, base);
    std::unique_ptr<QDialog> dialog = makeBase(base);
    QSignalSpy spy(dialog.get(), SIGNAL(userAction()));
    QVERIFY(QMetaObject::invokeMethod(dialog.get(), "On_UserAction"));
    QCOMPARE(spy.count(), 1);
}

// A press on a label reaches the dialog; a push button keeps its press and release, a line edit
// its key presses (its releases go on to the dialog), so connected signals add the rest.
void TestDialogBases::childrenKeepWhatTheyTake()
{
    VYNDialog dialog;
    auto *label = new QLabel("text", &dialog);
    auto *button = new QPushButton("button", &dialog);
    auto *edit = new QLineEdit(&dialog);
    button->move(0, 40);
    edit->move(0, 80);
    dialog.show();
    QSignalSpy spy(&dialog, &VYNDialog::userAction);
    QTest::mouseClick(label, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QTest::keyClicks(edit, "ab");
    QCOMPARE(spy.count(), 3);
    connect(edit, &QLineEdit::textChanged, &dialog, &VYNDialog::On_UserAction);
    connect(button, &QPushButton::released, &dialog, &VYNDialog::On_UserAction);
    QTest::keyClicks(edit, "c");
    QCOMPARE(spy.count(), 5);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(spy.count(), 6);
}

KW_TEST_MAIN(TestDialogBases)
#include "tst_dialogbases.moc"

// The file batches in a real window on an X server (ctest runs this under Xvfb): two stacked
// progress dialogs of nested encryptions, saved as crypto_progress.png and checked not blank;
// the one box that ends a Save File(s) to which could not save three items, saved as
// saveto_notsaved.png.

#include "cryptotestutil.h"
#include "screenshots.h"
#include "testmain.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <atomic>
#include <sys/stat.h>

// The batch calls return only when the batch is over, so each test sets up its watcher before the
// call; the watcher then works from inside the running batch, taking pictures and answering boxes.
class TestCryptoWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void stackedProgressDuringEncryption();
    void itemsNotSavedInOneBox();
    void fifoNamedInTheEndBox();
};

void TestCryptoWindow::initTestCase()
{
    // A QSKIP in initTestCase skips the whole class, not just this function.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X server: ctest runs this test under xvfb-run");
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
}

void TestCryptoWindow::stackedProgressDuringEncryption()
{
    CryptoSetup s;
    QVERIFY(s.started);
    // The held workers keep their folders locked: the inner batch goes to another vault.
    addRootVault(s.home.path() + QStringLiteral("/other"), s.key, QStringLiteral("Other"));
    s.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
    const QString first = s.localFile(QStringLiteral("annual report.pdf"), randomBytes(4 * 65536, 1));
    const QString second = s.localFile(QStringLiteral("holiday.jpg"), randomBytes(65536, 2));
    const QString third = s.localFile(QStringLiteral("notes.txt"), "notes");

    // Each worker holds its file until the picture is taken, so both batches are mid-file.
    std::atomic<bool> shot { false };
    // Counts files that have reached the copy: 1 means the outer batch is held, 2 that the inner
    // one is too. Both variables are atomic because workers and the window's thread share them.
    std::atomic<int> waiting { 0 };
    s.window->cryptoFreeDisk = beforeEachCopy([&](VYNCryptoThread *) {
        ++waiting;
        while (!shot)
            QThread::msleep(1);
    });

    QImage picture;
    QList<QRect> dialogAreas;
    bool innerResult = false;
    // Kept outside the lambda that fills it, so the watcher stays alive for as long as the inner
    // batch needs it.
    std::unique_ptr<EachPass> takeShot;
    // Returning false asks for another try on a later pass, true ends the watch. The inner batch
    // must not start before the outer worker is held, or the outer one could finish first and
    // leave a single dialog.
    EachPass startInner([&] {
        if (waiting < 1)
            return false;
        // Has to be in place before the inner encryptItems call: that call cannot end while its
        // worker waits for "shot", and only this watcher sets it.
        takeShot = std::make_unique<EachPass>([&] {
            if (waiting < 2 || s.window->progressDialogs.size() < 2)
                return false;
            for (VYNProgressDialog *dialog : qAsConst(s.window->progressDialogs)) {
                if (!QTest::qWaitForWindowExposed(dialog))
                    return false;
            }
            // An exposed window need not have painted its contents yet, so the dialogs get a
            // moment more.
            QTest::qWait(300);
            // Starts as a null rectangle, which united() ignores, so the result is just the area
            // around both dialogs, frames included.
            QRect both;
            for (VYNProgressDialog *dialog : qAsConst(s.window->progressDialogs))
                both = both.united(dialog->frameGeometry());
            // Window 0 is the whole screen, so the picture shows the dialogs as they are really
            // stacked rather than each rendered alone.
            picture = QGuiApplication::primaryScreen()
                          ->grabWindow(0, both.x(), both.y(), both.width(), both.height())
                          .toImage();
            // Areas are stored relative to the picture and without the window frame: with the
            // picture starting at (100, 80), a dialog whose contents start at (110, 100) gets (10,
            // 20).
            for (VYNProgressDialog *dialog : qAsConst(s.window->progressDialogs))
                dialogAreas << QRect(dialog->mapToGlobal(QPoint(0, 0)) - both.topLeft(), dialog->size());
            // Set last, because it releases the workers; the batches may then end and their
            // dialogs go before they were measured.
            shot = true;
            return true;
        });
        // The result is kept for later because QVERIFY contains a plain return, which does not
        // compile in a lambda returning bool.
        innerResult = s.window->encryptItems(QStringLiteral("Vaults/Other"), { second, third });
        return true;
    });
    QVERIFY(s.window->encryptItems(QStringLiteral("Vaults/Work"), { first }));
    QVERIFY(innerResult);
    QVERIFY(shot);

    const QString path = QStringLiteral(KW_SCREENSHOT_DIR "/crypto_progress.png");
    QVERIFY(picture.save(path));
    qInfo("saved as %s", qPrintable(path));
    QCOMPARE(dialogAreas.size(), 2);
    // The second dialog must begin below the first. QRect::bottom() is the last row inside, so a
    // first dialog of rows 0 to 99 allows a second one from row 100.
    QVERIFY(dialogAreas.at(1).top() > dialogAreas.at(0).bottom());
    // Each dialog is counted on its own, so a blank one cannot hide behind a well-drawn neighbour;
    // the frames are outside these areas.
    for (const QRect &area : qAsConst(dialogAreas))
        QVERIFY(markedPixels(picture, area) > 200);
}

void TestCryptoWindow::itemsNotSavedInOneBox()
{
    CryptoSetup s;
    QVERIFY(s.started);
    s.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
    const QList<VYNItem *> items = s.mixedSelection();
    QCOMPARE(items.size(), 13);
    const QString out = s.local + QStringLiteral("/out");
    QDir().mkpath(out);

    const QString path = QStringLiteral(KW_SCREENSHOT_DIR "/saveto_notsaved.png");
    QStringList texts;
    QImage picture;
    EachPass answer([&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(top);
            if (!box || !box->isVisible())
                continue;
            // Text and picture are taken before the click, which closes the box.
            texts << box->text();
            picture = grabShownTo(box, path);
            box->findChildren<QPushButton *>().first()->click();
            // False after the first box, so the watch goes on: a second box would be answered too,
            // instead of blocking the test, and then fail the count of one below.
            return texts.size() > 1;
        }
        return false;
    });
    // The result is false as soon as some items could not be saved, even though the others were;
    // the loop at the end checks that f0.txt to f9.txt did arrive.
    QVERIFY(!s.window->decryptItems(items, out));
    qInfo("saved as %s", qPrintable(path));
    QCOMPARE(texts.size(), 1);
    QVERIFY2(
        texts.first().startsWith(QStringLiteral("These selected items were not saved to")), qPrintable(texts.first()));
    QVERIFY(markedPixels(picture, picture.rect()) > 500);
    for (int i = 0; i < 10; ++i)
        QVERIFY(QFile::exists(out + QStringLiteral("/f%1.txt").arg(i)));
}

// A FIFO picked beside a file: the file goes in, and the batch ends with a box naming the FIFO,
// saved as crypto_fifo_left_out.png.
void TestCryptoWindow::fifoNamedInTheEndBox()
{
    CryptoSetup s;
    QVERIFY(s.started);
    s.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
    const QString file = s.localFile(QStringLiteral("notes.txt"), "notes");
    const QString pipe = s.local + QStringLiteral("/incoming pipe");
    // Opening a FIFO to read normally waits for a writer, and there is none here, so a batch that
    // tried to copy it like a file could hang.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    QString text;
    QImage picture;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // While no modal widget is up, or it is something other than a message box, the cast gives
        // null and the next tick looks again.
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Stopped first, so that no later tick handles the same box while it is being grabbed or
        // closed.
        watch.stop();
        text = box->text();
        picture = grabShownTo(box, QStringLiteral(KW_SCREENSHOT_DIR "/crypto_fifo_left_out.png"));
        box->accept();
    });
    watch.start(100);
    // One left-out item makes the whole call return false, so the next check proves separately
    // that the ordinary file was stored.
    QVERIFY(!s.window->encryptItems(QStringLiteral("Vaults/Work"), { file, pipe }));
    QCOMPARE(s.stored(QStringLiteral("notes.txt")), QByteArray("notes"));
    // The full local path is expected in the text, including the space in the name.
    QVERIFY2(text.contains(pipe), qPrintable(text));
    QVERIFY(markedPixels(picture, picture.rect()) > 200);
}

KW_TEST_MAIN(TestCryptoWindow)
#include "tst_cryptowindow.moc"

/*
 * Checks the icons and pixmaps IconCache builds from resource pictures, and the QPixmapCache
 * entries it leaves behind. The tests look at both sides: the cache is asked for exact key
 * strings, and the drawn result is compared pixel by pixel with the source picture, often only in
 * the corner where a count or overlay belongs. Every test starts with an empty cache, so an entry
 * that is found was made by that test. The last test follows the same icons into the actions that
 * Utils updates.
 */
#include "iconcache.h"
#include "testmain.h"
#include "utils.h"
#include "viewtestutil.h"

#include <QAction>
#include <QPixmapCache>

#include <QtTest>

class TestIconCache : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and again before each data row. Without the clearing, a key
    // left by the row for 1000 would break the check that 999 makes no "999+" entry.
    void init();
    void countsAndTheirCacheEntries_data();
    void countsAndTheirCacheEntries();
    void badgeForZeroOverlayWithout();
    void mirroredAndUnmirroredAreTwoEntries();
    void pixmapIsTheImageAtItsSize();
    void missingPicturesGiveNothing();
    void fileIconIgnoresTheName();
    void actionIconTips_data();
    void actionIconTips();

private:
    // Looks in the application-wide cache under the exact key, so these tests also fix how the
    // keys are put together: a change in their format fails here even if the pictures stay right.
    static bool cached(const QString &key)
    {
        QPixmap found;
        return QPixmapCache::find(key, &found);
    }
    // Pixels differing between two images of one size inside a rectangle.
    static int differing(const QImage &a, const QImage &b, const QRect &area)
    {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            // Each comparison adds 0 or 1. The area must lie inside both images, so callers
            // compare the sizes first or use images of one source.
            for (int x = area.left(); x <= area.right(); ++x)
                count += a.pixel(x, y) != b.pixel(x, y);
        }
        return count;
    }

    const QString vault = QStringLiteral(":/res/vault.png");
    const QString stick = QStringLiteral(":/res/stick_32.png");
    const QString refresh = QStringLiteral(":/res/refresh_32.png");
};

void TestIconCache::init()
{
    QPixmapCache::clear();
}

void TestIconCache::countsAndTheirCacheEntries_data()
{
    QTest::addColumn<uint>("count");
    QTest::addColumn<QString>("badgeText");
    QTest::addColumn<QString>("overlayText");
    QTest::newRow("0") << 0u << "0"
                       << "0";
    QTest::newRow("999") << 999u << "999"
                         << "999";
    // The badge stops at three digits and shows "999+" from 1000 on.
    QTest::newRow("1000") << 1000u << "999+"
                          << "1000";
    QTest::newRow("5000") << 5000u << "999+"
                          << "5000";
    QTest::newRow("99,999,999") << 99999999u << "999+"
                                << "99999999";
    // The overlay text never gets longer than eight characters here: 99999999 still fits, and one
    // more turns into seven nines and a plus.
    QTest::newRow("100,000,000") << 100000000u << "999+"
                                 << "9999999+";
}

void TestIconCache::countsAndTheirCacheEntries()
{
    QFETCH(uint, count);
    QFETCH(QString, badgeText);
    QFETCH(QString, overlayText);

    QCOMPARE(IconCache::badgeText(count), badgeText);
    QCOMPARE(IconCache::overlayText(count), overlayText);

    IconCache::badgeIcon(refresh, count);
    QVERIFY(cached(refresh + "#" + badgeText));
    // 1000 and above share the "999+" picture; each overlay count has its own.
    QCOMPARE(cached(refresh + "#999+"), count >= 1000);
    // No entry for the next number may appear. For 5000 the key ends in "#999+", so "#5001" is
    // absent, as "#5000" would be.
    QVERIFY(!cached(refresh + "#" + QString::number(count + 1)));

    IconCache::overlayIcon(vault, stick, count);
    // The overlay's key holds the number itself and not the drawn text: 100,000,000 is drawn as
    // "9999999+" but stored under all its digits.
    QVERIFY(cached(vault + "_" + stick + "_" + QString::number(count)));
    QVERIFY(!cached(vault + "_" + stick + "_" + QString::number(count + 1)));
}

void TestIconCache::badgeForZeroOverlayWithout()
{
    const QImage plainRefresh = pictureImage(refresh);
    const QImage badged = iconImage(IconCache::badgeIcon(refresh, 0));
    QCOMPARE(badged.size(), plainRefresh.size());
    const QRect topRight(plainRefresh.width() / 2, 0, plainRefresh.width() / 2, plainRefresh.height() / 2);
    // A badge is drawn even for 0, so the top right quarter must differ from the plain picture.
    QVERIFY(differing(badged, plainRefresh, topRight) > 10);

    const QImage base = pictureImage(vault);
    const QImage overlaid = iconImage(IconCache::overlayIcon(vault, stick, 0));
    QCOMPARE(overlaid.size(), base.size());
    const QRect baseTopRight(base.width() / 2, 0, base.width() / 2, base.height() / 2);
    // An overlay count of 0 draws no number: the top right quarter stays exactly that of the base.
    // The check with 7 further down shows that a number would appear there.
    QCOMPARE(differing(overlaid, base, baseTopRight), 0);
    // The overlay sits in the bottom-right corner at its own size.
    const QImage overlay = pictureImage(stick);
    const QPoint corner(base.width() - overlay.width(), base.height() - overlay.height());
    QVERIFY(differing(overlaid, base, QRect(corner, overlay.size())) > 10);
    QVERIFY(differing(iconImage(IconCache::overlayIcon(vault, stick, 7)), overlaid, baseTopRight) > 10);
}

void TestIconCache::mirroredAndUnmirroredAreTwoEntries()
{
    const QString path = QStringLiteral(":/res/magnifyglass256.png");
    const QImage plain = pixmapImage(IconCache::mirroredPixmap(path, false));
    const QImage mirrored = pixmapImage(IconCache::mirroredPixmap(path, true));
    QVERIFY(cached(path + "M0"));
    QVERIFY(cached(path + "M1"));
    QCOMPARE(plain, pictureImage(path));
    QVERIFY(mirrored != plain);
    // Mirrored left to right only; the rows keep their order from top to bottom.
    QCOMPARE(mirrored, plain.mirrored(true, false));
}

void TestIconCache::pixmapIsTheImageAtItsSize()
{
    const QString path = QStringLiteral(":/res/vault_logo.png");
    const QPixmap pixmap = IconCache::pixmap(path);
    QCOMPARE(pixmap.devicePixelRatio(), 1.0);
    QCOMPARE(pixmapImage(pixmap), pictureImage(path));
    QVERIFY(cached(path));
}

void TestIconCache::missingPicturesGiveNothing()
{
    const QString missing = QStringLiteral(":/res/none.png");
    QVERIFY(IconCache::pixmap(missing).isNull());
    QVERIFY(IconCache::mirroredPixmap(missing, true).isNull());
    // A null source gives an icon without any size, so no badge is drawn on its own when the
    // picture is missing.
    QVERIFY(IconCache::badgeIcon(missing, 3).availableSizes().isEmpty());
    QVERIFY(IconCache::overlayIcon(missing, stick, 3).availableSizes().isEmpty());
}

void TestIconCache::fileIconIgnoresTheName()
{
    QCOMPARE(iconImage(IconCache::fileIcon("a.txt")), iconImage(IconCache::fileIcon("b.pdf")));
    QVERIFY(!IconCache::folderIcon().isNull());
}

void TestIconCache::actionIconTips_data()
{
    QTest::addColumn<bool>("sync");
    QTest::addColumn<uint>("count");
    QTest::addColumn<QString>("tip");
    // A count of 0 has a sentence of its own and is not put into the one with the number.
    QTest::newRow("sync 0") << true << 0u << "Start synchronizing files now.";
    QTest::newRow("sync 3") << true << 3u << "There are 3 file(s) to be synchronized.";
    QTest::newRow("versioning 0") << false << 0u << "Versioning info is up to date.";
    QTest::newRow("versioning 3") << false << 3u << "Versioning need to update the info of 3 file(s).";
}

void TestIconCache::actionIconTips()
{
    QFETCH(bool, sync);
    QFETCH(uint, count);
    QFETCH(QString, tip);
    QAction action(nullptr);
    if (sync)
        Utils::updateSyncIconTip(&action, count);
    else
        Utils::updateVersioningIconTip(&action, count);
    QCOMPARE(action.toolTip(), tip);

    const QString picture = sync ? refresh : QStringLiteral(":/res/cabinet_32.png");
    // With nothing to do the action shows the bare picture. badgeIcon would draw a "0" for that
    // count, so the updaters have to leave it out for 0.
    const QImage expected = count ? iconImage(IconCache::badgeIcon(picture, count)) : pictureImage(picture);
    QCOMPARE(iconImage(action.icon()), expected);
}

KW_TEST_MAIN(TestIconCache)
#include "tst_iconcache.moc"

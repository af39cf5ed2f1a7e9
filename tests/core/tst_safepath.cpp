/*
 * Checks with tables of rows how SafePath::join() builds a path from a base and a list of names,
 * and how SafePath::isBelow() decides whether a path lies inside a base folder. The tests create
 * none of these paths on disk; they compare the results for the given text. One refused name makes
 * the whole join come back as an empty string.
 */
#include "safepath.h"
#include "testmain.h"

#include <QtTest>

class TestSafePath : public QObject
{
    Q_OBJECT

private slots:
    void join_data();
    void join();
    void isBelow_data();
    void isBelow();
};

void TestSafePath::join_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QStringList>("parts");
    QTest::addColumn<QString>("expected");

    QTest::newRow("one name") << "/home/u/Sync" << QStringList { "a.txt" } << "/home/u/Sync/a.txt";
    QTest::newRow("nested") << "/home/u/Sync" << QStringList { "a", "b", "c.txt" } << "/home/u/Sync/a/b/c.txt";
    QTest::newRow("base with slash") << "/home/u/Sync/" << QStringList { "a" } << "/home/u/Sync/a";
    // The base is cleaned first: "x/.." cancels out and "." is dropped.
    QTest::newRow("base not clean") << "/home/u/./x/../Sync" << QStringList { "a" } << "/home/u/Sync/a";
    QTest::newRow("root base") << "/" << QStringList { "etc" } << "/etc";
    QTest::newRow("hidden name") << "/s" << QStringList { ".config" } << "/s/.config";
    // Two dots are refused only as a whole name; inside a longer name, or as three dots, they are
    // ordinary characters.
    QTest::newRow("dots inside a name") << "/s" << QStringList { "a..b" } << "/s/a..b";
    QTest::newRow("three dots") << "/s" << QStringList { "..." } << "/s/...";
    QTest::newRow("blank name") << "/s" << QStringList { " " } << "/s/ ";
    // An empty name is not skipped: the result is a refusal and not "/s/a/b".
    QTest::newRow("empty part") << "/s" << QStringList { "a", "", "b" } << QString();
    QTest::newRow("dot") << "/s" << QStringList { "." } << QString();
    // Refused although the path would only lead back to /s itself.
    QTest::newRow("dot dot") << "/s" << QStringList { "a", ".." } << QString();
    QTest::newRow("dot dot first") << "/s" << QStringList { "..", "s2", "x" } << QString();
    // Each part must be a single name. Joined as it stands, this one would lead to /etc.
    QTest::newRow("slash inside") << "/s" << QStringList { "a/../../etc" } << QString();
    QTest::newRow("leading slash") << "/s" << QStringList { "/etc" } << QString();
    QTest::newRow("backslash") << "/s" << QStringList { "a\\b" } << QString();
    QTest::newRow("nul") << "/s" << QStringList { QString("a") + QChar(0) + "b" } << QString();
    // With no names the base itself is not returned, so a result is always something below it.
    QTest::newRow("no parts") << "/s" << QStringList {} << QString();
    QTest::newRow("empty base") << "" << QStringList { "a" } << QString();
}

void TestSafePath::join()
{
    QFETCH(QString, base);
    QFETCH(QStringList, parts);
    QFETCH(QString, expected);
    // A null and an empty QString compare as equal, so a refusal may be either.
    QCOMPARE(SafePath::join(base, parts), expected);
}

void TestSafePath::isBelow_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("below");

    QTest::newRow("child") << "/s"
                           << "/s/a" << true;
    QTest::newRow("deep") << "/s/"
                          << "/s/a/b" << true;
    // A folder does not count as below itself, with or without a slash at the end.
    QTest::newRow("itself") << "/s"
                            << "/s" << false;
    QTest::newRow("itself with slash") << "/s"
                                       << "/s/" << false;
    // "/s2/a" begins with the text "/s", so comparing the start alone would wrongly accept it.
    QTest::newRow("sibling with the same start") << "/s"
                                                 << "/s2/a" << false;
    // The dots are resolved before the comparison: this path becomes "/t", and the one in the next
    // row "/s/b".
    QTest::newRow("climbs out") << "/s"
                                << "/s/a/../../t" << false;
    QTest::newRow("climbs back in") << "/s"
                                    << "/s/a/../b" << true;
    QTest::newRow("parent") << "/s/a"
                            << "/s" << false;
    // The root already ends in a slash. Adding another before comparing would give "//", with
    // which "/x" does not begin.
    QTest::newRow("below root") << "/"
                                << "/x" << true;
    QTest::newRow("root itself") << "/"
                                 << "/" << false;
    QTest::newRow("empty path") << "/s"
                                << "" << false;
}

void TestSafePath::isBelow()
{
    QFETCH(QString, base);
    QFETCH(QString, path);
    QFETCH(bool, below);
    QCOMPARE(SafePath::isBelow(base, path), below);
}

KW_TEST_GUILESS_MAIN(TestSafePath)
#include "tst_safepath.moc"

// The search field of a logged-on window, offscreen: from the new text in "qSearchLed" until the
// shown item view has laid out and painted its first screen (once, in the event loop), in details
// and in icons, over a vault of 100,000 files and one of 1,000 (the index built beforehand).
// Queries: "r" (every name), "rq" (1,000 of the large vault), "needle" (10 in either).

#include "benchcommon.h"
#include "mainwindow.h"
#include "modalrunner.h"
#include "processsetup.h"
#include "vaultservices.h"
#include "vynfile.h"
#include "vynfilesystem.h"
#include "vynfilesystemmodel.h"
#include "vynlogging.h"
#include "vynsearchindex.h"
#include "vynsettings.h"
#include "vynvault.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QLineEdit>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

namespace {

MainWindow *window = nullptr;
VYNVault *large = nullptr;
VYNVault *small = nullptr;

// "r", then "q" for the first 1,000 and one of "a" to "p" for the rest, a running number; ten
// "needle" files besides.
VYNVault *filledVault(const QString &name, int files)
{
    VYNVault *vault = VYNFileSystem::instance()->addVault(name, QString(), CipherAes128, VYNKey());
    vault->setLoaded(true);
    for (int i = 0; i < files; ++i) {
        VYNFile *file = vault->newFile_imp();
        file->setName_imp(
            QStringLiteral("r") + QChar(i < 1000 ? 'q' : 'a' + i % 16) + QString::number(i) + QStringLiteral(".txt"));
        file->setSize(1000 + i);
    }
    for (int i = 0; i < 10; ++i)
        vault->newFile_imp()->setName_imp(QStringLiteral("needle %1 of %2.txt").arg(i).arg(name));
    return vault;
}

template<typename T> T *child(const char *name)
{
    return window->findChild<T *>(QLatin1String(name));
}

// Counts the paint events of the widget it filters.
class PaintCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

// Only one vault loaded at a time, so that the index holds the vault measured.
void useVault(VYNVault *vault)
{
    large->setLoaded(vault == large);
    small->setLoaded(vault == small);
    VYNSearchIndex::instance()->rebuildSearchIndex();
    window->searchIndexReady = true;
}

void BM_Search(benchmark::State &state, VYNVault *vault, bool details, QString query)
{
    useVault(vault);
    if (details)
        window->on_actionDetails_triggered();
    else
        window->on_actionThumbnail_triggered();
    auto *field = child<QLineEdit>("qSearchLed");
    auto *pages = child<QStackedWidget>("vynViewStackedWidget");
    int matches = 0;
    QAbstractItemView *shown = static_cast<QAbstractItemView *>(pages->currentWidget());
    PaintCounter painted;
    shown->viewport()->installEventFilter(&painted);
    for (auto _ : state) {
        painted.count = 0;
        field->setText(query);
        // The event loop lays the view out and paints it as a window does; a forced repaint after
        // that would paint it a second time.
        QApplication::processEvents();
        if (painted.count == 0)
            shown->viewport()->repaint();
        matches = shown->model()->rowCount();
        state.PauseTiming();
        field->clear();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["matches"] = matches;
    shown->viewport()->removeEventFilter(&painted);
}

void registerAll()
{
    const QString two = QStringLiteral("rq");
    for (bool details : { true, false }) {
        const char *view = details ? "details" : "icons";
        benchmark::RegisterBenchmark((std::string("search/100000/all/") + view).c_str(),
            [=](benchmark::State &s) { BM_Search(s, large, details, QStringLiteral("r")); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
        benchmark::RegisterBenchmark((std::string("search/100000/1000/") + view).c_str(),
            [=](benchmark::State &s) { BM_Search(s, large, details, two); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(20);
        benchmark::RegisterBenchmark((std::string("search/100000/10/") + view).c_str(),
            [=](benchmark::State &s) { BM_Search(s, large, details, QStringLiteral("needle")); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(50);
        benchmark::RegisterBenchmark((std::string("search/1000/10/") + view).c_str(),
            [=](benchmark::State &s) { BM_Search(s, small, details, QStringLiteral("needle")); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(50);
    }
}

void printFigures(CollectingReporter &reporter)
{
    for (const char *view : { "details", "icons" }) {
        // Reported under the name with its iteration count.
        const auto seconds = [&](const char *what, int iterations) {
            return reporter.seconds.value(QStringLiteral("search/%1/%2/iterations:%3")
                                              .arg(QLatin1String(what), QLatin1String(view))
                                              .arg(iterations));
        };
        const double all = seconds("100000/all", 5);
        const double few = seconds("100000/10", 50);
        const double fewSmall = seconds("1000/10", 50);
        if (all > 0 && few > 0)
            std::printf("%-8s growing work: %.3f us per match (target under 0.5)\n", view, (all - few) / 100000 * 1e6);
        if (all > 0)
            std::printf(
                "%-8s a key matching all 100,000: %.1f ms to painted results (target under 16)\n", view, all * 1e3);
        if (few > 0 && fewSmall > 0)
            std::printf(
                "%-8s 10 matches, 100,000 vs 1,000 items: %.2f times (target at most 1.5)\n", view, few / fewSmall);
    }
}

} // namespace

int main(int argc, char **argv)
{
    setUpProcess();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    QStandardPaths::setTestModeEnabled(true);
    qputenv("HOME", QFile::encodeName(home.path()));
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("VYN Security BV"));
    QCoreApplication::setApplicationName(QStringLiteral("VYNKeepwell"));
    setLogLevel(Fatal);
    VaultServices::setMountType(0);

    // A set-up program: settings without the update check, then the browser page.
    const QString settings
        = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/VYNKeepwell Settings");
    QDir().mkpath(settings);
    {
        VYNSettings store;
        store.setFileName(settings + QStringLiteral("/config.dat"));
        store.setValue(QStringLiteral("MountType"), 0);
        store.setValue(QStringLiteral("CheckUpdate"), 0);
        store.setValue(QStringLiteral("doNotShowHowTo"), true);
        store.write();
    }
    auto owner = std::make_unique<MainWindow>();
    window = owner.get();
    window->startArguments = QStringList { QStringLiteral("vynkeepwell") };
    if (window->init() != 0)
        return 1;
    large = filledVault(QStringLiteral("Large"), 100000);
    small = filledVault(QStringLiteral("Small"), 1000);
    window->loggedIn = true;
    child<QStackedWidget>("centralStackedWidget")->setCurrentIndex(1);
    window->showContainer(large);
    window->resize(1000, 700);
    window->show();
    QApplication::processEvents();

    benchmark::Initialize(&argc, argv);
    registerAll();
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printFigures(reporter);
    // The vaults have no folder, so the closing save fails: its warning answers at once.
    ModalRunner::setRunner([](QDialog *) { return 0; });
    owner.reset();
    return 0;
}

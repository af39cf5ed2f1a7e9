// Drag moves over the details view "treeView" carrying 1,000 item paths: the events after the
// drag entered (under 50 µs each), against the enter that reads and resolves the paths once. The
// pointer goes back and forth over two folder rows, so both the row change and the known target
// are measured.

#include "benchcommon.h"
#include "itemdrag.h"
#include "processsetup.h"
#include "vaultservices.h"
#include "vynfile.h"
#include "vynfilesystem.h"
#include "vynfilesystemmodel.h"
#include "vynlogging.h"
#include "vyntreeview.h"
#include "vynvault.h"

#include <QApplication>
#include <QDragMoveEvent>
#include <QMimeData>

#include <cstdio>

namespace {

const int itemCount = 1000;
const VYNKey benchKey = VYNKey::fromHex(QString(256, QLatin1Char('6')));

// Synthesised events carry no source: the drag counts as this program's own.
class BenchTreeView : public VYNTreeView
{
protected:
    bool isOwnDrag(const QDropEvent *) const override { return true; }
};

// One Scene serves both benchmarks. The rows are viewport coordinates, which is why both handlers
// below send their events to the viewport and not to the view itself.
struct Scene
{
    BenchTreeView view;
    QMimeData mime;
    QPoint rows[2];

    Scene()
    {
        VYNVault *vault
            = VYNFileSystem::instance()->addVault(QStringLiteral("Bench"), QString(), CipherAes128, benchKey);
        vault->setLoaded(true);
        VYNFolder *source = vault->addFolder_imp(QStringLiteral("Source"));
        vault->addFolder_imp(QStringLiteral("Left"));
        vault->addFolder_imp(QStringLiteral("Right"));
        QStringList paths;
        for (int i = 0; i < itemCount; ++i) {
            VYNFile *file = source->newFile_imp();
            file->setName_imp(QStringLiteral("Item %1.txt").arg(i));
            // Each path repeats the vault, folder and file names given above, from
            // "Bench/Source/Item 0.txt" to "Bench/Source/Item 999.txt". Change one name without
            // the other and the path no longer names an item.
            paths << QStringLiteral("Bench/Source/Item %1.txt").arg(i);
        }
        mime.setData(ItemDrag::itemFormat, ItemDrag::encodePaths(paths));
        VYNFileSystemModel::instance()->setRoot(vault);
        view.setObjectName(QStringLiteral("treeView"));
        view.setModel(VYNFileSystemModel::instance());
        // The view needs its size and its model before visualRect below is asked where a row lies.
        view.resize(600, 400);
        view.show();
        const QAbstractItemModel *model = view.model();
        int found = 0;
        for (int row = 0; row < model->rowCount() && found < 2; ++row) {
            const QModelIndex index = model->index(row, 0);
            // "Source" holds the dragged files, so the pointer goes over the two other folders, in
            // whatever order the model lists them.
            if (index.data().toString() != QLatin1String("Source"))
                rows[found++] = view.visualRect(index).center();
        }
    }

    // sendEvent delivers at once and does not take the event over, so the event can live on the
    // stack and its accepted flag can be read straight after.
    bool enter()
    {
        QDragEnterEvent event(rows[0], Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
        return event.isAccepted();
    }

    // The row is an index into rows, so 0 or 1, not a row number of the model.
    bool move(int row)
    {
        QDragMoveEvent event(rows[row], Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(view.viewport(), &event);
        return event.isAccepted();
    }
};

Scene &scene()
{
    // Made on the first call, which has to come after the QApplication exists, and left undeleted:
    // a static widget would be destroyed after main's QApplication, which no widget may outlive.
    static Scene *made = new Scene;
    return *made;
}

void BM_DragEnter(benchmark::State &state)
{
    Scene &s = scene();
    for (auto _ : state)
        benchmark::DoNotOptimize(s.enter());
    state.counters["paths"] = itemCount;
}

void BM_DragMove(benchmark::State &state)
{
    Scene &s = scene();
    // The enter and a first move stay outside the timed loop. The timed moves then go to rows 0,
    // 1, 0, 1 and so on, the first of them staying on the row the pointer is already on.
    s.enter();
    s.move(0);
    int row = 0;
    for (auto _ : state) {
        if (!s.move(row)) {
            state.SkipWithError("the drag was refused");
            break;
        }
        row ^= 1;
    }
    state.counters["paths"] = itemCount;
}

} // namespace

// Repetitions(3) adds "/repeats:3" to the reported name, and main looks the results up by that
// full name. A changed count has to be changed there too.
BENCHMARK(BM_DragEnter)->Repetitions(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragMove)->Repetitions(3)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    setUpProcess();
    // Set before the QApplication is built, because that is when Qt picks its platform plugin. A
    // platform chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setLogLevel(Fatal);
    VaultServices::setMountType(0);
    benchmark::Initialize(&argc, argv);
    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double enter = reporter.seconds.value(QStringLiteral("BM_DragEnter/repeats:3"));
    const double move = reporter.seconds.value(QStringLiteral("BM_DragMove/repeats:3"));
    // A benchmark left out by a filter has no entry and reads as 0, so the summary is printed only
    // when both were measured.
    if (enter > 0 && move > 0)
        std::printf("drag over treeView, 1,000 item paths: enter %.0f us, each move after it %.1f us (under 50)\n",
            enter * 1e6, move * 1e6);
    return 0;
}

// Loads a vault (its folder the first argument, its key on standard input) and, while the load's
// look for leftovers runs, replaces the content of each of the vault's top-level files at once;
// says "written N" for the N replacements that were done, then saves.
#include "opengate.h"
#include "processsetup.h"
#include "testutil.h"
#include "vaultservices.h"
#include "vaulttestfixture.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QTextStream>

#include <atomic>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

// In the storage folders only: an open of the index folder here would wait for itself.
int temporaryFiles(const QString &dir)
{
    int count = 0;
    QDirIterator folders(dir, QDir::Dirs | QDir::NoDotAndDotDot);
    while (folders.hasNext()) {
        if (folders.next().endsWith(QLatin1String("/idx")))
            continue;
        count += QDir(folders.filePath()).entryList({ QStringLiteral("*.tmp") }, QDir::Files).size();
    }
    return count;
}

}

int main(int argc, char **argv)
{
    setUpProcess();
    QCoreApplication app(argc, argv);
    if (argc < 2)
        return 1;
    VaultServices::setMountType(0);
    QTextStream input(stdin);
    const QString dir = QString::fromLocal8Bit(argv[1]);
    const VYNKey key = VYNKey::fromHex(input.readLine());
    VaultSetup setup(dir, key);
    VYNVault *vault = setup.open(key);
    if (!vault)
        return 2;
    const QByteArray content(8 << 20, 'n');
    const QString source = dir + QStringLiteral("-new");
    if (!writeTestFile(source, content))
        return 3;
    std::vector<std::thread> writers;
    std::atomic<int> written { 0 };
    std::atomic<bool> started { false };
    // The look for leftovers opens the index folder after it listed the storage folders: the
    // writes begin then, and it goes on once each has its temporary file.
    OpenGate gate(dir + QStringLiteral("/idx"), [&](const QString &) {
        if (started.exchange(true))
            return;
        for (int i = 0; i < vault->childCount_imp(); ++i) {
            auto *file = qobject_cast<VYNFile *>(vault->childAt_imp(i));
            if (!file)
                continue;
            writers.emplace_back([file, &source, &written] {
                try {
                    file->encrypt(source);
                    ++written;
                } catch (const VYNException &e) {
                    std::printf("failed %s\n", e.what());
                }
            });
        }
        QElapsedTimer waited;
        waited.start();
        while (temporaryFiles(dir) < int(writers.size()) && written.load() == 0 && waited.elapsed() < 10000)
            std::this_thread::yield();
    });
    if (!gate.watching()) {
        std::printf("skip %s\n", qPrintable(gate.reason));
        return 0;
    }
    if (vault->load() != 0)
        return 4;
    vault->leftoverCheck().waitForFinished();
    for (std::thread &writer : writers)
        writer.join();
    std::printf("written %d\n", written.load());
    std::fflush(stdout);
    return vault->save() == 0 ? 0 : 5;
}

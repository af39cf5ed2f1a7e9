#include "fuseworker.h"

FuseWorker::FuseWorker(QObject *parent)
    : QThread(parent)
{
}

FuseWorker::~FuseWorker()
{
    if (isRunning())
        wait();
}

int FuseWorker::mountDir(VYNVault *vault)
{
    this->vault = vault;
    return 0;
}

int FuseWorker::unmount()
{
    vault = nullptr;
    return 0;
}

void FuseWorker::run()
{
}

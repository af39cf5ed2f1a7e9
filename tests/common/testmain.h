#ifndef TESTMAIN_H
#define TESTMAIN_H

// The mains of the test programs: the process is set up as the program's own before Qt's test main
// runs, which is kept whole in a namespace of its own.

#include "processsetup.h"

#include <QtTest>

#define KW_TEST_MAIN_WITH(qtMain, TestObject)                                                                          \
    namespace KwTestMain {                                                                                             \
    qtMain(TestObject)                                                                                                 \
    }                                                                                                                  \
    int main(int argc, char *argv[])                                                                                   \
    {                                                                                                                  \
        setUpProcess();                                                                                                \
        return KwTestMain::main(argc, argv);                                                                           \
    }

#define KW_TEST_MAIN(TestObject) KW_TEST_MAIN_WITH(QTEST_MAIN, TestObject)
#define KW_TEST_GUILESS_MAIN(TestObject) KW_TEST_MAIN_WITH(QTEST_GUILESS_MAIN, TestObject)

#endif

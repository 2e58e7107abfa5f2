// Shared main of the test programs that make no application: GoogleTest's, with the pool's
// threads stopped before the destructors of the data they may read.
#include <gtest/gtest.h>

#include "vcl/runtime/parallel.h"

int main(int argc, char** argv) {
    const vcl::TThreadPoolStop stopThreads;
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "HeapSettings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

namespace {

// Resident memory of this process, in bytes.
size_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    size_t total = 0, resident = 0;
    statm >> total >> resident;
    return resident * static_cast<size_t>(sysconf(_SC_PAGESIZE));
}

// Through a volatile pointer, so that the compiler keeps every allocation it is asked for.
void* (*volatile allocate)(size_t) = std::malloc;

void AllocateTouchAndFree(size_t bytes) {
    void* block = allocate(bytes);
    ASSERT_NE(nullptr, block);
    std::memset(block, 1, bytes);
    std::free(block);
}

// A picture's raster freed after a larger one was: left to itself glibc would have raised its
// mapping size past it, kept it on the heap and the memory with it.
TEST(HeapSettings, ABlockFreedAfterALargerOneIsGivenBackAtOnce) {
    if (!HeapSettings::kApplies) GTEST_SKIP() << "this allocator takes no such settings";
    ASSERT_TRUE(HeapSettings::ReturnLargeBlocksAtOnce());
    AllocateTouchAndFree(20u << 20);
    const size_t before = ResidentBytes();
    AllocateTouchAndFree(8u << 20);
    EXPECT_LT(ResidentBytes(), before + (1u << 20)) << "8 MiB allocated and freed stayed resident";
}

}  // namespace

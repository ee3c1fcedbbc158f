#include "app/StartHeap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace app {
namespace {

// The heap's room is faulted in on another thread while the start's allocations fill it. A block
// taken from that room at once and written from its end backwards, so that the faulting thread
// reaches pages already written, holds what was written once that thread is done.
TEST(StartHeap, FaultingTheRoomInKeepsWhatTheStartWroteThere) {
    constexpr std::size_t size = 20 << 20;
    constexpr std::size_t page = 4096;
    GrowHeapForStart();
    auto* block = static_cast<unsigned char*>(std::malloc(size));
    ASSERT_NE(block, nullptr);
    for (std::size_t at = size; at > 0;) {
        at -= std::min(at, page);
        std::memset(block + at, 0x5a, std::min(page, size - at));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::size_t changed = 0;
    for (std::size_t at = 0; at < size; ++at) {
        changed += block[at] != 0x5a;
    }
    EXPECT_EQ(changed, 0u);
    std::free(block);
}

} // namespace
} // namespace app

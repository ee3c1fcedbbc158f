#include "engine/Recycled.h"

#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

namespace engine {
namespace {

/// A kept block holds the whole of its size's class, and is taken again only for a size that it
/// holds, on whichever thread it was freed; a thread that ends hands its kept blocks back.
TEST(Recycled, ABlockIsTakenAgainOnlyForASizeThatItHolds) {
    const std::size_t sizes[] = {1,
                                 16,
                                 17,
                                 100,
                                 recycled::largestBlock - 1,
                                 recycled::largestBlock,
                                 recycled::largestBlock + 1};
    for (const std::size_t size : sizes) {
        void* const freed = recycled::Take(size);
        std::memset(freed, 1, size);
        recycled::Give(freed, size);
        void* const larger = recycled::Take(size + 16);
        if (size <= recycled::largestBlock) {
            EXPECT_NE(larger, freed) << size;
        }
        const std::size_t whole = (size + 15) / 16 * 16;
        void* const again = recycled::Take(whole);
        std::memset(again, 2, whole);
        recycled::Give(again, whole);
        recycled::Give(larger, size + 16);
    }

    std::vector<void*> made;
    for (int i = 0; i < 100; ++i) {
        made.push_back(recycled::Take(48));
    }
    std::thread([&made] {
        for (void* block : made) {
            recycled::Give(block, 48);
        }
        std::vector<void*> taken;
        for (int i = 0; i < 50; ++i) {
            taken.push_back(std::memset(recycled::Take(40), 3, 40));
        }
        for (void* block : taken) {
            recycled::Give(block, 40);
        }
    }).join();
    void* const after = recycled::Take(48);
    std::memset(after, 4, 48);
    recycled::Give(after, 48);
}

/// A thread that only frees blocks made on another keeps them until it ends, and hands them
/// back then: the leak check of the sanitized build sees any that it does not.
TEST(Recycled, AThreadThatOnlyFreesHandsItsBlocksBackAtItsEnd) {
    std::vector<void*> made;
    for (int i = 0; i < 20; ++i) {
        made.push_back(std::memset(recycled::Take(64), 5, 64));
    }
    std::thread([&made] {
        for (void* block : made) {
            recycled::Give(block, 64);
        }
    }).join();
}

} // namespace
} // namespace engine

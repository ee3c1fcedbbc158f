#include "app/StartHeap.h"

#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>
#include <system_error>
#include <thread>

// Older C libraries lack the name of this request, which the system has known since 5.14.
#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace app {
namespace {

/// Room for a start of a late game, with some to spare.
constexpr std::size_t startHeap = 24 << 20;
constexpr std::uintptr_t pageSize = 4096;

/// Allocates and frees a block, which the compiler would otherwise leave out as unused; gives
/// where it was.
std::uintptr_t AllocateAndFree(std::size_t size) {
    void* block = std::malloc(size);
    asm volatile("" : : "r"(block) : "memory");
    const auto where = reinterpret_cast<std::uintptr_t>(block);
    std::free(block);
    return where;
}

} // namespace

void GrowHeapForStart() {
    // A block that the allocator maps on its own, given back, raises the size from which it does
    // so to that block's, as it would once the game had freed such a block; the free room that
    // the heap keeps at its end before it gives any back rises with it, to twice that.
    AllocateAndFree(startHeap + (2 << 20));
    // So a block of that size comes from the heap's end, which grows by it at once; given back,
    // it stays there as free room.
    const std::uintptr_t room = AllocateAndFree(startHeap);
    const auto from = (room + pageSize - 1) & ~(pageSize - 1);
    const auto to = (room + startHeap) & ~(pageSize - 1);
    if (room == 0 || to <= from) {
        return;
    }
    // Another thread takes that room's page faults, as if it wrote to each page, which changes
    // nothing of what the pages hold: the main thread finds them in place. A system that does not
    // know the request, or a thread that cannot be had, leaves them to be faulted in as before.
    try {
        std::thread([from, to] {
            madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
        }).detach();
    } catch (const std::system_error&) {
    }
}

} // namespace app

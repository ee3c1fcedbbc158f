#include "app/StartHeap.h"

#include <cstdint>
#include <cstdlib>
#include <sys/mman.h>

namespace app {
namespace {

/// Room for a start of a late game, with some to spare.
constexpr std::size_t startHeap = 24 << 20;
constexpr std::uintptr_t hugePage = 2 << 20;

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
    AllocateAndFree(startHeap + hugePage);
    // So a block of that size comes from the heap's end, which grows by it at once; given back,
    // it stays there as free room, touched only at its two ends.
    const std::uintptr_t room = AllocateAndFree(startHeap);
    const auto from = (room + hugePage - 1) & ~(hugePage - 1);
    const auto to = (room + startHeap) & ~(hugePage - 1);
    if (room != 0 && to > from) {
        // Only a request: where the system gives no such pages, or none at the moment, the heap
        // is faulted in in small ones as before.
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
    }
}

} // namespace app

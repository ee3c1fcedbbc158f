#include "app/StartHeap.h"

#include <cstdint>
#include <cstdlib>
#include <malloc.h>
#include <memory>
#include <pthread.h>
#include <unistd.h>

namespace app {
namespace {

/// Room for a start of a late game, with some to spare.
constexpr std::size_t startHeap = 24 << 20;
/// The room that each other thread's arena of the allocator is given as it is made.
constexpr std::size_t arenaRoom = 16 << 20;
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

/// The heap's room that the start will fill, in whole pages.
struct Room {
    std::uintptr_t from;
    std::uintptr_t to;
};

void* TouchRoom(void* which) {
    const std::unique_ptr<const Room> room(static_cast<const Room*>(which));
    for (auto page = room->from; page < room->to; page += pageSize) {
        // Should the allocator have given the heap's end back meanwhile, the pages beyond it are
        // not the program's any more.
        if (page >= reinterpret_cast<std::uintptr_t>(sbrk(0))) {
            break;
        }
        __atomic_fetch_or(reinterpret_cast<unsigned char*>(page), 0, __ATOMIC_RELAXED);
    }
    return nullptr;
}

} // namespace

void GrowHeapForStart() {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    // A sanitizer's allocator keeps no such heap, and would take the touch of the freed room for
    // a fault of the program's.
    return;
#endif
    // A block that the allocator maps on its own, given back, raises the size from which it does
    // so to that block's, as it would once the game had freed such a block; the free room that
    // the heap keeps at its end before it gives any back rises with it, to twice that.
    AllocateAndFree(startHeap + (2 << 20));
    // So a block of that size comes from the heap's end, which grows by it at once; given back,
    // it stays there as free room.
    const std::uintptr_t room = AllocateAndFree(startHeap);
    // The start's other threads (the content's readers, the service, the loader of the views,
    // the terms) each allocate from an arena of their own, which the allocator grows a page at
    // a time as it fills, each step a change to the process's map of its memory that takes that
    // map for itself: the main thread's faults and its own changes to the map wait behind
    // hundreds of them. An arena made with room to spare takes one such step. Set from here on,
    // the sizes above stay where those two blocks left them.
    mallopt(M_TOP_PAD, arenaRoom);
    const auto from = (room + pageSize - 1) & ~(pageSize - 1);
    const auto to = (room + startHeap) & ~(pageSize - 1);
    if (room == 0 || to <= from) {
        return;
    }
    // Another thread takes that room's page faults, touching each page with an atomic or of
    // nothing into its first byte. That changes nothing of what the page holds, even while the
    // main thread's allocator writes the same byte, and the main thread finds the pages in place.
    // The system asked to fault the room in at once (`MADV_POPULATE_WRITE`) holds the process's
    // map of its memory throughout, and every thread that maps memory meanwhile (the loading of a
    // library, a thread's stack, an arena of the allocator) waits until it is done, where a
    // single fault holds it only for its page.
    // The thread runs at the normal policy. At the idle policy, which only the thread itself can
    // take (a thread's attributes refuse it), the start was no shorter within what runs swing. A
    // thread that cannot be had leaves the pages to be faulted in as before.
    auto* filled = new Room{from, to};
    pthread_t thread{};
    if (pthread_create(&thread, nullptr, TouchRoom, filled) == 0) {
        pthread_detach(thread);
    } else {
        delete filled;
    }
}

} // namespace app

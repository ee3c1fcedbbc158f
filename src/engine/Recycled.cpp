#include "engine/Recycled.h"

#include <new>
#include <utility>

#ifdef ENGINE_RECYCLED_SANITIZED
#include <sanitizer/asan_interface.h>
#endif

namespace engine::recycled {
namespace detail {

thread_local constinit Lists lists{};

namespace {

#ifdef ENGINE_RECYCLED_SANITIZED
/// A kept block is poisoned, so that the sanitizer still sees a use after its free; a block taken
/// is open only as far as it was asked for, so that it sees a write past that as well.
void Close(void* block, std::size_t bytes) {
    ASAN_POISON_MEMORY_REGION(block, bytes);
}
void Open(void* block, std::size_t bytes) {
    ASAN_UNPOISON_MEMORY_REGION(block, bytes);
}
#else
void Close(void*, std::size_t) {}
void Open(void*, std::size_t) {}
#endif

/// Hands the kept blocks back when the thread ends; every block freed after that goes straight
/// back as well.
struct Drain {
    ~Drain() {
        lists.open = false;
        lists.closed = true;
        for (std::size_t kind = 0; kind < classes; ++kind) {
            while (Block* const block = lists.heads[kind]) {
                Open(block, (kind + 1) * step);
                lists.heads[kind] = block->next;
                ::operator delete(block);
            }
        }
    }
};

/// Made with the thread's first block, so that it is destroyed after whatever was made later.
void StartDrain() {
    thread_local Drain drain;
    lists.started = true;
    lists.open = !lists.closed;
}

constexpr bool InRange(std::size_t size) {
    return size != 0 && size <= largestBlock;
}

constexpr std::size_t WholeOf(std::size_t size) {
    return (ClassOf(size) + 1) * step;
}

} // namespace

void* TakeElsewhere(std::size_t size) {
    if (!InRange(size)) {
        return ::operator new(size);
    }
    if (!lists.started) [[unlikely]] {
        StartDrain();
    }
    const std::size_t whole = WholeOf(size);
    Block*& head = lists.heads[ClassOf(size)];
    Block* block = lists.closed ? nullptr : head;
    if (block) {
        Open(block, sizeof(Block));
        head = block->next;
        Close(block, whole);
    } else {
        // A block holds the whole of its class, so that any size of the class may take it again,
        // on whichever thread it is freed.
        block = static_cast<Block*>(::operator new(whole));
        Close(block, whole);
    }
    Open(block, size);
    return block;
}

void GiveElsewhere(void* block, std::size_t size) noexcept {
    if (!block) {
        return;
    }
    if (!InRange(size)) {
        ::operator delete(block);
        return;
    }
    Open(block, WholeOf(size));
    if (lists.closed) {
        ::operator delete(block);
        return;
    }
    // A thread that frees before it takes keeps the block as well, and hands it back at its end.
    if (!lists.started) [[unlikely]] {
        StartDrain();
    }
    Block*& head = lists.heads[ClassOf(size)];
    head = ::new (block) Block{head};
    Close(block, WholeOf(size));
}

} // namespace detail
} // namespace engine::recycled

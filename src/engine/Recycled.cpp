#include "engine/Recycled.h"

#include <array>
#include <new>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#endif
#endif

namespace engine::recycled {
namespace {

constexpr std::size_t step = alignof(std::max_align_t);
constexpr std::size_t classes = largestBlock / step;

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_SANITIZED 1
#endif
#endif

#ifdef ENGINE_SANITIZED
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

struct Block {
    Block* next;
};

/// Trivially destroyed, so that blocks freed by the thread's last destructors still find it.
struct Lists {
    std::array<Block*, classes> heads;
    bool started;
    bool closed;
};
thread_local constinit Lists lists{};

/// Hands the kept blocks back when the thread ends; every block freed after that goes straight
/// back as well.
struct Drain {
    ~Drain() {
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
}

constexpr bool InRange(std::size_t size) {
    return size != 0 && size <= largestBlock;
}

constexpr std::size_t ClassOf(std::size_t size) {
    return (size + step - 1) / step - 1;
}

constexpr std::size_t WholeOf(std::size_t size) {
    return (ClassOf(size) + 1) * step;
}

} // namespace

void* Take(std::size_t size) {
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

void Give(void* block, std::size_t size) noexcept {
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
    Block*& head = lists.heads[ClassOf(size)];
    head = ::new (block) Block{head};
    Close(block, WholeOf(size));
}

} // namespace engine::recycled

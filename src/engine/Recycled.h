#pragma once

#include <cstddef>
#include <memory>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_RECYCLED_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_RECYCLED_SANITIZED 1
#endif
#endif

namespace engine {

/// Small blocks kept when freed, by size, for the next of the same size that is asked for on the
/// same thread. A reload frees a scene of some thousands of nodes, with their liveness flags and
/// listeners, and at once makes as many of the same sizes again: the general allocator sorts each
/// such free into its bins and takes it out again, at many times the cost of a list.
namespace recycled {

/// Blocks up to this size are kept; larger ones go to the general allocator.
inline constexpr std::size_t largestBlock = 2048;

namespace detail {

inline constexpr std::size_t step = alignof(std::max_align_t);
inline constexpr std::size_t classes = largestBlock / step;

struct Block {
    Block* next;
};

/// Trivially destroyed, so that blocks freed by the thread's last destructors still find it.
struct Lists {
    Block* heads[classes];
    /// Started and not yet ended: only then may a block join a list in line.
    bool open;
    bool started;
    bool closed;
};
extern thread_local constinit Lists lists;

/// The place of a size's class among the lists, for a size from 1 to `largestBlock`.
constexpr std::size_t ClassOf(std::size_t size) {
    return (size - 1) / step;
}

/// What the kept lists cannot answer: a size out of range, an empty list, a thread that has
/// not started its lists or has ended them.
void* TakeElsewhere(std::size_t size);
void GiveElsewhere(void* block, std::size_t size) noexcept;

} // namespace detail

// A reload takes and gives some tens of thousands of blocks, so a block that a list can answer
// costs a few instructions in line. Under the address sanitizer every block goes the long way,
// where kept blocks are poisoned.

inline void* Take(std::size_t size) {
#ifndef ENGINE_RECYCLED_SANITIZED
    // A size of 0 wraps round and goes the long way, as a size past the largest does.
    if (size - 1 < largestBlock) [[likely]] {
        // Empty until the thread's lists start, and again once they end.
        detail::Block*& head = detail::lists.heads[detail::ClassOf(size)];
        if (detail::Block* const block = head) [[likely]] {
            head = block->next;
            return block;
        }
    }
#endif
    return detail::TakeElsewhere(size);
}

inline void Give(void* block, std::size_t size) noexcept {
#ifndef ENGINE_RECYCLED_SANITIZED
    if (block && size - 1 < largestBlock && detail::lists.open) [[likely]] {
        detail::Block*& head = detail::lists.heads[detail::ClassOf(size)];
        head = ::new (block) detail::Block{head};
        return;
    }
#endif
    detail::GiveElsewhere(block, size);
}

} // namespace recycled

/// The same for `std::allocate_shared` and containers.
template <class T> struct RecycledAllocator {
    using value_type = T;
    RecycledAllocator() = default;
    template <class U> RecycledAllocator(const RecycledAllocator<U>&) {}
    T* allocate(std::size_t count) { return static_cast<T*>(recycled::Take(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept {
        recycled::Give(block, count * sizeof(T));
    }
    template <class U> bool operator==(const RecycledAllocator<U>&) const { return true; }
};

} // namespace engine

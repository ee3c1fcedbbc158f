#pragma once

#include <cstddef>
#include <memory>

namespace engine {

/// Small blocks kept when freed, by size, for the next of the same size that is asked for on the
/// same thread. A reload frees a scene of some thousands of nodes, with their liveness flags and
/// listeners, and at once makes as many of the same sizes again: the general allocator sorts each
/// such free into its bins and takes it out again, at many times the cost of a list.
namespace recycled {

/// Blocks up to this size are kept; larger ones go to the general allocator.
inline constexpr std::size_t largestBlock = 2048;

void* Take(std::size_t size);
void Give(void* block, std::size_t size) noexcept;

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

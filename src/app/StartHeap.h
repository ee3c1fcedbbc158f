#pragma once

namespace app {

/// A start of a late game holds about 18 MB on the heap by the time its main screen stands. The
/// allocator grows the heap a little at a time, and each of its 4,500 pages is faulted in on its
/// first touch, on the main thread, in the middle of the start's work. Called first thing, this
/// grows the heap once by what a start needs and has another thread fault that room in, so that
/// the main thread finds it ready; and it has the arenas that the allocator makes for the other
/// threads made with room to spare, which they would otherwise take a page at a time. It changes
/// nothing of what the heap holds.
void GrowHeapForStart();

} // namespace app

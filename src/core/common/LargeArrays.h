#pragma once
#include <cstddef>

namespace dorove {

// Makes the pages of a block of allocated memory present and writable now, on the
// calling thread (the kernel clears them there). Threads that each prefault their own
// part of a large array share the clearing that would otherwise fall on whichever
// thread writes first. A hint only; elsewhere it does nothing.
void PrefaultPages(const void* data, std::size_t bytes);

}  // namespace dorove

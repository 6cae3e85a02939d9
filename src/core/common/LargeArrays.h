#pragma once
#include <cstddef>
#include <vector>

namespace dorove {

// Large arrays (the cells and the numeric copy of a million-case table) are touched page
// by page when they are first written. On Linux, asking for transparent huge pages over
// such a block replaces about five hundred page faults per megabyte by one per two
// megabytes; on a virtual machine, where every fault also goes through the host, that is
// most of the time of loading a large file. A hint only: it changes no contents, and
// elsewhere it does nothing.
void AdviseHugePages(const void* data, std::size_t bytes);

// Makes the pages of a block of allocated memory present and writable now, on the
// calling thread (the kernel clears them there). Threads that each prefault their own
// part of a large array share the clearing that would otherwise fall on whichever
// thread writes first. A hint only; elsewhere it does nothing.
void PrefaultPages(const void* data, std::size_t bytes);

// v.reserve(n), with the huge-page hint over the whole capacity when it is large.
template <class V>
void ReserveLarge(V& v, std::size_t n) {
  if (n <= v.capacity()) return;
  v.reserve(n);
  AdviseHugePages(v.data(), v.capacity() * sizeof(*v.data()));
}

}  // namespace dorove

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

// A stretch of memory to make present.
struct MemorySpan {
  const void* data;
  std::size_t bytes;
};

// The huge-page-sized (2 MiB), aligned regions of an array that a write of its bytes
// [from, to) is the first to touch, when every byte before `from` has been written
// already; each region is cut to [from's region, to). Threads that each prefault every
// n-th such region share the clearing of new pages evenly: a huge page is cleared whole by
// the first thread to touch it, so splitting rows among the threads leaves the clearing
// wherever the page boundaries happen to fall. With small pages the regions still divide
// the work evenly.
void AddFreshRegions(const void* data, std::size_t capacityBytes, std::size_t from, std::size_t to,
                     std::vector<MemorySpan>& out);

// v.reserve(n), with the huge-page hint over the whole capacity when it is large.
template <class V>
void ReserveLarge(V& v, std::size_t n) {
  if (n <= v.capacity()) return;
  v.reserve(n);
  AdviseHugePages(v.data(), v.capacity() * sizeof(*v.data()));
}

}  // namespace dorove

#include "core/common/LargeArrays.h"

#include <algorithm>
#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace dorove {

namespace {

#if defined(MADV_HUGEPAGE) || defined(MADV_POPULATE_WRITE)
// The whole pages inside [data, data + bytes): a page shared with other memory is left
// alone. False when there is none (or the page size is unusable).
bool WholePages(const void* data, std::size_t bytes, void*& begin, std::size_t& length) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  if (!data || page == 0 || (page & (page - 1)) != 0) return false;
  const auto first = (reinterpret_cast<std::uintptr_t>(data) + page - 1) & ~(page - 1);
  const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(page - 1);
  if (end <= first) return false;
  begin = reinterpret_cast<void*>(first);
  length = end - first;
  return true;
}

// The advice over the whole pages of a block of at least minBytes; the answer is ignored,
// as every advice here is a hint.
void AdviseWholePages(const void* data, std::size_t bytes, std::size_t minBytes, int advice) {
  void* begin = nullptr;
  std::size_t length = 0;
  if (bytes < minBytes || !WholePages(data, bytes, begin, length)) return;
  (void)madvise(begin, length, advice);
}
#endif

}  // namespace

void AdviseHugePages(const void* data, std::size_t bytes) {
#if defined(MADV_HUGEPAGE)
  // Below a few huge pages the hint gains nothing. A refusal (kernel without huge pages,
  // a region that cannot take them) is harmless.
  AdviseWholePages(data, bytes, std::size_t{8} << 20, MADV_HUGEPAGE);
#else
  (void)data;
  (void)bytes;
#endif
}

void PrefaultPages(const void* data, std::size_t bytes) {
#if defined(MADV_POPULATE_WRITE)
  // Older kernels refuse the request (EINVAL): the pages then come with the first write.
  AdviseWholePages(data, bytes, 0, MADV_POPULATE_WRITE);
#else
  (void)data;
  (void)bytes;
#endif
}

void AddFreshRegions(const void* data, std::size_t capacityBytes, std::size_t from, std::size_t to,
                     std::vector<MemorySpan>& out) {
  constexpr std::uintptr_t kRegion = std::uintptr_t{2} << 20;
  if (!data || from >= to || to > capacityBytes) return;
  const auto base = reinterpret_cast<std::uintptr_t>(data);
  // The region holding byte `from` is fresh only when nothing before it in the array
  // has been written.
  const std::uintptr_t first = from == 0 ? base & ~(kRegion - 1) : ((base + from - 1) & ~(kRegion - 1)) + kRegion;
  // Each region is cut to the bytes asked for: a huge page comes whole with its first
  // byte, and without huge pages nothing past `to` is made present before it is needed.
  for (std::uintptr_t r = first; r < base + to; r += kRegion) {
    const std::uintptr_t lo = std::max(r, base);
    const std::uintptr_t hi = std::min(r + kRegion, base + to);
    out.push_back({reinterpret_cast<const void*>(lo), static_cast<std::size_t>(hi - lo)});
  }
}

}  // namespace dorove

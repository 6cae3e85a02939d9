#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/common/LargeArrays.h"

namespace dorove {
namespace {

// An array filled block after block, as the file reader fills a column: each 2 MiB region
// of the array is handed out exactly once, by the first block that reaches it, starts at
// its boundary (or the array's start), and never reaches past the block's end. The array
// is never touched: only addresses are worked out.
TEST(LargeArrays, FreshRegionsComeOnceInTheBlockThatReachesThem) {
  constexpr std::uintptr_t kRegion = std::uintptr_t{2} << 20;
  constexpr std::size_t kBytes = 9 * (std::size_t{1} << 20) + 123;
  for (std::uintptr_t offset : {std::uintptr_t{0}, std::uintptr_t{16}, kRegion - 8}) {
    const std::uintptr_t base = 64 * kRegion + offset;
    const void* data = reinterpret_cast<const void*>(base);
    for (std::size_t block : {std::size_t{1000}, std::size_t{300'000}, std::size_t{1} << 20, kBytes}) {
      std::vector<MemorySpan> all;
      for (std::size_t from = 0; from < kBytes; from += block) {
        const std::size_t to = std::min(kBytes, from + block);
        std::vector<MemorySpan> fresh;
        AddFreshRegions(data, kBytes, from, to, fresh);
        for (const MemorySpan& s : fresh) {
          const auto lo = reinterpret_cast<std::uintptr_t>(s.data);
          EXPECT_TRUE(lo == base || lo % kRegion == 0) << offset << " " << block;
          EXPECT_LE(lo + s.bytes, base + to);
          EXPECT_GE(lo + s.bytes, base + from);
          all.push_back(s);
        }
      }
      // One span a region that the array overlaps, in order.
      const std::uintptr_t firstRegion = base & ~(kRegion - 1);
      const std::size_t regions = (base + kBytes - 1 - firstRegion) / kRegion + 1;
      ASSERT_EQ(all.size(), regions) << offset << " " << block;
      for (std::size_t i = 0; i < regions; ++i)
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(all[i].data), i == 0 ? base : firstRegion + i * kRegion);
    }
  }
  std::vector<MemorySpan> none;
  AddFreshRegions(nullptr, kBytes, 0, 10, none);
  AddFreshRegions(reinterpret_cast<const void*>(kRegion), kBytes, 10, kBytes + 1, none);  // past the capacity
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace dorove

#include <gtest/gtest.h>

#include <new>
#include <random>
#include <string>
#include <vector>

#include "core/table/CellColumn.h"

namespace dorove {
namespace {

std::vector<std::string> Texts(const CellColumn& col) {
  std::vector<std::string> out;
  for (const CellString& c : col) out.emplace_back(c.view());
  return out;
}

// Random edits of a column against the same edits of a vector of strings, with short and
// heap texts, inserts at every place with and without room, and copies and moves of the
// column: the texts must agree after every edit (the sanitizer build checks every cell's
// life as well).
TEST(CellColumn, EditsAgreeWithAVectorOfStrings) {
  std::mt19937 rng(1213);
  auto text = [&] {
    switch (rng() % 4) {
      case 0: return std::string();
      case 1: return std::to_string(rng() % 1000);
      case 2: return std::string(16 + rng() % 40, static_cast<char>('a' + rng() % 26));  // on the heap
      default: return std::to_string(rng()) + "." + std::to_string(rng() % 100);
    }
  };
  CellColumn col;
  std::vector<std::string> ref;
  for (int step = 0; step < 20000; ++step) {
    const size_t at = ref.empty() ? 0 : rng() % (ref.size() + 1);
    switch (rng() % 9) {
      case 0: {
        const std::string t = text();
        col.emplace_back(t);
        ref.push_back(t);
        break;
      }
      case 1:
        if (!ref.empty()) {  // one of its own cells, also when the column grows
          const size_t from = rng() % ref.size();
          col.emplace_back(col[from]);
          const std::string t = ref[from];
          ref.push_back(t);
        }
        break;
      case 2: {
        const std::string t = text();
        const size_t count = rng() % 5;
        const auto it = col.insert(col.begin() + at, count, CellString(t));
        EXPECT_EQ(it, col.begin() + at);
        ref.insert(ref.begin() + static_cast<std::ptrdiff_t>(at), count, t);
        break;
      }
      case 3:
        if (!ref.empty()) {  // a copy of one of the column's own cells
          const size_t from = rng() % ref.size();
          col.insert(col.begin() + at, 2, col[from]);
          const std::string t = ref[from];
          ref.insert(ref.begin() + static_cast<std::ptrdiff_t>(at), 2, t);
        }
        break;
      case 4: {
        const size_t last = std::min(ref.size(), at + rng() % 4);
        col.erase(col.begin() + at, col.begin() + last);
        ref.erase(ref.begin() + static_cast<std::ptrdiff_t>(at), ref.begin() + static_cast<std::ptrdiff_t>(last));
        break;
      }
      case 5: {
        const size_t n = rng() % 60;
        col.resize(n);
        ref.resize(n);
        break;
      }
      case 6:
        col.reserve(col.capacity() + rng() % 8);
        break;
      case 7: {
        CellColumn copy = col;
        CellColumn moved = std::move(copy);
        col = moved;
        if (rng() % 2) col = std::move(moved);
        break;
      }
      default:
        if (rng() % 50 == 0) {
          const std::string t = text();
          col.assign(rng() % 5, CellString(t));
          ref.assign(col.size(), t);
        }
        break;
    }
    ASSERT_EQ(col.size(), ref.size()) << "step " << step;
    ASSERT_GE(col.capacity(), col.size());
    ASSERT_EQ(Texts(col), ref) << "step " << step;
  }
}

// Cells built in the room past the end join the column in order; the column then owns
// them (a heap text among them is freed with the column).
TEST(CellColumn, CellsBuiltPastTheEndAreAdopted) {
  CellColumn col;
  col.emplace_back(std::string_view("first"));
  col.reserve(10);
  CellString* spare = col.Spare();
  ::new (static_cast<void*>(spare)) CellString(std::string_view("2.5"));
  ::new (static_cast<void*>(spare + 1)) CellString(std::string(30, 'h'));
  col.Adopt(2);
  EXPECT_EQ(Texts(col), (std::vector<std::string>{"first", "2.5", std::string(30, 'h')}));
  col.insert(col.begin(), 1, CellString());
  EXPECT_EQ(col.size(), 4u);
  EXPECT_EQ(col[3].view(), std::string(30, 'h'));
}

}  // namespace
}  // namespace dorove

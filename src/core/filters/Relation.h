#pragma once
// The relations a case filter condition or a find request tests a value by.
#include <cstdint>

namespace dorove {

// The values are the positions in the windows' relation lists ("none" or "All" first);
// RelationFromIndex and RelationIndex are the one conversion between the two.
enum class Relation : std::uint8_t {
  None = 0,
  Equal = 1,
  Greater = 2,
  GreaterOrEqual = 3,
  Less = 4,
  LessOrEqual = 5,
  NotEqual = 6,  // Process If only
  In = 7,        // Process If: the value is in the list
  NotIn = 8,     // Process If: the value is not in the list
};

// The relation at a list position; None outside 0..8.
constexpr Relation RelationFromIndex(int index) {
  return index >= 0 && index <= 8 ? static_cast<Relation>(index) : Relation::None;
}
constexpr int RelationIndex(Relation r) { return static_cast<int>(r); }

// Whether a stands in relation r to b (exact comparison); false for None and the list
// relations.
template <typename T>
bool Holds(Relation r, const T& a, const T& b) {
  switch (r) {
    case Relation::Equal: return a == b;
    case Relation::Greater: return a > b;
    case Relation::GreaterOrEqual: return a >= b;
    case Relation::Less: return a < b;
    case Relation::LessOrEqual: return a <= b;
    case Relation::NotEqual: return a != b;
    default: return false;
  }
}

}  // namespace dorove

#pragma once
#include <cstddef>
#include <utility>

#include "core/table/CellString.h"

namespace dorove {

// Moves the cells of [from, from + n) into the free places [to, to + n) and ends the
// sources' lives; where the two overlap, to must lie below from.
void RelocateCells(CellString* from, std::size_t n, CellString* to) noexcept;

// The cells of one variable: a growable array of CellString with the part of
// std::vector's interface the table uses, and one thing std::vector cannot do: the file
// reader constructs new cells in place in the room past the end (Spare), on several
// threads at once, and then takes them in (Adopt). New rows of a file are so written once,
// by the thread that reads them, instead of first empty by a resize and then again.
class CellColumn {
 public:
  using value_type = CellString;
  using iterator = CellString*;
  using const_iterator = const CellString*;

  CellColumn() noexcept = default;
  CellColumn(const CellColumn& o);
  CellColumn(CellColumn&& o) noexcept
      : data_(std::exchange(o.data_, nullptr)), size_(std::exchange(o.size_, 0)), cap_(std::exchange(o.cap_, 0)) {}
  CellColumn& operator=(const CellColumn& o);
  CellColumn& operator=(CellColumn&& o) noexcept;
  ~CellColumn();

  std::size_t size() const noexcept { return size_; }
  bool empty() const noexcept { return size_ == 0; }
  std::size_t capacity() const noexcept { return cap_; }
  CellString* data() noexcept { return data_; }
  const CellString* data() const noexcept { return data_; }
  CellString& operator[](std::size_t i) noexcept { return data_[i]; }
  const CellString& operator[](std::size_t i) const noexcept { return data_[i]; }
  iterator begin() noexcept { return data_; }
  iterator end() noexcept { return data_ + size_; }
  const_iterator begin() const noexcept { return data_; }
  const_iterator end() const noexcept { return data_ + size_; }

  void reserve(std::size_t n);
  // New cells are empty.
  void resize(std::size_t n);
  void assign(std::size_t n, const CellString& value);
  void clear() noexcept;
  template <class... Args>
  CellString& emplace_back(Args&&... args) {
    if (size_ == cap_) {
      // The new cell first: its text may be one of the cells that growing moves.
      CellString cell(std::forward<Args>(args)...);
      reserve(Grown(size_ + 1));
      return *::new (static_cast<void*>(data_ + size_++)) CellString(std::move(cell));
    }
    return *::new (static_cast<void*>(data_ + size_++)) CellString(std::forward<Args>(args)...);
  }
  // count copies of value before pos; returns the first of them.
  iterator insert(const_iterator pos, std::size_t count, const CellString& value);
  iterator erase(const_iterator first, const_iterator last);

  // The room past the last cell, capacity() - size() places without cells. The caller
  // constructs cells there (placement new), in order from the first place on, and either
  // takes them in with Adopt or destroys them; cells left there are neither destroyed nor
  // copied by the column.
  CellString* Spare() noexcept { return data_ + size_; }
  // The first count places of Spare hold constructed cells: they become the column's last.
  void Adopt(std::size_t count) noexcept { size_ += count; }

 private:
  std::size_t Grown(std::size_t needed) const noexcept { return needed > 2 * cap_ ? needed : 2 * cap_; }

  CellString* data_ = nullptr;
  std::size_t size_ = 0;
  std::size_t cap_ = 0;
};

}  // namespace dorove

#include "core/table/CellColumn.h"

#include <algorithm>
#include <memory>
#include <new>

namespace dorove {

namespace {

std::allocator<CellString> Allocator() { return {}; }

}  // namespace

void RelocateCells(CellString* from, std::size_t n, CellString* to) noexcept {
  for (std::size_t i = 0; i < n; ++i) {
    ::new (static_cast<void*>(to + i)) CellString(std::move(from[i]));
    from[i].~CellString();
  }
}

CellColumn::CellColumn(const CellColumn& o) {
  reserve(o.size_);
  for (const CellString& c : o) emplace_back(c);
}

CellColumn& CellColumn::operator=(const CellColumn& o) {
  if (this != &o) {
    CellColumn copy(o);
    *this = std::move(copy);
  }
  return *this;
}

CellColumn& CellColumn::operator=(CellColumn&& o) noexcept {
  if (this != &o) {
    clear();
    if (data_) Allocator().deallocate(data_, cap_);
    data_ = std::exchange(o.data_, nullptr);
    size_ = std::exchange(o.size_, 0);
    cap_ = std::exchange(o.cap_, 0);
  }
  return *this;
}

CellColumn::~CellColumn() {
  clear();
  if (data_) Allocator().deallocate(data_, cap_);
}

void CellColumn::clear() noexcept {
  std::destroy(begin(), end());
  size_ = 0;
}

void CellColumn::reserve(std::size_t n) {
  if (n <= cap_) return;
  CellString* fresh = Allocator().allocate(n);
  RelocateCells(data_, size_, fresh);
  if (data_) Allocator().deallocate(data_, cap_);
  data_ = fresh;
  cap_ = n;
}

void CellColumn::resize(std::size_t n) {
  if (n <= size_) {
    std::destroy(begin() + n, end());
    size_ = n;
    return;
  }
  if (n > cap_) reserve(Grown(n));
  // CellString's empty construction cannot throw.
  std::uninitialized_value_construct(end(), data_ + n);
  size_ = n;
}

void CellColumn::assign(std::size_t n, const CellString& value) {
  CellColumn filled;
  filled.reserve(n);
  for (std::size_t i = 0; i < n; ++i) filled.emplace_back(value);
  *this = std::move(filled);
}

CellColumn::iterator CellColumn::insert(const_iterator pos, std::size_t count, const CellString& value) {
  const auto at = static_cast<std::size_t>(pos - data_);
  if (count == 0) return data_ + at;
  const CellString copy(value);  // value may be one of the cells about to move
  if (size_ + count > cap_) {
    CellColumn grown;
    grown.reserve(Grown(size_ + count));
    std::uninitialized_fill_n(grown.data_ + at, count, copy);
    // The moves cannot throw.
    RelocateCells(data_, at, grown.data_);
    RelocateCells(data_ + at, size_ - at, grown.data_ + at + count);
    grown.size_ = size_ + count;
    size_ = 0;
    *this = std::move(grown);
    return data_ + at;
  }
  // Room enough: the cells from pos on move up by count, the last first.
  const std::size_t tail = size_ - at;
  const std::size_t intoFree = std::min(count, tail);  // tail cells that land past the end
  for (std::size_t i = 0; i < intoFree; ++i) {
    CellString* src = data_ + size_ - 1 - i;
    ::new (static_cast<void*>(src + count)) CellString(std::move(*src));
  }
  for (std::size_t i = tail - intoFree; i-- > 0;) data_[at + i + count] = std::move(data_[at + i]);
  // Places [at, at + count): those below the old end hold moved-from cells, the others
  // (when count exceeds the tail) are free. Only a long text's copy can throw (no memory):
  // the table inserts empty cells.
  for (std::size_t i = 0; i < count; ++i) {
    if (at + i < size_)
      data_[at + i] = copy;
    else
      ::new (static_cast<void*>(data_ + at + i)) CellString(copy);
  }
  size_ += count;
  return data_ + at;
}

CellColumn::iterator CellColumn::erase(const_iterator first, const_iterator last) {
  CellString* f = data_ + (first - data_);
  CellString* l = data_ + (last - data_);
  if (f == l) return f;
  CellString* newEnd = std::move(l, end(), f);
  std::destroy(newEnd, end());
  size_ = static_cast<std::size_t>(newEnd - data_);
  return f;
}

}  // namespace dorove

#pragma once
#include <bit>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

namespace dorove {

// A read-only view of one cell's text. It is a std::string_view, and converts to a
// std::string where one is wanted (a copy).
class CellView : public std::string_view {
 public:
  using std::string_view::string_view;
  constexpr CellView(std::string_view s) : std::string_view(s) {}  // NOLINT: implicit on purpose
  operator std::string() const { return std::string(data(), size()); }  // NOLINT
  std::string str() const { return std::string(data(), size()); }
};

// The text of one cell in 16 bytes: up to 15 bytes are held inside, longer texts on the
// heap. Most cells are short numbers, so a million-case table needs no allocation per
// cell and half the memory of std::string.
class CellString {
 public:
  CellString() noexcept { Clear(); }
  explicit CellString(std::string_view s) { Init(s); }
  CellString(const CellString& o) { Init(o.view()); }
  CellString(CellString&& o) noexcept {
    std::memcpy(buf_, o.buf_, sizeof buf_);
    o.Clear();
  }
  CellString& operator=(const CellString& o) {
    if (this != &o) Assign(o.view());
    return *this;
  }
  CellString& operator=(CellString&& o) noexcept {
    if (this != &o) {
      Release();
      std::memcpy(buf_, o.buf_, sizeof buf_);
      o.Clear();
    }
    return *this;
  }
  CellString& operator=(std::string_view s) {
    Assign(s);
    return *this;
  }
  ~CellString() { Release(); }

  CellView view() const noexcept {
    if (!OnHeap()) return CellView(buf_, static_cast<unsigned char>(buf_[15]));
    const char* p;
    std::memcpy(&p, buf_, sizeof p);
    return CellView(p, HeapLength());
  }
  bool empty() const noexcept { return buf_[15] == 0; }

 private:
  static constexpr unsigned char kHeapTag = 0xFF;
  bool OnHeap() const noexcept { return static_cast<unsigned char>(buf_[15]) == kHeapTag; }
  std::size_t HeapLength() const noexcept {
    std::uint64_t n = 0;  // 56 bits, low byte first
    for (int i = 6; i >= 0; --i) n = (n << 8) | static_cast<unsigned char>(buf_[8 + i]);
    return static_cast<std::size_t>(n);
  }
  void Clear() noexcept { std::memset(buf_, 0, sizeof buf_); }
  void Release() noexcept {
    if (OnHeap()) {
      char* p;
      std::memcpy(&p, buf_, sizeof p);
      delete[] p;
    }
  }
  void Init(std::string_view s) {
    const std::size_t n = s.size();
    if (n <= 15 && std::endian::native == std::endian::little) {
      AssignShort(s.data(), n);
      return;
    }
    Clear();
    if (n <= 15) {
      for (std::size_t i = 0; i < n; ++i) buf_[i] = s[i];
      buf_[15] = static_cast<char>(n);
      return;
    }
    char* p = new char[n];
    std::memcpy(p, s.data(), n);
    std::memcpy(buf_, &p, sizeof p);
    for (int i = 0; i < 7; ++i) buf_[8 + i] = static_cast<char>((static_cast<std::uint64_t>(n) >> (8 * i)) & 0xFF);
    buf_[15] = static_cast<char>(kHeapTag);
  }
  void Assign(std::string_view s) {
    // s may point into this cell's own text: it is read whole before the cell is written.
    if (!OnHeap() && s.size() <= 15) {
      if constexpr (std::endian::native == std::endian::little) {
        AssignShort(s.data(), s.size());
      } else {
        char inside[16] = {};
        if (!s.empty()) std::memcpy(inside, s.data(), s.size());
        inside[15] = static_cast<char>(s.size());
        std::memcpy(buf_, inside, sizeof buf_);
      }
      return;
    }
    CellString tmp(s);
    *this = std::move(tmp);
  }
  // Up to 15 bytes built in two registers from loads that stay inside the text (two
  // overlapping loads for 4..15 bytes, three single bytes below 4), then stored as two
  // words. Building the cell in a stack buffer and copying it out costs a stalled
  // store-to-load forwarding on every cell of a file being read.
  void AssignShort(const char* p, std::size_t n) noexcept {
    std::uint64_t lo = 0, hi = 0;
    if (n >= 8) {
      std::memcpy(&lo, p, 8);
      if (n > 8) {
        std::memcpy(&hi, p + n - 8, 8);
        hi >>= 8 * (16 - n);
      }
    } else if (n >= 4) {
      std::uint32_t a, b;
      std::memcpy(&a, p, 4);
      std::memcpy(&b, p + n - 4, 4);
      lo = a | static_cast<std::uint64_t>(b) << (8 * (n - 4));
    } else if (n > 0) {
      const auto byte = [p](std::size_t i) { return static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])); };
      lo = byte(0) | byte(n / 2) << (8 * (n / 2)) | byte(n - 1) << (8 * (n - 1));
    }
    hi |= static_cast<std::uint64_t>(n) << 56;
    std::memcpy(buf_, &lo, 8);
    std::memcpy(buf_ + 8, &hi, 8);
  }

  alignas(8) char buf_[16];
};

static_assert(sizeof(CellString) == 16);

}  // namespace dorove

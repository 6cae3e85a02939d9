#include "core/common/FieldSplit.h"

#include <cstring>

#include "core/common/TextUtils.h"

namespace dorove {

namespace {

// Splits s on sep; consecutive separators give empty fields and a separator at the very
// end adds none. Fields are trimmed.
size_t SplitOn(std::string_view s, char sep, std::vector<std::string_view>& out, size_t maxFields) {
  size_t count = 0;
  size_t start = 0;
  const size_t n = s.size();
  while (true) {
    const void* hit = start < n ? std::memchr(s.data() + start, sep, n - start) : nullptr;
    size_t end = hit ? static_cast<size_t>(static_cast<const char*>(hit) - s.data()) : n;
    if (count < maxFields) out.push_back(TrimBlanks(s.substr(start, end - start)));
    ++count;
    if (!hit || end + 1 == n) break;
    start = end + 1;
  }
  return count;
}

}  // namespace

size_t SplitDataLineViews(std::string_view line, std::vector<std::string_view>& out, size_t maxFields) {
  out.clear();
  if (line.empty()) return 0;
  if (line.find('\t') != std::string_view::npos) return SplitOn(line, '\t', out, maxFields);
  if (line.find(',') != std::string_view::npos) return SplitOn(line, ',', out, maxFields);
  // Spaces: runs count as one separator and the ends are trimmed, so fields are the
  // runs of other characters, each trimmed of control characters.
  std::string_view t = TrimBlanks(line);
  size_t count = 0;
  size_t i = 0;
  while (i < t.size()) {
    size_t j = t.find(' ', i);
    if (j == std::string_view::npos) j = t.size();
    if (count < maxFields) out.push_back(TrimBlanks(t.substr(i, j - i)));
    ++count;
    i = j;
    while (i < t.size() && t[i] == ' ') ++i;
  }
  return count;
}

std::vector<std::string> SplitDataLine(std::string_view line, bool* truncated, size_t maxFields) {
  std::vector<std::string_view> views;
  size_t count = SplitDataLineViews(line, views, maxFields);
  if (truncated) *truncated = count > maxFields;
  return std::vector<std::string>(views.begin(), views.end());
}

std::vector<std::string> SplitFieldLine(std::string_view line, bool nameEmpty, bool tabsOnly,
                                        bool* truncated, size_t maxFields) {
  std::vector<std::string> out;
  if (truncated) *truncated = false;
  auto isSep = [tabsOnly](char c) { return c == '\t' || (!tabsOnly && (c == ' ' || c == ',')); };
  auto add = [&](std::string field) -> bool {
    if (out.size() >= maxFields) {
      if (truncated) *truncated = true;
      return false;
    }
    out.push_back(std::move(field));
    return true;
  };
  auto emptyField = [&]() {
    return nameEmpty ? "Col" + std::to_string(out.size() + 1) : std::string();
  };
  // A field of control characters alone trims to nothing and counts as empty.
  auto fieldText = [&](size_t from, size_t to) {
    std::string t(TrimBlanks(line.substr(from, to - from)));
    return t.empty() ? emptyField() : t;
  };
  const size_t n = line.size();
  size_t fieldStart = 0;
  bool inField = false;
  for (size_t i = 0; i < n; ++i) {
    const char c = line[i];
    if (!isSep(c)) {
      if (!inField) {
        inField = true;
        fieldStart = i;
      }
      continue;
    }
    if (inField) {
      inField = false;
      if (!add(fieldText(fieldStart, i))) return out;
      if (i + 1 == n && c == '\t' && !add(emptyField())) return out;
    } else if (c == '\t') {
      if (!add(emptyField())) return out;
    }
  }
  if (inField) add(fieldText(fieldStart, n));
  return out;
}

}  // namespace dorove

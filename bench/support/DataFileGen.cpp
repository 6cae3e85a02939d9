/*
 * Writes the tab-separated numeric data file the benchmarks read and gives them paths in the
 * system temporary directory. WriteNumericDataFile builds the text in a string buffer and writes
 * it to disk in chunks. MillionCaseFile writes the shared million-case file only when it is
 * missing, and at most once per process.
 */
#include "support/DataFileGen.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

namespace dorove::bench {

long long WriteNumericDataFile(const std::string& path, int cases, int variables) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  // Returns -1 when the file cannot be opened for writing; nothing is written then.
  if (!f) return -1;
  std::string out;
  // Names line "V1\tV2…\tVn", with a tab only before the second and later names.
  for (int c = 1; c <= variables; ++c) out += (c > 1 ? "\tV" : "V") + std::to_string(c);
  out += "\r\n";
  std::mt19937_64 rng(12345);
  std::normal_distribution<double> dist(74.0, 0.01);
  char buf[32];
  for (int r = 0; r < cases; ++r) {
    for (int c = 0; c < variables; ++c) {
      // With a mean of 74 and a spread of 0.01, "%.3f" gives values like 74.012. That is six
      // characters plus a tab, so about 71 bytes per line of ten values.
      int n = std::snprintf(buf, sizeof buf, "%.3f", dist(rng));
      if (c) out += '\t';
      out.append(buf, static_cast<size_t>(n));
    }
    out += "\r\n";
    // Once the buffer passes 4,194,304 bytes it is written out and emptied, so a million lines
    // (roughly 71 MB) are never held in memory at once.
    if (out.size() > (1u << 22)) {
      std::fwrite(out.data(), 1, out.size(), f);
      out.clear();
    }
  }
  // Writes the last, partly filled buffer.
  std::fwrite(out.data(), 1, out.size(), f);
  std::fclose(f);
  return static_cast<long long>(std::filesystem::file_size(path));
}

std::string BenchFilePath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / name).string();
}

const std::string& MillionCaseFile() {
  static const std::string path = [] {
    std::string p = BenchFilePath("dorove-bench-1e6x10.kivs");
    // A file already in the temporary directory is reused as it is, so only the first run pays for
    // writing it.
    if (!std::filesystem::exists(p)) WriteNumericDataFile(p, 1'000'000, 10);
    return p;
  }();
  return path;
}

}  // namespace dorove::bench

#pragma once
#include <string>

namespace dorove::bench {

// Writes a tab-separated numeric data file of `cases` lines with `variables` values each
// (numbers like "74.012", a names line first) and returns its size in bytes. The values
// come from a fixed-seed generator, so every run reads the same file.
long long WriteNumericDataFile(const std::string& path, int cases, int variables);

// A path in the system temporary directory for a generated file.
std::string BenchFilePath(const std::string& name);

// The million cases of ten numbers the load, save and editor benchmarks share, written
// once into the temporary directory when it is not there yet.
const std::string& MillionCaseFile();

}  // namespace dorove::bench

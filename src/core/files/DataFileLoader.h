#pragma once
// The line-by-line reading of a data file into the table, inside the data file reader.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/Parallel.h"
#include "core/files/DataFile.h"
#include "core/files/PlainDecimal.h"

namespace dorove {

class DataFileLoader {
 public:
  DataFileLoader(DataDocument& doc, long long fileSize, const LoadOptions& options);

  // Complete lines, each ended by its LF (text ends with one). The lines up to the first
  // case go one at a time (they decide the names and the first columns); the others are
  // split into ranges at line ends and parsed on several threads, straight into the
  // table's columns and the numeric copy, then joined in order.
  void Lines(std::string_view text);
  // One line without its LF: the last line of a file that does not end with one.
  void Line(std::string_view raw);
  // Trims the columns to the cases read, stores the descriptions and the editor flags;
  // returns the numeric copy for DataDocument::UpdateData.
  std::vector<ReadColumn> Finish();
  bool truncated() const { return truncated_; }

  struct RangeResult;

 private:
  void OneLine(std::string_view line);
  void Process(std::string_view line);
  void Description(std::string_view line, int row);
  bool Names(std::string_view line);
  void Data(std::string_view line);
  void Block(std::string_view text);
  void ParseRange(std::string_view range, size_t rowBase, RangeResult& out);
  template <class Store, class EndRow>
  void ParseLines(std::string_view range, const char* rangeEnd, size_t cols, RangeResult& out,
                  std::vector<PlainField>& plain, std::vector<std::string_view>& fields, std::string& decoded,
                  Store& store, EndRow& endRow);
  void MakeRoom(size_t end, size_t threads);
  void DropParsed(const std::vector<size_t>& bases, const std::vector<RangeResult>& results);
  void JoinRanges(size_t base, const std::vector<size_t>& bases, std::vector<RangeResult>& results);
  std::vector<std::string_view> SplitRanges(std::string_view text) const;
  void GrowColumns(int columns, size_t rows);
  void SetRows(size_t rows);
  void PrefaultRows(size_t first, size_t end, size_t threads);
  void ReserveRows(size_t linesSoFar, long long bytesSoFar);
  long long Done() const;
  int Percent() const;
  void ReportProgress();

  DataDocument& doc_;
  DataTable& t_;
  const long long fileSize_;
  const int threads_;
  ThreadTeam team_;  // the threads that count, prepare and parse each block
  const size_t minRange_;
  long long bytesRead_ = 0;
  int lineNumber_ = 0;
  int lineCount_ = 0;
  int colCount_ = 1;
  size_t reserved_ = 0;  // rows the columns were sized for (0: not yet)
  bool truncated_ = false;
  bool wantNames_ = false;
  bool wantDesc_ = false;
  int lastPercent_ = -1;
  int linesSinceProgress_ = 0;
  std::vector<std::array<std::string, 4>> desc_;
  std::vector<std::string_view> fields_;
  std::string decoded_;
  std::vector<ReadColumn> values_;  // the numeric copy, one entry per column
};

}  // namespace dorove

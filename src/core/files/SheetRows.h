#pragma once
// The rows of one sheet as the workbook and CSV readers deliver them, and the mapping of
// those rows into the data table (names row, keyword rows, cases).
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/table/DataDocument.h"
#include "core/files/DataFile.h"

namespace dorove {

struct SheetCell {
  enum Kind : unsigned char { Empty, Number, Text, Error };
  Kind kind = Empty;
  double number = 0;
  std::string text;
  void Clear() {
    kind = Empty;
    text.clear();
  }
};

// Readers keep at most this many cells of a row: the 512 variables, the keyword cell of a
// description row and one more to notice a row that is too wide.
inline constexpr int SheetCellLimit = DataTable::MaxColumns + 2;

// Feeds sheet rows into the table, already emptied by New.
class SheetTableBuilder {
 public:
  explicit SheetTableBuilder(DataDocument& doc);

  // One row: sheetRow counts up (gaps are empty rows); cells[0..count) are columns 1...
  // Empty rows after the first non-empty one become empty cases when a later row holds a
  // case; leading and trailing empty rows are no cases.
  void Row(long long sheetRow, std::vector<SheetCell>& cells, int count);
  // Progress of the reader (any unit); true when the user asked to stop.
  bool Progress(long long done, long long total);
  // Ends the load: the table's shape, the messages and the document's state.
  LoadReport Finish(const std::string& path, bool readError, const std::string& errorText);

 private:
  bool Names(std::vector<SheetCell>& cells, int count);
  void Keyword(int row, std::vector<SheetCell>& cells, int count);
  void Case(std::vector<SheetCell>& cells, int count);
  std::string CellText(SheetCell& c);

  DataDocument& doc_;
  DataTable& t_;
  long long lastRow_ = -1;
  long long pendingEmpty_ = 0;
  bool seenRow_ = false;
  int cases_ = 0;
  int colCount_ = 1;
  bool truncated_ = false;
  bool wantNames_ = false;
  bool wantDesc_ = false;
  bool cancelled_ = false;
  long long errorCells_ = 0;
  std::vector<std::array<std::string, 4>> desc_;
};

}  // namespace dorove

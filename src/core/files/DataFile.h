#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "core/table/DataDocument.h"

namespace dorove {

// The data file format: plain text, one case per line, fields separated by tabs (or by
// commas or spaces when read), an optional names line first, "Title:", "USL:",
// "Target:" and "LSL:" description lines anywhere, "*" comment lines. Every extension
// holds the same format. Lines end in LF, CR LF or CR alone; the text is UTF-8 (bytes that
// are not fall back to Windows-1252), or UTF-16 of either byte order when the file starts
// with its byte-order mark.

inline constexpr std::string_view TooManyColumnsWarning =
    "The Maximum Number of Columns was Exceeded. Columns Truncated.";

struct LoadReport {
  bool loaded = false;     // the table was replaced by the file's contents (maybe partly)
  bool truncated = false;  // some line held more than 512 fields
  bool readError = false;  // reading stopped part-way
  bool notText = false;    // most of the first line is NUL bytes: "File Error", nothing read
  bool cancelled = false;  // the user stopped a workbook load or its sheet choice
  // 0 on success; 1 when the user kept the old table (the save question or the sheet
  // choice cancelled); 5 when a workbook read failed part-way; else the system's error
  // number (EILSEQ for a file that is not text).
  int status = 0;
};

// How a text data file is read: in blocks of blockBytes, each split at line ends into
// ranges of at least minRangeBytes that up to `threads` threads parse at once. The table
// is the same whatever the values; they are open for the benchmark and for tests.
struct LoadOptions {
  int threads = 0;               // 0: one per core (at most 8)
  std::size_t blockBytes = 0;    // 0: 4 MiB
  std::size_t minRangeBytes = 0;  // 0: 64 KiB
};

// Reads a data file into the table (after New, which may be cancelled). The report's
// status: 0 on success, 1 when the user cancelled the save question, else the system's
// error number.
// "File Error" when the size cannot be read (missing, not a regular file, no access),
// "File Error!" when the file cannot be opened or a read fails part-way (the cases read
// so far stay). The truncation warning is shown once. A load that truncated or stopped
// on an error leaves the table without a file name, so that a Save cannot overwrite the
// file with less than it holds.
LoadReport FileToDataGrid(DataDocument& doc, const std::string& path, const LoadOptions& options = {});

// The file size in bytes, or -1 (errno-style code in *error) when the file cannot be
// opened read-only or is not a regular file.
long long GetFileLength(const std::string& path, int* error = nullptr);

// Reads the bytes given by read (which returns the count read, 0 at the end, -1 on a read
// error) into the table, already emptied by New. FileToDataGrid's loop, open to tests.
using ReadBytes = std::function<long long(char* buffer, std::size_t size)>;
LoadReport LoadDataStream(DataDocument& doc, const ReadBytes& read, long long fileSize,
                          const std::string& path, const LoadOptions& options = {});

// The reader's line tests, which the writer uses to keep its lines unambiguous.
// A description line: holds ":" and the text up to and including the first ":",
// upper-cased, is "TITLE:", "USL:", "TARGET:" or "LSL:"; returns the row 1-4, else 0.
int DescriptionLineRow(std::string_view line);
// Line 1 read as names: not empty, not a comment or description, holds a text character
// and none of its fields reads as a number.
bool ReadsAsNamesLine(std::string_view line);

// Writes the table, or the selected block when selection is given, as text with CR LF
// line ends, UTF-8 without a byte-order mark, through a temporary file beside the target
// that is renamed over it. names: a names line when the names are not the defaults;
// descriptions: the description lines that have some text (never with a selection).
// On success a whole-table save makes path the table's file name and clears the
// modified flag; a selection save changes neither. On failure shows "Error Writing File"
// and changes nothing. Returns true on success.
bool SaveFile(DataDocument& doc, const std::string& path, bool names, const GridRect* selection,
              bool descriptions);

// The lines SaveFile writes (without line ends), for tests and for dorove-cli.
std::string DataFileText(const DataDocument& doc, bool names, const GridRect* selection, bool descriptions);

// The Save command: SaveFile(current file, names, whole table, descriptions) when the
// table has a file name, else Save As through the hook. True when saved.
bool SaveCommand(DataDocument& doc);

// Opening a file of the recently used list: "File Not Found!" + two line breaks + path
// when it does not exist; only the beep for the extension ".PER"; else FileToDataGrid.
// True when the file was loaded.
bool OpenRecentFile(DataDocument& doc, const std::string& path);

// The Configure Save dialog: which of its three boxes are enabled (and initially
// ticked). The dialog is shown only when one is enabled; otherwise all three choices are
// off.
struct ConfigureSaveModel {
  bool selectionEnabled = false;     // "Save Selection Only": more than one cell selected
  bool namesEnabled = false;         // "Save Variable Names": ModifiedColumnNames
  bool descriptionsEnabled = false;  // "Save Descriptions": some description not empty
  // Whether there is anything to choose; without, the file is saved without asking.
  bool HasChoices() const { return selectionEnabled || namesEnabled || descriptionsEnabled; }
};
ConfigureSaveModel MakeConfigureSaveModel(const DataDocument& doc, long long selectedCells);
// True when some Title, USL, Target or LSL cell of some variable is not empty.
bool HasDescriptions(const DataTable& table);

}  // namespace dorove

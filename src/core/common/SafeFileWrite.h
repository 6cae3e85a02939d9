#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace dorove {

// The one way the program replaces a file (data files, reports, pictures).
//
// Writes the bytes to a temporary file beside the target ("<target>.dorove-tmp"), flushes
// it to disk and renames it over the target, so that a failed or interrupted save never
// destroys the old file. Before anything is written:
//   - a target the user may not write is refused (its directory may allow the rename,
//     but replacing someone else's read-only file is not a save);
//   - a symbolic link is followed and its target replaced, the link stays;
//   - a temporary file left by an earlier save that was killed is removed.
// The new file keeps the permission bits of the one it replaces. A device, pipe or
// socket at path is written into directly instead of being replaced.
// Returns false with the system's reason (strerror, e.g. "No space left on device") in
// error, and its error number in *errorCode when given; nothing temporary is left.
// A report or picture passes the open data file as dataFile: a path that is that file
// (same device and inode, whatever links lead to it) is refused with
// DataFileIsNotAnOutput, and the data file is left alone.
bool WriteFileReplacing(const std::string& path, const std::string& bytes, std::string& error,
                        int* errorCode = nullptr, const std::string& dataFile = std::string());
// The same with the bytes in pieces, written one after the other (a large file made in
// blocks need not be joined into one string first).
bool WriteFileReplacing(const std::string& path, const std::vector<std::string_view>& pieces, std::string& error,
                        int* errorCode = nullptr, const std::string& dataFile = std::string());

// The message every save shows when it fails: "Error Writing File", the path and the
// system's reason, e.g. "Error Writing File: /data/a.kivs: Permission denied".
std::string WriteFailureText(const std::string& path, const std::string& reason);

// The reason a report or picture is not written over the open data file.
inline constexpr const char* DataFileIsNotAnOutput = "it is the data file, which a report or picture never replaces";

// True when both paths name the same existing file (same device and inode), whatever
// symbolic or hard links lead to it.
bool SameFile(const std::string& a, const std::string& b);

}  // namespace dorove

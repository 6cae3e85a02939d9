#pragma once
#include <string>

namespace dorove {

// Writes the bytes to a temporary file beside path and renames it over path, so that a
// failed save never destroys the old file. Returns false with the system's message in
// error when writing or renaming fails (the temporary file is then removed).
bool WriteFileReplacing(const std::string& path, const std::string& bytes, std::string& error);

}  // namespace dorove

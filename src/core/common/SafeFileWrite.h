#pragma once
#include <string>

namespace dorove {

// Writes the bytes to a new temporary file beside path and renames it over path, so that
// a failed save never destroys the old file. The file keeps the permissions of the one
// it replaces; a symbolic link is followed and its target replaced. A device, pipe or
// socket at path is written into directly instead of being replaced. Returns false with
// the system's message in error (and its error number in *errorCode when given) when
// writing or renaming fails; the temporary file is then removed.
bool WriteFileReplacing(const std::string& path, const std::string& bytes, std::string& error,
                        int* errorCode = nullptr);

}  // namespace dorove

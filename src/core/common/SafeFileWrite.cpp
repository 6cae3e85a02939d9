#include "core/common/SafeFileWrite.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace dorove {

namespace fs = std::filesystem;

bool WriteFileReplacing(const std::string& path, const std::string& bytes, std::string& error,
                        int* errorCode) {
  auto fail = [&](int code, const std::string& what) {
    error = what + ": " + std::strerror(code);
    if (errorCode) *errorCode = code;
    return false;
  };
  if (path.empty()) return fail(ENOENT, "Cannot write a file without a name");
  std::error_code ec;
  fs::path target(path);
  if (fs::is_symlink(target, ec)) {
    fs::path resolved = fs::canonical(target, ec);
    if (!ec) target = resolved;
  }
  if (fs::is_directory(target, ec)) return fail(EISDIR, "Cannot replace " + path);
  // A device, pipe or socket is written into, never replaced: renaming over it would put
  // a plain file where the device node was.
  const fs::file_status st = fs::status(target, ec);
  if (!ec && fs::exists(st) && !fs::is_regular_file(st)) {
    std::FILE* out = std::fopen(target.c_str(), "wb");
    if (!out) return fail(errno ? errno : EIO, "Cannot open " + path);
    int code = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size() || std::fflush(out) != 0)
      code = errno ? errno : EIO;
    if (std::fclose(out) != 0 && code == 0) code = errno ? errno : EIO;
    if (code != 0) return fail(code, "Cannot write " + path);
    return true;
  }

  // A new file of our own ("x": never an existing one), so that two saves or a stale
  // temporary file cannot mix.
  std::FILE* f = nullptr;
  fs::path temp;
  for (int attempt = 0; attempt < 100 && !f; ++attempt) {
    temp = target;
    temp += ".dorove-tmp" + std::to_string(attempt);
    errno = 0;
    f = std::fopen(temp.c_str(), "wbx");
    if (!f && errno != EEXIST) return fail(errno ? errno : EIO, "Cannot create " + temp.string());
  }
  if (!f) return fail(EEXIST, "Cannot create " + temp.string());

  int code = 0;
  if (std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fflush(f) != 0)
    code = errno ? errno : EIO;
  if (std::fclose(f) != 0 && code == 0) code = errno ? errno : EIO;
  if (code != 0) {
    fs::remove(temp, ec);
    return fail(code, "Cannot write " + temp.string());
  }
  fs::file_status old = fs::status(target, ec);
  if (!ec && fs::exists(old)) fs::permissions(temp, old.permissions(), ec);
  fs::rename(temp, target, ec);
  if (ec) {
    const int renameCode = ec.value() ? ec.value() : EIO;
    fs::remove(temp, ec);
    return fail(renameCode, "Cannot replace " + path);
  }
  return true;
}

}  // namespace dorove

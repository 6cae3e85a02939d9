#pragma once
#include <string>
#include <string_view>

namespace dorove {

// True when every byte is below 0x80.
bool IsAscii(std::string_view s);

// Text read from files is taken as UTF-8; a byte that does not start a valid UTF-8
// sequence (overlong forms, surrogates and code points above U+10FFFF are invalid) is
// taken as Windows-1252 and converted. The five bytes that code page leaves undefined
// become the control characters of the same number.
std::string DecodeUtf8OrWindows1252(std::string_view bytes);

}  // namespace dorove

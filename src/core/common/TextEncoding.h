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

namespace dorove {

// The byte-order mark at the start of a file, if any.
enum class ByteOrderMark { None, Utf8, Utf16LE, Utf16BE };
ByteOrderMark DetectByteOrderMark(std::string_view start);
// Its length in bytes (0 for None).
size_t ByteOrderMarkLength(ByteOrderMark mark);

// Decodes UTF-16 text (what Windows editors save as "Unicode") to UTF-8, piece by piece:
// an odd byte or a high surrogate at the end of one piece waits for the next. A lone
// surrogate becomes U+FFFD.
class Utf16Decoder {
 public:
  explicit Utf16Decoder(bool bigEndian) : bigEndian_(bigEndian) {}
  // Appends the UTF-8 of bytes to out.
  void Decode(std::string_view bytes, std::string& out);
  // The end of the text: a half unit or a pending high surrogate becomes U+FFFD.
  void Finish(std::string& out);

 private:
  void Unit(char16_t u, std::string& out);
  bool bigEndian_;
  bool haveByte_ = false;
  unsigned char byte_ = 0;
  char16_t high_ = 0;
};

// True when most bytes of the first line of the text (up to its first LF, at most the
// first FirstLineSample bytes) are NUL: wide text without a byte-order mark, or not text.
inline constexpr size_t FirstLineSample = 4096;
bool FirstLineMostlyNul(std::string_view start);

}  // namespace dorove

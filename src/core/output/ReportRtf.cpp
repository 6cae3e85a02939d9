/*
 * Converts a report to a subset of rich text and reads such text back. ReportToRtf writes one text
 * line per report line, and ScaleRtfFontSizes and the save code rely on that. Reading is done by
 * RtfReader, which goes through the text one character at a time, keeps a stack of group states,
 * and rebuilds the lines with Report::Append and EndLine. ScaleReportFonts combines the three
 * steps: it writes the report, rescales every "\fs" size, and reads the result back into the
 * report.
 */
#include "core/output/ReportRtf.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

namespace dorove {

namespace {

// Decodes one UTF-8 sequence at s[i]; invalid bytes give U+FFFD and advance by one.
char32_t NextCodePoint(const std::string& s, size_t& i) {
  const auto b0 = static_cast<unsigned char>(s[i]);
  // The lead byte sets the sequence length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3 and
  // 11110xxx is 4. Any other lead byte, or a sequence cut off by the end of the string, is
  // invalid.
  int len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
  if (len == 0 || i + len > s.size()) {
    ++i;
    return 0xFFFD;
  }
  // The lead byte gives its low 5, 4 or 3 payload bits, and each continuation byte then adds 6
  // more bits.
  char32_t cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
  for (int k = 1; k < len; ++k) {
    const auto b = static_cast<unsigned char>(s[i + k]);
    if ((b & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (b & 0x3F);
  }
  i += len;
  // Overlong forms, surrogates and values beyond U+10FFFF are no characters: they would
  // be written as lone surrogates that read back as something else.
  static constexpr char32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kLeast[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

void AppendUnicodeEscape(std::string& out, unsigned unit) {
  const int n = unit > 0x7FFF ? static_cast<int>(unit) - 0x10000 : static_cast<int>(unit);
  out += "\\u" + std::to_string(n) + "?";
}

std::string EscapeText(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    const char32_t cp = NextCodePoint(text, i);
    if (cp == '\\' || cp == '{' || cp == '}') {
      out += '\\';
      out += static_cast<char>(cp);
    } else if (cp == '\t') {
      // The blank ends the control word, so text that follows it is not read as part of the word.
      out += "\\tab ";
    } else if (cp < 0x20) {
      // other control characters have no place in a report line
    } else if (cp < 0x80) {
      out += static_cast<char>(cp);
    } else if (cp < 0x10000) {
      AppendUnicodeEscape(out, static_cast<unsigned>(cp));
    } else {
      const char32_t v = cp - 0x10000;
      AppendUnicodeEscape(out, 0xD800 + static_cast<unsigned>(v >> 10));
      AppendUnicodeEscape(out, 0xDC00 + static_cast<unsigned>(v & 0x3FF));
    }
  }
  return out;
}

// Only the family control word is chosen here; a name outside this list gets "\fnil".
std::string FontFamily(const std::string& name) {
  if (name == "Courier New" || name == "Courier") return "\\fmodern";
  if (name == "Arial" || name == "Helvetica") return "\\fswiss";
  if (name == "Times New Roman") return "\\froman";
  return "\\fnil";
}

// Windows-1252 bytes 0x80..0x9F; the rest of the code page equals Latin-1.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

char32_t FromCp1252(unsigned byte) {
  return byte >= 0x80 && byte < 0xA0 ? kCp1252High[byte - 0x80] : static_cast<char32_t>(byte);
}

}  // namespace

std::string ReportToRtf(const Report& report) {
  // The default style's font is put first so that it is \f0, which matches the "\deff0" in the
  // header.
  std::vector<std::string> fonts{report.defaultStyle.fontName};
  auto fontIndex = [&](const std::string& name) {
    for (size_t i = 0; i < fonts.size(); ++i)
      if (fonts[i] == name) return i;
    fonts.push_back(name);
    return fonts.size() - 1;
  };
  std::string body;
  const auto& lines = report.Lines();
  for (size_t li = 0; li < lines.size(); ++li) {
    const auto& line = lines[li];
    std::vector<Report::Piece> pieces = line.pieces;
    // An empty line still gets one piece in the default style, so that its font and size are
    // written.
    if (pieces.empty()) pieces.push_back({"", report.defaultStyle});
    for (const auto& p : pieces) {
      // Sizes are stored in half points: 10 points gives \fs20, and 10.25 points rounds 20.5 to
      // \fs21.
      const long fs = std::lround(p.style.size * 2.0);
      // Each piece starts with \plain, so bold and underline from an earlier piece do not carry
      // over.
      body += "\\plain\\f" + std::to_string(fontIndex(p.style.fontName)) + "\\fs" + std::to_string(fs);
      if (p.style.bold) body += "\\b";
      if (p.style.underline) body += "\\ul";
      body += ' ';
      body += EscapeText(p.text);
    }
    // An open last line gets no \par, so reading the text back gives an open last line again.
    const bool open = li + 1 == lines.size() && report.LastLineOpen();
    if (!open) body += "\\par";
    // The '\n' keeps each report line on a rich-text line of its own; the reader ignores raw line
    // breaks.
    body += '\n';
  }
  // The header is built after the body, because the font table is complete only once every piece
  // has been written.
  std::string rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
  for (size_t i = 0; i < fonts.size(); ++i)
    rtf += "{\\f" + std::to_string(i) + FontFamily(fonts[i]) + "\\fcharset0 " + EscapeText(fonts[i]) + ";}";
  rtf += "}\n" + body + "}\n";
  return rtf;
}

namespace {

// A reader of the rich text subset the report writer produces (and what common word
// processors add around it): groups, the font table, font/size/bold/underline, line and
// page ends, tabs, cp1252 escapes and Unicode units. Other destinations are skipped.
class RtfReader {
 public:
  // Both rtf_ and defaultStyle_ are references, so the reader must not outlive the string or the
  // style passed in.
  RtfReader(const std::string& rtf, const TextStyle& defaultStyle) : rtf_(rtf), defaultStyle_(defaultStyle) {
    out_.defaultStyle = defaultStyle;
  }
  // False when the text is not well-formed rich text.
  bool Read();
  const Report& Result() const { return out_; }

 private:
  enum class Dest { Text, FontTable, Skip };
  // Formatting that belongs to a group: a copy is pushed at '{' and restored at '}', so font,
  // size, bold, underline, destination and uc end with their group.
  struct State {
    Dest dest = Dest::Text;
    int font = 0;
    // 24 half points means 12 points when no \fs has been seen.
    int halfPoints = 24;
    bool bold = false;
    bool underline = false;
    int uc = 1;
  };

  // A font number that is missing from the font table falls back to the default style's font name.
  TextStyle Style() const {
    auto it = fontNames_.find(st_.font);
    return TextStyle{it != fontNames_.end() ? it->second : defaultStyle_.fontName, st_.bold, st_.underline,
                     st_.halfPoints / 2.0};
  }
  void Emit(char32_t cp);
  void LineEnd() {
    if (st_.dest == Dest::Text) out_.EndLine(Style());
  }
  // A control symbol (backslash and a non-letter) at i_; false on a bad escape.
  bool ControlSymbol();
  // A control word at i_ with its optional parameter and delimiting blank.
  void ControlWord();
  void ApplyWord(const std::string& word, bool hasParam, long param);
  void UnicodeUnit(long param);

  const std::string& rtf_;
  const TextStyle& defaultStyle_;
  size_t i_ = 0;
  std::vector<State> stack_;
  State st_;
  std::map<int, std::string> fontNames_;
  int defaultFont_ = 0;
  // The \f number of the font-table entry being read; the name collected in fontName_ is stored
  // under it at the next ';'.
  int fontTableNumber_ = 0;
  std::string fontName_;
  int skipAfterUnicode_ = 0;
  char16_t highSurrogate_ = 0;
  // Set by "\*", so that the next control word marks its group as skipped, whatever the word is.
  bool ignorableNext_ = false;
  Report out_;
};

void RtfReader::Emit(char32_t cp) {
  // Every character counts toward the skip, whether it is a literal character or comes from an
  // escape.
  if (skipAfterUnicode_ > 0) {
    --skipAfterUnicode_;
    return;
  }
  if (st_.dest == Dest::FontTable) {
    if (cp < 0x20) return;  // no part of a font's name
    if (cp == ';') {
      while (!fontName_.empty() && fontName_.front() == ' ') fontName_.erase(0, 1);
      fontNames_[fontTableNumber_] = fontName_;
      fontName_.clear();
    } else {
      AppendUtf8(fontName_, cp);
    }
    return;
  }
  if (st_.dest != Dest::Text) return;
  // Raw control characters carry no text in rich text (line ends and tabs are control
  // words), and the writer could not give them back.
  if (cp < 0x20 && cp != '\t') return;
  std::string s;
  AppendUtf8(s, cp);
  // Append merges characters of one style, so emitting one character at a time still builds whole
  // pieces.
  out_.Append(s, Style());
}

bool RtfReader::Read() {
  // The text must begin with "{\rtf"; anything else is rejected before any parsing.
  if (rtf_.compare(0, 5, "{\\rtf") != 0) return false;
  const size_t n = rtf_.size();
  while (i_ < n) {
    const char c = rtf_[i_];
    if (c == '{') {
      stack_.push_back(st_);
      ++i_;
      continue;
    }
    if (c == '}') {
      // A '}' with no open group makes the text malformed.
      if (stack_.empty()) return false;
      st_ = stack_.back();
      stack_.pop_back();
      ++i_;
      // Anything after the outer group's closing brace is ignored.
      if (stack_.empty()) break;  // the document's outer group is closed
      continue;
    }
    // Raw line breaks are not text, so the '\n' that ReportToRtf writes after each line disappears
    // here.
    if (c == '\r' || c == '\n') {
      ++i_;
      continue;
    }
    if (c != '\\') {
      // Bytes that are not control characters are decoded as UTF-8, not as Windows-1252.
      Emit(NextCodePoint(rtf_, i_));
      continue;
    }
    ++i_;
    // A backslash at the very end of the text is rejected.
    if (i_ >= n) return false;
    if (!std::isalpha(static_cast<unsigned char>(rtf_[i_]))) {
      if (!ControlSymbol()) return false;
    } else {
      ControlWord();
    }
  }
  // If the input runs out while groups are still open, the stack is not empty and false is
  // returned.
  return stack_.empty();
}

bool RtfReader::ControlSymbol() {
  const size_t n = rtf_.size();
  const char d = rtf_[i_++];
  switch (d) {
    case '\\': case '{': case '}': Emit(static_cast<char32_t>(d)); break;
    case '~': Emit(0xA0); break;
    case '_': Emit('-'); break;
    case '*': ignorableNext_ = true; break;
    // A backslash followed directly by a line break counts as a paragraph end.
    case '\n': case '\r': LineEnd(); break;
    case '\'': {
      auto hex = [](char h) {
        return h >= '0' && h <= '9' ? h - '0' : h >= 'a' && h <= 'f' ? h - 'a' + 10
             : h >= 'A' && h <= 'F' ? h - 'A' + 10 : -1;
      };
      // Exactly two hex digits are needed; if either is missing or not hex, the read fails.
      if (i_ + 2 > n || hex(rtf_[i_]) < 0 || hex(rtf_[i_ + 1]) < 0) return false;
      const unsigned byte = static_cast<unsigned>(hex(rtf_[i_]) * 16 + hex(rtf_[i_ + 1]));
      i_ += 2;
      Emit(FromCp1252(byte));
      break;
    }
    // Other control symbols are read and dropped.
    default: break;
  }
  return true;
}

void RtfReader::ControlWord() {
  const size_t n = rtf_.size();
  std::string word;
  while (i_ < n && std::isalpha(static_cast<unsigned char>(rtf_[i_]))) word += rtf_[i_++];
  bool hasParam = false;
  long param = 0;
  size_t j = i_;
  const bool neg = j < n && rtf_[j] == '-';
  if (neg) ++j;
  if (j < n && std::isdigit(static_cast<unsigned char>(rtf_[j]))) {
    // Parameters are 16-bit numbers; longer digit runs are held at a bound, never
    // overflowed.
    while (j < n && std::isdigit(static_cast<unsigned char>(rtf_[j])))
      param = std::min(param * 10 + (rtf_[j++] - '0'), 999999L);
    if (neg) param = -param;
    hasParam = true;
    // i_ moves only when digits follow, so in "\b-x" the '-' stays in the text.
    i_ = j;
  }
  // A single blank after a control word is its delimiter and is not text; a second blank is text.
  if (i_ < n && rtf_[i_] == ' ') ++i_;
  if (ignorableNext_) {
    ignorableNext_ = false;
    st_.dest = Dest::Skip;
    return;
  }
  ApplyWord(word, hasParam, param);
}

void RtfReader::ApplyWord(const std::string& word, bool hasParam, long param) {
  if (word == "fonttbl") {
    // Entries inside the table are nested groups, which inherit this destination from the table's
    // group.
    st_.dest = Dest::FontTable;
  } else if (word == "colortbl" || word == "stylesheet" || word == "info" || word == "pict" ||
             word == "header" || word == "footer" || word == "listtable" || word == "listoverridetable" ||
             word == "generator") {
    st_.dest = Dest::Skip;
  } else if (word == "deff") {
    // The number is saved for \plain, which resets the current font to it.
    defaultFont_ = static_cast<int>(param);
  } else if (word == "f") {
    // Inside the font table \f starts an entry; elsewhere it selects the current font.
    if (st_.dest == Dest::FontTable) fontTableNumber_ = static_cast<int>(param);
    else st_.font = static_cast<int>(param);
  } else if (word == "fs") {
    // \fs without a number resets the size to 12 points.
    st_.halfPoints = hasParam ? static_cast<int>(param) : 24;
  } else if (word == "b") {
    st_.bold = !hasParam || param != 0;
  } else if (word == "ul") {
    st_.underline = !hasParam || param != 0;
  } else if (word == "ulnone") {
    st_.underline = false;
  } else if (word == "plain") {
    st_.font = defaultFont_;
    st_.halfPoints = 24;
    st_.bold = false;
    st_.underline = false;
  } else if (word == "par" || word == "line") {
    LineEnd();
  } else if (word == "page") {
    if (st_.dest == Dest::Text) {
      // An open line is closed first, so the page mark always stands on a line of its own.
      if (out_.LastLineOpen()) out_.EndLine(Style());
      out_.Append(std::string(PageMark) + "\n", Style());
    }
  } else if (word == "tab") {
    Emit('\t');
  } else if (word == "uc") {
    st_.uc = static_cast<int>(param);
  } else if (word == "u") {
    UnicodeUnit(param);
  }
}

// A UTF-16 unit; a surrogate pair makes one character.
void RtfReader::UnicodeUnit(long param) {
  // Negative parameters are wrapped into 16 bits, so -3 becomes 0xFFFD and -10179 becomes 0xD83D.
  const unsigned unit = static_cast<unsigned>(param < 0 ? param + 0x10000 : param) & 0xFFFF;
  const bool high = unit >= 0xD800 && unit < 0xDC00, low = unit >= 0xDC00 && unit < 0xE000;
  // A surrogate without its partner is no character (written back it would read as
  // something else): it reads as the replacement character.
  if (highSurrogate_ && !low) {
    Emit(0xFFFD);
    highSurrogate_ = 0;
  }
  if (high) {
    // The high unit is held until the next unit arrives; nothing is emitted for it yet.
    highSurrogate_ = static_cast<char16_t>(unit);
  } else if (low && highSurrogate_) {
    Emit(0x10000 + ((static_cast<char32_t>(highSurrogate_) - 0xD800) << 10) + (unit - 0xDC00));
    highSurrogate_ = 0;
  } else {
    // A low surrogate without a high one before it becomes U+FFFD; any other unit is emitted as it
    // is.
    Emit(low ? 0xFFFD : unit);
  }
  // The count is set after every unit, including a held high surrogate, so the fallback after each
  // unit of a pair is skipped.
  skipAfterUnicode_ = st_.uc;
}

}  // namespace

bool ReportFromRtf(const std::string& rtf, Report& report) {
  // The reader builds its own Report, so a failed read leaves the caller's report exactly as it
  // was.
  RtfReader reader(rtf, report.defaultStyle);
  if (!reader.Read()) return false;
  report.SetLines(reader.Result().Lines(), reader.Result().LastLineOpen());
  return true;
}

std::string ScaleRtfFontSizes(const std::string& rtf, int step, double factor) {
  std::string out;
  out.reserve(rtf.size());
  size_t lineStart = 0;
  while (lineStart < rtf.size()) {
    size_t lineEnd = rtf.find('\n', lineStart);
    lineEnd = lineEnd == std::string::npos ? rtf.size() : lineEnd + 1;
    const std::string line = rtf.substr(lineStart, lineEnd - lineStart);
    size_t i = 0;
    while (i < line.size()) {
      // A preceding backslash means the "\fs" is escaped text. The digit test keeps words such as
      // "\fswiss" from matching.
      const bool isFs = line.compare(i, 3, "\\fs") == 0 && (i == 0 || line[i - 1] != '\\') &&
                        i + 3 < line.size() && std::isdigit(static_cast<unsigned char>(line[i + 3]));
      if (!isFs) {
        out += line[i++];
        continue;
      }
      size_t j = i + 3;
      long n = 0;
      while (j < line.size() && std::isdigit(static_cast<unsigned char>(line[j])))
        n = std::min(n * 10 + (line[j++] - '0'), 999999L);
      // Examples: \fs20 with factor 1 and step +1 becomes \fs22, and with factor 1.5 and step 0 it
      // becomes \fs30. nearbyint rounds in the current rounding mode, which by default sends ties
      // to even, so 21 times 0.5 gives 10.
      long scaled = std::lround(std::nearbyint(static_cast<double>(n) * factor)) + 2L * step;
      if (scaled < 2) scaled = 2;
      out += "\\fs" + std::to_string(scaled);
      i = j;
    }
    lineStart = lineEnd;
  }
  return out;
}

bool ScaleReportFonts(Report& report, int step, double factor) {
  if (report.Empty()) return false;
  // The report's lines are replaced by the result of reading the rescaled text back; defaultStyle
  // stays as it was.
  return ReportFromRtf(ScaleRtfFontSizes(ReportToRtf(report), step, factor), report);
}

}  // namespace dorove

/*
 * Opens a zip package read-only with libzip and gives out its parts either whole or streamed
 * through expat into a Handler. Parse reads each chunk straight into expat's own buffer and ends
 * with an empty final call, so the XML is never gathered into one string. The static callbacks
 * reach the handler through an ExpatState passed as user data, and they strip namespace prefixes
 * from element names. Each failure is kept as text in error_, which a later failing call
 * overwrites, and stopped_ marks a parse that the handler's Progress ended.
 */
#include "core/files/ZipXml.h"

#include <expat.h>
#include <zip.h>

#include <memory>
#include <vector>

namespace dorove {

namespace {

// Turns a code returned by zip_open into libzip's message through a temporary zip_error_t, which
// is finalised only after the text has been copied out.
std::string ZipErrorText(int code) {
  zip_error_t e;
  zip_error_init_with_code(&e, code);
  std::string s = zip_error_strerror(&e);
  zip_error_fini(&e);
  return s;
}

struct ExpatState {
  ZipArchive::Handler* handler;
};

void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char** attrs) {
  static_cast<ExpatState*>(data)->handler->Start(LocalName(name), attrs);
}
void XMLCALL OnEnd(void* data, const XML_Char* name) {
  static_cast<ExpatState*>(data)->handler->End(LocalName(name));
}
void XMLCALL OnText(void* data, const XML_Char* s, int len) {
  static_cast<ExpatState*>(data)->handler->Text(std::string_view(s, static_cast<size_t>(len)));
}

struct ZipFileCloser {
  void operator()(zip_file_t* f) const { zip_fclose(f); }
};
struct ParserFree {
  void operator()(XML_ParserStruct* p) const { XML_ParserFree(p); }
};

}  // namespace

// Uses the last colon, so "x:row" gives "row" and a name without a colon comes back whole.
std::string_view LocalName(std::string_view name) {
  const size_t colon = name.rfind(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// Walks expat's flat name/value array two entries at a time up to the null name; a null array
// gives nullptr.
const char* XmlAttr(const char** attrs, std::string_view localName) {
  for (size_t i = 0; attrs && attrs[i]; i += 2)
    if (LocalName(attrs[i]) == localName) return attrs[i + 1];
  return nullptr;
}

ZipArchive::ZipArchive(const std::string& path) {
  int err = 0;
  zip_ = zip_open(path.c_str(), ZIP_RDONLY, &err);
  if (!zip_) error_ = ZipErrorText(err);
}

ZipArchive::~ZipArchive() {
  // zip_discard closes the read-only archive without writing anything back.
  if (zip_) zip_discard(zip_);
}

bool ZipArchive::Has(const std::string& name) const {
  return zip_ && zip_name_locate(zip_, name.c_str(), ZIP_FL_NOCASE) >= 0;
}

long long ZipArchive::Size(const std::string& name) const {
  zip_stat_t st;
  if (!zip_ || zip_stat(zip_, name.c_str(), ZIP_FL_NOCASE, &st) != 0 || !(st.valid & ZIP_STAT_SIZE)) return -1;
  return static_cast<long long>(st.size);
}

bool ZipArchive::Read(const std::string& name, std::string& out) {
  out.clear();
  std::unique_ptr<zip_file_t, ZipFileCloser> f(zip_ ? zip_fopen(zip_, name.c_str(), ZIP_FL_NOCASE) : nullptr);
  if (!f) {
    // When the archive never opened, error_ keeps the message set by the constructor.
    error_ = zip_ ? zip_error_strerror(zip_get_error(zip_)) : error_;
    return false;
  }
  std::vector<char> buf(1 << 16);
  for (;;) {
    const zip_int64_t got = zip_fread(f.get(), buf.data(), buf.size());
    if (got < 0) {
      error_ = zip_error_strerror(zip_file_get_error(f.get()));
      return false;
    }
    if (got == 0) return true;
    out.append(buf.data(), static_cast<size_t>(got));
  }
}

bool ZipArchive::Parse(const std::string& name, Handler& handler) {
  stopped_ = false;
  std::unique_ptr<zip_file_t, ZipFileCloser> f(zip_ ? zip_fopen(zip_, name.c_str(), ZIP_FL_NOCASE) : nullptr);
  if (!f) {
    error_ = zip_ ? zip_error_strerror(zip_get_error(zip_)) : error_;
    return false;
  }
  // The size is -1 when it is not known, and Progress receives it as it is.
  const long long total = Size(name);
  std::unique_ptr<XML_ParserStruct, ParserFree> parser(XML_ParserCreate(nullptr));
  ExpatState state{&handler};
  XML_SetUserData(parser.get(), &state);
  XML_SetElementHandler(parser.get(), OnStart, OnEnd);
  XML_SetCharacterDataHandler(parser.get(), OnText);
  constexpr int kChunk = 1 << 18;
  long long done = 0;
  for (;;) {
    // Reading straight into expat's buffer spares a copy; each pass asks for 256 KiB.
    void* buf = XML_GetBuffer(parser.get(), kChunk);
    if (!buf) {
      error_ = "out of memory";
      return false;
    }
    const zip_int64_t got = zip_fread(f.get(), buf, kChunk);
    if (got < 0) {
      error_ = zip_error_strerror(zip_file_get_error(f.get()));
      return false;
    }
    // A read of zero bytes is the end of the part, so that call is marked final and lets expat
    // report unclosed elements.
    if (XML_ParseBuffer(parser.get(), static_cast<int>(got), got == 0) == XML_STATUS_ERROR) {
      error_ = std::string("XML error: ") + XML_ErrorString(XML_GetErrorCode(parser.get()));
      return false;
    }
    if (got == 0) return true;
    done += got;
    // Progress is asked only after a chunk that held bytes, and it receives the running
    // uncompressed count.
    if (handler.Progress(done, total)) {
      stopped_ = true;
      error_ = "stopped";
      return false;
    }
  }
}

}  // namespace dorove

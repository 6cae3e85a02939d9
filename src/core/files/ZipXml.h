#pragma once
// Zip archives of XML parts (.xlsx, .ods) read with libzip and expat, part by part and
// streaming, so that a large sheet is never held in memory as text.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct zip;

namespace dorove {

class ZipArchive {
 public:
  // Opens the archive; on failure ok() is false and error() says why.
  explicit ZipArchive(const std::string& path);
  ~ZipArchive();
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  bool ok() const { return zip_ != nullptr; }
  const std::string& error() const { return error_; }
  // Whether a part exists (names compared without regard to case, as package parts are).
  bool Has(const std::string& name) const;
  // The uncompressed size of a part, -1 when it does not exist.
  long long Size(const std::string& name) const;
  // The whole part; false with error() set when it is missing, encrypted or damaged.
  bool Read(const std::string& name, std::string& out);

  // Streams a part through an XML handler; false with error() set on a read or XML
  // error, or when the handler stopped the parse (then stopped() is true).
  class Handler {
   public:
    virtual ~Handler() = default;
    // name without its namespace prefix; attrs as expat gives them (name, value, ...,
    // nullptr), names with their prefixes.
    virtual void Start(std::string_view name, const char** attrs) = 0;
    virtual void End(std::string_view name) = 0;
    virtual void Text(std::string_view text) = 0;
    // Called between chunks with the uncompressed bytes read; true stops the parse.
    virtual bool Progress(long long /*done*/, long long /*total*/) { return false; }
  };
  bool Parse(const std::string& name, Handler& handler);
  bool stopped() const { return stopped_; }

 private:
  struct zip* zip_ = nullptr;
  std::string error_;
  bool stopped_ = false;
};

// An attribute's value by its name without prefix; nullptr when absent.
const char* XmlAttr(const char** attrs, std::string_view localName);
// The name without its namespace prefix.
std::string_view LocalName(std::string_view name);

}  // namespace dorove

#pragma once
// The JSON writer of every dorove-cli command's --json output. It streams: text goes to
// the output stream through a small buffer as it is written, so a large result (an
// 89 MB point table) is never held whole in memory, neither as a tree nor as one text.
// Commas and nesting are tracked; a number is the shortest text that reads back to the
// same double (FormatGeneral, with "E" exponents, which JSON allows); the missing-value
// marker and non-finite numbers are null; texts are UTF-8 with the JSON escapes. Nothing
// depends on the locale.
#include <iosfwd>
#include <string>
#include <vector>

namespace dorove::cli {

class JsonWriter {
 public:
  explicit JsonWriter(std::ostream& out);
  // Writes what is still buffered.
  ~JsonWriter();
  JsonWriter(const JsonWriter&) = delete;
  JsonWriter& operator=(const JsonWriter&) = delete;

  void BeginObject();
  // Closing the outermost object or array ends the output with a line break and
  // flushes it.
  void EndObject();
  void BeginArray();
  void EndArray();
  // The key of the next value inside an object.
  void Key(const std::string& key);

  void String(const std::string& s);
  void Number(double x);
  void Integer(long long i);
  void Bool(bool b);
  void Null();

  // Key and value in one.
  void Field(const std::string& key, const std::string& s) { Key(key); String(s); }
  void Field(const std::string& key, const char* s) { Key(key); String(s); }
  void Field(const std::string& key, double x) { Key(key); Number(x); }
  void Field(const std::string& key, int i) { Key(key); Integer(i); }
  void Field(const std::string& key, bool b) { Key(key); Bool(b); }

  // The JSON text of a number as Number writes it ("null" for none).
  static std::string NumberText(double x);
  static std::string Escape(const std::string& s);

 private:
  void BeforeValue();
  void Close(char bracket);
  void Flush();
  std::ostream& out_;
  std::string buffer_;
  std::vector<bool> first_;  // per open container: nothing written in it yet
  bool afterKey_ = false;
};

}  // namespace dorove::cli

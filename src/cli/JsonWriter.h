#pragma once
#include <string>
#include <vector>

namespace dorove::cli {

// A small streaming JSON writer for the --json output: commas and nesting are tracked,
// numbers have 17 significant digits, the missing-value marker and non-finite numbers are
// null, texts are UTF-8 with the JSON escapes.
class JsonWriter {
 public:
  void BeginObject();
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

  const std::string& Text() const { return out_; }

  static std::string Escape(const std::string& s);

 private:
  void BeforeValue();
  std::string out_;
  std::vector<bool> first_;  // per open container: nothing written in it yet
  bool afterKey_ = false;
};

}  // namespace dorove::cli

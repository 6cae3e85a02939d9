#include "cli/JsonWriter.h"

#include <cmath>
#include <cstdio>

#include "core/common/Constants.h"
#include "core/common/NumberFormat.h"

namespace dorove::cli {

void JsonWriter::BeforeValue() {
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!first_.empty()) {
    if (!first_.back()) out_ += ',';
    first_.back() = false;
  }
}

void JsonWriter::BeginObject() {
  BeforeValue();
  out_ += '{';
  first_.push_back(true);
}

void JsonWriter::EndObject() {
  out_ += '}';
  first_.pop_back();
}

void JsonWriter::BeginArray() {
  BeforeValue();
  out_ += '[';
  first_.push_back(true);
}

void JsonWriter::EndArray() {
  out_ += ']';
  first_.pop_back();
}

void JsonWriter::Key(const std::string& key) {
  BeforeValue();
  out_ += Escape(key);
  out_ += ':';
  afterKey_ = true;
}

void JsonWriter::String(const std::string& s) {
  BeforeValue();
  out_ += Escape(s);
}

void JsonWriter::Number(double x) {
  if (IsMissing(x) || !std::isfinite(x)) {
    Null();
    return;
  }
  BeforeValue();
  out_ += FormatGeneralDigits(x, 17);
}

void JsonWriter::Integer(long long i) {
  BeforeValue();
  out_ += std::to_string(i);
}

void JsonWriter::Bool(bool b) {
  BeforeValue();
  out_ += b ? "true" : "false";
}

void JsonWriter::Null() {
  BeforeValue();
  out_ += "null";
}

std::string JsonWriter::Escape(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
  return out;
}

}  // namespace dorove::cli

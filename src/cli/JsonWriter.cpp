/*
 * Builds JSON text in a string buffer and writes it to the output stream in chunks. Each value
 * writer first calls BeforeValue, which flushes once the buffer reaches FlushAt and inserts the
 * comma between siblings. It decides on the comma from the per-container flags in first_ and from
 * afterKey_, so a value right after its key gets no comma. Begin calls push a flag and Close pops
 * it; closing the outermost container adds a line break and flushes the buffer and the stream.
 */
#include "cli/JsonWriter.h"

#include <cmath>
#include <cstdio>
#include <ostream>

#include "core/common/Constants.h"
#include "core/common/NumberFormat.h"

namespace dorove::cli {

namespace {
// The buffer goes to the stream when it holds this much.
constexpr size_t FlushAt = 1 << 16;
}  // namespace

// The extra room covers text appended after the buffer reaches FlushAt, because the size check
// runs only before each value, not after.
JsonWriter::JsonWriter(std::ostream& out) : out_(out) { buffer_.reserve(FlushAt + 1024); }

JsonWriter::~JsonWriter() { Flush(); }

void JsonWriter::Flush() {
  out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  buffer_.clear();
}

void JsonWriter::BeforeValue() {
  if (buffer_.size() >= FlushAt) Flush();
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  // At top level first_ is empty, so values written one after another there get no comma between
  // them.
  if (!first_.empty()) {
    if (!first_.back()) buffer_ += ',';
    first_.back() = false;
  }
}

void JsonWriter::Close(char bracket) {
  buffer_ += bracket;
  first_.pop_back();
  if (first_.empty()) {
    buffer_ += '\n';
    Flush();
    out_.flush();
  }
}

void JsonWriter::BeginObject() {
  BeforeValue();
  buffer_ += '{';
  first_.push_back(true);
}

void JsonWriter::EndObject() { Close('}'); }

void JsonWriter::BeginArray() {
  BeforeValue();
  buffer_ += '[';
  first_.push_back(true);
}

void JsonWriter::EndArray() { Close(']'); }

void JsonWriter::Key(const std::string& key) {
  BeforeValue();
  buffer_ += Escape(key);
  buffer_ += ':';
  afterKey_ = true;
}

void JsonWriter::String(const std::string& s) {
  BeforeValue();
  buffer_ += Escape(s);
}

std::string JsonWriter::NumberText(double x) {
  // JSON has no text for NaN or infinity, so those and the missing-value marker all become null.
  if (IsMissing(x) || !std::isfinite(x)) return "null";
  return FormatGeneral(x);
}

void JsonWriter::Number(double x) {
  BeforeValue();
  buffer_ += NumberText(x);
}

void JsonWriter::Integer(long long i) {
  BeforeValue();
  buffer_ += std::to_string(i);
}

void JsonWriter::Bool(bool b) {
  BeforeValue();
  buffer_ += b ? "true" : "false";
}

void JsonWriter::Null() {
  BeforeValue();
  buffer_ += "null";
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

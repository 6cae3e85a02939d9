/*
 * Splits command-line words into flags, valued options and positional arguments against an
 * OptionSpec, and guards outputs against the data file. ParseArgs fills a ParsedArgs that Value
 * and All read back. RefuseInputsAsOutputs finds each output option's value and compares it with
 * every other word through RefuseDataFileAsOutput, which relies on SameFile.
 */
#include "cli/CliArgs.h"

#include <algorithm>

#include "core/common/SafeFileWrite.h"

namespace dorove::cli {

std::optional<std::string> ParsedArgs::Value(const std::string& opt) const {
  auto it = values.find(opt);
  // Repeated options keep every value; for "--var a --var b" this returns "b".
  if (it == values.end() || it->second.empty()) return std::nullopt;
  return it->second.back();
}

std::vector<std::string> ParsedArgs::All(const std::string& opt) const {
  auto it = values.find(opt);
  return it == values.end() ? std::vector<std::string>{} : it->second;
}

std::optional<ParsedArgs> ParseArgs(const std::vector<std::string>& words, const OptionSpec& spec,
                                    std::string& error) {
  ParsedArgs out;
  for (size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    // A lone "-" is positional. Any other word starting with '-', including a negative number such
    // as "-5", is treated as an option and refused unless the spec lists it.
    if (w.size() > 1 && w[0] == '-' && w != "-") {
      if (spec.flags.count(w)) {
        out.flags.insert(w);
      } else if (spec.withValue.count(w)) {
        if (i + 1 >= words.size()) {
          error = "option " + w + " needs a value";
          return std::nullopt;
        }
        // The next word is taken as the value even when it looks like an option: in "--var
        // --json", "--json" becomes the value of --var.
        out.values[w].push_back(words[++i]);
      } else {
        error = "unknown option " + w;
        return std::nullopt;
      }
    } else {
      out.positional.push_back(w);
    }
  }
  return out;
}

const std::vector<std::string>& OutputOptions() {
  static const std::vector<std::string> options = {"--report", "--image"};
  return options;
}

bool RefuseDataFileAsOutput(const std::string& dataPath, const std::string& outPath, std::string& error) {
  if (!SameFile(dataPath, outPath)) return false;
  error = "the output file " + outPath + " is the data file " + dataPath + "; the data file is never written";
  return true;
}

bool RefuseInputsAsOutputs(const std::vector<std::string>& words, std::string& error) {
  const auto& outputs = OutputOptions();
  // An output option as the last word has no value to check; ParseArgs reports that case as a
  // missing value.
  for (size_t i = 0; i + 1 < words.size(); ++i) {
    if (std::find(outputs.begin(), outputs.end(), words[i]) == outputs.end()) continue;
    for (size_t j = 0; j < words.size(); ++j)
      if (j != i + 1 && RefuseDataFileAsOutput(words[j], words[i + 1], error)) return true;
  }
  return false;
}

}  // namespace dorove::cli

#include "cli/CliArgs.h"

namespace dorove::cli {

std::optional<std::string> ParsedArgs::Value(const std::string& opt) const {
  auto it = values.find(opt);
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
    if (w.size() > 1 && w[0] == '-' && w != "-") {
      if (spec.flags.count(w)) {
        out.flags.insert(w);
      } else if (spec.withValue.count(w)) {
        if (i + 1 >= words.size()) {
          error = "option " + w + " needs a value";
          return std::nullopt;
        }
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

}  // namespace dorove::cli

// The option tables and docs/CLI.md describe the same command line: every option a
// command's table holds is described in that command's section of docs/CLI.md (the
// shared ones in their shared section), and every option a section names is one the
// command takes.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "cli/CliData.h"
#include "cli/CliFilters.h"
#include "cli/CliOptions.h"
#include "support/TempDir.h"

namespace dorove::cli {
namespace {

// The sections of docs/CLI.md by their heading ("## Output", "### varchart"), each up to
// the next heading.
std::map<std::string, std::string> DocSections() {
  const std::string text = testing::ReadAll(DOROVE_TEST_DATA_DIR "/../../docs/CLI.md");
  std::map<std::string, std::string> sections;
  std::string heading;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    if (line.rfind("## ", 0) == 0 || line.rfind("### ", 0) == 0)
      heading = line;
    else
      sections[heading] += line + "\n";
    start = end + 1;
  }
  return sections;
}

// Every "--name" in a text: two dashes, a lower-case letter, then letters and digits
// in groups joined by single dashes. (A hand scan: std::regex trips a false
// maybe-uninitialized warning of GCC 12 under the sanitizers.)
std::set<std::string> OptionsNamed(const std::string& text) {
  const auto word = [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); };
  std::set<std::string> names;
  size_t i = 0;
  while (i + 2 < text.size()) {
    if (text[i] != '-' || text[i + 1] != '-' || text[i + 2] < 'a' || text[i + 2] > 'z') {
      ++i;
      continue;
    }
    size_t end = i + 3;
    while (end < text.size() && word(text[end])) ++end;
    while (end + 1 < text.size() && text[end] == '-' && word(text[end + 1])) {
      end += 2;
      while (end < text.size() && word(text[end])) ++end;
    }
    names.insert(text.substr(i, end - i));
    i = end;
  }
  return names;
}

std::set<std::string> Names(const std::vector<CliOption>& options) {
  std::set<std::string> names;
  for (const CliOption& o : options) names.insert(o.name);
  return names;
}

TEST(OptionTables, DocsDescribeEveryCommandsOptions) {
  const auto sections = DocSections();
  for (const CommandOptions* table : AllCommandOptions()) {
    SCOPED_TRACE(table->command);
    const auto section = sections.find(std::string("### ") + table->command);
    ASSERT_NE(section, sections.end());
    const std::set<std::string> documented = OptionsNamed(section->second);
    const std::vector<CliOption> all = AllOptions(*table);
    EXPECT_EQ(Names(all).size(), all.size()) << "an option is in the table twice";
    for (const CliOption& o : table->options) EXPECT_TRUE(documented.count(o.name)) << o.name << " is not documented";
    for (const std::string& name : documented) EXPECT_TRUE(Names(all).count(name)) << name << " is not taken";
  }
}

TEST(OptionTables, SharedSectionsDescribeTheSharedOptions) {
  const auto sections = DocSections();
  const auto named = [&](const std::string& heading) {
    const auto it = sections.find(heading);
    EXPECT_NE(it, sections.end()) << heading;
    return it == sections.end() ? std::set<std::string>{} : OptionsNamed(it->second);
  };
  EXPECT_EQ(named("## Data files and workbooks"), Names({SheetOption()}));
  EXPECT_EQ(named("## Case filters (every analysis command)"), Names(CaseFilterOptions()));
  // Output names only what every command with JSON output takes.
  EXPECT_EQ(named("## Output"), Names({JsonOption()}));
  // The picture rules hold in every chart command: what they name, each takes.
  const std::set<std::string> picture = named("## Pictures (varchart, attrchart, capability)");
  EXPECT_TRUE(picture.count("--image") && picture.count("--size"));
  for (const CommandOptions* table : {&VarChartOptions(), &AttrChartOptions(), &CapabilityOptions()})
    for (const std::string& name : picture) EXPECT_TRUE(Names(AllOptions(*table)).count(name)) << table->command << " " << name;
}

}  // namespace
}  // namespace dorove::cli

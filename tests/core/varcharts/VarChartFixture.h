#pragma once
// A variables chart as the setup window and its Action leave it, on a small data table:
// the fixture of the point table and report tests.

#include <gtest/gtest.h>

#include <charconv>
#include <string>
#include <vector>

#include "core/app/Workspace.h"
#include "core/common/UserPrompts.h"
#include "core/varcharts/VarPointTable.h"
#include "core/varcharts/VarSetupModel.h"

namespace dorove::test {

// Each column: its name, then its cells.
using Cols = std::vector<std::vector<std::string>>;

// A column of numbers, each written as the shortest text that reads back to it.
inline std::vector<std::string> Numbers(const std::string& name, const std::vector<double>& v) {
  std::vector<std::string> c{name};
  for (double x : v) {
    char buf[32];
    const auto end = std::to_chars(buf, buf + sizeof buf, x).ptr;
    c.emplace_back(buf, end);
  }
  return c;
}

// Puts the columns into the workspace's table.
inline void FillTable(Workspace& ws, const Cols& cols) {
  size_t cases = 1;
  for (const auto& c : cols) cases = std::max(cases, c.size() - 1);
  ws.data.table.Resize(static_cast<int>(cols.size()), static_cast<int>(cases));
  for (size_t c = 0; c < cols.size(); ++c) {
    ws.data.SetColumnName(static_cast<int>(c) + 1, cols[c][0]);
    for (size_t r = 1; r < cols[c].size(); ++r)
      ws.data.table.SetText(static_cast<int>(c) + 1, static_cast<int>(r), cols[c][r]);
  }
  ws.data.UpdateData();
}

// The table, the setup as the window would leave it, then the Action and the first chart.
struct VarChartFixture {
  Workspace ws;
  VarSetupModel m;
  VarChartSession session{ws.VarCharts()};
  ScriptedPrompts prompts;

  explicit VarChartFixture(const Cols& cols) {
    FillTable(ws, cols);
    std::vector<std::string> headers;
    for (int c = 1; c <= ws.data.MaxCol(); ++c) headers.push_back(ws.data.ColumnName(c));
    m.Reset(headers);
  }
  // The specification limits of a column.
  void Specs(int col, const std::string& usl, const std::string& target, const std::string& lsl) {
    ws.data.table.SetDesc(col, DescUSL, usl);
    ws.data.table.SetDesc(col, DescTarget, target);
    ws.data.table.SetDesc(col, DescLSL, lsl);
  }
  // The place of a caption among a list's choices.
  static int Index(const ChoiceList& list, const std::string& caption) {
    for (size_t i = 0; i < list.Items.size(); ++i)
      if (list.Items[i] == caption) return static_cast<int>(i);
    ADD_FAILURE() << "not offered: " << caption;
    return 0;
  }
  std::vector<VarChartListEntry> Action() {
    ScopedPrompts scope(prompts);
    EXPECT_TRUE(ValidateVarSetup(m, ws.varChart, prompts));
    session.SetupRunInfo(m, prompts);
    return session.BuildChartList();
  }
  // The first chart with points.
  const VarChartData& First() {
    auto list = Action();
    EXPECT_FALSE(list.empty());
    if (!list.empty()) session.RebuildChart(list[0]);
    return session.Chart;
  }
  double At(int row, int i) const { return session.Chart.Table[row][i]; }
};

}  // namespace dorove::test

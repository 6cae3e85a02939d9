#pragma once
// The case-filter options every analysis command of dorove-cli accepts:
//   --missing 'REL VALUE' (up to two), --process-if 'VAR REL VALUE' (up to two), --or,
//   --transform NAME, --a A --b B --c C, --normal-first, --seed N, --blank-commas yes|no.
// They build the three filters exactly as the desktop program's dialogs do.
#include <string>
#include <vector>

#include "cli/CliArgs.h"
#include "cli/CliOptions.h"
#include "core/common/UserPrompts.h"

namespace dorove {
struct Workspace;
}

namespace dorove::cli {

// The filter options, in the help's order.
const std::vector<CliOption>& CaseFilterOptions();

// A variable named by its name or its 1-based column number; 0 when there is none.
int FindVariable(const Workspace& ws, const std::string& text);

// Applies the filter options to the workspace after its data file was loaded. On a bad
// value (unknown variable, unreadable number, unknown relation or transform, too many
// conditions) returns false with a one-line reason: the command then exits with
// ExitBadCommandLine.
bool ApplyFilterOptions(const ParsedArgs& args, Workspace& ws, std::string& error);

// True when a transform met a value outside its domain while the analysis ran ("Transform
// Error - Turning Off Transform!" was logged). The desktop program shows the untransformed
// result after the message; dorove-cli was asked for the transformed one, which did not
// run, so the command exits with ExitAnalysisFailed after the message.
bool TransformFailed(const ScriptedPrompts& prompts);

}  // namespace dorove::cli

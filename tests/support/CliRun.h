/*
 * Builds one shell command line, with an optional env prefix before the quoted binary and its
 * arguments. It runs the line with popen, reading standard output into memory, while standard
 * error is redirected to a file in a temporary folder that is read back after pclose.
 */
#pragma once
// Runs the real dorove-cli binary and collects its exit status and output.
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace dorove::testing {

struct CliResult {
  int exit = -1;
  std::string out, err;
};

// Each embedded quote becomes '\'' (close, escaped quote, reopen), so it's turns into 'it'\''s'.
inline std::string ShellQuote(const std::string& s) {
  std::string q = "'";
  for (char c : s) {
    if (c == '\'')
      q += "'\\''";
    else
      q += c;
  }
  q += '\'';
  return q;
}

// env: "NAME=VALUE" settings added to the program's environment.
inline CliResult RunCliBinary(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
  TempDir dir;
  const std::string errFile = dir.File("stderr");
  std::string cmd;
  if (!env.empty()) {
    cmd = "env";
    for (const auto& e : env) cmd += ' ' + ShellQuote(e);
    cmd += ' ';
  }
  cmd += ShellQuote(DOROVE_CLI_PATH);
  for (const auto& a : args) {
    cmd += ' ';
    cmd += ShellQuote(a);
  }
  cmd += " 2>";
  cmd += ShellQuote(errFile);
  CliResult r;
  if (std::FILE* p = popen(cmd.c_str(), "r")) {
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    const int status = pclose(p);
    // The exit code stays -1 when popen fails or the process ends by a signal.
    r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // The file is read only after pclose, once the process has finished writing it.
  r.err = ReadAll(errFile);
  return r;
}

}  // namespace dorove::testing

// Runs a shell command for tests that drive an executable, keeping what it printed and its exit code.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace gw::testing {

struct CommandOutcome {
  int exitCode = -1;  // -1 when the command could not start or did not exit normally
  std::string output;
};

inline CommandOutcome RunCommand(const std::string& command) {
  CommandOutcome outcome;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return outcome;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) outcome.output.append(buffer, n);
  const int status = pclose(pipe);
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

}  // namespace gw::testing

// Start-up cost, one fresh process per iteration, each paired with its floor:
//   BM_BootWindowFloor   gw_boot_floor: SDL video, window, GL context, one cleared frame, until it is shown
//   BM_BootWindowGame    greenwave (windowed): from the spawn to its "first_frame" event
//   BM_BootHeadlessFloor greenwave --version: loading the executable and its libraries, and exiting
//   BM_BootHeadlessGame  greenwave --headless --frames 1: start-up, one frame, exit
// Windowed cases need a display (run under xvfb-run) and skip without one. Both games share one data
// folder made once, so they time a returning player's start rather than the first ever. Run with
// --benchmark_enable_random_interleaving=true --benchmark_repetitions=N to spread machine noise evenly.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

const std::string& DataDir() {
  static const std::string dir = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "gw-boot-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return std::string("/tmp");
    return pattern;
  }();
  return dir;
}

struct Child {
  pid_t pid = -1;
  int output = -1;  // read end of the child's standard output
};

Child Spawn(const std::vector<std::string>& args) {
  std::array<int, 2> pipeEnds{};
  if (pipe(pipeEnds.data()) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  Child child;
  if (posix_spawn(&child.pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) child.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  child.output = pipeEnds[0];
  return child;
}

// Reads the child's output until a line holds `marker` (true) or the output ends (false).
bool WaitForLine(int fd, const std::string& marker) {
  std::string seen;
  std::array<char, 4096> buffer{};
  for (;;) {
    const ssize_t got = read(fd, buffer.data(), buffer.size());
    if (got <= 0) return false;
    seen.append(buffer.data(), static_cast<size_t>(got));
    if (seen.find(marker) != std::string::npos) return true;
  }
}

// Drains the output and reaps the child; its exit status.
int Finish(Child& child) {
  std::array<char, 4096> buffer{};
  while (read(child.output, buffer.data(), buffer.size()) > 0) {
  }
  close(child.output);
  int status = 0;
  waitpid(child.pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Times each start up to the marker line, or to the exit when the marker is empty.
void TimeStarts(benchmark::State& state, const std::vector<std::string>& args, const std::string& marker) {
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    Child child = Spawn(args);
    if (child.pid < 0) {
      state.SkipWithError("could not start the program");
      return;
    }
    const bool marked = marker.empty() || WaitForLine(child.output, marker);
    const Clock::time_point shown = Clock::now();
    const int status = Finish(child);
    const Clock::time_point end = Clock::now();
    if (!marked || status != 0) {
      state.SkipWithError(("the program failed (exit " + std::to_string(status) + ")").c_str());
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>((marker.empty() ? end : shown) - start).count());
  }
}

bool HaveDisplay(benchmark::State& state) {
  if (std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr) return true;
  state.SkipWithError("no display: run under xvfb-run");
  return false;
}

const std::vector<std::string> kGameArgs = {GW_GAME_PATH, "--assets", GW_ASSETS_DIR};

std::vector<std::string> GameArgs(std::initializer_list<std::string> more) {
  std::vector<std::string> args = kGameArgs;
  args.insert(args.end(), {"--data-dir", DataDir()});
  args.insert(args.end(), more);
  return args;
}

void BM_BootWindowFloor(benchmark::State& state) {
  if (HaveDisplay(state)) TimeStarts(state, {GW_FLOOR_PATH}, "first_frame");
}

void BM_BootWindowGame(benchmark::State& state) {
  if (HaveDisplay(state)) TimeStarts(state, GameArgs({"--events", "--frames", "2"}), "first_frame");
}

void BM_BootHeadlessFloor(benchmark::State& state) {
  TimeStarts(state, {GW_GAME_PATH, "--version"}, "");
}

void BM_BootHeadlessGame(benchmark::State& state) {
  TimeStarts(state, GameArgs({"--headless", "--frames", "1"}), "");
}

BENCHMARK(BM_BootWindowFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(BM_BootWindowGame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(BM_BootHeadlessFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(BM_BootHeadlessGame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace

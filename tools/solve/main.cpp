// The level solver on the command line. Proves levels of the level list solvable and prints, per level,
// its par (fewest taps that win), how many distinct first taps lose, the dead ends met, the states
// searched, the attempts and frames played and the time taken; with --verify it also checks each level
// against what its file records (its par, the mechanic it teaches) and probes the timing of taps. --jobs N
// (the machine's threads by default, at most 8) is how many levels --all judges at once (each with two
// attempts at once), or how many attempts --level plays at once; the table is the same for any N.
//   gw_solve [--assets DIR] (--all | --level N) [--verify] [--timing] [--max-states N] [--jobs N]
//   [--show-win]
// GW_SOLVE_TRACE=1 prints every attempt the search plays (its taps, outcome and state key).
// Exits with 0 when every level is solved (and, with --verify, passes its checks), 1 when one is not or
// cannot be built, 2 on a bad command line.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "levelcheck/LevelSession.h"
#include "platform/app/desktop/RunOptions.h"
#include "solve/LevelVerdict.h"
#include "solve/ParallelJudge.h"

namespace {

struct Options {
  std::filesystem::path assets = gw::RunOptions::DefaultAssetsDir();
  bool all = false;
  std::optional<int> level;  // one-based
  solve::VerdictOptions verdict;
  bool showWin = false;
};

int Usage(const std::string& why) {
  std::cerr << "gw_solve: " << why << "\n"
            << "usage: gw_solve [--assets DIR] (--all | --level N) [--verify] [--timing] [--max-states N] "
               "[--jobs N] [--show-win]\n";
  return 2;
}

int Number(const std::string& text, const char* what) {
  size_t used = 0;
  const int value = std::stoi(text, &used);
  if (used != text.size() || value < 1)
    throw std::invalid_argument(std::string(what) + " must be a number from 1");
  return value;
}

// Levels (with --all) or attempts (with --level) at once: the machine's threads, at most 8.
int DefaultJobs() {
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
}

Options Parse(int argc, char** argv) {
  Options options;
  options.verdict.limits.jobs = DefaultJobs();
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::invalid_argument(std::string(arg) + " needs a value");
      return argv[++i];
    };
    if (arg == "--all") {
      options.all = true;
    } else if (arg == "--verify") {
      options.verdict.verify = true;
    } else if (arg == "--timing") {
      options.verdict.timing = true;
    } else if (arg == "--show-win") {
      options.showWin = true;
    } else if (arg == "--assets") {
      options.assets = value();
    } else if (arg == "--level") {
      options.level = Number(value(), "--level");
    } else if (arg == "--jobs") {
      options.verdict.limits.jobs = Number(value(), "--jobs");
    } else if (arg == "--max-states") {
      options.verdict.limits.maxStates = Number(value(), "--max-states");
    } else {
      throw std::invalid_argument("unknown option " + std::string(arg));
    }
  }
  if (options.all == options.level.has_value()) throw std::invalid_argument("give either --all or --level N");
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  try {
    options = Parse(argc, argv);
  } catch (const std::logic_error& e) {
    return Usage(e.what());
  }
  bool clean = true;
  try {
    levelcheck::LevelSession session(options.assets, 0);
    const int count = session.levelCount();
    const int first = options.level ? *options.level - 1 : 0;
    const int last = options.level ? first + 1 : count;
    if (first >= count)
      throw std::runtime_error("there is no level " + std::to_string(first + 1) + " (the list has " +
                               std::to_string(count) + ")");
    std::cout << solve::VerdictHeader() << "\n";
    double levelSeconds = 0.;
    auto print = [&](const solve::LevelVerdict& verdict) {
      levelSeconds += verdict.seconds;
      std::cout << solve::VerdictRow(verdict) << std::endl;
      for (const std::string& problem : verdict.problems) std::cout << "    " << problem << "\n";
      if (options.showWin) std::cout << "    win: " << solve::Describe(verdict.result.winningTaps) << "\n";
      clean = clean && verdict.problems.empty();
    };
    const auto start = std::chrono::steady_clock::now();
    if (options.level) {
      print(solve::Judge(session, first, options.verdict));
    } else {
      // Levels side by side, each with a couple of attempts at once.
      std::vector<int> levels;
      for (int index = first; index < last; ++index) levels.push_back(index);
      solve::VerdictOptions each = options.verdict;
      each.limits.jobs = std::min(2, options.verdict.limits.jobs);
      solve::JudgeInParallel(session, levels, each, options.verdict.limits.jobs, print);
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d level(s) in %.2f s (%.2f s a level; the levels' own times add up to %.2f s)\n",
                last - first, wall, wall / (last - first), levelSeconds);
  } catch (const std::exception& e) {
    std::cerr << "gw_solve: " << e.what() << "\n";
    return 1;
  }
  return clean ? 0 : 1;
}

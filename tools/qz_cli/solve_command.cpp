// qz-cli solve FILE...: solves puzzle files with the window's solver; one file prints the picture it
// reached, several print one line each.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "model/puzzle_model.h"
#include "solver/solve_run.h"
#include "solver/solver.h"
#include "tools/qz_cli/commands.h"
#include "tools/qz_cli/output_text.h"
#include "tools/qz_cli/puzzle_loading.h"

namespace qz::cli {

namespace {

constexpr const char* SolveHelp =
    "Usage: qz-cli solve FILE... [--engine lines|steps] [--jobs N]\n"
    "\n"
    "Solves the puzzle in FILE by line reasoning, as Solve > Start does: a .qzp parameter file, a\n"
    "webpbn .xml, .non or .nin file, or a .qzc or .qze picture whose clues are derived first (the\n"
    "same for a .xml or .non file holding only a picture). Prints 'solved' or 'incomplete'\n"
    "with the time in milliseconds, then the picture, one text line per row: '?' undecided,\n"
    "'.' background, 'a' to 'p' the colours 2 to 17.\n"
    "\n"
    "With several files, solves them all and prints one line per file in the order given:\n"
    "'FILE: solved N ms', 'FILE: incomplete N ms' or 'FILE: refused REASON'.\n"
    "\n"
    "  --engine lines  complete reasoning on each changed line (the default, as Solve > Start)\n"
    "  --engine steps  the deduction steps and the placement enumeration; slower, same pictures\n"
    "  --jobs N        solve N files at a time (default: the number of processors)\n"
    "\n"
    "Exit status: 0 every puzzle solved completely, 1 cells left undecided, 2 a file cannot be read\n"
    "or is refused, or the arguments are wrong.\n";

struct SolveRequest {
  SolveEngine engine = SolveEngine::CompleteLines;
  int jobs = 0;  // 0: one per processor
  std::vector<std::string> files;
};

constexpr const char* EngineNeed = "the engines are 'lines' and 'steps'";
constexpr const char* JobsNeed = "a whole number of files at a time, 1 to 9999";

// The request, or the line that names what is wrong in `error`.
std::optional<SolveRequest> parseArguments(const Arguments& arguments, std::string& error) {
  SolveRequest request;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const bool hasValue = i + 1 < arguments.size();
    if (argument == "--engine") {
      if (!hasValue) {
        error = missingValue(argument, EngineNeed);
        return std::nullopt;
      }
      const std::string& name = arguments[++i];
      if (name != "lines" && name != "steps") {
        error = badValue(argument, name, EngineNeed);
        return std::nullopt;
      }
      request.engine = name == "steps" ? SolveEngine::Steps : SolveEngine::CompleteLines;
    } else if (argument == "--jobs") {
      if (!hasValue) {
        error = missingValue(argument, JobsNeed);
        return std::nullopt;
      }
      const std::optional<int> jobs = parseCount(arguments[++i], 4);
      if (!jobs || *jobs < 1) {
        error = badValue(argument, arguments[i], JobsNeed);
        return std::nullopt;
      }
      request.jobs = *jobs;
    } else if (argument.starts_with("--")) {
      error = unknownOption("solve", argument);
      return std::nullopt;
    } else {
      request.files.push_back(argument);
    }
  }
  if (request.files.empty()) {
    error = "no FILE given. Usage: qz-cli solve FILE... [--engine lines|steps] [--jobs N]";
    return std::nullopt;
  }
  return request;
}

// The end of one file's solve.
struct SolveOutcome {
  std::optional<std::string> refusal;
  bool solved = false;
  long long elapsedMs = 0;
};

// Solves one file on the given solver; the solver keeps the picture it reached.
SolveOutcome solveFile(const std::string& path, SolveEngine engine, Solver& solver) {
  SolveOutcome outcome;
  auto model = std::make_unique<PuzzleModel>();
  outcome.refusal = loadPuzzle(path, *model);
  if (outcome.refusal) return outcome;
  // The check of Solve > Start: damaged clues are refused; a line without clues is all background.
  if (const std::optional<ClueError> error = findDamagedClues(*model)) {
    outcome.refusal = clueErrorText(*error);
    return outcome;
  }
  solver.engine = engine;
  solver.setUp(*model);
  SolveRun run(solver);
  run.start();
  run.runToEnd();
  outcome.solved = run.solvedCompletely();
  outcome.elapsedMs = run.elapsedMs();
  return outcome;
}

void printPicture(const Solver& solver) {
  std::string row;
  for (int y = 0; y < solver.rowCount; ++y) {
    row.clear();
    for (int x = 0; x < solver.columnCount; ++x) row += cellCharacter(solver.cell(x, y));
    std::printf("%s\n", row.c_str());
  }
}

int solveOne(const std::string& path, SolveEngine engine) {
  Solver solver;
  const SolveOutcome outcome = solveFile(path, engine, solver);
  if (outcome.refusal) {
    std::fprintf(stderr, "qz-cli solve: %s: %s\n", printableName(path).c_str(), outcome.refusal->c_str());
    return 2;
  }
  std::printf("%s %lld ms\n", outcome.solved ? "solved" : "incomplete", outcome.elapsedMs);
  printPicture(solver);
  return outcome.solved ? 0 : 1;
}

// The outcomes of a batch, filled in by the workers in any order and printed in the order given.
class Batch {
 public:
  explicit Batch(std::size_t size) : outcomes_(size), done_(size, false) {}

  void finish(std::size_t index, SolveOutcome outcome) {
    {
      std::lock_guard lock(mutex_);
      outcomes_[index] = std::move(outcome);
      done_[index] = true;
    }
    finished_.notify_all();
  }

  const SolveOutcome& await(std::size_t index) {
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [&] { return done_[index]; });
    return outcomes_[index];
  }

 private:
  std::mutex mutex_;
  std::condition_variable finished_;
  std::vector<SolveOutcome> outcomes_;
  std::vector<bool> done_;
};

int solveMany(const SolveRequest& request) {
  const std::size_t count = request.files.size();
  const unsigned processors = std::max(1u, std::thread::hardware_concurrency());
  const std::size_t jobs = std::min<std::size_t>(request.jobs > 0 ? unsigned(request.jobs) : processors, count);
  Batch batch(count);
  std::atomic<std::size_t> next{0};
  std::vector<std::thread> workers;
  for (std::size_t j = 0; j < jobs; ++j)
    workers.emplace_back([&] {
      auto solver = std::make_unique<Solver>();
      for (std::size_t i; (i = next.fetch_add(1)) < count;)
        batch.finish(i, solveFile(request.files[i], request.engine, *solver));
    });
  int status = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const SolveOutcome& outcome = batch.await(i);
    const std::string printed = printableName(request.files[i]);
    const char* path = printed.c_str();
    if (outcome.refusal) {
      std::printf("%s: refused %s\n", path, outcome.refusal->c_str());
      status = 2;
    } else {
      std::printf("%s: %s %lld ms\n", path, outcome.solved ? "solved" : "incomplete", outcome.elapsedMs);
      if (!outcome.solved && status == 0) status = 1;
    }
    std::fflush(stdout);
  }
  for (std::thread& worker : workers) worker.join();
  return status;
}

}  // namespace

int solveCommand(const Arguments& arguments) {
  if (asksForHelp(arguments)) {
    std::fputs(SolveHelp, stdout);
    return 0;
  }
  std::string error;
  const std::optional<SolveRequest> request = parseArguments(arguments, error);
  if (!request) return argumentError("solve", error);
  if (request->files.size() == 1) return solveOne(request->files[0], request->engine);
  return solveMany(*request);
}

}  // namespace qz::cli

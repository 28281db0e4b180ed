// qz-cli hint PUZZLE [--cells PICTURE]: the hint the play mode gives for the puzzle and the player's cells,
// on one line.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "check/complete_check.h"
#include "formats/puzzle_files.h"
#include "model/puzzle_model.h"
#include "play/hint.h"
#include "tools/qz_cli/commands.h"
#include "tools/qz_cli/puzzle_loading.h"

namespace qz::cli {

namespace {

constexpr const char* HintHelp =
    "Usage: qz-cli hint PUZZLE [--cells PICTURE]\n"
    "\n"
    "Prints on one line the hint the play mode gives for PUZZLE (.qzp, .qzc, .qze, .xml, .non or\n"
    ".nin) when the player holds the cells of PICTURE, a .qzc of the puzzle's size with unknown cells\n"
    "as ColorIndex 0 and marked ones as 1 (without it, every cell unknown):\n"
    "\n"
    "  solved              the filled cells give every clue\n"
    "  mistakes PAIRS      the filled or marked cells that differ from the solution (from every\n"
    "                      solution found, when there are several)\n"
    "  line row N PAIRS    the cells the line computation decides on row N (the line deciding most)\n"
    "  line column N PAIRS the same on column N\n"
    "  reveal PAIR         no line decides anything: one cell of the unique solution\n"
    "  stuck               no line decides anything, and the puzzle has several solutions (or its\n"
    "                      check gave up), so no cell can be revealed\n"
    "\n"
    "A PAIR is x:y=c: x the column and y the row counted from 1, c the solution's ColorIndex (1\n"
    "background, 2 to 17 the colours). N counts from 1. The solution comes from the complete check,\n"
    "given 10 seconds; on a puzzle with several solutions, or when the check gives up, the hints are\n"
    "line reasoning alone.\n"
    "\n"
    "Exit status: 0 a hint was printed; 2 a file cannot be read or is refused, the puzzle has no\n"
    "solution, or the arguments are wrong.\n";

constexpr const char* Usage = "Usage: qz-cli hint PUZZLE [--cells PICTURE]";

struct HintRequest {
  std::string puzzle;
  std::optional<std::string> cells;
};

std::optional<HintRequest> parseArguments(const Arguments& arguments, std::string& error) {
  HintRequest request;
  bool puzzleGiven = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--cells") {
      if (i + 1 == arguments.size()) {
        error = missingValue(argument, "a .qzc picture of the player's cells");
        return std::nullopt;
      }
      request.cells = arguments[++i];
    } else if (argument.starts_with("--")) {
      error = unknownOption("hint", argument);
      return std::nullopt;
    } else if (puzzleGiven) {
      error = "one PUZZLE only. " + std::string(Usage);
      return std::nullopt;
    } else {
      request.puzzle = argument;
      puzzleGiven = true;
    }
  }
  if (!puzzleGiven) {
    error = "no PUZZLE given. " + std::string(Usage);
    return std::nullopt;
  }
  return request;
}

// The player's cells from a picture file of the puzzle's size, or the reason it is refused.
std::optional<std::string> loadCells(const std::string& path, const CheckPuzzle& puzzle, PlayerBoard& board) {
  const std::optional<PuzzleFormat> format = formatOfPath(path);
  if (format != PuzzleFormat::Color && format != PuzzleFormat::Compact && format != PuzzleFormat::Draft)
    return "the player's cells are a picture: a .qzc, .qze or .drf file";
  auto model = std::make_unique<PuzzleModel>();
  if (FileStatus read = readPuzzleFile(path, *format, *model); !read) return "Can not load file: " + read.reason();
  if (model->width != puzzle.width || model->height != puzzle.height)
    return "the cells are " + std::to_string(model->width) + " x " + std::to_string(model->height) + ", the puzzle " +
           std::to_string(puzzle.width) + " x " + std::to_string(puzzle.height);
  board = PlayerBoard(puzzle.width, puzzle.height);
  for (int x = 0; x < puzzle.width; ++x)
    for (int y = 0; y < puzzle.height; ++y) {
      const ColorIndex cell = model->picture[x][y];
      if (cell > LastDrawingColor)
        return "cell " + std::to_string(x + 1) + ":" + std::to_string(y + 1) + " holds " + std::to_string(cell) +
               ", not 0 (unknown), 1 (background) or a colour 2 to 17";
      board.set(x, y, cell);
    }
  return std::nullopt;
}

std::string pairs(const std::vector<PlacedCell>& cells) {
  std::string text;
  for (const PlacedCell& cell : cells)
    text += " " + std::to_string(cell.x + 1) + ":" + std::to_string(cell.y + 1) + "=" + std::to_string(cell.value);
  return text;
}

std::string hintLine(const Hint& hint) {
  switch (hint.kind) {
    case HintKind::Solved: return "solved";
    case HintKind::Mistakes: return "mistakes" + pairs(hint.cells);
    case HintKind::Line:
      return std::string("line ") + (hint.line.column ? "column " : "row ") + std::to_string(hint.line.index + 1) +
             pairs(hint.cells);
    case HintKind::Reveal: return "reveal" + pairs(hint.cells);
    case HintKind::Stuck: return "stuck";
    case HintKind::NoSolution: return "";
  }
  return "";
}

int refuse(const std::string& path, const std::string& reason) {
  std::fprintf(stderr, "qz-cli hint: %s: %s\n", path.c_str(), reason.c_str());
  return 2;
}

}  // namespace

int hintCommand(const Arguments& arguments) {
  if (asksForHelp(arguments)) {
    std::fputs(HintHelp, stdout);
    return 0;
  }
  std::string error;
  const std::optional<HintRequest> request = parseArguments(arguments, error);
  if (!request) return argumentError("hint", error);

  auto model = std::make_unique<PuzzleModel>();
  if (std::optional<std::string> refusal = loadPuzzle(request->puzzle, *model))
    return refuse(request->puzzle, *refusal);
  if (const std::optional<ClueError> damage = findDamagedClues(*model))
    return refuse(request->puzzle, clueErrorText(*damage));
  const CheckPuzzle puzzle = CheckPuzzle::fromModel(*model);
  PlayerBoard board(puzzle.width, puzzle.height);
  if (request->cells)
    if (std::optional<std::string> refusal = loadCells(*request->cells, puzzle, board))
      return refuse(*request->cells, *refusal);

  CheckStop stop;
  stop.restart(HintCheckTimeLimit);
  const CheckResult check = checkPuzzle(*model, CheckOptions{}, stop);
  const Hint hint = findHint(puzzle, board, check);
  if (hint.kind == HintKind::NoSolution) return refuse(request->puzzle, "no picture has these clues");
  std::printf("%s\n", hintLine(hint).c_str());
  return 0;
}

}  // namespace qz::cli

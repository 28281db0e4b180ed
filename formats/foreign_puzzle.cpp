// Checking a puzzle read from another program's file and storing it in the model.
#include "formats/foreign_puzzle.h"

#include <algorithm>

#include "formats/clue_text.h"

namespace qz {

namespace {

// Colours for the slots whose file names a colour without giving its RGB: the New dialog's three
// colours first, then others that stay apart from each other and from the background.
constexpr ColorValue DefaultDrawingColors[MostForeignColors] = {
    rgb(250, 10, 10),  rgb(10, 250, 10), rgb(10, 10, 250),   rgb(250, 200, 10),  rgb(160, 40, 200), rgb(10, 200, 220),
    rgb(250, 120, 10), rgb(120, 70, 20), rgb(250, 120, 200), rgb(60, 60, 60),    rgb(130, 200, 60), rgb(20, 90, 40),
    rgb(20, 40, 120),  rgb(180, 20, 80), rgb(250, 250, 120), rgb(120, 120, 200),
};

// A slot holding 0 is an empty slot, so pure black is kept one step above it.
ColorValue slotValue(ColorValue value) { return value == 0 ? rgb(1, 1, 1) : value; }

std::string sizeText(const ForeignPuzzle& puzzle) {
  return std::to_string(puzzle.width) + " x " + std::to_string(puzzle.height);
}

int minimalLength(const ForeignLine& line) {
  long long total = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    total += line[i].length;
    if (i > 0 && line[i].color == line[i - 1].color) ++total;
  }
  return int(std::min<long long>(total, capacity));
}

// The first line whose blocks do not fit it, as clue validation words it.
FileStatus lineError(const std::vector<ForeignLine>& lines, int side, ClueError::Kind tooLong) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool badLength = std::any_of(lines[i].begin(), lines[i].end(), [](const ForeignBlock& b) {
      return b.length < 1 || b.length > LargestPictureSide;
    });
    if (badLength || minimalLength(lines[i]) > side) return refusal(clueErrorText({tooLong, int(i)}));
  }
  return {};
}

FileStatus findError(const ForeignPuzzle& puzzle) {
  if (!isPictureSide(puzzle.width) || !isPictureSide(puzzle.height)) {
    // A side read as LargestCount may have been any longer number: no size is shown rather than a cut one.
    const bool cut = puzzle.width == LargestCount || puzzle.height == LargestCount;
    return refusal("Размер " + (cut ? std::string() : sizeText(puzzle) + " ") +
                   "вне пределов: стороны картинки от 1 до 127 клеток");
  }
  if (puzzle.colors().size() > std::size_t(MostForeignColors))
    return refusal("Цветов " + std::to_string(puzzle.colors().size()) + ", а их может быть не больше 16");
  const bool hasClues = !puzzle.columns.empty() || !puzzle.rows.empty();
  if (!hasClues && puzzle.goal.empty()) return refusal("В файле нет ни оцифровки, ни картинки");
  if (hasClues &&
      (puzzle.columns.size() != std::size_t(puzzle.width) || puzzle.rows.size() != std::size_t(puzzle.height)))
    return refusal("Число строк оцифровки не совпадает с размером " + sizeText(puzzle));
  if (!hasClues && puzzle.goal.size() != std::size_t(puzzle.width) * std::size_t(puzzle.height))
    return refusal("Картинка не совпадает с размером " + sizeText(puzzle));
  if (FileStatus columns = lineError(puzzle.columns, puzzle.height, ClueError::Kind::ColumnTooLong); !columns)
    return columns;
  return lineError(puzzle.rows, puzzle.width, ClueError::Kind::RowTooLong);
}

void storePalette(const ForeignPuzzle& puzzle, PuzzleModel& model) {
  const auto& colors = puzzle.colors();
  const bool anyRgb = puzzle.backgroundRgb ||
                      std::any_of(colors.begin(), colors.end(), [](const auto& c) { return c.rgb.has_value(); });
  // A file with one colour and no RGB at all is black-and-white: it gets the palette New gives one.
  const bool blackAndWhite = colors.size() <= 1 && !anyRgb;
  model.loadDefaultPalette(blackAndWhite ? PuzzleType::BlackAndWhite : PuzzleType::Colour);
  if (!blackAndWhite) {
    for (int slot = FirstDrawingColor; slot <= LastDrawingColor; ++slot) model.palette[slot] = 0;
    for (std::size_t i = 0; i < colors.size(); ++i)
      model.palette[FirstDrawingColor + i] = slotValue(colors[i].rgb.value_or(DefaultDrawingColors[i]));
  }
  if (puzzle.backgroundRgb) model.palette[BackgroundColor] = slotValue(*puzzle.backgroundRgb);
}

ColorIndex slotOf(int foreignColor) {
  return foreignColor == ForeignBackground ? BackgroundColor : ColorIndex(FirstDrawingColor + foreignColor);
}

void storeLines(const std::vector<ForeignLine>& lines, std::array<std::int8_t, capacity>& counts,
                Grid<std::int8_t>& lengths, Grid<ColorIndex>& colors) {
  for (std::size_t line = 0; line < lines.size(); ++line) {
    counts[line] = std::int8_t(lines[line].size());
    for (std::size_t i = 0; i < lines[line].size(); ++i) {
      lengths[int(line)][i] = std::int8_t(lines[line][i].length);
      colors[int(line)][i] = slotOf(lines[line][i].color);
    }
  }
}

std::size_t goalIndex(const ForeignPuzzle& puzzle, int x, int y) {
  return std::size_t(y) * std::size_t(puzzle.width) + std::size_t(x);
}

// The blocks one line of the goal makes: `cells` cells from `first`, `step` apart.
ForeignLine goalRuns(const ForeignPuzzle& puzzle, std::size_t first, std::size_t step, std::size_t cells) {
  ForeignLine runs;
  int previous = ForeignBackground;
  for (std::size_t i = 0; i < cells; ++i) {
    const int color = puzzle.goal[first + i * step];
    if (color != ForeignBackground && color == previous) ++runs.back().length;
    else if (color != ForeignBackground) runs.push_back({1, color});
    previous = color;
  }
  return runs;
}

bool sameBlocks(const ForeignLine& a, const ForeignLine& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const ForeignBlock& x, const ForeignBlock& y) {
    return x.length == y.length && x.color == y.color;
  });
}

}  // namespace

std::optional<ColorValue> parseHexColor(std::string_view text) {
  if (!text.empty() && text[0] == '#') text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 6) return std::nullopt;
  int digits[6] = {};
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = char(text[i] | 0x20);
    if (c >= '0' && c <= '9') digits[i] = c - '0';
    else if (c >= 'a' && c <= 'f') digits[i] = c - 'a' + 10;
    else return std::nullopt;
  }
  // "f80" is short for "ff8800".
  if (text.size() == 3) return rgb(digits[0] * 17, digits[1] * 17, digits[2] * 17);
  return rgb(digits[0] * 16 + digits[1], digits[2] * 16 + digits[3], digits[4] * 16 + digits[5]);
}

std::string hexColor(ColorValue value) {
  static const char digits[] = "0123456789abcdef";
  std::string text;
  for (int component : {redOf(value), greenOf(value), blueOf(value)}) {
    text += digits[component >> 4];
    text += digits[component & 15];
  }
  return text;
}

int ForeignPuzzle::colorIndex(const std::string& key) {
  for (std::size_t i = 0; i < colors_.size(); ++i)
    if (colors_[i].key == key) return int(i);
  colors_.push_back({key, std::nullopt});
  return int(colors_.size() - 1);
}

bool goalSolvesClueLines(const ForeignPuzzle& puzzle) {
  const std::size_t width = std::size_t(puzzle.width), height = std::size_t(puzzle.height);
  if (puzzle.goal.size() != width * height || puzzle.columns.size() != width || puzzle.rows.size() != height)
    return false;
  for (std::size_t y = 0; y < height; ++y)
    if (!sameBlocks(goalRuns(puzzle, y * width, 1, width), puzzle.rows[y])) return false;
  for (std::size_t x = 0; x < width; ++x)
    if (!sameBlocks(goalRuns(puzzle, x, width, height), puzzle.columns[x])) return false;
  return true;
}

bool ForeignPuzzle::hasColor(const std::string& key) const {
  return std::any_of(colors_.begin(), colors_.end(), [&](const Color& c) { return c.key == key; });
}

FileStatus storeForeignPuzzle(const ForeignPuzzle& puzzle, PuzzleModel& model) {
  if (FileStatus error = findError(puzzle); !error) return error;
  model.width = std::int8_t(puzzle.width);
  model.height = std::int8_t(puzzle.height);
  storePalette(puzzle, model);
  if (puzzle.columns.empty() && puzzle.rows.empty()) {
    for (int y = 0; y < puzzle.height; ++y)
      for (int x = 0; x < puzzle.width; ++x) model.picture[x][y] = slotOf(puzzle.goal[goalIndex(puzzle, x, y)]);
    model.deriveCluesFromPicture();
    return {};
  }
  model.picture.fill(UnknownColor);
  storeLines(puzzle.columns, model.columnClueCount, model.columnClueLength, model.columnClueColor);
  storeLines(puzzle.rows, model.rowClueCount, model.rowClueLength, model.rowClueColor);
  model.fitClueAreaToClues();
  model.knownSolution.reset();
  if (goalSolvesClueLines(puzzle)) {
    auto goal = std::make_shared<Grid<ColorIndex>>();
    for (int y = 0; y < puzzle.height; ++y)
      for (int x = 0; x < puzzle.width; ++x) (*goal)[x][y] = slotOf(puzzle.goal[goalIndex(puzzle, x, y)]);
    model.knownSolution = std::move(goal);
  }
  return {};
}

FileStatus storeParsedPuzzle(const Bytes& bytes, PuzzleModel& model,
                             FileStatus (*parse)(const Bytes&, ForeignPuzzle&)) {
  ForeignPuzzle puzzle;
  if (FileStatus parsed = parse(bytes, puzzle); !parsed) return parsed;
  return storeForeignPuzzle(puzzle, model);
}

bool hasOnlyFirstColor(const PuzzleModel& model) {
  for (int x = 0; x < model.width; ++x)
    for (int i = 0; i < model.columnClueCount[x]; ++i)
      if (model.columnClueColor[x][i] != FirstDrawingColor) return false;
  for (int y = 0; y < model.height; ++y)
    for (int i = 0; i < model.rowClueCount[y]; ++i)
      if (model.rowClueColor[y][i] != FirstDrawingColor) return false;
  return true;
}

std::vector<ColorIndex> colorSlotsInUse(const PuzzleModel& model) {
  bool used[capacity] = {};
  for (int slot = FirstDrawingColor; slot <= LastDrawingColor; ++slot) used[slot] = model.palette[slot] != 0;
  for (int x = 0; x < model.width; ++x)
    for (int i = 0; i < model.columnClueCount[x]; ++i) used[model.columnClueColor[x][i]] = true;
  for (int y = 0; y < model.height; ++y)
    for (int i = 0; i < model.rowClueCount[y]; ++i) used[model.rowClueColor[y][i]] = true;
  std::vector<ColorIndex> slots;
  for (int slot = FirstDrawingColor; slot < capacity; ++slot)
    if (used[slot]) slots.push_back(ColorIndex(slot));
  return slots;
}

}  // namespace qz

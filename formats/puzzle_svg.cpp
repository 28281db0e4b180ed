// Printing a puzzle as SVG.
#include "formats/puzzle_svg.h"

#include <algorithm>
#include <sstream>

#include "formats/file_bytes.h"
#include "formats/foreign_puzzle.h"
#include "model/contrast_color.h"

namespace qz {

namespace {

constexpr int Cell = 20;  // one cell, in SVG user units (pixels at 96 dpi: about 5 mm)
constexpr int TitleHeight = 2 * Cell;
constexpr int TitleFontSize = 16;
constexpr double ThinLine = 0.6;
constexpr double HeavyLine = 2;
constexpr const char* Font = "Liberation Sans, Arial, Helvetica, sans-serif";
constexpr ColorValue Black = rgb(0, 0, 0);

// Printed as black numbers on white and black cells: clues in the first colour alone, when that colour
// is the black-and-white board's grey or black (a file's "black" is kept as 1,1,1, as 0 marks an empty
// slot). Any other single colour, such as red, is the puzzle's colour and prints as the board draws it.
bool printsBlackAndWhite(const PuzzleModel& model) {
  const ColorValue only = model.palette[FirstDrawingColor];
  return hasOnlyFirstColor(model) && (only == BlackAndWhiteFilledColor || only == rgb(1, 1, 1) || only == Black);
}

std::string svgColor(ColorValue value) { return "#" + hexColor(value); }

// U+FFFD, which stands for every character XML cannot carry.
constexpr const char* ReplacementCharacter = "\xEF\xBF\xBD";

// The code point of the well-formed UTF-8 sequence at text[i] and its length in bytes; a length of 0
// when the bytes there are no such sequence: a stray or missing continuation byte, an overlong form,
// a surrogate (U+D800..U+DFFF) or a value above U+10FFFF.
struct DecodedCharacter {
  char32_t codePoint = 0;
  std::size_t length = 0;
};

DecodedCharacter decodeUtf8(const std::string& text, std::size_t i) {
  const auto byte = [&](std::size_t k) { return k < text.size() ? std::uint8_t(text[k]) : std::uint8_t(0); };
  const std::uint8_t lead = byte(i);
  if (lead < 0x80) return {lead, 1};
  const std::size_t length = lead >= 0xC2 && lead < 0xE0   ? 2
                             : lead >= 0xE0 && lead < 0xF0 ? 3
                             : lead >= 0xF0 && lead < 0xF5 ? 4
                                                           : 0;
  if (length == 0) return {};
  char32_t codePoint = lead & (0x7F >> length);
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return {};
    codePoint = codePoint << 6 | (byte(i + k) & 0x3F);
  }
  constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (codePoint < Smallest[length] || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return {};
  return {codePoint, length};
}

// The characters XML 1.0 allows, less the control characters a title has no use for (tab, line feed
// and carriage return are allowed but would only break the one-line title).
bool isTitleCharacter(char32_t c) {
  return (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// XML text with the markup characters escaped, and U+FFFD for every byte that starts no well-formed
// UTF-8 sequence and for every character that XML does not allow; `characters` counts what is shown.
std::string xmlText(const std::string& text, int& characters) {
  std::string out;
  characters = 0;
  for (std::size_t i = 0; i < text.size();) {
    const DecodedCharacter decoded = decodeUtf8(text, i);
    ++characters;
    const char c = text[i];
    if (decoded.length == 0 || !isTitleCharacter(decoded.codePoint)) out += ReplacementCharacter;
    else if (c == '&') out += "&amp;";
    else if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '"') out += "&quot;";
    else out.append(text, i, decoded.length);
    i += decoded.length == 0 ? 1 : decoded.length;
  }
  return out;
}

int largestCount(const std::array<std::int8_t, capacity>& counts, int lines) {
  int largest = 0;
  for (int line = 0; line < lines; ++line) largest = std::max(largest, int(counts[line]));
  return largest;
}

class SvgPrinter {
 public:
  SvgPrinter(const PuzzleModel& model, const Grid<ColorIndex>* solution)
      : model_(model),
        solution_(solution),
        blackAndWhite_(printsBlackAndWhite(model)),
        columnDepth_(largestCount(model.columnClueCount, model.width)),
        rowDepth_(largestCount(model.rowClueCount, model.height)),
        x0_(Cell * (rowDepth_ + 1)),
        y0_(TitleHeight + Cell * (columnDepth_ + 1)) {}

  std::string print(const std::string& title) {
    int titleCharacters = 0;
    const std::string titleText = xmlText(title, titleCharacters);
    // Average glyph width of the font at its size, so that a long name is not cut off.
    const int width = std::max(x0_ + Cell * (model_.width + 1), 2 * Cell + titleCharacters * TitleFontSize * 6 / 10);
    const int height = y0_ + Cell * (model_.height + 1);
    out_ << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         << "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" << width << "\" height=\"" << height
         << "\" viewBox=\"0 0 " << width << ' ' << height << "\">\n"
         << "<title>" << titleText << "</title>\n"
         << "<rect x=\"0\" y=\"0\" width=\"" << width << "\" height=\"" << height << "\" fill=\"#ffffff\"/>\n";
    printClues();
    if (solution_) printSolution();
    printGrid();
    out_ << "<text x=\"" << Cell << "\" y=\"" << Cell + TitleFontSize / 2 << "\" font-family=\"" << Font
         << "\" font-size=\"" << TitleFontSize << "\" font-weight=\"bold\" fill=\"#000000\">" << titleText
         << "</text>\n";
    out_ << "</svg>\n";
    return out_.str();
  }

 private:
  void printClues() {
    for (int x = 0; x < model_.width; ++x) {
      const std::int8_t n = model_.columnClueCount[x];
      for (int i = 0; i < n; ++i)
        printClue(x0_ + x * Cell, y0_ - (n - i) * Cell, model_.columnClueLength[x][i], model_.columnClueColor[x][i]);
    }
    for (int y = 0; y < model_.height; ++y) {
      const std::int8_t n = model_.rowClueCount[y];
      for (int i = 0; i < n; ++i)
        printClue(x0_ - (n - i) * Cell, y0_ + y * Cell, model_.rowClueLength[y][i], model_.rowClueColor[y][i]);
    }
  }

  void printClue(int left, int top, int length, ColorIndex color) {
    ColorValue text = Black;
    if (!blackAndWhite_) {
      const ColorValue fill = model_.colorOf(color);
      printRect(left, top, fill);
      text = contrastTextColor(fill);
    }
    const int fontSize = length > 99 ? 10 : 12;
    out_ << "<text x=\"" << left + Cell / 2 << "\" y=\"" << top + Cell / 2 + fontSize * 36 / 100
         << "\" text-anchor=\"middle\" font-family=\"" << Font << "\" font-size=\"" << fontSize << "\" fill=\""
         << svgColor(text) << "\">" << length << "</text>\n";
  }

  void printSolution() {
    for (int x = 0; x < model_.width; ++x)
      for (int y = 0; y < model_.height; ++y) {
        const ColorIndex cell = (*solution_)[x][y];
        if (cell < FirstDrawingColor || cell > LastDrawingColor) continue;
        printRect(x0_ + x * Cell, y0_ + y * Cell, blackAndWhite_ ? Black : model_.colorOf(cell));
      }
  }

  void printRect(int left, int top, ColorValue fill) {
    out_ << "<rect x=\"" << left << "\" y=\"" << top << "\" width=\"" << Cell << "\" height=\"" << Cell << "\" fill=\""
         << svgColor(fill) << "\"/>\n";
  }

  // Lines across the picture reach through the clue cells beside it; lines between clue cells stay in
  // their margin. The heavier ones mark every fifth line and the picture's edges.
  void printGrid() {
    const int width = model_.width, height = model_.height;
    const int top = y0_ - columnDepth_ * Cell, left = x0_ - rowDepth_ * Cell;
    const int right = x0_ + width * Cell, bottom = y0_ + height * Cell;
    for (int x = 0; x <= width; ++x) printLine(x0_ + x * Cell, top, x0_ + x * Cell, bottom, isHeavy(x, width));
    for (int y = 0; y <= height; ++y) printLine(left, y0_ + y * Cell, right, y0_ + y * Cell, isHeavy(y, height));
    for (int d = 1; d <= columnDepth_; ++d) printLine(x0_, y0_ - d * Cell, right, y0_ - d * Cell, d == columnDepth_);
    for (int d = 1; d <= rowDepth_; ++d) printLine(x0_ - d * Cell, y0_, x0_ - d * Cell, bottom, d == rowDepth_);
  }

  static bool isHeavy(int line, int lines) { return line % 5 == 0 || line == lines; }

  void printLine(int x1, int y1, int x2, int y2, bool heavy) {
    out_ << "<line x1=\"" << x1 << "\" y1=\"" << y1 << "\" x2=\"" << x2 << "\" y2=\"" << y2
         << "\" stroke=\"#000000\" stroke-width=\"" << (heavy ? HeavyLine : ThinLine)
         << "\" stroke-linecap=\"square\"/>\n";
  }

  const PuzzleModel& model_;
  const Grid<ColorIndex>* solution_;
  const bool blackAndWhite_;
  const int columnDepth_;
  const int rowDepth_;
  const int x0_;  // left edge of the picture
  const int y0_;  // top edge of the picture
  std::ostringstream out_;
};

}  // namespace

std::string puzzleSvg(const PuzzleModel& model, const std::string& title, const Grid<ColorIndex>* solution) {
  return SvgPrinter(model, solution).print(title);
}

std::string printTitleOfPath(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  return name;
}

FileStatus writePuzzleSvg(const std::string& path, const PuzzleModel& model, const Grid<ColorIndex>* solution) {
  const std::string text = puzzleSvg(model, printTitleOfPath(path), solution);
  return writeFileAtomically(path, Bytes(text.begin(), text.end()));
}

}  // namespace qz

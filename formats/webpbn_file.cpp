// Reading and writing the webpbn XML puzzle file.
#include "formats/webpbn_file.h"

#include <pugixml.hpp>

#include <cstring>
#include <map>
#include <sstream>

#include "formats/clue_text.h"
#include "formats/foreign_puzzle.h"
#include "formats/foreign_write_check.h"
#include "formats/puzzle_bytes.h"
#include "formats/quoted_excerpt.h"

namespace qz {

namespace {

// The colours every file has without declaring them.
struct PredefinedColor {
  const char* name;
  char character;
  ColorValue rgb;
};
constexpr PredefinedColor PredefinedColors[] = {{"black", 'X', rgb(0, 0, 0)}, {"white", '.', rgb(255, 255, 255)}};

// The puzzle's colours by name and by character, resolved to the background or a colour index.
class ColorNames {
 public:
  ColorNames(pugi::xml_node puzzleNode, ForeignPuzzle& puzzle)
      : puzzle_(puzzle),
        defaultColor_(puzzleNode.attribute("defaultcolor").as_string("black")),
        background_(puzzleNode.attribute("backgroundcolor").as_string("white")) {
    for (const PredefinedColor& color : PredefinedColors) {
      characters_[color.character] = color.name;
      rgbs_[color.name] = color.rgb;
    }
  }

  // Declares every <color> in file order; the background's RGB is the puzzle's background. A colour
  // without RGB text gets one of ours; text that is not an RGB is refused, since a colour read without
  // it would be drawn in a colour the file never gave.
  FileStatus declare(pugi::xml_node puzzleNode) {
    for (pugi::xml_node color : puzzleNode.children("color")) {
      const std::string name = color.attribute("name").as_string();
      const std::string character = color.attribute("char").as_string();
      const std::string_view text = trimmed(color.text().get());
      const std::optional<ColorValue> value = parseHexColor(text);
      if (!value && !text.empty())
        return refusal("Цвет " + quotedExcerpt(name) + ": " + quotedExcerpt(text) + " не RGB вида rrggbb или rgb");
      if (character.size() == 1) characters_[character[0]] = name;
      declared_[name] = true;
      if (value) rgbs_[name] = *value;
      if (name == background_) continue;
      if (value) puzzle_.setColorRgb(name, *value);
      else puzzle_.colorIndex(name);
    }
    if (rgbs_.count(background_)) puzzle_.backgroundRgb = rgbs_[background_];
    return {};
  }

  const std::string& defaultColor() const { return defaultColor_; }

  // ForeignBackground, a colour index, or nothing for a name that is neither declared nor predefined.
  std::optional<int> byName(const std::string& name) {
    if (name == background_) return ForeignBackground;
    if (!declared_.count(name)) {
      if (!rgbs_.count(name)) return std::nullopt;
      declared_[name] = true;
      puzzle_.setColorRgb(name, rgbs_[name]);
    }
    return puzzle_.colorIndex(name);
  }
  std::optional<int> byCharacter(char character) {
    const auto found = characters_.find(character);
    return found == characters_.end() ? std::nullopt : byName(found->second);
  }

 private:
  ForeignPuzzle& puzzle_;
  std::string defaultColor_;
  std::string background_;
  std::map<char, std::string> characters_;
  std::map<std::string, ColorValue> rgbs_;
  std::map<std::string, bool> declared_;
};

FileStatus parseLines(pugi::xml_node clues, std::vector<ForeignLine>& into, ColorNames& names) {
  int lineNumber = 0;
  for (pugi::xml_node lineNode : clues.children("line")) {
    ++lineNumber;
    ForeignLine line;
    int counts = 0;
    for (pugi::xml_node count : lineNode.children("count")) {
      // A line of 127 cells holds at most 64 blocks: more counts are refused before they are kept.
      if (++counts > LargestPictureSide)
        return refusal("Строка оцифровки " + std::to_string(lineNumber) + ": больше " +
                       std::to_string(LargestPictureSide) + " чисел");
      const std::optional<int> length = parseCount(trimmed(count.text().get()));
      if (!length) return refusal("Число блока не число: " + quotedExcerpt(count.text().get()));
      const std::string colorName = count.attribute("color").as_string(names.defaultColor().c_str());
      const std::optional<int> color = names.byName(colorName);
      if (!color) return refusal("Цвет " + quotedExcerpt(colorName) + " не объявлен");
      if (*color == ForeignBackground) return refusal("Блок цвета фона " + quotedExcerpt(colorName));
      if (*length > 0) line.push_back({*length, *color});
    }
    into.push_back(std::move(line));
  }
  return {};
}

// The goal image: one "|...|" a row, one colour character a cell.
FileStatus parseImage(std::string_view image, ForeignPuzzle& puzzle, ColorNames& names) {
  bool inRow = false;
  int rowLength = 0;
  for (char c : image) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
    if (c == '|') {
      if (inRow) {
        if (puzzle.height == 0) puzzle.width = rowLength;
        if (rowLength != puzzle.width) return refusal("Строки картинки разной длины");
        ++puzzle.height;
      }
      inRow = !inRow;
      rowLength = 0;
      continue;
    }
    if (!inRow) return refusal("Картинка: знак вне строки");
    // A row longer than the largest picture is refused before it is kept.
    if (rowLength == LargestPictureSide || puzzle.height == LargestPictureSide)
      return refusal("Картинка больше 127 x 127");
    const std::optional<int> color = names.byCharacter(c);
    if (!color) return refusal("Картинка: неизвестный знак цвета " + quotedExcerpt(std::string_view(&c, 1)));
    puzzle.goal.push_back(*color);
    ++rowLength;
  }
  if (inRow) return refusal("Картинка: строка не закрыта");
  return {};
}

pugi::xml_node firstPuzzle(const pugi::xml_document& document) {
  const pugi::xml_node root = document.document_element();
  if (std::strcmp(root.name(), "puzzle") == 0) return root;
  return std::strcmp(root.name(), "puzzleset") == 0 ? root.child("puzzle") : pugi::xml_node();
}

pugi::xml_node cluesOfType(pugi::xml_node puzzleNode, const char* type) {
  return puzzleNode.find_child_by_attribute("clues", "type", type);
}

pugi::xml_node goalImage(pugi::xml_node puzzleNode) {
  for (pugi::xml_node solution : puzzleNode.children("solution"))
    if (std::strcmp(solution.attribute("type").as_string("goal"), "goal") == 0) return solution.child("image");
  return {};
}

// Beside clues, a goal image is the puzzle's known solution when it solves them; any other goal (one
// that does not, or cannot be read) is left as if the file had none, the colours it alone names too.
void keepGoalThatSolvesClues(pugi::xml_node image, ForeignPuzzle& puzzle, ColorNames& names) {
  if (!image) return;
  const ForeignPuzzle withoutGoal = puzzle;
  puzzle.width = puzzle.height = 0;
  const bool read = parseImage(image.text().get(), puzzle, names).ok();
  const bool sameSize = read && puzzle.width == withoutGoal.width && puzzle.height == withoutGoal.height;
  if (!sameSize || !goalSolvesClueLines(puzzle)) puzzle = withoutGoal;
}

FileStatus parse(const Bytes& bytes, ForeignPuzzle& puzzle) {
  pugi::xml_document document;
  // parse_default skips a DOCTYPE and reads no entity but XML's own: nothing is fetched or expanded.
  const pugi::xml_parse_result result = document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default);
  if (!result)
    return refusal(std::string("Повреждённый XML: ") + result.description() + " (байт " +
                   std::to_string(result.offset) + ")");
  const pugi::xml_node puzzleNode = firstPuzzle(document);
  if (!puzzleNode) return refusal("В файле нет головоломки (<puzzleset><puzzle>)");
  const std::string type = puzzleNode.attribute("type").as_string("grid");
  if (type != "grid") return refusal("Головоломка типа " + quotedExcerpt(type) + ": читаются только клетчатые (grid)");
  ColorNames names(puzzleNode, puzzle);
  if (FileStatus declared = names.declare(puzzleNode); !declared) return declared;

  const pugi::xml_node columns = cluesOfType(puzzleNode, "columns"), rows = cluesOfType(puzzleNode, "rows");
  if (columns && rows) {
    puzzle.width = int(std::distance(columns.children("line").begin(), columns.children("line").end()));
    puzzle.height = int(std::distance(rows.children("line").begin(), rows.children("line").end()));
    if (!isPictureSide(puzzle.width) || !isPictureSide(puzzle.height)) return {};  // the store step says why
    if (FileStatus read = parseLines(columns, puzzle.columns, names); !read) return read;
    if (FileStatus read = parseLines(rows, puzzle.rows, names); !read) return read;
    keepGoalThatSolvesClues(goalImage(puzzleNode), puzzle, names);
    return {};
  }
  const pugi::xml_node image = goalImage(puzzleNode);
  if (!image) return refusal("Нет ни оцифровки (<clues>), ни картинки решения (<solution type=\"goal\">)");
  return parseImage(image.text().get(), puzzle, names);
}

// The names and characters a written file gives the model's colours.
struct WrittenColor {
  ColorIndex slot;
  std::string name;
  std::string character;
};

std::vector<WrittenColor> writtenColors(const PuzzleModel& model) {
  const std::vector<ColorIndex> slots = colorSlotsInUse(model);
  std::vector<WrittenColor> colors{{BackgroundColor, "white", "."}};
  const bool blackAndWhite = slots.size() == 1 && slots[0] == FirstDrawingColor;
  for (ColorIndex slot : slots) {
    if (blackAndWhite) colors.push_back({slot, "black", "X"});
    else if (slot <= LastDrawingColor)
      colors.push_back(
          {slot, "color" + std::to_string(slot - 1), std::string(1, char('a' + slot - FirstDrawingColor))});
    else colors.push_back({slot, "color" + std::to_string(slot - 1), ""});
  }
  return colors;
}

const WrittenColor& colorOfSlot(const std::vector<WrittenColor>& colors, ColorIndex slot) {
  for (const WrittenColor& color : colors)
    if (color.slot == slot) return color;
  return colors.front();
}

void appendClues(pugi::xml_node puzzleNode, const char* type, int lines,
                 const std::array<std::int8_t, capacity>& counts, const Grid<std::int8_t>& lengths,
                 const Grid<ColorIndex>& slots, const std::vector<WrittenColor>& colors) {
  pugi::xml_node clues = puzzleNode.append_child("clues");
  clues.append_attribute("type") = type;
  const std::string& defaultName = colors.size() > 1 ? colors[1].name : colors[0].name;
  for (int line = 0; line < lines; ++line) {
    pugi::xml_node lineNode = clues.append_child("line");
    for (int i = 0; i < counts[line]; ++i) {
      pugi::xml_node count = lineNode.append_child("count");
      const std::string& name = colorOfSlot(colors, slots[line][i]).name;
      if (name != defaultName) count.append_attribute("color") = name.c_str();
      count.text() = int(lengths[line][i]);
    }
  }
}

void appendGoal(pugi::xml_node puzzleNode, const PuzzleModel& model, const Grid<ColorIndex>& goal,
                const std::vector<WrittenColor>& colors) {
  std::string image = "\n";
  for (int y = 0; y < model.height; ++y) {
    image += '|';
    for (int x = 0; x < model.width; ++x) image += colorOfSlot(colors, goal[x][y]).character;
    image += "|\n";
  }
  pugi::xml_node solution = puzzleNode.append_child("solution");
  solution.append_attribute("type") = "goal";
  solution.append_child("image").text() = image.c_str();
}

}  // namespace

FileStatus parseWebpbnFile(const Bytes& bytes, PuzzleModel& model) { return storeParsedPuzzle(bytes, model, parse); }

Bytes serializeWebpbnFile(const PuzzleModel& model) {
  const std::vector<WrittenColor> colors = writtenColors(model);
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  pugi::xml_node puzzleNode = document.append_child("puzzleset").append_child("puzzle");
  puzzleNode.append_attribute("type") = "grid";
  puzzleNode.append_attribute("defaultcolor") = (colors.size() > 1 ? colors[1] : colors[0]).name.c_str();
  puzzleNode.append_attribute("backgroundcolor") = "white";
  puzzleNode.append_child("source").text() = "Qz";
  for (const WrittenColor& color : colors) {
    pugi::xml_node node = puzzleNode.append_child("color");
    node.append_attribute("name") = color.name.c_str();
    if (!color.character.empty()) node.append_attribute("char") = color.character.c_str();
    node.text() = hexColor(model.palette[color.slot]).c_str();
  }
  appendClues(puzzleNode, "columns", model.width, model.columnClueCount, model.columnClueLength, model.columnClueColor,
              colors);
  appendClues(puzzleNode, "rows", model.height, model.rowClueCount, model.rowClueLength, model.rowClueColor, colors);
  if (const Grid<ColorIndex>* goal = knownSolvedPicture(model)) appendGoal(puzzleNode, model, *goal, colors);
  std::ostringstream text;
  document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
  const std::string saved = text.str();
  return Bytes(saved.begin(), saved.end());
}

FileStatus readWebpbnFile(const std::string& path, PuzzleModel& model) {
  return parseFile(path, model, parseWebpbnFile);
}

FileStatus writeWebpbnFile(const std::string& path, const PuzzleModel& model) {
  const Bytes bytes = serializeWebpbnFile(model);
  if (FileStatus held = checkFileHoldsPuzzle(model, bytes, parseWebpbnFile, "xml"); !held) return held;
  return writeFileAtomically(path, bytes);
}

}  // namespace qz

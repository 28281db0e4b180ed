// The format table of Open and Save As, and what Open does after the reader.
#include "formats/puzzle_files.h"

#include "formats/color_file.h"
#include "formats/compact_file.h"
#include "formats/draft_file.h"
#include "formats/nin_file.h"
#include "formats/non_file.h"
#include "formats/parameter_file.h"
#include "formats/puzzle_svg.h"
#include "formats/webpbn_file.h"

namespace qz {

namespace {

struct FormatName {
  const char* extension;
  PuzzleFormat format;
};

constexpr FormatName FormatNames[] = {
    {"qzc", PuzzleFormat::Color}, {"qze", PuzzleFormat::Compact}, {"qzp", PuzzleFormat::Parameter},
    {"drf", PuzzleFormat::Draft}, {"bmp", PuzzleFormat::Bitmap},  {"xml", PuzzleFormat::Xml},
    {"non", PuzzleFormat::Non},   {"nin", PuzzleFormat::Nin},     {"svg", PuzzleFormat::Svg},
};

constexpr const char* NeverWritten = "Этот формат только читается";
constexpr const char* NeverRead = "Этот формат здесь не читается";

}  // namespace

std::optional<PuzzleFormat> formatOfPath(const std::string& path) {
  const std::size_t slash = path.find_last_of('/');
  const std::size_t dot = path.find_last_of('.');
  // A dot in a folder name is not an extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::nullopt;
  const std::string extension = path.substr(dot + 1);
  for (const FormatName& name : FormatNames)
    if (extension == name.extension) return name.format;
  return std::nullopt;
}

FileStatus readPuzzleFile(const std::string& path, PuzzleFormat format, PuzzleModel& model) {
  switch (format) {
    case PuzzleFormat::Color:
    case PuzzleFormat::Compact: {
      FileStatus read = format == PuzzleFormat::Color ? readColorFile(path, model) : readCompactFile(path, model);
      if (read) model.deriveCluesFromPicture();
      return read;
    }
    case PuzzleFormat::Parameter: {
      FileStatus read = readParameterFile(path, model);
      if (read) {
        model.fitClueAreaToClues();
        model.knownSolution.reset();
      }
      return read;
    }
    case PuzzleFormat::Draft: {
      FileStatus read = readDraftFile(path, model);
      if (read) model.knownSolution.reset();
      return read;
    }
    case PuzzleFormat::Xml: return readWebpbnFile(path, model);
    case PuzzleFormat::Non: return readNonFile(path, model);
    case PuzzleFormat::Nin: return readNinFile(path, model);
    case PuzzleFormat::Bitmap:
    case PuzzleFormat::Svg: break;
  }
  return FileStatus::failed(FileFailure::Refused, NeverRead);
}

FileStatus writePuzzleFile(const std::string& path, PuzzleFormat format, const PuzzleModel& model) {
  switch (format) {
    case PuzzleFormat::Color: return writeColorFile(path, model);
    case PuzzleFormat::Compact: return writeCompactFile(path, model);
    case PuzzleFormat::Parameter: return writeParameterFile(path, model);
    case PuzzleFormat::Draft: return writeDraftFile(path, model);
    case PuzzleFormat::Xml: return writeWebpbnFile(path, model);
    case PuzzleFormat::Non: return writeNonFile(path, model);
    case PuzzleFormat::Svg: return writePuzzleSvg(path, model);
    case PuzzleFormat::Bitmap:
    case PuzzleFormat::Nin: break;
  }
  return FileStatus::failed(FileFailure::CannotHold, NeverWritten);
}

bool importPuzzleFromBitmap(const std::string& path, PuzzleModel& model, const BackgroundChooser& chooseBackground,
                            const MessageReporter& report) {
  if (!importBitmap(path, model, chooseBackground, report)) return false;
  model.deriveCluesFromPicture();
  return true;
}

}  // namespace qz

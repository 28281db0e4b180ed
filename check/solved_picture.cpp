// The printed solution's picture: the model's own, or the complete check's one solution.
#include "check/solved_picture.h"

#include "check/complete_check.h"

namespace qz {

SolvedPicture solvedPicture(const PuzzleModel& model, const CheckStop& stop) {
  using End = SolvedPicture::End;
  SolvedPicture found;
  if ((found.damage = findDamagedClues(model))) {
    found.end = End::Damaged;
    return found;
  }
  if (const Grid<ColorIndex>* known = knownSolvedPicture(model)) {
    found.end = End::Found;
    found.picture = std::make_unique<Grid<ColorIndex>>(*known);
    return found;
  }
  CheckOptions options;
  // Only the verdict matters here, not how hard the puzzle is.
  options.grade = false;
  const CheckResult result = checkPuzzle(model, options, stop);
  switch (result.verdict) {
    case CheckVerdict::Unique: found.end = End::Found; break;
    case CheckVerdict::Multiple: found.end = End::Multiple; return found;
    case CheckVerdict::None: found.end = End::None; return found;
    case CheckVerdict::Interrupted: found.end = End::Interrupted; return found;
  }
  const CheckSolution& solution = result.solutions.front();
  found.picture = std::make_unique<Grid<ColorIndex>>();
  for (int x = 0; x < solution.width; ++x)
    for (int y = 0; y < solution.height; ++y) (*found.picture)[x][y] = solution.at(x, y);
  return found;
}

}  // namespace qz

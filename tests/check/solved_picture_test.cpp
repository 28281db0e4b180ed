// The picture a printed solution shows: the model's own when it solves the clues, else the check's
// one solution; every other end without a picture.
#include <gtest/gtest.h>

#include <functional>

#include "check/solved_picture.h"
#include "check_fixture.h"

namespace qz {
namespace {

using End = SolvedPicture::End;
using test::cellValue;
using test::TextPicture;

TEST(SolvedPicture, EndsAsThePuzzleAndItsPictureAllow) {
  const TextPicture unique = {"aab", "a.b", "bba"};
  const struct {
    const char* name;
    TextPicture picture;
    std::function<void(PuzzleModel&)> change;
    End end;
  } cases[] = {
      {"the picture solves the clues", unique, [](PuzzleModel&) {}, End::Found},
      {"the picture cleared: the check's solution", unique, [](PuzzleModel& m) { m.clearPictureForSolving(); },
       End::Found},
      {"two solutions", {"a.", ".a"}, [](PuzzleModel& m) { m.clearPictureForSolving(); }, End::Multiple},
      {"a typo: no solution", unique, [](PuzzleModel& m) { m.rowClueLength[0][0] = 1; }, End::None},
      {"damaged clues, though the picture held them", unique, [](PuzzleModel& m) { m.columnClueColor[1][0] = 1; },
       End::Damaged},
  };
  for (const auto& c : cases) {
    auto model = test::puzzleOfPicture(c.picture);
    c.change(*model);
    CheckStop stop;
    stop.restart(std::chrono::milliseconds(0));
    const SolvedPicture found = solvedPicture(*model, stop);
    EXPECT_EQ(found.end, c.end) << c.name;
    EXPECT_EQ(found.picture != nullptr, c.end == End::Found) << c.name;
    EXPECT_EQ(found.damage.has_value(), c.end == End::Damaged) << c.name;
    if (!found.picture) continue;
    for (int y = 0; y < int(c.picture.size()); ++y)
      for (int x = 0; x < int(c.picture[0].size()); ++x)
        EXPECT_EQ((*found.picture)[x][y], cellValue(c.picture[y][x])) << c.name << " " << x << "," << y;
  }
}

TEST(SolvedPicture, AStopBeforeTheCheckEndsWithoutAPicture) {
  auto model = test::puzzleOfPicture({"aab", "a.b", "bba"});
  model->clearPictureForSolving();
  CheckStop stop;
  stop.requestStop();
  const SolvedPicture found = solvedPicture(*model, stop);
  EXPECT_EQ(found.end, End::Interrupted);
  EXPECT_EQ(found.picture, nullptr);
}

}  // namespace
}  // namespace qz

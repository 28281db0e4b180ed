// File-dialog filters and extensions as the file commands write and read them, and the scripted
// interface's answers.
#include "platform/modal_ui.h"

#include <gtest/gtest.h>

#include "platform/testing/scripted_modal_ui.h"

namespace qz::platform {
namespace {

TEST(FileFilterTest, EntriesAreDescriptionAndPatternPairsEndingInTwoBars) {
  auto filters = parseFileFilter(
      "QZ Compact files (*.qze)|*.qze|QZ Color files (*.qzc)|*.qzc|QZ Parameter files (*.qzp)|*.qzp|All Files "
      "(*.*)|*.*||");
  ASSERT_EQ(filters.size(), 4u);
  EXPECT_EQ(filters[0].description, "QZ Compact files (*.qze)");
  EXPECT_EQ(filters[0].patterns, "*.qze");
  EXPECT_EQ(filters[3].description, "All Files (*.*)");
  EXPECT_EQ(filters[3].patterns, "*.*");
  EXPECT_TRUE(parseFileFilter("").empty());
  EXPECT_EQ(parseFileFilter("Odd|").size(), 1u) << "a filter cut short keeps what it has";
}

TEST(FileExtensionTest, IsTheTextAfterTheLastDotOfTheName) {
  struct Case {
    const char* path;
    const char* extension;
  };
  const Case cases[] = {
      {"/home/u/key.qze", "qze"}, {"/home/u/X.QZE", "QZE"},   {"/home/u/name", ""},
      {"/home/u.d/name", ""},     {"/home/u/a.b.drf", "drf"}, {"/home/u/trailing.", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(fileExtension(c.path), c.extension) << c.path;
}

TEST(ScriptedModalUiTest, AnswersInOrderAndRecordsWhatWasAsked) {
  ScriptedModalUi ui;
  EXPECT_EQ(&modalUi(), &ui);
  ui.answerFile("/tmp/a.QZE");
  ui.answerFile(std::nullopt);
  ui.answerColor(Color(0x030201));
  FileDialogRequest request{true, "All Files (*.*)|*.*||", "/tmp/myQZ.qze", true, true};
  auto first = modalUi().chooseFile(nullptr, request);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->path, "/tmp/a.QZE");
  EXPECT_EQ(first->extension, "QZE");
  EXPECT_FALSE(modalUi().chooseFile(nullptr, request)) << "cancelled";
  EXPECT_FALSE(modalUi().chooseFile(nullptr, request)) << "nothing more to answer is a cancel";
  ASSERT_EQ(ui.fileRequests.size(), 3u);
  EXPECT_EQ(ui.fileRequests[0].defaultName, "/tmp/myQZ.qze");
  EXPECT_EQ(modalUi().chooseColor(nullptr, 0x102030), Color(0x030201));
  EXPECT_EQ(ui.colorRequests, (std::vector<Color>{0x102030}));
  modalUi().messageBox(nullptr, "Can not load file", "Qz", MessageIcon::None);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "Qz");
}

TEST(ScriptedModalUiTest, PutsTheSystemsInterfaceBackWhenItGoes) {
  { ScriptedModalUi ui; }
  EXPECT_EQ(&modalUi(), &systemModalUi());
}

}  // namespace
}  // namespace qz::platform

// The condition dialog on its own: what it offers and what it reports.
#include "dialogs/condition_dialog.h"

#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/testing/scripted_modal_ui.h"
#include "platform/testing/simulated_input.h"
#include "platform/testing/test_application.h"

namespace qz {
namespace {

using platform::Dialog;

class ConditionDialogTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::ensureApplication(); }
  platform::ScriptedModalUi ui;
};

TEST_F(ConditionDialogTest, OfferingTheCluesFirstOkAtOnceChoosesThem) {
  ConditionDialog dialog(nullptr);
  dialog.choice = ConditionDialog::Picture;
  ui.answerDialog([](Dialog& d) {
    EXPECT_EQ(d.title(), "Qz");
    EXPECT_EQ(d.radio(ConditionDialog::CluesButton).text(), "Параметры");
    EXPECT_EQ(d.radio(ConditionDialog::PictureButton).text(), "Картинку");
    EXPECT_TRUE(d.radio(ConditionDialog::CluesButton).isChecked());
    pressButton(d, platform::IDOK);
  });
  EXPECT_EQ(dialog.doModal(), platform::IDOK);
  EXPECT_EQ(dialog.choice, ConditionDialog::Clues);
}

TEST_F(ConditionDialogTest, ThePictureChosenOrEscapeWithoutAChoice) {
  ConditionDialog picked(nullptr);
  ui.answerDialog([](Dialog& d) {
    d.radio(ConditionDialog::PictureButton).click();
    EXPECT_FALSE(d.radio(ConditionDialog::CluesButton).isChecked());
    pressButton(d, platform::IDOK);
  });
  EXPECT_EQ(picked.doModal(), platform::IDOK);
  EXPECT_EQ(picked.choice, ConditionDialog::Picture);

  ConditionDialog escaped(nullptr);
  ui.answerDialog([](Dialog& d) { pressEscape(d); });
  EXPECT_EQ(escaped.doModal(), platform::IDCANCEL);
}

}  // namespace
}  // namespace qz

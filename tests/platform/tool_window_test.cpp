// A caption drag proposes, at every pointer move, the window's last rectangle moved by the
// pointer's movement, and puts the window where the WM_MOVING handler left the rectangle.
#include "platform/tool_window.h"

#include <gtest/gtest.h>

#include "platform/application.h"
#include "platform/event_table.h"
#include "platform/testing/simulated_input.h"
#include "platform/testing/test_application.h"

namespace qz::platform {
namespace {

class Owner : public FrameWindow {
 public:
  Owner() { createFrame("Owner", {}); }
};

class SnappingTool : public ToolWindow {
 public:
  std::vector<Rect> proposed;

 protected:
  bool handleMessage(Message& m) override { return runEventTable(*this, table, m) || ToolWindow::handleMessage(m); }

 private:
  // Pulls the left edge to x = 100 within 10 pixels.
  Result onMoving(const Message& m) {
    Rect* r = m.movingRect();
    proposed.push_back(*r);
    if (r->left > 90 && r->left < 110) *r = r->offset(100 - r->left, 0);
    return 1;
  }
  static const EventTable<SnappingTool> table;
};

const EventTable<SnappingTool> SnappingTool::table = {onMessage(WM_MOVING, &SnappingTool::onMoving)};

TEST(ToolWindowTest, TheFrameAroundTheClientIsTenPixelsWideAndTwentySixHigh) {
  ensureApplication();
  Owner owner;
  SnappingTool tool;
  tool.createTool("Palette", {100, 100, 215, 281}, owner);
  EXPECT_FALSE(tool.isVisible()) << "created hidden";
  EXPECT_EQ(tool.title(), "Palette");
  EXPECT_EQ(tool.clientSize(), (Size{105, 155}));
}

TEST(ToolWindowTest, CaptionDragMovesThroughWmMovingAndAppliesThePointerToTheSnappedRectangle) {
  ensureApplication();
  Owner owner;
  owner.show(ShowCommand::Show);
  SnappingTool tool;
  tool.createTool("Tools", {200, 100, 281, 364}, owner);
  tool.show(ShowCommand::Show);
  processPostedMessages();
  Rect start = tool.windowRect();
  ASSERT_EQ(start, (Rect{200, 100, 281, 364}));
  // Grab the caption 20 pixels in, then move left in steps.
  Point grip{220, 110};
  simulateCaptionDrag(tool, grip, {{170, 110}, {125, 110}, {120, 112}, {100, 112}});
  ASSERT_EQ(tool.proposed.size(), 4u);
  EXPECT_EQ(tool.proposed[0].left, 150);
  EXPECT_EQ(tool.proposed[1].left, 105) << "snapped to 100 on this step";
  EXPECT_EQ(tool.proposed[2].left, 95) << "the snapped rectangle moved by the pointer's 5 pixels";
  EXPECT_EQ(tool.proposed[2].top, 102);
  EXPECT_EQ(tool.proposed[3].left, 80);
  EXPECT_EQ(tool.windowRect(), (Rect{80, 102, 161, 366}));
}

}  // namespace
}  // namespace qz::platform

/*
 * Checks layout groups and size fitters by comparing the rectangles they produce with sums worked
 * out by hand. Tests change a setting, a child or a text, and the new layout shows after the next
 * frame step, or at once through a forced rebuild. Rectangles are read in world space with y
 * pointing up, so a column that stacks from the top has falling y values.
 */
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine::test {
namespace {

class LayoutTest : public UiTest {
 protected:
  // Every child starts at 10 x 10, so a size the layout never touched is easy to tell from a
  // computed one. The default flexW of -1 gives the child no share of spare space.
  RectTransform* Child(RectTransform* parent, const std::string& name, float prefW, float prefH, float flexW = -1) {
    RectTransform* rt = Box(name, parent, 0, 0, 10, 10);
    auto* e = rt->gameObject()->AddComponent<LayoutElement>();
    e->SetPreferredWidth(prefW);
    e->SetPreferredHeight(prefH);
    e->SetFlexibleWidth(flexW);
    return rt;
  }
  static Rect R(RectTransform* rt) { return rt->WorldRect(); }
};

TEST_F(LayoutTest, VerticalGroupStacksFromTheTop) {
  RectTransform* panel = Box("Panel", canvas->transform(), 0, 0, 300, 500);
  auto* group = panel->gameObject()->AddComponent<VerticalLayoutGroup>();
  // The order is left, right, top, bottom: the width left for children is 300 - 10 - 20 = 270, and
  // the first one starts 30 below the top.
  group->SetPadding({10, 20, 30, 40});
  group->SetSpacing(5);
  group->SetChildForceExpandHeight(false);
  RectTransform* a = Child(panel, "A", 100, 50);
  RectTransform* b = Child(panel, "B", 100, 70);
  // The hidden and ignored children ask for 1000 px each, so counting either by mistake would
  // upset every number below.
  RectTransform* hidden = Child(panel, "Hidden", 100, 1000);
  hidden->gameObject()->SetActive(false);
  RectTransform* ignored = Child(panel, "Ignored", 100, 1000);
  ignored->gameObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
  hw.Step();
  EXPECT_EQ(R(a), Rect(10, 500 - 30 - 50, 270, 50));  // width stretched: padding 10 left, 20 right
  EXPECT_EQ(R(b), Rect(10, 500 - 30 - 50 - 5 - 70, 270, 70));
  EXPECT_EQ(R(ignored).height, 10.0f);
  // Axis 1 is vertical; the sum is 195, with nothing for the two children left out.
  EXPECT_FLOAT_EQ(group->PreferredSize(1), 30 + 50 + 5 + 70 + 40);
  // Showing a child again re-lays out the column.
  hidden->gameObject()->GetComponent<LayoutElement>()->SetPreferredHeight(20);
  hidden->gameObject()->SetActive(true);
  hw.Step();
  EXPECT_EQ(R(hidden), Rect(10, 500 - 30 - 50 - 5 - 70 - 5 - 20, 270, 20));
  // Centred alignment moves the block down by half the leftover space.
  group->SetChildAlignment(TextAnchor::MiddleCenter);
  hw.Step();
  // Here used is 150 and free is 280, so the first child's top edge drops from 470 to 330.
  float used = 50 + 5 + 70 + 5 + 20, free = 500 - 30 - 40 - used;
  EXPECT_NEAR(R(a).YMax(), 500 - 30 - free / 2, 1e-3f);
}

TEST_F(LayoutTest, HorizontalGroupSharesSpaceByFlexibility) {
  RectTransform* bar = Box("Bar", canvas->transform(), 0, 0, 600, 100);
  auto* group = bar->gameObject()->AddComponent<HorizontalLayoutGroup>();
  group->SetChildForceExpandWidth(false);
  group->SetSpacing(10);
  RectTransform* fixed = Child(bar, "Fixed", 100, 50);
  RectTransform* one = Child(bar, "One", 100, 50, 1);
  RectTransform* two = Child(bar, "Two", 100, 50, 3);
  hw.Step();
  // 600 − 3·100 − 2·10 = 280 spare, shared 1:3.
  EXPECT_EQ(R(fixed), Rect(0, 0, 100, 100));
  // One gets 100 + 280 / 4 = 170 and starts after Fixed and one gap, at 110. Two gets 100 + 210 =
  // 310 and starts at 110 + 170 + 10 = 290.
  EXPECT_EQ(R(one), Rect(110, 0, 170, 100));
  EXPECT_EQ(R(two), Rect(290, 0, 310, 100));
  // Too little room: sizes fall from preferred toward min (0 here) together.
  bar->SetSizeDelta({160, 100});
  hw.Step();
  // The gaps keep their 20 px, and the remaining 140 is split evenly because all three prefer the
  // same width.
  EXPECT_NEAR(R(fixed).width, 140.0f / 3, 1e-3f);
  EXPECT_NEAR(R(two).XMax(), 160, 1e-3f);
  // Without size control children keep their own width and are only moved.
  group->SetChildControlWidth(false);
  group->SetChildControlHeight(false);
  hw.Step();
  // A child's own resize must trigger a new layout too: One moves to 20 + 10 = 30.
  fixed->SetSizeDelta({20, 30});
  hw.Step();
  EXPECT_NEAR(R(fixed).width, 20, 1e-3f);
  EXPECT_NEAR(R(fixed).height, 30, 1e-3f);
  EXPECT_NEAR(R(one).x, 30, 1e-3f);
  EXPECT_NEAR(R(fixed).YMax(), 100, 1e-3f);  // upper-left alignment
}

TEST_F(LayoutTest, GridFillsRowsFromTheUpperLeft) {
  RectTransform* panel = Box("Grid", canvas->transform(), 0, 0, 330, 400);
  auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
  grid->SetCellSize({100, 50});
  grid->SetSpacing({10, 5});
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(Box("Cell" + std::to_string(i), panel, 0, 0, 1, 1));
  hw.Step();
  // Three columns fit in 330 px.
  EXPECT_EQ(R(cells[0]), Rect(0, 350, 100, 50));
  EXPECT_EQ(R(cells[2]), Rect(220, 350, 100, 50));
  EXPECT_EQ(R(cells[3]), Rect(0, 295, 100, 50));
  EXPECT_EQ(R(cells[6]), Rect(0, 240, 100, 50));
  EXPECT_FLOAT_EQ(grid->PreferredSize(1), 3 * 50 + 2 * 5);
  grid->SetConstraint(GridConstraint::FixedColumnCount);
  grid->SetConstraintCount(2);
  hw.Step();
  // With two columns, cell 2 opens the second row and cell 6 the fourth, at 350 - 3 * 55 = 185.
  EXPECT_EQ(R(cells[2]), Rect(0, 295, 100, 50));
  EXPECT_EQ(R(cells[6]), Rect(0, 240 - 55, 100, 50));
  // A grid hidden while its cells changed re-lays out when shown again.
  panel->gameObject()->SetActive(false);
  cells[0]->gameObject()->SetActive(false);
  hw.Step();
  panel->gameObject()->SetActive(true);
  hw.Step();
  // The inactive cell 0 gives up its slot, so cell 1 moves into the first place.
  EXPECT_EQ(R(cells[1]), Rect(0, 350, 100, 50));
}

TEST_F(LayoutTest, FittersFollowTextAndChildren) {
  RectTransform* label = Box("Label", canvas->transform(), 0, 0, 10, 10);
  auto* text = label->gameObject()->AddComponent<Text>();
  text->SetFontSize(20);
  text->SetText("ABCDE");
  auto* fitter = label->gameObject()->AddComponent<ContentSizeFitter>();
  fitter->SetHorizontalFit(FitMode::PreferredSize);
  fitter->SetVerticalFit(FitMode::PreferredSize);
  hw.Step();
  EXPECT_NEAR(label->GetRect().width, 5 * 0.6f * 20, 1e-3f);
  EXPECT_NEAR(label->GetRect().height, 1.2f * 20, 1e-3f);
  text->SetText("ABCDEFGHIJ");
  hw.Step();
  EXPECT_NEAR(label->GetRect().width, 10 * 0.6f * 20, 1e-3f);

  // A column that fits its height to its children, sized immediately on request.
  RectTransform* column = Box("Column", canvas->transform(), 0, 0, 200, 10);
  auto* group = column->gameObject()->AddComponent<VerticalLayoutGroup>();
  group->SetSpacing(10);
  column->gameObject()->AddComponent<ContentSizeFitter>()->SetVerticalFit(FitMode::PreferredSize);
  Child(column, "A", 50, 40);
  Child(column, "B", 50, 60);
  // No frame is stepped here, so the height of 40 + 10 + 60 = 110 must come from this call alone.
  LayoutRebuilder::ForceRebuildLayoutImmediate(*column);
  EXPECT_FLOAT_EQ(column->GetRect().height, 110);
}

TEST_F(LayoutTest, PositionsSetAfterLayoutStayUntilSomethingChanges) {
  RectTransform* panel = Box("Panel", canvas->transform(), 0, 0, 300, 300);
  panel->gameObject()->AddComponent<VerticalLayoutGroup>()->SetChildForceExpandHeight(false);
  RectTransform* a = Child(panel, "A", 100, 50);
  hw.Step();
  // A tween moving a laid-out child is not fought every frame.
  a->SetAnchoredPosition(a->AnchoredPosition() + Vector2{30, 0});
  hw.Step();
  EXPECT_FLOAT_EQ(R(a).x, 30);
  // Any real layout change brings the group back in charge: the new height is applied, and the 30
  // px offset is lost in the same pass.
  a->gameObject()->GetComponent<LayoutElement>()->SetPreferredHeight(60);
  hw.Step();
  EXPECT_FLOAT_EQ(R(a).x, 0);
  EXPECT_FLOAT_EQ(R(a).height, 60);
}

}  // namespace
}  // namespace engine::test

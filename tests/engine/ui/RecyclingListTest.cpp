/*
 * Checks a list that shows many cells with a few reused row views. The list asks its source for
 * the cell count, the sizes and a view per visible cell, and the source gets that view back from
 * the list through a template. The test sources count or spoil these calls. Changes to the source
 * or the layout take effect with ReloadData, after which scrolling or jumping moves the window of
 * visible cells.
 */
#include <cmath>
#include <set>

#include "engine/ui/RecyclingList.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine::test {
namespace {

// Counts refresh calls, so a test can tell an explicit refresh from a view merely being bound to
// another cell.
class RowView : public CellView {
 public:
  void RefreshCellView() override { ++refreshes; }
  int refreshes = 0;
};

// A well-behaved source that keeps a record: builds counts the row objects made, asked lists the
// data indices requested, in order. A reused row raises asked but not builds.
class Source : public Component, public IRecyclingListSource {
 public:
  Source() {
    // The builder captures this, so rows may be built from tpl only while this Source is alive.
    tpl = UiTemplate("Row", [this](GameObject& root) {
      ++builds;
      root.AddComponent<RowView>();
    });
  }
  int CellCount(RecyclingList&) override { return count; }
  float CellSize(RecyclingList&, int) override { return size; }
  CellView* GetCellView(RecyclingList& list, int dataIndex, int) override {
    asked.push_back(dataIndex);
    // Going through the list rather than instantiating here is what lets it hand back a row that
    // has scrolled out.
    return list.GetCellView(tpl);
  }
  Template tpl;
  int count = 100;
  float size = 89;
  int builds = 0;
  std::vector<int> asked;
};

// The viewport is 445 high and a row 89, so exactly five rows fit when the list is aligned to a
// row.
class RecyclingListTest : public UiTest {
 protected:
  RecyclingListTest() {
    RectTransform* view = Box("Scroller", canvas->transform(), 0, 0, 300, 445);
    // Gives the view a graphic for the pointer to hit, which the drag tests need.
    view->gameObject()->AddComponent<Image>();
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetContent(Box("Content", view, 0, 0, 300, 445));
    list = view->gameObject()->AddComponent<RecyclingList>();
    source = view->gameObject()->AddComponent<Source>();
    // Setting the source does not replace the ReloadData call with which the tests start.
    list->SetSource(source);
  }
  // Data indices of the views the list shows, checked against their placement.
  std::vector<int> Shown() {
    std::vector<int> out;
    for (RowView* v : scroll->Content()->gameObject()->GetComponentsInChildren<RowView>()) {
      out.push_back(v->DataIndex);
      auto* rt = static_cast<RectTransform*>(v->transform());
      float top = scroll->Content()->WorldRect().YMax() - rt->WorldRect().YMax();
      EXPECT_NEAR(top, list->CellStart(v->DataIndex), 1e-2f) << v->DataIndex;
    }
    // Reused rows need not sit in data order among the children.
    std::sort(out.begin(), out.end());
    return out;
  }
  ScrollRect* scroll;
  RecyclingList* list;
  Source* source;
};

TEST_F(RecyclingListTest, ReusesViewsAfterJumps) {
  list->ReloadData();
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(source->builds, 5);
  EXPECT_EQ(source->asked, (std::vector<int>{0, 1, 2, 3, 4}));
  // Content less viewport: 8900 - 445 = 8455, the furthest the list can scroll.
  EXPECT_FLOAT_EQ(list->ScrollSize(), 100 * 89 - 445);
  EXPECT_EQ(list->StartDataIndex(), 0);
  EXPECT_EQ(list->EndDataIndex(), 4);

  // Remembers the row objects by address, to prove that the jump rebinds these five instead of
  // making others.
  std::set<const CellView*> firstViews;
  for (auto* v : scroll->Content()->gameObject()->GetComponentsInChildren<RowView>()) firstViews.insert(v);
  int completed = 0;
  list->JumpToDataIndex(50, 0, 0, true, ListTween::Immediate, 0, [&] { ++completed; });
  // An immediate jump calls back before it returns, so no step is needed.
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(Shown(), (std::vector<int>{50, 51, 52, 53, 54}));
  EXPECT_EQ(source->builds, 5);
  for (auto* v : scroll->Content()->gameObject()->GetComponentsInChildren<RowView>()) EXPECT_TRUE(firstViews.count(v));
  EXPECT_FLOAT_EQ(list->ScrollPosition(), 50 * 89);

  list->JumpToDataIndex(0);
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(source->builds, 5);
  // Half a cell down, six cells overlap the viewport.
  list->SetScrollPosition(44.5f);
  // The viewport now spans 44.5 to 489.5, and row 5 starts at 445. One row more than before is
  // needed, hence the sixth build.
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(source->builds, 6);
  // A jump past the end clamps to the last full page.
  list->JumpToDataIndex(1000);
  // The limit of 8455 is also 95 * 89, so the last page starts exactly on row 95.
  EXPECT_EQ(Shown(), (std::vector<int>{95, 96, 97, 98, 99}));
  EXPECT_FLOAT_EQ(list->NormalizedScrollPosition(), 1.0f);
}

TEST_F(RecyclingListTest, ScrollingThroughTheScrollRectMovesTheWindow) {
  list->ReloadData();
  std::vector<float> positions;
  list->Scrolled.Add([&](RecyclingList&, Vector2, float p) { positions.push_back(p); });
  // Without inertia the list stops where the drag ends, so the position can be compared exactly.
  scroll->SetInertia(false);
  // Dragging up by 178, two rows of 89, moves rows 0 and 1 out and leaves row 2 at the top.
  hw.Drag({100, 100}, {100, 100 + 178}, 4);
  EXPECT_FALSE(positions.empty());
  EXPECT_NEAR(list->ScrollPosition(), 178, 1e-2f);
  EXPECT_EQ(Shown(), (std::vector<int>{2, 3, 4, 5, 6}));
  EXPECT_EQ(source->builds, 6);  // six cells overlap the view mid-drag; views that left were reused since
  list->ClearSource();
  // Clearing the source also drops the listeners added to Scrolled.
  EXPECT_EQ(list->Scrolled.Count(), 0u);
}

TEST_F(RecyclingListTest, ReloadSpacingPaddingAndEasedJumps) {
  list->SetSpacing(11);
  list->SetPaddingStart(20);
  list->SetPaddingEnd(30);
  source->count = 10;
  // The argument is the normalized position to start from; 1 puts the list at its very end.
  list->ReloadData(1.0f);
  // Padding, ten rows and the nine gaps between them: 20 + 890 + 99 + 30 = 1039, which leaves 594
  // to scroll.
  float content = 20 + 10 * 89 + 9 * 11 + 30;
  EXPECT_FLOAT_EQ(list->ScrollSize(), content - 445);
  EXPECT_FLOAT_EQ(list->ScrollPosition(), content - 445);
  EXPECT_EQ(list->EndDataIndex(), 9);
  EXPECT_FLOAT_EQ(scroll->Content()->GetRect().height, content);

  bool done = false;
  list->JumpToDataIndex(2, 0, 0, true, ListTween::OutCubic, 0.5f, [&] { done = true; });
  // An eased jump returns before it has finished; the callback arrives during the steps, here
  // within 0.6 s for a 0.5 s tween.
  EXPECT_FALSE(done);
  hw.StepSeconds(0.6f);
  EXPECT_TRUE(done);
  // Cell 2 starts at 20 + 2 * (89 + 11) = 220, so the list stops at 209, which is exactly where
  // cell 1 ends.
  EXPECT_FLOAT_EQ(list->ScrollPosition(), list->CellStart(2) - 11);
  EXPECT_EQ(list->StartDataIndex(), 2);  // the spacing before cell 2 sits at the top, cell 1 just out of view

  list->RefreshActiveCellViews();
  // One refresh each, so neither the reload nor the jump refreshed these rows by itself.
  for (auto* v : scroll->Content()->gameObject()->GetComponentsInChildren<RowView>()) EXPECT_EQ(v->refreshes, 1);

  // Fewer cells than fill the view: nothing to scroll.
  source->count = 2;
  list->ReloadData(0.5f);
  EXPECT_EQ(list->ScrollSize(), 0.0f);
  // The content is 239 high in a 445 viewport. With no range to scroll, the requested 0.5 becomes
  // 0.
  EXPECT_EQ(list->NormalizedScrollPosition(), 0.0f);
  EXPECT_EQ(Shown(), (std::vector<int>{0, 1}));
}

// Gives NaN for cell 1, a negative size for the others and no views at all.
class NullSource : public Component, public IRecyclingListSource {
 public:
  int CellCount(RecyclingList&) override { return count; }
  float CellSize(RecyclingList&, int i) override { return i == 1 ? NAN : -5; }
  CellView* GetCellView(RecyclingList&, int, int) override { return nullptr; }
  int count = 3;
};

TEST_F(RecyclingListTest, BadSourcesDoNotBreakTheList) {
  list->ClearSource();
  list->ReloadData();
  EXPECT_EQ(list->NumberOfCells(), 0);
  EXPECT_EQ(list->StartDataIndex(), -1);
  // Has no expectation of its own: jumping in an empty list just has to return without harm.
  list->JumpToDataIndex(3);
  auto* bad = scroll->gameObject()->AddComponent<NullSource>();
  list->SetSource(bad);
  list->ReloadData();
  EXPECT_EQ(list->NumberOfCells(), 3);
  // Neither the negative sizes nor the NaN may reach the total.
  EXPECT_EQ(list->ScrollSize(), 0.0f);
  bad->count = -4;
  // A negative count is taken as no cells, and a NaN start position must not upset the reload.
  list->ReloadData(NAN);
  EXPECT_EQ(list->NumberOfCells(), 0);
  // A source that goes away leaves an empty list.
  list->SetSource(source);
  list->ReloadData();
  // Nobody calls ClearSource here, so the list has to notice the loss itself. The fixture's source
  // pointer must not be used after this.
  Destroy(*source);
  hw.Step();
  list->ReloadData();
  EXPECT_EQ(list->NumberOfCells(), 0);
}


TEST_F(RecyclingListTest, PagedListSnapsToThePageUnderTheWatchOffset) {
  auto* view = static_cast<RectTransform*>(scroll->transform());
  // As wide as one 300 cell, so a single page fills the view and page n starts at n * 300.
  view->SetSizeDelta({300, 400});
  list->SetOrientation(ListOrientation::Horizontal);
  scroll->SetHorizontal(true);
  scroll->SetVertical(false);
  source->count = 5;
  source->size = 300;
  list->SetSnapping(true);
  list->ReloadData();
  EXPECT_EQ(Shown(), (std::vector<int>{0}));
  std::vector<float> positions;
  list->Scrolled.Add([&](RecyclingList&, Vector2, float p) { positions.push_back(p); });
  scroll->SetInertia(false);
  // Moves 170, more than half of 300, so the snap goes on to page 1 at 300.
  hw.Drag({250, 200}, {80, 200}, 4);  // past half a page to the left
  hw.StepSeconds(3);
  EXPECT_FLOAT_EQ(list->ScrollPosition(), 300);
  EXPECT_EQ(list->StartDataIndex(), 1);
  EXPECT_EQ(list->EndDataIndex(), 1);
  EXPECT_FALSE(positions.empty());
  // A short drag falls back to the page it started on.
  hw.Drag({150, 200}, {110, 200}, 2);
  hw.StepSeconds(3);
  EXPECT_FLOAT_EQ(list->ScrollPosition(), 300);
  // A fling glides first and snaps once it has slowed down, always onto a whole page.
  scroll->SetInertia(true);
  hw.Drag({250, 200}, {80, 200}, 4);
  hw.StepSeconds(5);
  EXPECT_GT(list->ScrollPosition(), 300);
  // Exact equality is intended: the snap must end on the page's position itself, not near it.
  EXPECT_EQ(std::fmod(list->ScrollPosition(), 300.0f), 0.0f);
  EXPECT_EQ(list->StartDataIndex(), list->EndDataIndex());
}

}  // namespace
}  // namespace engine::test

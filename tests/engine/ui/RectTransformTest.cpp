/*
 * Checks how anchors, pivots, offsets and the canvas scale turn into world rects. Tests set values
 * on a RectTransform made by Box, change the parent, the screen or the safe area where needed, and
 * compare the result with hand-computed numbers. After a screen or scaler change a hw.Step() comes
 * before rects are read; direct writes to a RectTransform show at once. Copies and rejected input
 * are covered too.
 */
#include <cmath>

#include "engine/core/World.h"
#include "engine/ui/SafeArea.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine::test {
namespace {

void ExpectNear(Vector2 a, Vector2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST_F(UiTest, ScalerFactorFollowsScreenAndMatch) {
  struct Case {
    // Match 0 follows the width and 1 the height, against the 1080x1920 reference. On 1080x2340
    // that gives 1080 / 1080 = 1 or 2340 / 1920 = 1.21875; 540x960 has the reference's shape, so
    // both give 0.5.
    int w, h;
    float match, factor;
  } cases[] = {{540, 960, 0, 0.5f}, {540, 960, 1, 0.5f}, {1080, 2340, 1, 1.21875f}, {1080, 2340, 0, 1.0f}};
  auto* scaler = canvas->GetComponent<CanvasScaler>();
  for (const Case& c : cases) {
    Screen::SetSize(c.w, c.h);
    scaler->SetMatchWidthOrHeight(c.match);
    hw.Step();
    EXPECT_NEAR(canvas->ScaleFactor(), c.factor, 1e-5f) << c.w << "x" << c.h << " match " << c.match;
    auto* rt = static_cast<RectTransform*>(canvas->transform());
    // Whatever the factor, the canvas must cover the screen exactly: its size in units times the
    // factor is the size in pixels.
    Rect world = rt->WorldRect();
    EXPECT_NEAR(world.width, static_cast<float>(c.w), 1e-2f);
    EXPECT_NEAR(world.height, static_cast<float>(c.h), 1e-2f);
  }
  // A reference that cannot divide falls back to 1.
  scaler->SetReferenceResolution({0, 0});
  EXPECT_EQ(scaler->Factor(), 1.0f);
}

TEST_F(UiTest, StretchOffsetsGiveTheRect) {
  RectTransform* parent = Box("Parent", canvas->transform(), 0, 0, 200, 100);
  RectTransform* child = Box("Child", parent, 0, 0, 0, 0);
  child->SetAnchors({0, 0}, {1, 1});
  child->SetOffsetMin({10, 20});
  child->SetOffsetMax({-30, -40});
  // The offsets are insets from the parent's edges: 200 - 10 - 30 = 160 wide and 100 - 20 - 40 =
  // 40 high.
  ExpectNear(child->GetRect().Size(), {160, 40});
  ExpectNear(child->OffsetMin(), {10, 20});
  ExpectNear(child->OffsetMax(), {-30, -40});
  ExpectNear(child->WorldRect().Min(), {10, 20});
  // The parent growing stretches the child with it; its offsets stay.
  parent->SetSizeDelta({400, 300});
  ExpectNear(child->GetRect().Size(), {360, 240});
  ExpectNear(child->OffsetMax(), {-30, -40});
  // Asks for a final width, not an amount added to the parent's 400. The anchors stay stretched
  // and the height is left alone.
  child->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 50);
  ExpectNear(child->GetRect().Size(), {50, 240});
}

// A corner-anchored badge sits at the same distance from the screen corner in canvas units at every size.
TEST_F(UiTest, AnchorsAndPivotsAtSeveralScreens) {
  auto* scaler = canvas->GetComponent<CanvasScaler>();
  // Scale by height alone, so the factor is the screen height over 1920.
  scaler->SetMatchWidthOrHeight(1);
  RectTransform* badge = Box("Badge", canvas->transform(), 0, 0, 100, 50);
  badge->SetAnchors({1, 1}, {1, 1});
  // With the pivot on the same corner as the anchors, the anchored position is the gap between the
  // badge's corner and the screen's.
  badge->SetPivot({1, 1});
  badge->SetAnchoredPosition({-10, -10});
  RectTransform* centred = Box("Centred", canvas->transform(), 0, 0, 200, 200);
  centred->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  centred->SetPivot({0.5f, 0.5f});
  centred->SetAnchoredPosition({0, 0});
  for (auto [w, h] : {std::pair{1080, 1920}, {540, 960}, {1080, 2340}, {1440, 2560}}) {
    Screen::SetSize(w, h);
    hw.Step();
    float f = canvas->ScaleFactor();
    Rect r = badge->WorldRect();
    // Gap and size both scale. On 1440x2560 the factor is 1.3333, so the right edge sits at 1440 -
    // 13.33 = 1426.67.
    EXPECT_NEAR(r.XMax(), w - 10 * f, 1e-2f) << w << "x" << h;
    EXPECT_NEAR(r.YMax(), h - 10 * f, 1e-2f);
    EXPECT_NEAR(r.width, 100 * f, 1e-2f);
    Rect c = centred->WorldRect();
    EXPECT_NEAR(c.Center().x, w / 2.0f, 1e-2f);
    EXPECT_NEAR(c.Center().y, h / 2.0f, 1e-2f);
  }
}

TEST_F(UiTest, SafeAreaFitsAnchorsAndFollowsScreenChanges) {
  struct Case {
    Rect safe;
    bool ignoreTop, ignoreBottom;
    // The safe area runs from y = 100 to 100 + 2140 = 2240. An ignored edge goes out to the
    // screen's own edge instead, 2340 at the top or 0 at the bottom.
    float bottom, top;  // world y of the fitted rect
  } cases[] = {
      {Rect(0, 100, 1080, 2140), false, false, 100, 2240},
      {Rect(0, 100, 1080, 2140), true, false, 100, 2340},
      {Rect(0, 100, 1080, 2140), false, true, 0, 2240},
      {Rect(0, 0, 1080, 2340), false, false, 0, 2340},
  };
  Screen::SetSize(1080, 2340);
  for (const Case& c : cases) {
    // Here the area is set before the component exists; the part after the loop changes it while
    // the component is already in place.
    Screen::SetSafeArea(c.safe);
    RectTransform* rt = Box("Safe", canvas->transform(), 0, 0, 10, 10);
    auto* safe = rt->gameObject()->AddComponent<SafeArea>();
    safe->SetIgnoreTop(c.ignoreTop);
    safe->SetIgnoreBottom(c.ignoreBottom);
    hw.Step();
    Rect r = rt->WorldRect();
    EXPECT_NEAR(r.YMin(), c.bottom, 0.05f);
    EXPECT_NEAR(r.YMax(), c.top, 0.05f);
    EXPECT_NEAR(r.width, 1080, 0.05f);
    Destroy(*rt->gameObject());
  }
  // A later screen change refits without a re-enable; an area off the screen is clamped to it.
  RectTransform* rt = Box("Safe", canvas->transform(), 0, 0, 10, 10);
  rt->gameObject()->AddComponent<SafeArea>();
  Screen::SetSize(1080, 1920);
  // Reaches from -50 to 1950 across, so both sides are cut to 0 and 1080. Vertically 80 to 1880
  // fits within 1920 and stays as it is.
  Screen::SetSafeArea(Rect(-50, 80, 2000, 1800));
  hw.Step();
  Rect r = rt->WorldRect();
  EXPECT_NEAR(r.XMin(), 0, 0.05f);
  EXPECT_NEAR(r.XMax(), 1080, 0.05f);
  EXPECT_NEAR(r.YMin(), 80, 0.05f);
  EXPECT_NEAR(r.YMax(), 1880, 0.05f);
}

TEST_F(UiTest, LocalPositionWritesMoveTheAnchoredPosition) {
  RectTransform* parent = Box("Parent", canvas->transform(), 100, 100, 200, 200);
  RectTransform* child = Box("Child", parent, 0, 0, 20, 20);
  child->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  child->SetPivot({0.5f, 0.5f});
  child->SetAnchoredPosition({0, 0});
  // Parent pivot is its bottom-left, so the centre anchor is (100, 100) in its space.
  EXPECT_NEAR(child->LocalPosition().x, 100, 1e-3f);
  // The anchored position is the local position less the anchor point: (110 - 100, 90 - 100) =
  // (10, -10).
  child->SetLocalPosition({110, 90, 0});
  ExpectNear(child->AnchoredPosition(), {10, -10});
  // World (300, 300) is (200, 200) inside a parent placed at (100, 100); less the centre anchor at
  // (100, 100), that leaves (100, 100).
  child->SetPosition({300, 300, 0});
  ExpectNear(child->AnchoredPosition(), {100, 100});
  // Reparenting with the world position kept moves the anchored position, not the rect.
  RectTransform* other = Box("Other", canvas->transform(), 500, 500, 100, 100);
  Vector2 before = child->WorldRect().Center();
  // The new parent's centre is at (550, 550), so holding the child at (300, 300) turns its
  // anchored position into (-250, -250).
  child->SetParent(other, true);
  ExpectNear(child->WorldRect().Center(), before);
  // Without it, the anchored values are kept against the new parent.
  Vector2 anchored = child->AnchoredPosition();
  child->SetParent(parent, false);
  ExpectNear(child->AnchoredPosition(), anchored);
  // The parent's centre is at (200, 200) in the world. The child's pivot is its centre, so its
  // rect is centred there plus the anchored position.
  ExpectNear(child->WorldRect().Center(), Vector2{200, 200} + anchored);
}

TEST_F(UiTest, NonFiniteInputIsIgnored) {
  RectTransform* rt = Box("R", canvas->transform(), 10, 20, 30, 40);
  // A write with one bad component is dropped whole. Were the finite half kept, the height would
  // become 1 here, and the next call would set y to 0.
  rt->SetSizeDelta({NAN, 1});
  rt->SetAnchoredPosition({INFINITY, 0});
  rt->SetLocalPosition({NAN, 0, 0});
  rt->SetOffsetMin({NAN, NAN});
  rt->SetSizeWithCurrentAnchors(RectAxis::Vertical, NAN);
  ExpectNear(rt->WorldRect().Min(), {10, 20});
  ExpectNear(rt->WorldRect().Size(), {30, 40});
}

TEST_F(UiTest, CopiesKeepTheirRectTransform) {
  RectTransform* source = Box("Card", canvas->transform(), 0, 0, 120, 80);
  source->SetAnchors({0.2f, 0.3f}, {0.4f, 0.5f});
  GameObject* copy = Instantiate(*source->gameObject(), canvas->transform());
  // The cast tells a RectTransform from a plain Transform, and the assert stops the test before a
  // null is used.
  auto* rt = dynamic_cast<RectTransform*>(copy->transform());
  ASSERT_NE(rt, nullptr);
  ExpectNear(rt->AnchorMin(), {0.2f, 0.3f});
  // The size delta comes on top of the span between the anchors, so it reads 120x80 although the
  // rect itself is larger.
  ExpectNear(rt->SizeDelta(), {120, 80});
  ExpectNear(rt->WorldRect().Min(), source->WorldRect().Min());

  // The builder sets a size but no anchors or position, so the copy shows the defaults: centred on
  // its parent, at (540, 960) on a 1080x1920 canvas.
  Template tpl = UiTemplate("Badge", [](GameObject& root) {
    auto* r = static_cast<RectTransform*>(root.transform());
    r->SetSizeDelta({64, 32});
    root.AddComponent<Image>();
  });
  GameObject* made = Instantiate(tpl, canvas->transform());
  auto* madeRect = dynamic_cast<RectTransform*>(made->transform());
  ASSERT_NE(madeRect, nullptr);
  ExpectNear(madeRect->GetRect().Size(), {64, 32});
  ExpectNear(madeRect->WorldRect().Center(), {540, 960});
}

}  // namespace
}  // namespace engine::test

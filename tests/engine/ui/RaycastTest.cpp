/*
 * Checks what lies under a screen point and what the UI draws. A test places canvases and panels
 * at known pixels with the fixture's helpers, changes something, then asks HitNames for the names
 * under a point or reads the draw lists of UiSystem. Hits come topmost first, draw lists back to
 * front. Lists read through DrawLists follow a hw.Step(), while hits and BuildDrawLists are read
 * straight after a change. The numbers rely on one canvas unit being one pixel.
 */
#include <functional>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Selectable.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine::test {
namespace {

// One panel under the point per row; each row spoils it in one way.
TEST_F(UiTest, RaycastRules) {
  struct Row {
    const char* name;
    std::function<void(Image& panel, GameObject& holder, Canvas& inner)> spoil;
    bool hit;
  } rows[] = {
      {"canvas off", [](Image&, GameObject&, Canvas& c) { c.SetEnabled(false); }, false},
      {"parent canvas off", [](Image&, GameObject&, Canvas& c) { c.transform()->Parent()->gameObject()->GetComponent<Canvas>()->SetEnabled(false); }, false},
      {"blocks raycasts off", [](Image&, GameObject& h, Canvas&) { h.AddComponent<CanvasGroup>()->SetBlocksRaycasts(false); }, false},
      {"raycast target off", [](Image& p, GameObject&, Canvas&) { p.SetRaycastTarget(false); }, false},
      {"inactive", [](Image& p, GameObject&, Canvas&) { p.gameObject()->SetActive(false); }, false},
      {"alpha 0", [](Image& p, GameObject&, Canvas&) { p.SetColor(p.color().WithAlpha(0)); }, true},
      {"fading group", [](Image&, GameObject& h, Canvas&) {
         // Alpha and interactability do not decide hits: a faded, non-interactable group still
         // catches the ray, unlike one that has stopped blocking raycasts.
         auto* g = h.AddComponent<CanvasGroup>();
         g->SetAlpha(0.3f);
         g->SetInteractable(false);
       }, true},
      {"outside a RectMask2D", [](Image&, GameObject& h, Canvas&) {
         // The mask covers the holder's own rect. Shrunk to 10x10 at the corner, it leaves the
         // panel, which starts at 100, wholly outside.
         h.AddComponent<RectMask2D>();
         static_cast<RectTransform*>(h.transform())->SetSizeDelta({10, 10});
       }, false},
      {"no GraphicRaycaster", [](Image&, GameObject&, Canvas& c) { c.GetComponent<GraphicRaycaster>()->SetEnabled(false); }, false},
  };
  for (const Row& row : rows) {
    Canvas* inner = MakeCanvas("Inner", 0, canvas->transform());
    // Full stretch with no size delta makes the inner canvas fill its parent, so positions below
    // it are still screen pixels.
    static_cast<RectTransform*>(inner->transform())->SetAnchors({0, 0}, {1, 1});
    static_cast<RectTransform*>(inner->transform())->SetSizeDelta({0, 0});
    RectTransform* holder = Box("Holder", inner->transform(), 0, 0, 400, 400);
    // Covers 100 to 300 on both axes, so the test point (200, 200) is its centre. It is the one
    // graphic in the scene, hence a count of 1 or 0.
    Image* panel = Panel("Panel", holder, 100, 100, 200, 200);
    row.spoil(*panel, *holder->gameObject(), *inner);
    EXPECT_EQ(HitNames({200, 200}).size(), row.hit ? 1u : 0u) << row.name;
    // The row that turns the parent canvas off changes the fixture's shared canvas, which outlives
    // the row. Without this, later rows would miss for the wrong reason.
    canvas->SetEnabled(true);
    Destroy(*inner->gameObject());
    hw.Step();
  }
}

TEST_F(UiTest, HitOrderFollowsSortingThenSiblings) {
  // Order 5 against the fixture canvas's 0, so OnTop leads although its canvas is a separate root.
  Canvas* top = MakeCanvas("Top", 5);
  Panel("Earlier", canvas->transform(), 0, 0, 500, 500);
  Panel("Later", canvas->transform(), 0, 0, 500, 500);
  Panel("OnTop", top->transform(), 0, 0, 500, 500);
  EXPECT_EQ(HitNames({100, 100}), (std::vector<std::string>{"OnTop", "Later", "Earlier"}));
  // Lowering the order puts the canvas below; a nested canvas with its own order sorts with the roots.
  top->SetSortingOrder(-1);
  Canvas* nested = MakeCanvas("Nested", 10, canvas->transform());
  // Makes the nested canvas sort by its own order 10 instead of by its place in the parent.
  nested->SetOverrideSorting(true);
  static_cast<RectTransform*>(nested->transform())->SetAnchors({0, 0}, {1, 1});
  static_cast<RectTransform*>(nested->transform())->SetSizeDelta({0, 0});
  // As first sibling it would lie beneath Earlier and Later, so Popup can lead the hits only
  // through its sorting order. The orders are now 10, 0 and -1.
  nested->transform()->SetAsFirstSibling();
  Panel("Popup", nested->transform(), 0, 0, 500, 500);
  EXPECT_EQ(HitNames({100, 100}), (std::vector<std::string>{"Popup", "Later", "Earlier", "OnTop"}));
  // Just past the 500x500 panels, and the canvases themselves do not count as hits.
  EXPECT_TRUE(HitNames({600, 600}).empty());
  // Non-finite points hit nothing.
  EXPECT_TRUE(HitNames({NAN, 100}).empty());
}

TEST_F(UiTest, HitsFollowRotatedAndScaledRects) {
  // A holder of zero size serves as a turning point at (500, 500). The bar spans 400 to 600 across
  // and 490 to 510 up.
  RectTransform* holder = Box("Holder", canvas->transform(), 500, 500, 0, 0);
  Image* bar = Panel("Bar", holder, -100, -10, 200, 20);
  EXPECT_EQ(HitNames({590, 500}).size(), 1u);
  // A quarter turn swaps the spans: the bar now covers 490 to 510 across and 400 to 600 up, so
  // (590, 500) misses and (500, 590) hits.
  holder->SetLocalEulerAngles({0, 0, 90});
  EXPECT_TRUE(HitNames({590, 500}).empty());
  EXPECT_EQ(HitNames({500, 590}).size(), 1u);
  // Half scale shrinks the reach from 100 to 50 around the holder, so the bar ends at y = 550: 590
  // is out, 540 still in.
  holder->SetLocalScale({0.5f, 0.5f, 1});
  EXPECT_TRUE(HitNames({500, 590}).empty());
  EXPECT_EQ(HitNames({500, 540}).size(), 1u);
  (void)bar;
}

TEST_F(UiTest, PointerOverUi) {
  Panel("Panel", canvas->transform(), 100, 100, 100, 100);
  Input::InjectPointer(PointerType::Move, {150, 150});
  // The injected move has to go through a step before the event system's answer is read.
  hw.Step();
  EXPECT_TRUE(EventSystem::Current()->IsPointerOverUi());
  Input::InjectPointer(PointerType::Move, {50, 50});
  hw.Step();
  EXPECT_FALSE(EventSystem::Current()->IsPointerOverUi());
}

TEST_F(UiTest, NestedGroupsMultiplyAlphaAndFlags) {
  RectTransform* outer = Box("Outer", canvas->transform(), 0, 0, 300, 300);
  RectTransform* inner = Box("Inner", outer, 0, 0, 300, 300);
  Image* image = Panel("Image", inner, 0, 0, 100, 100);
  auto* button = image->gameObject()->AddComponent<Button>();
  image->SetColor(Color(1, 1, 1, 0.8f));
  auto* g1 = outer->gameObject()->AddComponent<CanvasGroup>();
  auto* g2 = inner->gameObject()->AddComponent<CanvasGroup>();
  g1->SetAlpha(0.5f);
  g2->SetAlpha(0.5f);
  // Rebuilds the lists on each call, so a group change shows without a step. The -1 cannot be
  // mistaken for a drawn alpha.
  auto alphaDrawn = [&]() -> float {
    for (auto& list : UiSystem::Current()->BuildDrawLists())
      for (auto& item : list.items)
        if (item.graphic == image) return item.color.a;
    return -1;  // not drawn
  };
  // The image's own alpha times both groups: 0.8 * 0.5 * 0.5 = 0.2. GroupState leaves out the
  // image's colour and gives 0.5 * 0.5 = 0.25.
  EXPECT_NEAR(alphaDrawn(), 0.2f, 1e-5f);
  EXPECT_NEAR(GroupState::Of(*image->gameObject()).alpha, 0.25f, 1e-5f);

  struct Case {
    // The first four fields are the settings, the last two the expected results. With the outer
    // group out of the chain the drawn alpha is 0.8 * 0.5 = 0.4 instead of 0.2.
    bool outerInteractable, innerIgnoresParents, innerInteractable, outerEnabled;
    bool interactable;
    float alpha;
  } cases[] = {
      {true, false, true, true, true, 0.2f},
      {false, false, true, true, false, 0.2f},
      {false, true, true, true, true, 0.4f},   // the inner group stops the chain
      {true, true, false, true, false, 0.4f},
      {false, false, true, false, true, 0.4f},  // a disabled group counts for nothing
  };
  for (const Case& c : cases) {
    g1->SetInteractable(c.outerInteractable);
    g1->SetEnabled(c.outerEnabled);
    g2->SetIgnoreParentGroups(c.innerIgnoresParents);
    g2->SetInteractable(c.innerInteractable);
    EXPECT_EQ(button->IsInteractable(), c.interactable);
    EXPECT_NEAR(alphaDrawn(), c.alpha, 1e-5f);
  }
  // The last case left the outer group disabled, and a disabled group would not bring the alpha
  // down to 0.
  g1->SetEnabled(true);
  g1->SetAlpha(0);
  g2->SetIgnoreParentGroups(false);
  EXPECT_EQ(alphaDrawn(), -1.0f);  // fully transparent: left out of the draw list, yet still a ray target
  EXPECT_EQ(HitNames({50, 50}).size(), 1u);
  // The alpha was 0 before this call, so reading 0 back shows that NaN was not stored.
  g1->SetAlpha(NAN);
  EXPECT_EQ(g1->Alpha(), 0.0f);
}

TEST_F(UiTest, DrawListsComeBackToFrontWithClips) {
  Canvas* top = MakeCanvas("Top", 3);
  RectTransform* clipper = Box("Clipper", canvas->transform(), 0, 0, 100, 100);
  clipper->gameObject()->AddComponent<RectMask2D>();
  Image* inside = Panel("Inside", clipper, 50, 50, 200, 200);
  Panel("Above", top->transform(), 0, 0, 10, 10);
  hw.Step();
  // Taken after the step, so that the lists hold the objects just made.
  const auto& lists = UiSystem::Current()->DrawLists();
  ASSERT_EQ(lists.size(), 2u);
  EXPECT_EQ(lists[0].canvas, canvas);
  EXPECT_EQ(lists[1].canvas, top);
  // The clipper has a mask but no graphic, so it adds no item of its own.
  ASSERT_EQ(lists[0].items.size(), 1u);
  const UiDrawItem& item = lists[0].items[0];
  EXPECT_EQ(item.graphic, inside);
  EXPECT_EQ(item.kind, UiDrawKind::Rect);
  EXPECT_TRUE(item.clipped);
  EXPECT_EQ(item.clip, Rect(0, 0, 100, 100));
  // The corners are those of the whole image, 50 + 200 = 250. The cut at 100 is carried in clip
  // and has yet to be applied by whoever draws the item.
  EXPECT_NEAR(item.corners[2].x, 250, 1e-3f);
  // Clipped away where it overflows: no hit at (150, 150), a hit at (75, 75).
  EXPECT_TRUE(HitNames({150, 150}).empty());
  EXPECT_EQ(HitNames({75, 75}).size(), 1u);
  // An image that opts out of masking is hit over its full 50 to 250 again, though the mask is
  // still there.
  inside->SetMaskable(false);
  EXPECT_EQ(HitNames({150, 150}).size(), 1u);
}

TEST_F(UiTest, FadesAndAnimatedAlphaReachGroupsAndGraphics) {
  Image* image = Panel("Image", canvas->transform(), 0, 0, 10, 10);
  auto* group = image->gameObject()->AddComponent<CanvasGroup>();
  // Group and image hold separate alphas, so the two fades run side by side without overwriting
  // each other.
  Tweens::Fade(*group, 0.0f, 1.0f).SetEase(Ease::Linear);
  Tweens::Fade(*image, 0.5f, 1.0f).SetEase(Ease::Linear);
  // Slightly longer than the one-second fades, so both have reached their end values.
  hw.StepSeconds(1.1f);
  EXPECT_NEAR(group->Alpha(), 0.0f, 1e-4f);
  EXPECT_NEAR(image->color().a, 0.5f, 1e-4f);
  ASSERT_TRUE(AnimationClip::HasProperty("CanvasGroup.alpha"));
  ASSERT_TRUE(AnimationClip::HasProperty("Graphic.color.a"));
}


TEST_F(UiTest, WorldSpaceCanvasesRaycastThroughTheirCamera) {
  Camera* cam = GameObject::Create("Camera")->AddComponent<Camera>();
  Canvas* world = MakeCanvas("World", 100);
  world->SetMode(RenderMode::WorldSpace);
  world->SetWorldCamera(cam);
  auto* rt = static_cast<RectTransform*>(world->transform());
  // MakeCanvas has already fitted this canvas to the screen, so its scale and size are set again
  // in world units: 4x4, ten units along z.
  rt->SetLocalScale({1, 1, 1});
  rt->SetSizeDelta({4, 4});
  rt->SetLocalPosition({0, 0, 10});
  Image* sign = Panel("Sign", rt, 0, 0, 4, 4);
  sign->rectTransform()->SetAnchors({0, 0}, {1, 1});
  sign->rectTransform()->SetSizeDelta({0, 0});
  sign->rectTransform()->SetAnchoredPosition({0, 0});
  // Covers the screen centre (540, 960), where the sign is also seen. The order 100 of the world
  // canvas does not lift the sign above it.
  Panel("Hud", canvas->transform(), 500, 900, 100, 100);
  EXPECT_EQ(HitNames({540, 960}), (std::vector<std::string>{"Hud", "Sign"}));  // overlays above, whatever the order
  EXPECT_TRUE(HitNames({10, 10}).empty());
  // Facing away from the camera's ray, or behind it, nothing is hit.
  rt->SetLocalPosition({0, 0, -10});
  EXPECT_EQ(HitNames({540, 960}), (std::vector<std::string>{"Hud"}));
  // Without a camera (none given, no main camera) a world canvas catches nothing.
  rt->SetLocalPosition({0, 0, 10});
  world->SetWorldCamera(nullptr);
  EXPECT_EQ(HitNames({540, 960}), (std::vector<std::string>{"Hud"}));
}

TEST_F(UiTest, ImagesDrawTheirSpriteAndCutStraightFills) {
  auto texture = std::make_shared<Texture2D>(64, 32);
  auto sprite = std::make_shared<Sprite>(texture.get(), Rect(0, 0, 64, 32));
  Image* image = Panel("Image", canvas->transform(), 0, 0, 10, 10);
  image->SetSprite(sprite);
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform()->GetRect().Size(), Vector2(64, 32));
  image->rectTransform()->SetSizeDelta({100, 100});
  image->SetPreserveAspect(true);
  // The sprite is 64x32, or 2:1, so a 100x100 rect fits it at 100x50, with (100 - 50) / 2 = 25
  // left free below and above.
  EXPECT_EQ(image->DrawRect(), Rect(0, 25, 100, 50));  // the panel's pivot is its corner
  image->SetPreserveAspect(false);
  image->SetType(ImageType::Filled);
  image->SetFillMethod(FillMethod::Horizontal);
  image->SetFillAmount(0.25f);
  // A quarter of 100 is 25, measured from the left. Origin 1 measures from the right, so the strip
  // starts at 100 - 25 = 75.
  EXPECT_EQ(image->DrawRect(), Rect(0, 0, 25, 100));
  image->SetFillOrigin(1);
  EXPECT_EQ(image->DrawRect(), Rect(75, 0, 25, 100));
  // Amounts above 1 are clamped, so 7 reads back as 1.
  image->SetFillAmount(7);
  EXPECT_EQ(image->FillAmount(), 1.0f);
  hw.Step();
  const auto& items = UiSystem::Current()->DrawLists().at(0).items;
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].kind, UiDrawKind::Sprite);
  EXPECT_EQ(items[0].sprite, sprite.get());
  // The sprite going away leaves a plain rect, not a dangling pointer.
  image->SetSprite(nullptr);
  sprite.reset();
  // The draw item holds a bare sprite pointer, so the lists are built anew before being read
  // again.
  hw.Step();
  EXPECT_EQ(UiSystem::Current()->DrawLists().at(0).items.at(0).kind, UiDrawKind::Rect);
}

}  // namespace
}  // namespace engine::test

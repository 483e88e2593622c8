/*
 * Runs small visual components in a headless world and checks the transforms, materials and logs
 * they leave behind. A test builds its objects, starts the component, moves the world on by a
 * fixed time and then looks at the result, so the expected values belong to exact moments on an
 * animation's timeline. Steps add up within a test, and inserting one shifts the later checks. The
 * fixtures give every test that uses them a world of its own, while tests without a fixture that
 * need one create it themselves.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/services/ButtonAnimator.h"
#include "game/services/CanvasContainerResizer.h"
#include "game/services/CanvasContainerResizerManager.h"
#include "game/core/VurnGameManager.h"
#include "game/services/CitySilhouetteManager.h"
#include "game/services/ContainerResizerForDock.h"
#include "game/services/DoColorComponent.h"
#include "game/services/EdgeColorManager.h"
#include "game/services/GroundColorSetHelper.h"
#include "game/services/RewardAnimationManager.h"
#include "game/services/VurnExtensions.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

class VisualTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture object for each test, so neither objects nor elapsed time
  // carry over from one test to the next.
  engine::test::HeadlessWorld hw;
};

TEST_F(VisualTest, ARewardIconWithIndexThreeFliesFromPointSixToTwoPointFourSeconds) {
  GameObject* counter = GameObject::Create("Counter");
  counter->transform()->SetPosition({500, 900, 0});
  GameObject* icon = GameObject::Create("Icon");
  // The icon destroys itself at the end of its flight, so the test watches it through a Ref that
  // turns false; the raw pointer must not be used after that.
  engine::Ref<GameObject> ref(icon);
  icon->AddComponent<RewardAnimationManager>()->Animate(*counter->transform(), -200, 100, 3);
  // With index 3 the icon waits until 0.6 s. At 0.58 s it must still be at its start, and at 0.58
  // + 0.07 = 0.65 s it must have left.
  hw.StepSeconds(0.58f);
  EXPECT_EQ(icon->transform()->LocalPosition(), Vector3::Zero());
  hw.StepSeconds(0.07f);
  EXPECT_NE(icon->transform()->LocalPosition(), Vector3::Zero());
  hw.StepSeconds(0.2f);  // nearly at its slot just before 0.9 s
  EXPECT_NEAR(icon->transform()->LocalPosition().x, -200.0f, 3.0f);
  counter->transform()->SetPosition({600, 950, 0});  // it flies to where the counter is when it leaves
  // The clock now reads 0.85 + 1.45 = 2.30 s, just before arrival. An x near 600 rather than 500
  // proves that the target was read after the counter moved, not when Animate was called. The last
  // step, to 2.45 s, passes the end at 2.4 s.
  hw.StepSeconds(1.45f);
  ASSERT_TRUE(ref);
  EXPECT_NEAR(icon->transform()->Position().x, 600.0f, 5.0f);
  hw.StepSeconds(0.15f);
  EXPECT_FALSE(ref);
}

TEST_F(VisualTest, ARewardIconWhoseCounterWentAwayJustGoes) {
  GameObject* counter = GameObject::Create("Counter");
  GameObject* icon = GameObject::Create("Icon");
  engine::Ref<GameObject> ref(icon);
  icon->AddComponent<RewardAnimationManager>()->Animate(*counter->transform(), 10, 10, 0);
  // The counter goes after Animate was given its transform but before any time passes, so the icon
  // finds its target missing later, in mid-animation, and has to remove itself instead of flying.
  engine::Destroy(*counter);
  hw.StepSeconds(0.7f);
  EXPECT_FALSE(ref);
}

class ButtonAnimatorTest : public VisualTest {
 protected:
  // Runs after the fixture's world has been constructed, which the objects created here need. The
  // button is added before the animator.
  void SetUp() override {
    GameObject* go = GameObject::CreateUi("Button");
    button = go->AddComponent<engine::Button>();
    animator = go->AddComponent<ButtonAnimator>();
  }
  // Reads x alone, which is enough here because the tests look for a uniform scale.
  float Scale() const { return button->transform()->LocalScale().x; }
  engine::Button* button = nullptr;
  ButtonAnimator* animator = nullptr;
  engine::PointerEventData e;
};

TEST_F(ButtonAnimatorTest, PressShrinksAndReleaseBouncesBack) {
  animator->OnPointerDown(e);
  // The checks follow the curve: 0.96 once the press has settled, about 1.02 at 0.1 s after the
  // release, and exactly 1 by 0.25 s. The middle check is what tells a bounce from a plain return
  // to size.
  hw.StepSeconds(0.25f);
  EXPECT_NEAR(Scale(), 0.96f, 1e-4f);
  animator->OnPointerUp(e);
  hw.StepSeconds(0.1f);
  EXPECT_NEAR(Scale(), 1.02f, 0.005f);
  hw.StepSeconds(0.15f);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(ButtonAnimatorTest, AReleaseAfterItBecameNonInteractableStillBounces) {
  animator->OnPointerDown(e);
  // Interactability is lost between press and release. If the release were ignored for that
  // reason, the button would stay stuck at 0.96.
  button->SetInteractable(false);
  hw.StepSeconds(0.25f);
  animator->OnPointerUp(e);
  hw.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  // A press that began non-interactable does nothing either way.
  animator->OnPointerDown(e);
  animator->OnPointerUp(e);
  hw.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(Scale(), 1.0f);
  // A scale of 1 alone could also be the end of a finished bounce, so this also checks that no
  // tween is left on the transform.
  EXPECT_FALSE(engine::Tweens::IsTweening(*button->transform()));
}

TEST(ButtonAnimatorScaleTest, ACustomScaleIsRelativeToTheTransform) {
  engine::test::HeadlessWorld hw;
  GameObject* go = GameObject::CreateUi("Button");
  go->transform()->SetLocalScale({2, 2, 2});
  // The object is inactive while its components are added, so CustomScale is already set when it
  // becomes active with its scale of 2.
  go->SetActive(false);
  go->AddComponent<engine::Button>();
  auto* animator = go->AddComponent<ButtonAnimator>();
  animator->CustomScale = true;
  go->SetActive(true);
  engine::PointerEventData e;
  animator->OnPointerDown(e);
  hw.StepSeconds(0.25f);
  // The press factor applies to the transform's own scale: 2 * 0.96 = 1.92. The release then has
  // to end at 2, not at 1.
  EXPECT_NEAR(go->transform()->LocalScale().x, 1.92f, 1e-4f);
  animator->OnPointerUp(e);
  hw.StepSeconds(0.3f);
  EXPECT_FLOAT_EQ(go->transform()->LocalScale().x, 2.0f);
}

TEST_F(VisualTest, ContainersFollowTheBannerStateFromTheirFirstFrame) {
  auto* manager = GameObject::Create("Resizers")->AddComponent<CanvasContainerResizerManager>();
  GameObject* go = GameObject::CreateUi("Container");
  auto* rect = static_cast<engine::RectTransform*>(go->transform());
  // The side offsets of 5 and -5 are there to show that the resizer changes the vertical offsets
  // and leaves the horizontal ones alone.
  rect->SetOffsetMin({5, 0});
  rect->SetOffsetMax({-5, 0});
  auto* resizer = go->AddComponent<CanvasContainerResizer>();
  resizer->OffsetTop = 40;
  // The banner state is set before the container has registered. The container must therefore pick
  // up the current state on its first step, as no further update call tells it.
  manager->UpdateCanvasScales(true);
  EXPECT_EQ(rect->OffsetMin(), Vector2(5, 0)) << "registers when it first runs";
  hw.Step();
  EXPECT_EQ(manager->Count(), 1u);
  // With the banner on, the bottom rises to 120 and OffsetTop = 40 becomes a top offset of -40,
  // since a positive inset at the top is a negative OffsetMax.
  EXPECT_EQ(rect->OffsetMin(), Vector2(5, 120));
  EXPECT_EQ(rect->OffsetMax(), Vector2(-5, -40));
  // Registering the same resizer again must not add a second entry.
  manager->RegisterCanvasResizer(*resizer);
  EXPECT_EQ(manager->Count(), 1u);
  manager->UpdateCanvasScales(false);
  EXPECT_EQ(rect->OffsetMin(), Vector2(5, 0));
  EXPECT_EQ(rect->OffsetMax(), Vector2(-5, 0));
  engine::Destroy(*go);
  hw.Step();
  EXPECT_EQ(manager->Count(), 0u);
  // An update after the container has gone must not reach for it; the test passes if this call
  // simply returns.
  manager->UpdateCanvasScales(true);
}

TEST_F(VisualTest, TheDockResizerRestoresTheBottomItFound) {
  GameObject* go = GameObject::CreateUi("Dock");
  auto* rect = static_cast<engine::RectTransform*>(go->transform());
  // The starting bottom is 30 rather than 0, so that restoring the found value can be told apart
  // from resetting to zero.
  rect->SetOffsetMin({0, 30});
  auto* dock = go->AddComponent<ContainerResizerForDock>();
  dock->BottomOffset = 200;
  dock->UpdateContainer(true);
  EXPECT_EQ(rect->OffsetMin().y, 200);
  dock->UpdateContainer(false);
  EXPECT_EQ(rect->OffsetMin().y, 30);
}

TEST_F(VisualTest, OnlyTheEdgeMaterialIsRecoloured) {
  auto edge = std::make_shared<engine::Material>("EdgeMaterial");
  auto other = std::make_shared<engine::Material>("Ground");
  GameObject* runway = GameObject::Create("Runway");
  auto* manager = runway->AddComponent<EdgeColorManager>();
  GameObject* side = GameObject::Create("Side", runway->transform());
  auto* renderer = side->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(other);
  // The first call finds no edge material among the children, so the other material stays white.
  // The second call has to search again: a failed search must not be remembered.
  manager->ChangeEdgeColor(engine::Color::Red());
  EXPECT_EQ(other->GetColor(), engine::Color::White());
  renderer->SetSharedMaterial(edge);
  manager->ChangeEdgeColor(engine::Color::Red());
  EXPECT_EQ(edge->GetColor(), engine::Color::Red());
  EXPECT_EQ(manager->EdgeMaterial.Get(), edge.get());
}

TEST_F(VisualTest, TheGroundHelperSwapsMaterialsOnInactiveRenderersToo) {
  auto oldM = std::make_shared<engine::Material>("Old");
  auto newM = std::make_shared<engine::Material>("New");
  auto keep = std::make_shared<engine::Material>("Keep");
  GameObject* a = GameObject::Create("A");
  auto* ra = a->AddComponent<engine::MeshRenderer>();
  ra->SetSharedMaterials({oldM, keep});
  GameObject* b = GameObject::Create("B");
  auto* rb = b->AddComponent<engine::MeshRenderer>();
  rb->SetSharedMaterial(oldM);
  // The renderer on B is hidden before Apply runs, so a search that covers active objects alone
  // would leave the old material on it.
  b->SetActive(false);
  auto* helper = GameObject::Create("Helper")->AddComponent<GroundColorSetHelper>();
  // The pair is built from plain pointers, so the shared pointers above keep the materials alive
  // for the whole test.
  helper->Pairs.push_back({oldM.get(), newM.get()});
  helper->Apply();
  EXPECT_EQ(ra->SharedMaterials()[0].Get(), newM.get());
  EXPECT_EQ(ra->SharedMaterials()[1].Get(), keep.get());
  EXPECT_EQ(rb->SharedMaterial(), newM.get());
}

TEST_F(VisualTest, TheSilhouetteKeepsLevelWithTheCharacterAlongTheRunway) {
  auto* city = GameObject::Create("City")->AddComponent<CitySilhouetteManager>();
  city->transform()->SetPosition({3, 4, 0});
  GameObject* character = GameObject::Create("Character");
  city->Character = character;
  character->transform()->SetPosition({1, 2, 25});
  hw.Step();
  // Only z follows the character; x and y keep the city's own 3 and 4.
  EXPECT_EQ(city->transform()->Position(), Vector3(3, 4, 25));
  // A level start without a character manager finds no character: it stays where it is.
  VurnGameManager::OnLevelStart.Raise();
  character->transform()->SetPosition({1, 2, 40});
  hw.Step();
  EXPECT_EQ(city->transform()->Position().z, 25);
  city->Character = character;
  engine::Destroy(*character);
  // Destroy does not stop the following at once: z can reach 40 only if an update after the call
  // still saw the character. The extra step covers the time after that.
  hw.Step(2);
  EXPECT_EQ(city->transform()->Position().z, 40) << "followed until the character went";
}

TEST_F(VisualTest, TheColourTweenWorksOnTheRenderersOwnCopy) {
  auto shared = std::make_shared<engine::Material>("Shared");
  GameObject* go = GameObject::Create("Lamp");
  auto* renderer = go->AddComponent<engine::MeshRenderer>();
  // Both slots hold the same material, so a tween that wrote to the shared one would show up in
  // the white check below.
  renderer->SetSharedMaterials({shared, shared});
  auto* c = go->AddComponent<DoColorComponent>();
  c->MeshRenderer = renderer;
  c->MaterialIndex = 1;
  c->Color = engine::Color::Red();
  c->Time = 0.5f;
  c->StartColorTween();
  hw.StepSeconds(0.6f);
  EXPECT_EQ(renderer->Materials()[1].Get()->GetColor(), engine::Color::Red());
  EXPECT_EQ(shared->GetColor(), engine::Color::White());
  // Two materials make 0 and 1 the valid indexes, so 2 is the first one out of range; it must log
  // an error rather than read past the end.
  c->MaterialIndex = 2;
  c->StartColorTween();
  hw.ExpectLog(engine::LogLevel::Error, "no material at index 2");
}

TEST(VurnExtensionsTest, RoundsToHundredthsWithHalvesToEven) {
  struct Case {
    float in, out;
  };
  // 0.125 and 0.375 are exact in binary, so they are true ties: 12.5 hundredths goes to the even
  // 12 and 37.5 to the even 38. The values 2.346 and 2.344 are no ties and round to the nearest.
  for (Case c : {Case{0.125f, 0.12f}, Case{0.375f, 0.38f}, Case{1.0f, 1.0f}, Case{-0.125f, -0.12f},
                 Case{2.346f, 2.35f}, Case{2.344f, 2.34f}, Case{0.0f, 0.0f}})
    EXPECT_FLOAT_EQ(VurnExtensions::RoundToHundredths(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace pruxa::test

/*
 * Checks which level numbers, reward icons and states the level progress bar shows, in its plain
 * and its rich row. BarScene builds the bar and its slots by hand and wires the manager to them,
 * with remote values deciding which row is in use. A test sets the level and raises the level
 * event through Initialized, then reads the slots, either as short texts from Row or part by part.
 * The last test instead builds the screens from the registered UI content and checks that their
 * parts are present.
 */
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/content/UiContent.h"
#include "game/ui/levelend/ProgressBarManager.h"
#include "game/ui/levelend/ProgressBarV2MaskAnimator.h"
#include "game/ui/offers/UnlockUiController.h"
#include "game/ui/levelend/ProgressBarUiController.h"
#include "game/ui/base/UiLocator.h"
#include "tests/game/pet/PetFixture.h"

namespace pruxa::test {
namespace {

using State = ProgressBarSlotState;

// The bar screen with `v1` plain and `v2` rich slots, and its manager, on the pet runway (pet and heel offers).
struct BarScene {
  PetScene s;
  ProgressBarUiController* bar = nullptr;
  ProgressBarManager* manager = nullptr;
  // Declared ahead of the raw pointers below, since members are initialised in this order and
  // those pointers are taken from the array, which keeps ownership.
  std::unique_ptr<engine::Sprite> sprites[3] = {NewSprite(), NewSprite(), NewSprite()};
  engine::Sprite* heel = sprites[0].get();
  engine::Sprite* pet = sprites[1].get();
  engine::Sprite* v2Heel = sprites[2].get();

  static std::unique_ptr<engine::Sprite> NewSprite() {
    return std::make_unique<engine::Sprite>(nullptr, engine::Rect(0, 0, 8, 8));
  }

  BarScene(const RemoteValues& remote, int v1, int v2) : s(remote) {
    engine::GameObject::Create("UiLocator")->AddComponent<UiLocator>();
    bar = engine::GameObject::Create(ProgressBarUiController::StaticTypeName(), UiLocator::Instance->transform())
              ->AddComponent<ProgressBarUiController>();
    for (int i = 0; i < v1; ++i) bar->_slots.emplace_back(Slot<ProgressBarSlot>());
    for (int i = 0; i < v2; ++i) bar->_slotsV2.emplace_back(Slot<ProgressBarV2Slot>());
    for (auto& slot : bar->_slotsV2) {
      slot->NextStateText = Child<engine::Text>(*slot);
      slot->PreviousStateText = Child<engine::Text>(*slot);
      slot->CurrentStateText = {Child<engine::Text>(*slot)};
      slot->NextStateImage = Child<engine::Image>(*slot);
      slot->PreviousStateImage = Child<engine::Image>(*slot);
      slot->CurrentStateImage = {Child<engine::Image>(*slot)};
    }
    engine::GameObject* root = engine::GameObject::Create("ProgressBarManager");
    // The manager's object stays inactive while its sprites, level rect, slots and rewards are put
    // in place. It is switched on as the last step, so the manager does not start on half-filled
    // fields.
    root->SetActive(false);
    manager = root->AddComponent<ProgressBarManager>();
    manager->_heelSprite = heel;
    manager->_petSprite = pet;
    // All three heel looks share one sprite, so a test can tell a heel from a pet but has to look
    // at the image part to know which look it is.
    manager->v2SpriteSo.CurrentHeel = manager->v2SpriteSo.NextHeel = manager->v2SpriteSo.PreviousHeel = v2Heel;
    manager->_levelRect = engine::GameObject::Create("LevelRect");
    for (auto& slot : bar->_slotsV2) slot->_spriteSo = &manager->v2SpriteSo;
    s.rewards->Initialize();
    s.Offers();
    root->SetActive(true);
  }
  // Clears the static instance so that the next scene, often built within the same test, does not
  // meet this manager.
  ~BarScene() { ProgressBarManager::Instance = nullptr; }

  template <class T>
  T* Child(engine::Component& parent) {
    return engine::GameObject::Create("Part", parent.transform())->AddComponent<T>();
  }
  template <class T>
  T* Slot() {
    T* slot = engine::GameObject::Create("Slot", bar->transform())->AddComponent<T>();
    // The objects stand in the order of the state enum: previous, current, next. Row and the V2
    // checks rely on that index.
    for (int i = 0; i < 3; ++i) slot->_states.emplace_back(engine::GameObject::Create("State", slot->transform()));
    // The parts of a V2 slot have other names and are filled in by the constructor.
    if constexpr (std::is_same_v<T, ProgressBarSlot>) {
      slot->_text = Child<engine::Text>(*slot);
      slot->_image = Child<engine::Image>(*slot);
    }
    return slot;
  }
  void Initialized(int level) {
    // The event carries no level, so the level has to be set before it is raised.
    s.game->level = level;
    GameManager::OnLevelInitialized.Raise();
    s.hw.Step();
  }
  // Each V1 slot as "<text or icon>:<state>".
  std::vector<std::string> Row() const {
    std::vector<std::string> row;
    for (const auto& slot : bar->_slots) {
      std::string shown = slot->_text->gameObject()->ActiveSelf() ? slot->_text->text()
                          : slot->_image->sprite() == heel           ? "heel"
                          : slot->_image->sprite() == pet            ? "pet"
                                                                     : "?";
      // Stops at the first active state object; 3 means that none is on.
      int state = 0;
      while (state < 3 && !slot->_states[static_cast<size_t>(state)]->ActiveSelf()) ++state;
      row.push_back(shown + ":" + engine::EnumName(static_cast<State>(state)));
    }
    return row;
  }
};

const RemoteValues kV1 = {{RemoteKey::PROGRESS_BAR_ACTIVE, "true"}};
const RemoteValues kV2 = {{RemoteKey::PROGRESS_BAR_V2_ACTIVE, "true"}};

TEST(ProgressBar, WindowOfLevelsAroundTheCurrentOne) {
  BarScene b(kV1, 5, 0);
  struct Case {
    int level;
    std::vector<std::string> row;
  };
  // Levels count from 0 but are shown from 1, and the row starts at a multiple of its length. For
  // level 7 it starts at 7 - 7 % 5 = 5 and covers the numbers 6 to 10, with the third slot, 8, as
  // the current one. Levels with a reward show its icon instead of the number.
  const std::vector<Case> cases = {
      {7, {"heel:Previous", "pet:Previous", "8:Current", "9:Next", "10:Next"}},
      {5, {"heel:Current", "pet:Next", "8:Next", "9:Next", "10:Next"}},
      {0, {"1:Current", "2:Next", "3:Next", "4:Next", "5:Next"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    b.Initialized(c.level);
    EXPECT_EQ(b.Row(), c.row);
    EXPECT_TRUE(b.bar->IsShown());
  }
  EXPECT_FALSE(b.manager->_levelRect->ActiveSelf());
  VurnGameManager::OnLevelStart.Raise();
  EXPECT_FALSE(b.bar->IsShown()) << "hidden when the level starts";
}

TEST(ProgressBar, SwitchedOffBarHidesItselfAndShowsTheLevelRect) {
  // No remote value turns either row on, although both have slots.
  BarScene b({}, 5, 5);
  EXPECT_TRUE(b.manager->_levelRect->ActiveSelf());
  // Even a direct call must not bring up a bar that is switched off.
  b.bar->Show();
  EXPECT_FALSE(b.bar->IsShown());
}

TEST(ProgressBar, PetAndHeelLevelShowsThePetInV1AndTheHeelInV2) {
  // Level index 5 carries the in-level heel reward; the pet offer comes at the level numbered 6.
  const RemoteValues pets = {{RemoteKey::PET_UNLOCK_ORDER, "508,502,504,505,507;6;47,10"}};
  RemoteValues v1 = kV1, v2 = kV2;
  // The pet order is added to the copied flags, so both rows face the same clash of rewards on one
  // level.
  v1.insert(v1.end(), pets.begin(), pets.end());
  v2.insert(v2.end(), pets.begin(), pets.end());
  {
    // This scene gets its own block because its destructor clears the static instance; living on,
    // it would later take that away from the second scene.
    BarScene b(v1, 5, 0);
    ASSERT_TRUE(b.s.rewards->IsLevelInGameRewarded(5));
    b.Initialized(5);
    EXPECT_EQ(b.Row()[0], "pet:Current");
  }
  BarScene b(v2, 0, 5);
  b.Initialized(5);
  ProgressBarV2Slot& slot = *b.bar->_slotsV2[0];
  ASSERT_TRUE(slot.CurrentStateImage[0]->gameObject()->ActiveSelf());
  EXPECT_EQ(slot.CurrentStateImage[0]->sprite(), b.v2Heel);
  EXPECT_EQ(slot.PreviousStateImage->sprite(), b.v2Heel) << "the finished look is prepared";
  EXPECT_EQ(ProgressBarManager::CurrentPart, 0);
}

TEST(ProgressBar, V2RowOfAnotherLengthIsFilledWhole) {
  for (int count : {3, 7}) {
    SCOPED_TRACE(count);
    BarScene b(kV2, 5, count);
    b.Initialized(8);
    for (int i = 0; i < count; ++i) {
      ProgressBarV2Slot& slot = *b.bar->_slotsV2[static_cast<size_t>(i)];
      // For level 8 and three slots, 8 % 3 = 2, so the row shows 7, 8, 9 with the last one
      // current. For seven slots, 8 % 7 = 1, so it shows 8 to 14 with the second one current.
      const int shown = 8 - 8 % count + i + 1;
      const bool current = i == 8 % count;
      engine::Text& text = current ? *slot.CurrentStateText[0] : i < 8 % count ? *slot.PreviousStateText : *slot.NextStateText;
      // The two lookups count differently: the in-level reward takes the index from 0, the pet
      // offer the number shown.
      const bool icon = b.s.rewards->IsLevelInGameRewarded(shown - 1) || b.s.offers->IsPetOfferLevel(shown);
      EXPECT_EQ(text.gameObject()->ActiveSelf(), !icon) << "slot " << i;
      if (!icon) {
        EXPECT_EQ(text.text(), std::to_string(shown)) << "slot " << i;
      }
      // State 1 is current, 0 lies before it and 2 after it.
      EXPECT_TRUE(slot._states[current ? 1u : i < 8 % count ? 0u : 2u]->ActiveSelf()) << "slot " << i;
    }
    EXPECT_TRUE(b.bar->IsShown());
  }
}

}  // namespace
}  // namespace pruxa::test

namespace pruxa::test {
namespace {

TEST(UnlockTemplates, ScreensComeWithTheirParts) {
  engine::test::HeadlessWorld hw;
  RegisterUiContent();
  // The content is registered first, since the locator builds its screens from it.
  BuildUiLocator();
  UnlockUiController* unlock = UiLocator::GetUi<UnlockUiController>();
  ASSERT_NE(unlock, nullptr);
  // A single missing part makes the whole expression false.
  EXPECT_TRUE(unlock->ClaimButton && unlock->LoseButton && unlock->LoseItButtonText);
  EXPECT_FALSE(unlock->Glows.empty());
  EXPECT_FALSE(unlock->IsShown());
  ProgressBarUiController* bar = UiLocator::GetUi<ProgressBarUiController>();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->Count(), 5);
  EXPECT_EQ(bar->V2Count(), 5);
  EXPECT_NE(ProgressBarV2MaskAnimator::Instance.Get(), nullptr);
}

}  // namespace
}  // namespace pruxa::test

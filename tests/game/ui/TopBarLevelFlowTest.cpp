// The top bar follows the level flow of the running game: totals between levels, the level box and the in-level
// counters while a level runs.
#include <gtest/gtest.h>

#include "engine/text/Localization.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"
#include "game/ui/menu/TopBarUiController.h"
#include "game/ui/base/UiLocator.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

bool Shown(const engine::Ref<TopBarResourceItem>& item) { return item && item->gameObject()->ActiveSelf(); }

TEST(TopBarLevelFlow, CountersFollowBuildStartFailAndRebuild) {
  engine::Localization::SetCurrentLanguage("English");
  engine::test::HeadlessWorld hw;
  BuildGameWorld(hw.world());
  hw.Step(2);
  TopBarUiController* bar = UiLocator::GetUi<TopBarUiController>();
  GameManager* game = GameManager::Instance.Get();
  ASSERT_NE(bar, nullptr);
  ASSERT_NE(game, nullptr);
  engine::GameObject& levelBox = *bar->LevelText->transform()->Parent()->gameObject();
  auto padding = [&] { return bar->horizontalLayoutGroup->Padding().right; };

  // Built, not started: the totals, no level box, no in-level counters, the default padding.
  EXPECT_TRUE(Shown(bar->TotalGemResource));
  EXPECT_FALSE(Shown(bar->PlayerGemResource));
  EXPECT_FALSE(levelBox.ActiveSelf());
  EXPECT_EQ(padding(), 24);

  game->StartLevel();
  hw.Step(2);
  EXPECT_TRUE(levelBox.ActiveSelf());
  EXPECT_EQ(bar->LevelText->text(), "LEVEL " + std::to_string(game->GetLevel() + 1));
  EXPECT_FALSE(Shown(bar->TotalGemResource));
  EXPECT_TRUE(Shown(bar->PlayerGemResource));
  EXPECT_EQ(padding(), 24 + 93);

  game->FailLevel();
  hw.Step(2);
  EXPECT_FALSE(levelBox.ActiveSelf());
  EXPECT_FALSE(Shown(bar->PlayerGemResource));

  // The next build puts the totals back with the default padding.
  game->RestartLevel();
  hw.Step(2);
  EXPECT_TRUE(Shown(bar->TotalGemResource));
  EXPECT_FALSE(Shown(bar->PlayerGemResource));
  EXPECT_EQ(padding(), 24);
}

}  // namespace
}  // namespace pruxa::test

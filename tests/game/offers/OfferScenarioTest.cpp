// The in-level heel offer on the assembled game scene, played by the level bot: the pickup on the sixth level,
// the heel worn to the podium, and the offer screens after the level in their order, whichever one is missing.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/content/GameScene.h"
#include "game/core/GameManager.h"
#include "game/core/MapManager.h"
#include "game/core/RemoteConfig.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/economy/CollectableOfferManager.h"
#include "game/economy/InGameRewardManager.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ItemSerializable.h"
#include "game/economy/ModelSerializable.h"
#include "game/gameplay/pickups/InGameJewel.h"
#include "game/gameplay/pickups/InGameReward.h"
#include "game/gameplay/runner/CharacterManager.h"
#include "game/shop/ShopHeelExtension.h"
#include "game/ui/base/UiDataSource.h"
#include "game/ui/base/UiLocator.h"
#include "game/ui/levelend/WinUiController.h"
#include "game/ui/offers/CollectableOfferUiController.h"
#include "game/ui/offers/JewelOfferUIController.h"
#include "game/ui/offers/PetOfferUiController.h"
#include "tests/support/HeadlessWorld.h"
#include "tests/support/game/LevelBot.h"

namespace pruxa::test {
namespace {

// The assembled game scene on the sixth level, under chosen remote settings.
struct SixthLevel {
  engine::test::HeadlessWorld hw;
  InGameReward* shoes = nullptr;
  InGameJewel* jewel = nullptr;

  explicit SixthLevel(const std::vector<std::pair<RemoteKey, std::string>>& remote = {}) {
    hw.SetFrameTime(engine::Time::FixedDeltaTime());
    nlohmann::json keys = nlohmann::json::array(), values = nlohmann::json::array();
    for (const auto& [key, value] : remote) {
      keys.push_back(RemoteConfigUtility::GetInstance().GetQuilmKey(key, true));
      values.push_back(value);
    }
    RemoteConfig::GetInstance().Clear();
    if (!remote.empty())
      RemoteConfig::GetInstance().Init(nlohmann::json{{"data", {{"keys", keys}, {"values", values}}}}.dump(), "test");
    VurnPrefAdapter::SetInt(GameManager::LEVEL_SAVE_PREF, 5);
    BuildGameWorld(hw.world());
    hw.Step();
    engine::GameObject& map = *MapManager::Instance->CurrentMap()->gameObject();
    for (InGameReward* r : map.GetComponentsInChildren<InGameReward>(true))
      if (r->gameObject()->ActiveInHierarchy()) shoes = r;
    for (InGameJewel* j : map.GetComponentsInChildren<InGameJewel>(true))
      if (j->gameObject()->ActiveInHierarchy()) jewel = j;
  }
  ~SixthLevel() { RemoteConfig::GetInstance().Clear(); }

  static GameManager& Game() { return *GameManager::Instance; }
  static std::vector<ItemId> HerHeels() {
    std::vector<ItemId> ids;
    for (ShopHeelExtension* e : CharacterManager::Instance->Character()->GetComponentsInChildren<ShopHeelExtension>(true))
      ids.push_back(e->ItemId);
    return ids;
  }
  static bool EnvironmentShown() {
    engine::Transform* environment = MapManager::Instance->CurrentEnvironment();
    return environment && environment->gameObject()->ActiveInHierarchy();
  }
  template <class T>
  static bool Shown() {
    T* screen = UiLocator::GetUi<T>();
    return screen && screen->IsShown();
  }
  static bool AnOfferShown() {
    return Shown<PetOfferUiController>() || Shown<CollectableOfferUiController>() || Shown<JewelOfferUIController>();
  }
  // `pet`: a collectable pet and a jewel taken on the way as well.
  LevelRun Play(bool pet = false) {
    engine::Subscriptions subs;
    // Taken as she sets off, wherever the bot's route runs.
    subs.Add(GameManager::OnLevelStarted, [this, pet] {
      if (shoes) shoes->OnCollect(CollectorType::Player);
      if (jewel) jewel->OnCollect(CollectorType::Player);
      if (!pet) return;
      InGameRewardManager::Instance->OnPetCollected(ItemId::CatGray);
      // No shipped level carries both pickups, so the jewel is taken as its pickup would take it.
      CollectableOfferManager& jewels = *CollectableOfferManager::Instance;
      jewels.OnJewelCollected(jewels.GetJewelRewardId());
    });
    return LevelBot(hw).PlayLevel(Game().Levels().Levels[Game().GetLoopedLevel()]);
  }
};

TEST(OfferScenario, TheSixthLevelsHeelIsWornToThePodiumAndOfferedFirst) {
  SixthLevel s;
  ASSERT_NE(s.shoes, nullptr) << "the sixth level carries the heel pickup";
  EXPECT_EQ(s.jewel, nullptr) << "the jewel offer is off by default";
  InGameRewardManager& rewards = *InGameRewardManager::Instance;
  const ItemId heel = s.shoes->SelectedItemId();
  EXPECT_EQ(heel, rewards.GetInGameRewardId());
  EXPECT_TRUE(rewards.isHeelOfferActive);
  ModelSerializable& model = *InventoryManager::Instance->GetSelectedModel();
  const ItemId savedHeel = model.GetOutfitHeel();
  ASSERT_NE(heel, savedHeel);

  const LevelRun run = s.Play();
  ASSERT_TRUE(run.won) << run.Describe();
  const std::vector<ItemId> worn = SixthLevel::HerHeels();
  ASSERT_FALSE(worn.empty());
  for (ItemId id : worn) EXPECT_EQ(id, heel) << "on the podium she still wears the collected heel";
  for (ShopHeelExtension* pickup :
       MapManager::Instance->CurrentMap()->gameObject()->GetComponentsInChildren<ShopHeelExtension>(true))
    EXPECT_EQ(pickup->ItemId, heel) << "the map's heel pieces too";

  LevelBot bot(s.hw);
  bool hiddenBehindOffer = true, shownAtWin = false;
  for (int i = 0; i < 60 * 40 && !SixthLevel::Shown<WinUiController>(); ++i) {
    if (SixthLevel::AnOfferShown()) hiddenBehindOffer = hiddenBehindOffer && !SixthLevel::EnvironmentShown();
    bot.ContinueToNextLevel(1);
  }
  shownAtWin = SixthLevel::EnvironmentShown();
  ASSERT_TRUE(bot.ContinueToNextLevel()) << LevelBot::ShownScreens();
  ASSERT_FALSE(bot.ScreensSeen().empty());
  EXPECT_EQ(bot.ScreensSeen().front(), "CollectableOfferUiController");
  EXPECT_TRUE(hiddenBehindOffer) << "the level stands behind the offer stage";
  EXPECT_TRUE(shownAtWin) << "and comes back after it";

  // Declined: still locked, the saved outfit untouched, the next level in the saved heels, the heel queued last.
  EXPECT_TRUE(InventoryManager::Instance->GetItem(heel)->IsItemLocked());
  EXPECT_EQ(model.GetOutfitHeel(), savedHeel);
  for (ItemId id : SixthLevel::HerHeels()) EXPECT_EQ(id, savedHeel);
  const std::vector<ItemId> live = rewards.dataStore.GetLiveItemOrder();
  ASSERT_FALSE(live.empty());
  EXPECT_EQ(live.back(), heel);
  EXPECT_FALSE(rewards.isHeelOfferActive);
}

// Under the Halloween campaign the same level reports its branding: the platform at the start, and the heel
// offer and win screens as they show.
TEST(OfferScenario, TheSixthLevelReportsTheCampaignsBranding) {
  SixthLevel s({{RemoteKey::DIRECT_SALES_TYPE, "Halloween"}});
  ASSERT_NE(s.shoes, nullptr);
  ASSERT_TRUE(s.Play().won);
  LevelBot bot(s.hw);
  ASSERT_TRUE(bot.ContinueToNextLevel()) << LevelBot::ShownScreens();
  for (const char* name : {"LevelPlatformTexture", "CollectableOfferUiController", "WinUiController"})
    EXPECT_GE(s.hw.log().Count(engine::LogLevel::Info, std::string("DIRECT_SALES_SHOWN Halloween ") + name), 1) << name;
}

// Pet, heel and jewel pending: they come in that order; with any one screen gone the rest still run, the chest
// and win screens come once, the next level is built once and the level's environment is back for the win.
TEST(OfferScenario, TheOfferChainRunsInOrderWhicheverScreenIsMissing) {
  const std::vector<std::string> all = {"PetOfferUiController", "CollectableOfferUiController", "JewelOfferUIController"};
  for (const std::string& missing : {std::string(), all[0], all[1], all[2]}) {
    SCOPED_TRACE("missing: " + (missing.empty() ? std::string("none") : missing));
    SixthLevel s;
    ASSERT_NE(s.shoes, nullptr);
    // The screen's row leaves the screen table for this run (the table is shared, so its name comes back).
    UiDataSource* row = nullptr;
    for (UiDataSource& r : UiLocator::Instance->UiDataSourceList->DataList)
      if (r.TypeName == missing) row = &r;
    ASSERT_TRUE(missing.empty() || row);
    struct Restore {
      UiDataSource* row;
      std::string name;
      ~Restore() {
        if (row) row->TypeName = name;
      }
    } restore{row, missing};
    if (row) row->TypeName = missing + "Gone";
    for (UiController* screen : UiLocator::Instance->gameObject()->GetComponentsInChildren<UiController>(true))
      if (screen->TypeName() == missing) engine::Destroy(*screen->gameObject());
    s.hw.Step();
    ASSERT_TRUE(s.Play(true).won);

    int built = 0, wins = 0;
    engine::Subscriptions subs;
    subs.Add(GameManager::OnLevelInitialized, [&] { ++built; });
    LevelBot bot(s.hw);
    bool shownAtWin = false;
    for (int i = 0; i < 60 * 40 && !SixthLevel::Shown<WinUiController>(); ++i) bot.ContinueToNextLevel(1);
    shownAtWin = SixthLevel::EnvironmentShown();
    ASSERT_TRUE(bot.ContinueToNextLevel()) << LevelBot::ShownScreens();
    std::vector<std::string> offers;
    for (const std::string& seen : bot.ScreensSeen()) {
      if (std::find(all.begin(), all.end(), seen) != all.end()) offers.push_back(seen);
      wins += seen == "WinUiController";
    }
    std::vector<std::string> expected = all;
    std::erase(expected, missing);
    EXPECT_EQ(offers, expected);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(built, 1);
    EXPECT_TRUE(shownAtWin);
  }
}

}  // namespace
}  // namespace pruxa::test

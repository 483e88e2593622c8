/*
 * Holds the running campaign and reports where its branding appears. The first GetInstance call
 * creates the object and reads type and items from the remote settings. The level hooks ask
 * IsDirectSalesBrandedLevel, which looks at the kind of level, then use SendDsEvent, which drops
 * the report when no campaign runs or the name is not in trackedScreens, so a new name must be
 * added there too.
 */
#include "game/economy/DSManager.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "game/core/EventUtility.h"
#include "game/core/GameConstants.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/economy/DSFashionWeekController.h"
#include "game/economy/InventoryManager.h"
#include "game/modes/FashionWeekManager.h"

namespace pruxa {

namespace {
std::unique_ptr<DSManager> g_instance;
// The next GetInstance then builds a new object and reads the remotes again.
engine::StaticReset reset([] { g_instance.reset(); });

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}
}  // namespace

DSManager& DSManager::GetInstance() {
  if (!g_instance) {
    g_instance = std::make_unique<DSManager>();
    // Runs after g_instance is set, so a nested GetInstance call would find the object instead of
    // building another.
    g_instance->SetUpRemotes();
  }
  return *g_instance;
}

std::vector<ItemId> DSManager::ParseItemIds(std::string_view text) {
  std::vector<ItemId> ids;
  size_t start = 0;
  while (start <= text.size()) {
    // After the last comma min turns npos into the text's end, and start then passes it and ends
    // the loop. "12, ,x,7" yields 12 and 7.
    const size_t at = std::min(text.find(',', start), text.size());
    std::string_view piece = Trim(text.substr(start, at - start));
    // Must precede the continue, or a blank entry would repeat forever.
    start = at + 1;
    if (piece.empty()) continue;
    if (piece.front() == '+') piece.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (error == std::errc() && end == piece.data() + piece.size())
      ids.push_back(static_cast<ItemId>(value));
    else
      engine::Log::Warning("[DS_MANAGER] DIRECT_SALES_ITEMS entry skipped, not an item id: " + std::string(piece));
  }
  return ids;
}

void DSManager::SetUpRemotes() {
  type = GameConstants::DIRECT_SALES_TYPE();
  itemIds_ = ParseItemIds(RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::DIRECT_SALES_ITEMS, "", true));
}

void DSManager::SendDsEvent(const std::string& name, const std::string& info) {
  if (!IsActive()) return;
  if (std::find(trackedScreens.begin(), trackedScreens.end(), name) == trackedScreens.end()) return;
  Params params;
  params.Set("DSType", engine::EnumName(type));
  params.Set("Ui", name);
  // Trim only tests for blank; info itself is sent untrimmed.
  const bool withInfo = !Trim(info).empty();
  if (withInfo) params.Set("Info", info);
  engine::Log::Info("DIRECT_SALES_SHOWN " + engine::EnumName(type) + " " + name + (withInfo ? " " + info : ""));
  GameManager* game = GameManager::Instance.Get();
  EventUtility::Event(EventName::DIRECT_SALES_SHOWN, game ? game->GetLevelPlusOne() : 0, params);
}

bool DSManager::IsDirectSalesBrandedLevel() {
  GameManager* game = GameManager::Instance.Get();
  if (!game || game->IsChallengeLevel() || game->IsEndlessMode()) return false;
  // True even when no campaign runs; SendDsEvent makes that check.
  if (!game->IsFashionWeekLevel()) return true;
  FashionWeekManager* weeks = FashionWeekManager::Instance.Get();
  const FashionWeekProgress* campaign = DSFashionWeekController::GetFashionWeekProgress();
  // The very record the campaign names: a look-alike city of the regular fashion week is not branded.
  return weeks && campaign && weeks->ActiveCustomEventProgress == static_cast<const CustomEventProgress*>(campaign);
}

void DSManager::TriggerLevelStart() {
  if (!IsDirectSalesBrandedLevel()) return;
  SendDsEvent("LevelPlatformTexture", "");
  InventoryManager* inventory = InventoryManager::Instance.Get();
  if (!inventory) return;
  for (const ItemInfo& entry : inventory->GetUserActiveGameState().itemInfoList) {
    // These ids are fixed here, not taken from itemIds_, so a new remote list does not change what
    // is reported.
    switch (static_cast<int>(entry.itemId)) {
      case 1066: SendDsEvent("DsPlayWithItem", "skin"); break;
      case 225: SendDsEvent("DsPlayWithItem", "heel"); break;
      case 327: SendDsEvent("DsPlayWithItem", "hat"); break;
      default: break;
    }
  }
}

void DSManager::TriggerLevelComplete() {
  if (!IsDirectSalesBrandedLevel()) return;
  GameManager* game = GameManager::Instance.Get();
  // A fashion-week level that passed the check above is the campaign's own.
  SendDsEvent(game && game->IsFashionWeekLevel() ? "BonusLevelEndEnvironment" : "LevelEndEnvironment", "");
}

}  // namespace pruxa

#pragma once
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Params.h"
#include "game/core/Transaction.h"
#include "game/economy/InventoryIds.h"
#include "game/economy/directsales/DSChestController.h"
#include "game/ui/levelend/ChestGridPart.h"
#include "game/ui/levelend/InfinityRotate.h"
#include "game/ui/levelend/KeyUIController.h"
#include "game/ui/base/UiController.h"

namespace pruxa {

// The chest room: each of three keys opens one of nine chests, on gems or, at one chosen opening, on the best
// item. Out of keys, a rewarded ad gives three more (twice a visit) or the player leaves.
class ChestUnlockController : public UiController {
  ENGINE_TYPE(ChestUnlockController)
 public:
  static constexpr int KeysPerRound = 3;
  static constexpr int ChestCount = 9;
  static constexpr int UnparsedGemAmount = 20;

  engine::Ref<engine::Button> Claim3More, LoseIt;
  engine::Ref<engine::Image> BestOfferImage;
  engine::Ref<engine::GameObject> DefaultGem;
  engine::Ref<engine::Text> GemText;
  engine::Ref<pruxa::InfinityRotate> Glow;
  engine::Ref<pruxa::DSChestController> DSChestController;  // the room's campaign skin
  float loseItDelay = 2;
  // What follows the room: the win screen.
  Action success;

  void Awake() override;
  using UiController::Show;
  // `skinRemoteValue`: the opening (from 1) holding `bestOffer`; EMPTY or -1 for none.
  void Show(Action onSuccess, int skinRemoteValue, ItemId bestOffer, Action onCollectBestItem,
            Action onPassBestItem, Action onReject);
  // Tells the chest store whether the best item was taken and reports the visit's gems, once a visit.
  void Hide() override;
  void OnChestOpen(ChestGridPart& chest);
  void OnClaim3More();
  void OnLoseIt();
  // Nine gem amounts (or the remote list's), shuffled.
  void SetRemoteData();

  const std::vector<int>& GemAmounts() const { return gemAmounts_; }
  const std::vector<engine::Ref<ChestGridPart>>& Chests() const { return chestList_; }
  const std::vector<engine::Ref<KeyUIController>>& Keys() const { return keyList_; }
  int KeysLeft() const { return keyUiCounter_; }
  int OpenedChestCount() const { return openedChestCount_; }
  bool BestOfferCollected() const { return bestOfferCollected_; }

 private:
  void SetChestsInteractable(bool unopenedOnly);
  void SetButtons(bool interactable);
  void OutOfKeys();
  void OpenGems(ChestGridPart& chest);
  bool OpenBestItem(ChestGridPart& chest);
  int LargestAmount() const;

  std::vector<engine::Ref<ChestGridPart>> chestList_;
  std::vector<engine::Ref<KeyUIController>> keyList_;
  std::vector<int> gemAmounts_;
  Action onCollectBestItem_, onPassBestItem_, onReject_;
  int openedChestCount_ = 0;
  int keyUiCounter_ = 0;
  int skinRemoteIndex_ = -1;
  ItemId rewardedShopItemId_ = ItemId::EMPTY;
  bool bestOfferCollected_ = false;
  bool isLoseItAvailable_ = false;
  engine::Tween loseItReveal_;
  std::optional<Transaction> chestTransaction_;
  Params keyAdParams_;
};

}  // namespace pruxa

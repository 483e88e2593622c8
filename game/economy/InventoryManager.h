#pragma once
#include <map>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/EventName.h"
#include "game/core/Params.h"
#include "game/economy/InventoryIds.h"
#include "game/economy/UserActiveGameState.h"
#include "game/services/AudioType.h"

namespace pruxa {

// The player's selected model and worn items. This holds the outfit the level flow needs; the item and model
// catalogue with its records joins it later.
class InventoryManager : public engine::Component {
  ENGINE_TYPE(InventoryManager)
 public:
  static inline engine::Ref<InventoryManager> Instance;

  // Editor data: the model worn on a first start, her first skin, and the skins that bring their own music.
  ModelId defaultModel = ModelId::Emma;
  ItemId defaultSkin = ItemId::Emma;
  std::map<ItemId, AudioType> skinMusic;

  void Awake() override;
  // Loads the saved outfit and sends the session-start outfit analytics.
  void Initialize();
  bool Initialized() const { return initialized_; }

  // A new snapshot: SKIN, HEELS, BAGS, NECKLACE, BRACELETS, HATS, PET, the first always a skin.
  UserActiveGameState GetUserActiveGameState() const;
  // Wears an item and saves the outfit.
  void Wear(ItemType type, ItemId id);
  AudioType GetItemMusic(ItemId skin) const;

  // Sends `eventName` when the outfit differs from the one of the previous call; returns whether it did.
  bool CheckAndSendAnalytics(EventName eventName);
  // The worn skin, heels, hat and bracelet by type name, and "type_id / type_id" of bag and necklace.
  Params GetUserItemsParams() const;

 private:
  void Save() const;
  ModelId model_ = ModelId::Emma;
  std::map<ItemType, ItemId> worn_;
  std::optional<std::string> lastSentOutfit_;
  bool initialized_ = false;
};

}  // namespace pruxa

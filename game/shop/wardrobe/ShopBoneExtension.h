#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "game/economy/UserActiveGameState.h"
#include "game/shop/ShopExtension.h"
#include "game/shop/wardrobe/BoneHolder.h"

namespace pruxa {

// The accessories of a character (bags, necklaces, bracelets, hats) on its bone holders, and the fixed
// accessories of the body she wears.
class ShopBoneExtension : public ShopExtension {
  ENGINE_TYPE(ShopBoneExtension)
 public:
  // While a showroom dressing runs, the outfit it previews; otherwise the player's own outfit is tested.
  static inline std::function<std::optional<UserActiveGameState>()> OutfitRequest;

  std::vector<ItemType> TypesOfItems;
  std::vector<ItemInfo> EmptyItems;  // the empty item of each accessory type

  void Awake() override;
  void CheckItemId(pruxa::ItemId itemId) override;
  bool CheckItemType(ItemType itemType) override;
  void OnUpdateBody(pruxa::ItemId bodyId) override;

  const std::vector<engine::Ref<BoneHolder>>& Holders() const { return _boneHolders; }

 private:
  void Collect();
  bool ClearSlots(pruxa::ItemId itemId);  // false: stop, nothing more to wear
  void Place(pruxa::ItemId itemId, const std::vector<ItemMeshData>& meshes,
             const std::vector<AccessoryPositionData>& positions);
  void WearConnected(pruxa::ItemId itemId);
  void ApplyCustomAccessories();
  bool IsEmptyItem(pruxa::ItemId itemId) const;
  void CleanAll();

  std::vector<engine::Ref<BoneHolder>> _boneHolders;
  bool collected_ = false;
  pruxa::ItemId _bodyId = ItemId::Emma;
  pruxa::ItemId _jewelryId = static_cast<pruxa::ItemId>(0);
};

}  // namespace pruxa

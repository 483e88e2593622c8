#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ResRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/economy/packs/IAPShopItemList.h"
#include "game/economy/packs/ModelListSo.h"
#include "game/economy/packs/RibbonListSo.h"
#include "game/economy/packs/ShopData.h"

namespace pruxa {

// The pack shop's data: what it lists, its ribbons and model looks, and when a declined unlock lands in it.
class IAPShopManager : public engine::Component {
  ENGINE_TYPE(IAPShopManager)
 public:
  static inline engine::Ref<IAPShopManager> Instance;
  static constexpr const char* UnlockCanvasShown = "UnlockCanvasShown";
  static constexpr const char* IAPDefaultPath = "IAPShop/Default";

  engine::ResRef<RibbonListSo> RibbonList{RibbonListSo::kPath};  // editor data
  engine::ResRef<ModelListSo> Models{ModelListSo::kPath};        // editor data

  // Reads the landing list once: a declined unlock opens the pack shop on these counts.
  void Awake() override;
  // Loads the shop list (remote, else the packed one); called once by the start-up chain.
  void Initialize();
  bool Initialized() const { return initialized_; }
  // The rows, built afresh from the catalogue as it is now.
  const std::vector<ShopData>& GetData();
  bool IsShopLanding() const;
  void IncrementUnlockCanvasCounter();

  const std::vector<int>& Landings() const { return _iapLandings; }
  const IAPShopItemList* ShopList() const { return _iapShopItemList ? &*_iapShopItemList : nullptr; }
  // The ',' list of counts; pieces that are not integers are skipped with a warning.
  static std::vector<int> ParseLandings(const std::string& text);

 private:
  void InitializeLandingRemotes();

  std::optional<IAPShopItemList> _iapShopItemList;
  std::optional<IAPShopItemList> _iapLocalShopItemList;
  std::vector<ShopData> _shopDataList;
  std::vector<int> _iapLandings;
  bool initialized_ = false;
};

}  // namespace pruxa

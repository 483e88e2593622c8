#pragma once
#include <functional>

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/AssetHandle.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/modes/FashionLeagueData.h"

namespace pruxa {

// One city slot of the league map: the league's city model loaded by address, its name label, the locked look
// of a league still ahead and the location mark of the current one.
class FashionLeagueMapItem : public engine::Component {
  ENGINE_TYPE(FashionLeagueMapItem)
 public:
  engine::Ref<engine::Text> CityName;
  engine::Ref<engine::GameObject> StandardLabel;
  engine::Ref<engine::Canvas> Canvas;  // the label's canvas, placed over the slot as its camera sees it
  engine::AssetHandle<engine::Material> LockedMaterial;
  engine::Ref<engine::GameObject> LocationMark;
  engine::Vector3 LabelOffset{0, 6, 0};  // where over the slot the label stands

  void Awake() override;
  void LateUpdate() override;

  // Loads and places the league's city; the map does not wait for it. A result that comes back after the slot
  // was closed or opened again is released and dropped.
  void Initialize(const FashionLeagueData& fashionLeagueData, int activeIndex, std::function<void()> initializeAction,
                  int itemIndex);
  void HandleFashionLeagueState(int activeIndex, int itemIndex);
  void CloseItems();
  void LockCity();
  void LockedCity() { LockCity(); }
  void CloseCity();
  void ReleaseCity();
  void SetCamera(engine::Camera* camera);
  engine::Routine UpdateCityTextSize();

  engine::Transform* City() const { return _city.Get(); }
  const FashionLeagueData& Progress() const { return _customEventProgress; }

 private:
  FashionLeagueData _customEventProgress;
  engine::Ref<engine::Transform> _city;
  engine::AssetRef<engine::Template> _assetReference;
  engine::Ref<engine::RectTransform> _cityRect, _cityParentRect;
  int generation_ = 0;      // moved on by every opening and closing, so a late load knows it is stale
  bool holdsAsset_ = false;  // this slot took one count on the loaded city
};

}  // namespace pruxa

#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/economy/InventoryIds.h"

namespace pruxa {

// A section tab of the shop: one rarity of the page on screen; the active tab grows and rises.
class SectionButton : public engine::Component {
  ENGINE_TYPE(SectionButton)
 public:
  static constexpr float AnimationTime = 0.1f;

  engine::Vector2 ActiveSize{300, 120};
  engine::Vector2 DisabledSize{260, 100};
  bool IsPosAnim = false;
  float ActiveY = 0, DisabledY = 0;
  RareType SectionGridId = RareType::CUTE;
  ItemType ShopPageId = ItemType::SKIN;

  void Awake() override;
  void SetOnSectionButtonClick(std::function<void()> action);
  void SetActiveColor(bool active);
  // The rarity's name becomes the tab text's term.
  void SetSectionNameAndGridId(const std::string& sectionName, ItemType shopPageId, RareType sectionGridId);
  void Click();
  RareType GetSectionGridId() const { return SectionGridId; }
  void SetInteractable(bool on);

 private:
  engine::Ref<engine::Button> _sectionButton;
  engine::Ref<engine::RectTransform> _rectTransform;
  bool _clickOriginInternal = false;
};

}  // namespace pruxa

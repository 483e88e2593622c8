/*
 * Declares the bundle offer screen, which has a default and a rewarded layout, each with its own
 * set of gem widgets. The four-argument Show is the way in, since it supplies the pack that the
 * private Set methods read from the members. The accessors expose that state without allowing
 * changes to it.
 */
#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/InventoryIds.h"
#include "game/economy/packs/IapData.h"
#include "game/services/AudioType.h"
#include "game/ui/base/ShadowTextComponent.h"
#include "game/ui/base/UiController.h"

namespace engine {
struct Template;
}

namespace pruxa {

class ItemSerializable;

// The bundle offer: one pack's model in her showcase, the pack's name and gems, her music, and in the rewarded
// view a counter of ads towards her skin.
class BundleOfferUiController : public UiController {
  ENGINE_TYPE(BundleOfferUiController)
 public:
  // In seconds, and applied to the default view only.
  static constexpr float kCloseDelay = 2;

  // Editor data.
  engine::Ref<engine::Button> CloseButton;
  engine::Ref<engine::Text> OfferName;
  engine::Ref<ShadowTextComponent> PackageName;
  // Widgets of the default layout. Awake activates either DefaultView or DoubleView, never both,
  // and SetData fills only the groups of the active one.
  engine::Ref<engine::GameObject> DefaultView, AdAndGemGroup, GemGroup, ExtraInfoGroup;
  engine::Ref<engine::Text> GemText;
  engine::Ref<engine::GameObject> DoubleView, DoubleAdAndGemGroup, DoubleGemGroup;
  engine::Ref<engine::Button> DoubleAdButton;
  // DoubleAdCount reads as watched over required, for example "1/3".
  engine::Ref<engine::Text> DoubleAdCount, DoubleGemText;

  void Awake() override;
  using UiController::Show;
  void Show(const BundlePackInfo& info, const BundlePack& pack, const engine::Template* environmentReference,
            bool isActiveOfferBundle);
  void OnReject();
  void OnHide();
  void UpdateAdView(int current, int required);
  void SetButtonInteractable(bool interactable);

  bool IsRewardedView() const { return _isRewardedView; }
  bool IsActiveOfferBundle() const { return _isActiveOfferBundle; }
  const BundlePack& Pack() const { return _pack; }
  AudioType SpecialSound() const { return _audioType; }

 private:
  engine::Routine ShowButtons();
  void SetData();
  void SetResource(engine::GameObject* combined, engine::GameObject* gems, engine::Text* text);
  void SetName();
  void SetAdView();
  void OnAcceptAdd(ItemId itemId);
  void PlaySpecialSound(const std::vector<ItemId>& items);

  BundlePackInfo _bundlePackInfo;
  // Held as a member because OnReject needs the pack's id long after Show has returned.
  BundlePack _pack;
  // Track to pause in OnHide; None when the current pack started no music.
  AudioType _audioType = AudioType::None;
  bool _isActiveOfferBundle = false;
  // Set in Awake, so it must not be relied on before that.
  bool _isRewardedView = false;
};

}  // namespace pruxa

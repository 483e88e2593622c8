#pragma once
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/AssetHandle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/hints/ButtonHighlightComponent.h"

namespace pruxa {

ENGINE_ENUM(FashionLeagueButtonState, int, Passive = 0, Active = 1, FullActive = 2);

// The menu's league button look at each level: passive until the league unlocks, active without enough tickets
// or once the league screen was opened this level, else fully active with its shine.
class FashionLeagueButtonHighLightController : public engine::Component {
  ENGINE_TYPE(FashionLeagueButtonHighLightController)
 public:
  engine::Ref<ButtonHighlightComponent> ButtonHighlight;
  engine::AssetHandle<engine::Sprite> FashionLeagueActiveSprite, FashionLeagueFullActiveSprite, FashionLeaguePassiveSprite;
  engine::AssetHandle<engine::Sprite> FashionLeagueActiveIcon, FashionLeaguePassiveIcon;
  engine::Ref<engine::Image> FashionLeagueIconImage, FashionLeagueButtonImage;
  engine::Ref<engine::Text> FashionLeagueText;

  void OnEnable() override;
  void OnDisable() override;

  // The state for a 0-based level index; none while the league is off.
  static bool StateFor(int levelIndex, bool openedThisLevel, FashionLeagueButtonState& state);
  void Apply(FashionLeagueButtonState state);
  FashionLeagueButtonState State() const { return state_; }

 private:
  void OnLevelInitialized();

  bool _isFlOpenInThisLevel = false;
  FashionLeagueButtonState state_ = FashionLeagueButtonState::Passive;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa

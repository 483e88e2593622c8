#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "game/shop/ShopExtension.h"

#include "engine/render/SkinnedMeshRenderer.h"
#include "game/gameplay/runner/CharacterStateController.h"
#include "game/shop/showroom/ShowRoomAnimationManager.h"
#include "game/shop/wardrobe/ShopHairExtension.h"

namespace pruxa {


// The body of a character: her skinned mesh and materials, male flag, default hair and animator controller.
class ShopBodyExtension : public ShopExtension {
  ENGINE_TYPE(ShopBodyExtension)
 public:
  engine::Ref<pruxa::CharacterStateController> CharacterStateController;
  engine::Ref<engine::Animator> CharacterAnimator;
  engine::Ref<ShowRoomAnimationManager> AnimationManager;  // set on the showroom character only
  engine::Ref<ShopHairExtension> HairExtension;

  void Awake() override;
  void CheckItemId(pruxa::ItemId bodyId) override;
  engine::SkinnedMeshRenderer* Renderer() const { return renderer_.Get(); }

 private:
  engine::Ref<engine::SkinnedMeshRenderer> renderer_;
};

}  // namespace pruxa

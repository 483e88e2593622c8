/*
 * Shows one pet model out of those under a common parent and places, poses and voices it for the
 * screen that asks. SetExtension is the main path: it silences the old pet, swaps the model if the
 * id changed, sets the platform and then handles the offer or the shop. Placement has two levels,
 * the parent from this component's fields and the model from its own offer values. When pets are
 * disabled, Start clears a flag that stops this path early.
 */
#include "game/shop/showroom/ShopShowroomPetManager.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "game/core/SceneSingleton.h"
#include "game/gameplay/pet/PetManager.h"
#include "game/gameplay/pet/PetSoundController.h"
#include "game/services/SoundManager.h"

namespace pruxa {

void ShopShowroomPetManager::Awake() { ClaimInstance(this, Instance); }

void ShopShowroomPetManager::Start() {
  if (PetManager::ArePetsEnabled()) return;
  if (engine::GameObject* tab = _petTabButton.Get()) tab->SetActive(false);
  if (engine::GameObject* platform = _platform.Get()) platform->SetActive(false);
  _petsActive = false;  // for the rest of the game
}

ShopExtension* ShopShowroomPetManager::ShownModel() const {
  engine::Transform* pet = Pet.Get();
  return pet ? pet->GetComponentInChildren<ShopExtension>() : nullptr;
}

void ShopShowroomPetManager::SetExtension(const ItemInfo& petInfo, UseCase useCase) {
  engine::Log::Info(std::string(kTag) + "SetExtension " + engine::EnumName(petInfo.itemId) + " " +
                    std::to_string(static_cast<int>(useCase)));
  // Done before the flag check and the swap, so the previous pet falls silent on every call, even
  // one that changes nothing else.
  StopSounds();
  if (!_petsActive) return;
  // The same id again skips the model swap and the excited pose, but the platform, pose and
  // placement below are still applied for the new use case.
  if (petInfo.itemId != _currentPet) {
    _currentPet = petInfo.itemId;
    // The offer skips the excited trigger because it asks for the hold pose below. A new pet in
    // the shop gets Excited here and then Idle in the same call.
    UpdatePet(_currentPet, useCase != UseCase::PetOfferUi);
  }
  CheckPlatformActive(useCase);
  // Looked up after UpdatePet, because the search finds the model that is active now.
  ShopExtension* shown = ShownModel();
  ShopShowRoomPetAnimationController* animation = shown ? AnimationController.Get() : nullptr;
  // No pet shown (the default pet): nothing to pose or animate.
  switch (useCase) {
    case UseCase::PetOfferUi:
      if (animation) animation->SetHoldAnimation();
      // The particles play even when no model is shown; the placement after them needs one.
      if (ParticleSpawner* particles = _particles.Get()) particles->SpawnAndPlayParticle();
      if (!shown) break;
      SetPetTransform(_petRewardedPosition, _petRewardedRotation, _petRewardedScale);
      SetPetChildTransform(shown->OfferPos, shown->OfferRot, shown->OfferScale);
      break;
    case UseCase::Shop:
      CheckPetSound();
      if (animation) animation->SetIdleAnimation();
      StopParticles();
      if (!shown) break;
      SetPetTransform(_petShopPosition, _petShopRotation, _petShopScale);
      // In the shop the pet keeps its offer size but stands at its own origin, beside her.
      SetPetChildTransform({}, {}, shown->OfferScale);
      break;
    // Other use cases leave the pet's pose and placement alone; CheckPlatformActive has already
    // hidden the platform for them.
    default: StopParticles(); break;
  }
}

// Shows newId but does not store it. The default-pet test at the end reads _currentPet, so that
// field must be set first, as SetExtension does.
void ShopShowroomPetManager::UpdatePet(ItemId newId, bool playExcited) {
  engine::Transform* pet = Pet.Get();
  if (!pet) return;
  // A pet with no model (the default pet) leaves no animator behind to pose.
  if (ShopShowRoomPetAnimationController* animation = AnimationController.Get()) animation->SetAnimator(nullptr);
  // The true argument includes inactive models; without it, pets hidden by an earlier call could
  // not be found and shown again.
  for (ShopExtension* model : pet->GetComponentsInChildren<ShopExtension>(true)) {
    const bool show = model->ItemId == newId;
    model->gameObject()->SetActive(show);
    if (show)
      if (ShopShowRoomPetAnimationController* animation = AnimationController.Get())
        animation->SetAnimator(model->GetComponent<engine::Animator>());
  }
  if (playExcited && _currentPet != ItemId::DefaultPet)
    if (ShopShowRoomPetAnimationController* animation = AnimationController.Get()) animation->SetExcitedAnimation();
}

// Plays only on the pet page and never for the default pet. It searches active models, so the pet
// must already be shown; the first match with a sound controller ends the search.
void ShopShowroomPetManager::CheckPetSound() {
  if (!IsPetSection || _currentPet == ItemId::DefaultPet) return;
  engine::Transform* pet = Pet.Get();
  SoundManager* sounds = SoundManager::Instance.Get();
  if (!pet || !sounds) return;
  for (ShopExtension* model : pet->GetComponentsInChildren<ShopExtension>())
    if (model->ItemId == _currentPet)
      if (PetSoundController* voice = model->GetComponent<PetSoundController>()) {
        sounds->PlaySound(voice->AudioType);
        return;
      }
}

// Stops both voices without asking which pet is shown, so it works before or after a swap.
void ShopShowroomPetManager::StopSounds() {
  if (SoundManager* sounds = SoundManager::Instance.Get()) {
    sounds->StopSound(AudioType::Bark);
    sounds->StopSound(AudioType::Meow);
  }
}

void ShopShowroomPetManager::SetPlatformActive(bool isActive) {
  // Keeps the platform hidden once Start has found pets disabled, whatever a screen asks for.
  if (!_petsActive) return;
  if (engine::GameObject* platform = _platform.Get()) platform->SetActive(isActive);
}

void ShopShowroomPetManager::CheckPlatformActive(UseCase useCase) {
  SetPlatformActive(useCase == UseCase::Shop || useCase == UseCase::PetOfferUi);
}

// Position and rotation are set in world space here, while SetPetChildTransform works relative to
// this parent. Moving the parent therefore carries the model along.
void ShopShowroomPetManager::SetPetTransform(engine::Vector3 position, engine::Vector3 rotation, engine::Vector3 scale) {
  engine::Transform* pet = Pet.Get();
  if (!pet) return;
  pet->SetPosition(position);
  pet->SetRotation(engine::Quaternion::Euler(rotation));
  pet->SetLocalScale(scale);
}

void ShopShowroomPetManager::SetPetChildTransform(engine::Vector3 position, engine::Vector3 rotation, engine::Vector3 scale) {
  ShopExtension* shown = ShownModel();
  if (!shown) return;
  engine::Transform* t = shown->transform();
  t->SetLocalPosition(position);
  t->SetLocalRotation(engine::Quaternion::Euler(rotation));
  t->SetLocalScale(scale);
}

void ShopShowroomPetManager::StopParticles() {
  if (ParticleSpawner* particles = _particles.Get()) particles->StopAndDestroy();
}

}  // namespace pruxa

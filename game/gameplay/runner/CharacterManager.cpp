/*
 * Keeps one character at a time and dresses it from a snapshot of items. Both spawns destroy the
 * held body, build another through CreateCharacter and then pass the snapshot to
 * UpdateCharacterShopItems, which does nothing until character_ is set. currentShopExtensionId_
 * remembers the last skin recorded, so UpdateExtension can tell a plain re-dress from a rebuild.
 */
#include "game/gameplay/runner/CharacterManager.h"

#include "engine/core/Transform.h"
#include "game/core/SceneSingleton.h"
#include "game/gameplay/camera/CameraConfigController.h"
#include "game/gameplay/runner/CharacterStateController.h"
#include "game/gameplay/heels/HeelController.h"
#include "game/gameplay/heels/HeelEffectController.h"
#include "game/shop/wardrobe/ShopExtensionController.h"

namespace pruxa {

void CharacterManager::Awake() { ClaimInstance(this, Instance); }

CharacterController* CharacterManager::CurrentCharacter() const {
  engine::GameObject* go = character_.Get();
  return go ? go->GetComponent<CharacterController>() : nullptr;
}

// position and rotation come as a pair: both set, or both null for the default pose. rotation is
// dereferenced whenever position is set.
engine::GameObject* CharacterManager::CreateCharacter(const engine::Vector3* position,
                                                      const engine::Quaternion* rotation) {
  engine::GameObject* go = nullptr;
  if (CharacterTemplate) {
    go = position ? engine::Instantiate(*CharacterTemplate, *position, *rotation) : engine::Instantiate(*CharacterTemplate);
  } else {
    // Without a template (scenes without the runway) the character is a placed object the others can bind to.
    go = engine::GameObject::Create("Character");
    if (position) go->transform()->SetPositionAndRotation(*position, *rotation);
  }
  character_ = go;
  return go;
}

void CharacterManager::SpawnCharacter(const UserActiveGameState& state) {
  if (auto* old = character_.Get()) engine::Destroy(*old);
  character_ = nullptr;
  outfit_ = state;
  heelAmount_ = 0;
  const engine::Vector3 at = startPosition + kSpawnOffset;
  // The template's own rotation: built at the identity, then only moved.
  const engine::Quaternion keep = engine::Quaternion::Identity();
  for (const ItemInfo& item : state.itemInfoList)
    if (item.itemType == ItemType::SKIN) {
      // Only recorded here, for UpdateExtension to compare against later; the skin itself is put
      // on through SetExtension in UpdateCharacterShopItems.
      currentShopExtensionId_ = item.itemId;
      break;
    }
  // A snapshot without a skin still gets a body, so the level can be played.
  CreateCharacter(&at, &keep);
  UpdateCharacterShopItems(state, true);
}

void CharacterManager::SpawnCharacter(const UserActiveGameState& state, engine::Vector3 checkpoint, int heelAmount) {
  if (auto* old = character_.Get()) engine::Destroy(*old);
  character_ = nullptr;
  outfit_ = state;
  heelAmount_ = heelAmount;
  float y = checkpoint.y;
  for (const ItemInfo& item : state.itemInfoList)
    if (item.itemType == ItemType::SKIN) {
      currentShopExtensionId_ = item.itemId;
      // A checkpoint at y = 2 with one skin item spawns the body at 2.25. kBodyHeight is not added
      // on this path, unlike the normal spawn.
      y += kCheckpointRaise;
    }
  const engine::Vector3 at{checkpoint.x, y, checkpoint.z};
  const engine::Quaternion identity = engine::Quaternion::Identity();
  engine::GameObject* go = CreateCharacter(&at, &identity);
  UpdateCharacterShopItems(state, true);
  // heelAmount_ only records the number; the height itself is added here, on the new body.
  if (go)
    if (auto* heels = go->GetComponent<HeelController>()) heels->AddCheckpointHeight(heelAmount);
}

void CharacterManager::UpdateExtension(const UserActiveGameState& state, bool updateInstant) {
  outfit_ = state;
  for (const ItemInfo& item : state.itemInfoList) {
    if (item.itemType != ItemType::SKIN) continue;
    // The same skin keeps the body and its place; only the items are applied again below.
    if (item.itemId == currentShopExtensionId_) break;
    engine::GameObject* rig = CameraConfigController::Instance ? CameraConfigController::Instance->gameObject() : nullptr;
    if (auto* old = character_.Get()) {
      // The camera rig stays inactive until CreateCharacter has stored the new body, so it is off
      // while the old one is replaced.
      if (rig) rig->SetActive(false);
      engine::Destroy(*old);
    }
    currentShopExtensionId_ = item.itemId;
    // No pose is passed, so the new body takes the template's own pose, not the old body's place.
    CreateCharacter(nullptr, nullptr);
    if (rig) rig->SetActive(true);
    // Listeners already get the new body from Character(), but its items are applied only after
    // this, at the end of the method.
    onBodyChange.Raise();
    if (CameraConfigController::Instance) CameraConfigController::Instance->SetStartConfig();
    break;
  }
  UpdateCharacterShopItems(state, updateInstant);
}

void CharacterManager::UpdateCharacterShopItems(const UserActiveGameState& state, bool updateInstant) {
  engine::GameObject* go = character_.Get();
  if (!go) return;
  // Every entry in the snapshot's order goes through her wardrobe; heels also re-dress the stack under her.
  auto* wardrobe = go->GetComponent<ShopExtensionController>();
  auto* heels = go->GetComponentInChildren<HeelEffectController>(true);
  for (const ItemInfo& item : state.itemInfoList) {
    if (wardrobe) wardrobe->SetExtension(item.itemType, item.itemId);
    // updateInstant reaches only the heel stack; the wardrobe call takes no such choice.
    if (item.itemType == ItemType::HEELS && heels) heels->SetExtensionId(ItemType::HEELS, item.itemId, updateInstant);
  }
}

void CharacterManager::TriggerDance() {
  CharacterController* body = CurrentCharacter();
  auto* states = body ? body->GetComponent<CharacterStateController>() : nullptr;
  if (!states) return;
  // The turn is immediate, while the wave follows 0.75 s later, so she has already been turned
  // when it starts.
  TriggerTurn();
  states->TriggerDance();
}

void CharacterManager::TriggerTurn() {
  CharacterController* body = CurrentCharacter();
  if (auto* states = body ? body->GetComponent<CharacterStateController>() : nullptr) states->TurnCharacter();
}

}  // namespace pruxa

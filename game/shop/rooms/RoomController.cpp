/*
 * Shows the items a room level lists and animates the difference from what is visible.
 * SetComponents has to run first, because it fills the item list that SetLevel walks. SetLevel
 * then either switches objects directly or joins scale tweens into one sequence, where closing
 * objects are hidden as their tweens complete. Tweens and delayed calls can outlast the objects,
 * so their callbacks hold references and check them.
 */
#include "game/shop/rooms/RoomController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameConstants.h"
#include "game/services/SoundManager.h"
#include "game/shop/rooms/RoomCameraController.h"
#include "game/shop/rooms/RoomFog.h"
#include "game/shop/rooms/RoomItem.h"
#include "game/shop/rooms/RoomManager.h"

namespace pruxa {

namespace {

bool Lists(const RoomLevelSerializable& level, const std::string& id) {
  return std::find(level.levelItems.begin(), level.levelItems.end(), id) != level.levelItems.end();
}

void PlayItemAppear() {
  if (SoundManager* sound = SoundManager::Instance.Get()) sound->PlaySound(AudioType::ItemAppear);
}

}  // namespace

void RoomController::SetComponents() {
  // Cleared first so that a second call rebuilds the list instead of doubling it. Inactive items
  // are collected too, since a later level may need to show them.
  _items.clear();
  for (RoomItem* item : GetComponentsInChildren<RoomItem>(true)) _items.emplace_back(item);
  _roomFog = GetComponentInChildren<RoomFog>(true);
  // A camera controller that is already assigned is kept.
  if (!CameraController) CameraController = GetComponentInChildren<RoomCameraController>(true);
}

void RoomController::SetLevel(const RoomLevelSerializable* level, float scaleTime, bool shouldAnim, bool loadInstant) {
  if (!level) return;
  const bool simplified = GameConstants::IsV2Simplified();
  if (shouldAnim) {
    engine::Ref<RoomController> self(this);
    // Scheduled whatever the level turns out to be: the upgrade view always returns to the room.
    engine::Tweens::DelayedCall(CameraDelay, [self, simplified] {
      if (!self) return;
      if (simplified) {
        if (RoomManager* rooms = RoomManager::Instance.Get()) rooms->SetShopCamera(ItemType::ROOM);
      } else if (RoomCameraController* camera = self->CameraController.Get()) {
        camera->SetCameraWithTween(UpgradeCameraTime);
      }
    });
  }
  // Asking for the current level again leaves items and placement alone, though the camera return
  // scheduled above still happens.
  if (_level == level->level) return;
  _level = level->level;

  // A zero time sets each item directly, with no tween, particle or sound.
  if (scaleTime == 0) {
    for (const auto& ref : _items)
      if (RoomItem* item = ref.Get()) item->gameObject()->SetActive(Lists(*level, item->ItemIdentifier));
  } else {
    engine::Sequence sequence = engine::Tweens::NewSequence();
    // Filled while paused, so the joined scales start together at Play.
    sequence.Pause();
    for (const auto& ref : _items) {
      RoomItem* item = ref.Get();
      if (!item) continue;
      engine::GameObject* go = item->gameObject();
      engine::Transform* t = item->transform();
      const bool wanted = Lists(*level, item->ItemIdentifier);
      // Items already in the wanted state are skipped. Going from a level with A and B to one with
      // B and C closes A, opens C and leaves B untouched.
      if (go->ActiveInHierarchy() == wanted) continue;
      // Taken before SpawnParticle adds its burst under the item, so the burst is not scaled along
      // with the real children.
      const std::vector<engine::Transform*> children = t->Children();
      if (wanted) {
        go->SetActive(true);
        // Such an item appears as a whole, without particle, sound or changes to its children.
        if (item->InstantChange) continue;
        if (item->NeedParticle && !loadInstant && !children.empty()) SpawnParticle(*t);
        if (item->ParentWithMesh) OpenWithTween(*t, sequence, scaleTime);
        else go->SetActive(true);
        for (engine::Transform* child : children) {
          if (loadInstant) child->gameObject()->SetActive(true);
          else OpenWithTween(*child, sequence, scaleTime);
        }
      } else {
        if (item->InstantChange) {
          go->SetActive(false);
          continue;
        }
        if (loadInstant) go->SetActive(false);
        else if (item->ParentWithMesh) CloseWithTween(*t, sequence, scaleTime);
        for (engine::Transform* child : children) {
          if (loadInstant) child->gameObject()->SetActive(false);
          else CloseWithTween(*child, sequence, scaleTime);
        }
      }
    }
    sequence.Play();
  }

  // Jumps the camera when no delayed return was scheduled; the simplified mode leaves it where it
  // is.
  if (!shouldAnim && !simplified)
    if (RoomCameraController* camera = CameraController.Get()) camera->SetCamera();
  if (RoomCameraController* camera = CameraController.Get()) {
    transform()->SetLocalPosition(camera->PositionData.RoomLocalPosition);
    transform()->SetLocalEulerAngles(camera->PositionData.RoomLocalRotation);
  }
}

void RoomController::SpawnParticle(engine::Transform& item) {
  const engine::Template* burst = Particle.Get();
  // The burst is placed at the first child, so an item without children gets none.
  if (!burst || item.ChildCount() == 0) return;
  engine::GameObject* spawned =
      engine::Instantiate(*burst, item.GetChild(0)->Position(), engine::Quaternion::Identity(), &item);
  auto* system = spawned->GetComponent<engine::ParticleSystem>();
  if (system) system->Play();
  engine::Ref<engine::GameObject> ref(spawned);
  // The burst is removed after one run of its system, or with no delay if it has none. It may have
  // gone with the room by then, hence the check.
  engine::Tweens::DelayedCall(system ? system->Main().duration : 0, [ref] {
    if (ref) engine::Destroy(*ref.Get());
  });
}

void RoomController::OpenWithTween(engine::Transform& target, engine::Sequence& sequence, float scaleTime) {
  target.gameObject()->SetActive(true);
  // The full scale must be read before it is set to zero, because it is the tween's goal.
  const engine::Vector3 scale = target.LocalScale();
  target.SetLocalScale(engine::Vector3::Zero());
  // OutBack grows a little past the full size and then settles on it.
  sequence.Join(engine::Tweens::Scale(target, scale, scaleTime).SetEase(engine::Ease::OutBack));
  PlayItemAppear();
}

void RoomController::CloseWithTween(engine::Transform& target, engine::Sequence& sequence, float scaleTime) {
  const engine::Vector3 scale = target.LocalScale();
  engine::Ref<engine::Transform> ref(&target);
  sequence.Join(engine::Tweens::Scale(target, 0.0f, scaleTime).OnComplete([ref, scale] {
    engine::Transform* t = ref.Get();
    if (!t) return;
    // The scale is put back as the object is hidden, so the next OpenWithTween reads the full
    // size. A child of scale 2 shrinks to 0, then is stored hidden at 2 again.
    t->SetLocalScale(scale);
    t->gameObject()->SetActive(false);
    // An item without a mesh of its own goes with its shrunk child, but never the room itself.
    if (engine::Transform* parent = t->Parent())
      if (!parent->gameObject()->GetComponent<RoomController>()) parent->gameObject()->SetActive(false);
  }));
}

void RoomController::SetFog(bool active) {
  // Found by SetComponents; a room without fog ignores the call.
  RoomFog* fog = _roomFog.Get();
  if (!fog) return;
  active ? fog->ActivateFog() : fog->DisableFog();
}

}  // namespace pruxa

/*
 * Drives one light between a runway preset and a room preset, each read from optional shared
 * variables. Awake claims the static instance, finds the light component and applies the runway
 * values; SetInGameValue and SetRoomValue may then be called to switch between the two. A preset
 * overwrites what the other left on the same light.
 */
#include "game/core/DirectionalLightManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "game/core/SceneSingleton.h"
#include "game/shop/rooms/RoomManager.h"

namespace pruxa {

namespace {

// A missing variable asset leaves the light's value as it is.
template <class V, class F>
void With(const engine::Ref<V>& var, F apply) {
  if (const V* v = var.Get()) apply(v->Value);
}

}  // namespace

void DirectionalLightManager::Awake() {
  // When the instance claim fails, this object leaves its light unfetched and unchanged.
  if (!ClaimInstance(this, Instance)) return;
  light_ = GetComponent<engine::Light>();
  SetInGameValue();
}

void DirectionalLightManager::SetInGameValue() {
  engine::Light* light = light_.Get();
  if (!light) return;
  With(InGameValue, [&](engine::Vector3 e) { light->transform()->SetEulerAngles(e); });
  With(InGameShadowStrength, [&](float v) { light->SetShadowStrength(v); });
  With(InGameIntensity, [&](float v) { light->SetIntensity(v); });
}

void DirectionalLightManager::SetRoomValue() {
  // Fetches the light again if this runs before Awake has filled it.
  if (!light_) light_ = GetComponent<engine::Light>();
  engine::Light* light = light_.Get();
  if (!light) return;
  With(RoomShadowStrength, [&](float v) { light->SetShadowStrength(v); });
  const RoomManager* rooms = RoomManager::Instance.Get();
  const RoomController* room = rooms ? rooms->GetActiveRoom() : nullptr;
  // The room's own data supplies both intensity and angles, so the shared fallbacks below must not
  // run after it.
  if (room && room->LightData) {
    light->SetIntensity(room->LightData->LightIntensity);
    light->transform()->SetEulerAngles(room->LightData->LightDirection);
    return;
  }
  With(RoomIntensity, [&](float v) { light->SetIntensity(v); });
  With(InGameValue, [&](engine::Vector3 e) { light->transform()->SetEulerAngles(e); });
}

void DirectionalLightManager::Enable() { gameObject()->SetActive(true); }

void DirectionalLightManager::Disable() { gameObject()->SetActive(false); }

}  // namespace pruxa

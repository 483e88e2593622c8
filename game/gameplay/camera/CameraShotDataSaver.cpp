/*
 * Lets a level's camera shot apply a named preset when its trigger fires. LoadData turns the name
 * into a resource path and puts a callback on the trigger; Apply later loads the preset and hands
 * it to the current rig.
 */
#include "game/gameplay/camera/CameraShotDataSaver.h"

#include <cctype>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/gameplay/camera/CameraConfig.h"
#include "game/gameplay/camera/CameraFullConfig.h"
#include "game/gameplay/camera/CameraOffsetController.h"
#include "game/gameplay/obstacles/InteractionTrigger.h"
#include "game/gameplay/pickups/LevelData.h"
#include "game/gameplay/camera/SimpleCameraController.h"

namespace pruxa {

namespace {

// The name becomes part of a resource path, so only letters, digits, underscores and hyphens pass;
// an empty name, a slash or a dot is refused.
bool SafeName(const std::string& name) {
  if (name.empty()) return false;
  for (char ch : name)
    if (!(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '-')) return false;
  return true;
}

}  // namespace

std::string CameraShotDataSaver::GetData() { return engine::JsonUtility::ToJson(data_); }

void CameraShotDataSaver::LoadData(const std::string& data) {
  data_ = LevelData::Read<CameraShotData>(data, "CameraShotDataSaver on " + gameObject()->Name());
  // Emptied first, so a refused name does not leave the previous preset's path behind.
  path_.clear();
  if (!SafeName(data_.c)) {
    engine::Log::Error("Camera shot without a usable preset name: \"" + data_.c + "\"", gameObject()->Name());
  } else {
    path_ = kFolder + data_.c;
  }
  InteractionTrigger* trigger = GetComponent<InteractionTrigger>();
  if (!trigger) return;
  trigger->onInteracted.clear();  // pooled: a reused shot must not keep the last level's preset
  if (path_.empty()) return;
  // The callback holds a Ref and checks it, so it does nothing if this component is gone when the
  // trigger fires.
  engine::Ref<CameraShotDataSaver> self = this;
  trigger->onInteracted.push_back([self] {
    if (const CameraShotDataSaver* s = self.Get()) s->Apply();
  });
}

void CameraShotDataSaver::Apply() const {
  SimpleCameraController* rig = SimpleCameraController::Instance.Get();
  if (!rig) return;
  engine::DataAsset* preset = engine::Resources::Load<engine::DataAsset>(path_);
  // The two preset families are separate classes and are tried in turn; CameraFullConfig comes in
  // through the second, by its virtual ApplyConfig. A preset that failed to load matches neither
  // and ends the call.
  if (auto* grouped = dynamic_cast<CameraConfig*>(preset))
    grouped->ApplyConfig(rig);
  else if (auto* whole = dynamic_cast<OldConfigs::CameraConfig*>(preset))
    whole->ApplyConfig(rig);
  else
    return;
  // Reached only after a preset was applied; the rig's offset then eases to the value for the
  // current heel height.
  if (data_.h)
    if (auto* offset = rig->GetComponent<CameraOffsetController>()) offset->UpdateCameraOffset(kHeelOffsetTime);
}

}  // namespace pruxa

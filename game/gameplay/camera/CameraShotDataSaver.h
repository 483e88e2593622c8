#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/storage/JsonUtility.h"
#include "game/gameplay/pickups/ISaver.h"

namespace pruxa {

// A placed camera shot's settings: which older-format preset it applies ("c", a name under Camera/Legacy/)
// and whether the heel-height offset eases back in afterwards ("h").
struct CameraShotData {
  std::string c;
  bool h = false;
};
ENGINE_JSON(CameraShotData, c, h)

// The settings of a camera-shot trigger: wires the trigger on the same object to apply the named older-format
// preset (grouped or whole-rig) to the camera rig when the character walks through.
class CameraShotDataSaver : public engine::Component, public ISaver {
  ENGINE_TYPE(CameraShotDataSaver)
 public:
  static constexpr const char* kFolder = "Camera/Legacy/";
  // Seconds over which the heel-height offset comes back, as after a ramp landing.
  static constexpr float kHeelOffsetTime = 1.0f;

  std::string GetData() override;
  // An unknown or unsafe preset name (level lists may come from remote settings) leaves the trigger inert.
  void LoadData(const std::string& data) override;

  // The preset's asset path, empty when none is named.
  const std::string& PresetPath() const { return path_; }

 private:
  void Apply() const;

  CameraShotData data_;
  std::string path_;
};

}  // namespace pruxa

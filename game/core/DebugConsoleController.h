#pragma once
#include "engine/core/Component.h"
#include "engine/core/Statics.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// Switches the debug console on for the devices whose advertising id the remote setting lists.
class DebugConsoleController : public engine::Component {
  ENGINE_TYPE(DebugConsoleController)
 public:
  static inline bool ConsoleEnabled = false;
  static inline engine::StaticReset resetConsole_{[] { ConsoleEnabled = false; }};

  void Awake() override;
  // Switches the console on for good (the device list or the settings screen's tap sequence).
  static void EnableConsole();
};

}  // namespace pruxa

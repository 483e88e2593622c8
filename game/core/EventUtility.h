#pragma once
#include <string>

#include "game/core/EventName.h"
#include "game/core/Params.h"

namespace pruxa {

// Sends the game's named events through the analytics facade, each with a tagged log line.
class EventUtility {
 public:
  static constexpr const char* LogIdentifier = "[EVENT]";

  // The level is the saved level index (0 without a game manager), as the service has always received it.
  static void Event(EventName name);
  static void Event(EventName name, int level);
  static void Event(EventName name, int level, const Params& param);
  // Adds the int "is_remote_config" to the caller's bag.
  static void LevelStarted(int level, Params& parameter);
  static void LevelCompleted(int level);
  static void LevelFailed(int level);
  // Lower-cased with invariant rules, so every device sends the same name.
  static std::string ConvertEventName(EventName name);
};

}  // namespace pruxa

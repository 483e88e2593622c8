/*
 * Writes a log line for a game event and passes the event on to Quilm with a level and optional
 * parameters. The general overloads convert the enum name first, while the three level calls go to
 * their own Quilm functions and add the remote-config marker.
 */
#include "game/core/EventUtility.h"

#include "engine/core/Log.h"
#include "engine/text/Culture.h"
#include "engine/text/Format.h"
#include "game/core/GameManager.h"
#include "game/core/Quilm.h"
#include "game/core/QuilmCore.h"

namespace pruxa {

using engine::Format;
using engine::Log;

void EventUtility::Event(EventName name) {
  GameManager* manager = GameManager::Instance.Get();
  int level = manager ? manager->GetLevel() : 0;
  Log::Info(Format("{0} {1}", LogIdentifier, name));
  Quilm::Event(ConvertEventName(name), level, nullptr);
}

void EventUtility::Event(EventName name, int level) {
  Log::Info(Format("{0} {1} {2}", LogIdentifier, name, level));
  Quilm::Event(ConvertEventName(name), level, nullptr);
}

void EventUtility::Event(EventName name, int level, const Params& param) {
  Log::Info(Format("{0} {1} {2} with params", LogIdentifier, name, level));
  Quilm::Event(ConvertEventName(name), level, &param);
}

// The marker is written into the caller's own bag, so it is still there after the call.
void EventUtility::LevelStarted(int level, Params& parameter) {
  Log::Info(Format("{0} LevelStarted {1}", LogIdentifier, level));
  parameter.Set("is_remote_config", QuilmCore::IS_REMOTE_CONFIG);
  Quilm::LevelStarted(level, &parameter);
}

void EventUtility::LevelCompleted(int level) {
  Log::Info(Format("{0} LevelCompleted {1}", LogIdentifier, level));
  Params bag = Params::New().Set("is_remote_config", QuilmCore::IS_REMOTE_CONFIG);
  Quilm::LevelCompleted(level, &bag);
}

void EventUtility::LevelFailed(int level) {
  Log::Info(Format("{0} LevelFailed {1}", LogIdentifier, level));
  Params bag = Params::New().Set("is_remote_config", QuilmCore::IS_REMOTE_CONFIG);
  Quilm::LevelFailed(level, &bag);
}

std::string EventUtility::ConvertEventName(EventName name) {
  return engine::Culture::ToLowerInvariant(engine::EnumName(name));
}

}  // namespace pruxa

/*
 * Writes a trigger's contact with a sensor to the log, with the position as an optional second
 * entry.
 */
#include "game/gameplay/obstacles/TriggerLog.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/gameplay/pickups/Interactor.h"

namespace pruxa {

void LogInteraction(const engine::Component& trigger, const Interactor& sensor, bool withPosition) {
  const std::string& name = trigger.gameObject()->Name();
  engine::Log::Info(name + " interacted with " + sensor.gameObject()->Name(), name);
  if (!withPosition) return;
  const engine::Vector3 p = trigger.transform()->Position();
  char text[96];
  // Text beyond 95 characters is cut off, so huge coordinates cannot overrun the buffer.
  std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", p.x, p.y, p.z);
  engine::Log::Info(text, name);
}

}  // namespace pruxa

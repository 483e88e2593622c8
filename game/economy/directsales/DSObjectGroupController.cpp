/*
 * Shows a campaign's object groups in two passes, because in a single pass a later group of
 * another campaign could hide a shared object again.
 */
#include "game/economy/directsales/DSObjectGroupController.h"

namespace pruxa {

void DSObjectGroupController::Awake() {
  SetUpConfig();
  if (TriggerOnAwake) Apply(Type);
}

void DSObjectGroupController::Apply(DSType type) {
  for (const DSObjectGroupSerializable& group : SerializableList) group.SetActivity(false);
  for (const DSObjectGroupSerializable& group : SerializableList)
    if (group.Type == type) group.SetActivity(true);
}

}  // namespace pruxa

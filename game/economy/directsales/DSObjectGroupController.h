#pragma once
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "game/economy/directsales/DSController.h"
#include "game/economy/directsales/DSSerializable.h"

namespace pruxa {

// Groups of objects per campaign: the running campaign's groups shown, every other group hidden.
class DSObjectGroupController : public DSController {
  ENGINE_TYPE(DSObjectGroupController)
 public:
  std::vector<DSObjectGroupSerializable> SerializableList;
  bool TriggerOnAwake = true;

  void Awake() override;
  // Hides every listed object, then shows those of all entries of `type` (an object in both ends shown).
  void Apply(DSType type) override;
  void ShowDirectSalesItems() { Apply(Type); }
  void HideDirectSalesItems() { Apply(DSType::None); }
  const DSObjectGroupSerializable* GetSerializable(DSType type) const { return FindLook(SerializableList, type); }
};

}  // namespace pruxa

#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// Marks a gem of a level that is shown only while a pet may run beside the character.
class PetGem : public engine::Component {
  ENGINE_TYPE(PetGem)
};

}  // namespace pruxa

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace pruxa {

// A flag and a country name shown together; references only.
class NationalityComponent : public engine::Component {
  ENGINE_TYPE(NationalityComponent)
 public:
  engine::Ref<engine::Image> FlagImage;
  engine::Ref<engine::Text> CountryName;
};

}  // namespace pruxa

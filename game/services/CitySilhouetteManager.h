#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"

namespace pruxa {

// The city skyline behind the runway, recoloured with each environment.
class CitySilhouetteManager : public engine::Component {
  ENGINE_TYPE(CitySilhouetteManager)
 public:
  // Keeps the silhouette as the scene set it: the map neither shows, hides nor recolours it.
  bool ForceOpen = false;

  // Colours the shared material of the first active sprite renderer below it.
  void ChangeCityColor(engine::Color color);
};

}  // namespace pruxa

#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"

namespace pruxa {

// The city skyline behind the runway, recoloured with each environment; from each level start it keeps level
// with the runway character along the runway.
class CitySilhouetteManager : public engine::Component {
  ENGINE_TYPE(CitySilhouetteManager)
 public:
  // Keeps the silhouette as the scene set it: the map neither shows, hides nor recolours it.
  bool ForceOpen = false;
  // The followed character; empty before a level start, on fashion-week levels and once it is gone.
  engine::Ref<engine::GameObject> Character;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  // Colours the shared material of the first active sprite renderer below it.
  void ChangeCityColor(engine::Color color);

 private:
  void OnLevelStart();
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa

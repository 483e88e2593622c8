#pragma once
#include <vector>

#include "engine/assets/DataAsset.h"
#include "engine/assets/ResRef.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Gradient.h"
#include "engine/storage/JsonUtility.h"
#include "game/economy/DSManager.h"
#include "game/services/ParticleSpawner.h"

namespace pruxa {

// The confetti colours of one campaign.
struct DSConfettiColor {
  pruxa::DSType DSType = pruxa::DSType::None;
  engine::Gradient GradientColor;
};
ENGINE_JSON(DSConfettiColor, DSType, GradientColor)

class DirectSalesConfettiColorHolder : public engine::DataAsset {
  ENGINE_TYPE(DirectSalesConfettiColorHolder)
 public:
  static constexpr const char* kPath = "UI/DirectSalesConfettiColors";
  std::vector<DSConfettiColor> GradientColorList;
};
ENGINE_JSON(DirectSalesConfettiColorHolder, GradientColorList)

// Gives confetti the colours of the running campaign; challenges and the endless run keep the default look.
class DirectSalesConfettiController : public engine::Component {
  ENGINE_TYPE(DirectSalesConfettiController)
 public:
  engine::ResRef<DirectSalesConfettiColorHolder> GradientColorHolder{DirectSalesConfettiColorHolder::kPath};

  void Awake() override;
  // Sets the spawner's effect start colour to the campaign's gradient (the None entry's when it has none).
  void Initialize(pruxa::DSType dsType, ParticleSpawner& confetti);
};

}  // namespace pruxa

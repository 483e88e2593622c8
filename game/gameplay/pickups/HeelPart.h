#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/storage/JsonRecord.h"
#include "game/gameplay/pickups/IInteractable.h"
#include "game/gameplay/pickups/IResetable.h"
#include "game/gameplay/pickups/ISaver.h"

namespace pruxa {

// Level data of a heel pickup: how many pieces it adds.
struct HeelData {
  int Amount = 0;
};
ENGINE_JSON_NAMED(HeelData, (Amount, "_a"))

// A heel pickup on the runway: child 0 holds the pieces of one heel, child 1 the stacked copies.
class HeelPart : public engine::Component, public IInteractable, public IResetable, public ISaver {
  ENGINE_TYPE(HeelPart)
 public:
  static constexpr float kPieceStep = 1.2f;
  static constexpr float kPieceBase = 0.92f;
  static constexpr float kShrinkSeconds = 0.5f;
  static constexpr const char* kCampaignEvent = "DsHeelCollected";

  int IncreaseAmount = 1;
  engine::AnimationCurve pitchCurve;  // heel height to the pitch of the pickup sound

  void Awake() override;
  void OnInteracted(Interactor& interactor) override;
  void ResetObject() override;
  std::string GetData() override;
  void LoadData(const std::string& data) override;
  // Stacks IncreaseAmount pieces; copies of an earlier load are removed first, so a reused pickup is not taller.
  void UpdateModel();
  void Editor_UpdateModel() { UpdateModel(); }
  bool IsTaken() const { return disabled_; }

 private:
  bool disabled_ = false;
  engine::Vector3 defaultScale_ = engine::Vector3::One();
};

}  // namespace pruxa

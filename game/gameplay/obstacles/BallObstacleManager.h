#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "engine/storage/JsonRecord.h"
#include "game/economy/DSManager.h"
#include "game/gameplay/pickups/IInteractable.h"
#include "game/gameplay/pickups/ISaver.h"

namespace pruxa {

// Level data of a ball launcher: the hole's local pose and the ball's speed.
struct BallObstacleData {
  engine::Vector3 p;
  engine::Quaternion r;
  float s = 0;
};
ENGINE_JSON(BallObstacleData, p, r, s)

// What a launcher throws while a campaign runs (None: no campaign).
struct DSObstacle {
  pruxa::DSType DSType = pruxa::DSType::None;
  engine::Ref<engine::Rigidbody> Rig;
  bool ShouldRotate = false;  // keep driving it every physics step
};

// Opens its cap, lifts the running campaign's object out of the hole and sends it down the runway, at every
// contact.
class BallObstacleManager : public engine::Component, public IInteractable, public ISaver {
  ENGINE_TYPE(BallObstacleManager)
 public:
  static constexpr float BallUpTime = 0.5f;
  static constexpr int kThrownLayer = 8;

  std::vector<DSObstacle> Obstacles;
  engine::Ref<engine::Renderer> Renderer;  // authoring marker, hidden
  engine::Ref<engine::Transform> Cap;
  engine::Ref<engine::Transform> Hole;
  engine::Ref<engine::GameObject> Mask;
  float BallSpeed = 0;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnInteracted(Interactor& interactor) override;
  void StartThrow();
  void OpenCap();
  void BallUp();
  void ThrowBall();
  void CloseCap();
  std::string GetData() override;
  void LoadData(const std::string& data) override;

  const DSObstacle* Chosen() const { return chosen_ < 0 ? nullptr : &Obstacles[chosen_]; }

 private:
  int chosen_ = -1;
  bool startMove_ = false;
};

}  // namespace pruxa

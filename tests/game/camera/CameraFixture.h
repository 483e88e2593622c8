#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/content/CameraContent.h"
#include "game/core/GameManager.h"
#include "game/core/RemoteConfig.h"
#include "game/gameplay/camera/CameraConfigController.h"
#include "game/gameplay/camera/CameraOffsetController.h"
#include "game/gameplay/camera/CameraTargets.h"
#include "game/gameplay/runner/CharacterManager.h"
#include "game/gameplay/heels/HeelController.h"
#include "game/gameplay/camera/NewCameraConfig.h"
#include "game/gameplay/camera/SimpleCameraController.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {

inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float eps, const std::string& what = {}) {
  EXPECT_NEAR(actual.x, expected.x, eps) << what;
  EXPECT_NEAR(actual.y, expected.y, eps) << what;
  EXPECT_NEAR(actual.z, expected.z, eps) << what;
}

// The angle between two rotations, in degrees.
inline float AngleBetween(engine::Quaternion a, engine::Quaternion b) { return engine::Quaternion::Angle(a, b); }

// Plain remote settings by literal key.
inline void StoreLiteralRemote(const std::vector<std::pair<std::string, std::string>>& pairs) {
  nlohmann::json doc = {{"tag", "camera"}, {"data", {{"keys", nlohmann::json::array()}, {"values", nlohmann::json::array()}}}};
  for (auto& [k, v] : pairs) {
    doc["data"]["keys"].push_back(k);
    doc["data"]["values"].push_back(v);
  }
  RemoteConfig::GetInstance().Init(doc.dump());
}

// A game manager whose level kind the test sets; it never runs its start-up chain.
struct CameraGameManager : GameManager {
  void Start() override {}
  void SetDirectSales(bool on) { isDirectSalesBonusLevel_ = on; }
  void SetChallenge(bool on) { isChallengeLevel_ = on; }
};

// A headless scene with the camera rig (rig, then presets, then heel offset, as the game builds it), a camera
// under it and the character manager holding a character with both markers and a heel stack.
struct CameraScene {
  engine::test::HeadlessWorld hw;
  CameraGameManager* game = nullptr;
  CharacterManager* characters = nullptr;
  engine::GameObject* rigObject = nullptr;
  SimpleCameraController* rig = nullptr;
  CameraConfigController* presets = nullptr;
  CameraOffsetController* offset = nullptr;
  engine::Camera* camera = nullptr;

  static constexpr engine::Vector3 kCreationPosition{0, 10, -20};

  explicit CameraScene(bool withPresets = true, bool withOffset = false) {
    RegisterCameraContent();
    hw.world().BeginBuild();
    game = engine::GameObject::Create("Game")->AddComponent<CameraGameManager>();
    characters = engine::GameObject::Create("Characters")->AddComponent<CharacterManager>();
    rigObject = engine::GameObject::Create("Rig");
    rigObject->transform()->SetPosition(kCreationPosition);
    camera = engine::GameObject::Create("Camera", rigObject->transform())->AddComponent<engine::Camera>();
    rig = rigObject->AddComponent<SimpleCameraController>();
    if (withPresets) presets = rigObject->AddComponent<CameraConfigController>();
    if (withOffset) offset = rigObject->AddComponent<CameraOffsetController>();
    hw.world().EndBuild();
    characters->CharacterTemplate = &kCharacter;
    SpawnCharacter();
  }
  ~CameraScene() {
    GameManager::Instance = nullptr;
    CharacterManager::Instance = nullptr;
    SimpleCameraController::Instance = nullptr;
    CameraConfigController::Instance = nullptr;
  }

  // A character of the markers and a heel stack alone.
  static inline const engine::Template kCharacter{"CameraCharacter", [](engine::GameObject& root) {
    AddCameraMarkers(root);
    root.AddComponent<HeelController>();
  }};

  // A fresh character at the runway start, `heels` high (as a checkpoint restart brings them).
  engine::GameObject* SpawnCharacter(int heels = 0) {
    characters->SpawnCharacter({}, {0, 0.5f, 0}, heels);
    return characters->Character();
  }
  engine::GameObject* Character() const { return characters->Character(); }
  HeelController* Heels() const { return Character()->GetComponent<HeelController>(); }
  CameraFollowTarget* Follow() const { return Character()->GetComponentInChildren<CameraFollowTarget>(); }
  CameraTrackTarget* Track() const { return Character()->GetComponentInChildren<CameraTrackTarget>(); }
};

// A preset made at run time; `mark` goes into the position offset so a test can tell which preset ran.
inline std::unique_ptr<NewCameraConfig> MakePreset(const std::string& name, float mark, float duration = 0) {
  auto p = std::make_unique<NewCameraConfig>();
  p->SetName(name);
  p->positionOffset = {true, {mark, 5, -6}};
  p->transitionDuration = duration;
  return p;
}

}  // namespace pruxa::test

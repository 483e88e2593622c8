#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "game/gameplay/pickups/ICollectable.h"
#include "game/gameplay/pickups/IResetable.h"

namespace engine {
class GameObject;
}

namespace pruxa {

// Shared part of the key and ticket pickups, which the key and ticket schedule shows or hides per level.
// Pet and player collect them alike.
class ScheduledPickup : public engine::Component, public IPetCollectable, public IResetable {
 public:
  void Awake() override;
  bool IsCollectable() const override { return isCollectable_ && Enabled(); }
  void OnCollect(CollectorType collectorType) override;
  engine::Vector3 Position() const override;
  // A hidden pickup stays switched off but keeps its component, so a reused copy can be shown again.
  void SetActive(bool state);
  void ResetObject() override;
  void DisableObject();

 protected:
  virtual engine::GameObject* VisibleObject() const = 0;
  // The wallet's part and the pickup's own effect.
  virtual void Collected() = 0;

 private:
  engine::Vector3 defaultScale_ = engine::Vector3::One();
  bool isCollectable_ = true;
};

}  // namespace pruxa

#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/math/Vector3.h"
#include "game/gameplay/pickups/Interactor.h"

namespace pruxa {

class Gem;
class HeelPart;

// What every magnet kind shares: the remote tuning, the pull of pickups towards the character and the top-bar
// icon over the level's life.
class MagnetManager : public engine::Component {
 public:
  bool isActive = false;
  engine::Vector3 heelTarget, gemTarget;
  float CoolDown = 15;
  float Radius = 4;
  float Catchspeed = 5.5f;
  bool CollectGem = false;
  engine::Ref<engine::GameObject> AuraEffect;

  // Reads the remote switch and, when it is on, the tuning; false leaves the tuning as it was.
  bool CheckMagnetEnabled();
  void Catch(HeelPart& heel);
  void Catch(Gem& gem);
  // Ends a pull: hides the pickup's model and puts it onto the sensor, whose ordinary contacts take it.
  void Collect(engine::Transform& pickup);
  void ActivateIcon();
  void DeActivateIcon();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  MagnetManager() = default;
  MagnetManager(const MagnetManager&) = default;
  // Hidden, off the character and at the world origin, so it outlives her.
  void ParkAura();
  Interactor* Sensor() const { return interactor_.Get(); }
  engine::Ref<Interactor> interactor_;

 private:
  // Starts pulling `pickup` to `target`; returns the target.
  engine::Vector3 Pull(engine::Transform& pickup);
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa

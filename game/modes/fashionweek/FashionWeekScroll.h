#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Ease.h"

namespace pruxa {

// Moves the city map's camera carrier between its two ends by vertical drags, gliding on after a release and
// stretching elastically past either end before it snaps back.
class FashionWeekScroll : public engine::Component {
  ENGINE_TYPE(FashionWeekScroll)
 public:
  static constexpr engine::Ease ElasticEase = engine::Ease::OutCubic;

  engine::Ref<engine::Transform> TargetObject;
  engine::Ref<engine::Transform> TopPoint, BottomPoint;  // world positions of the two ends
  float ScrollSensitivity = 1;
  bool IsStarted = false;  // input is read only while set
  float ElasticityTime = 0.25f;
  float OffSet = 1.75f;
  float IpadOffset = 3;
  float VelocityDecrease = 0.91f;

  void Awake() override;
  void Update() override;

  void StartScroll(int itemCount, float initialValue);
  void EndScroll() { IsStarted = false; }
  // Pulls both ends in by the offset and fits the top to the item count; once per component.
  void SetUpTopPoint(int itemCount);
  void CalculateScrollDistance();
  void SetOffset();
  void HandleScroll(int mousePositionY, bool isStatic);
  void FreeScroll();
  static engine::Vector3 VectorClamp(engine::Vector3 value, engine::Vector3 min, engine::Vector3 max, bool isStatic);
  // Inside [min, max] unchanged; an overshoot d past an end stays up to 1 and grows as d^(2/3) beyond it.
  static float GetElasticValues(float value, float min, float max);
  engine::Routine StartWithDelay(float delay);
  void ReadTopPoint();
  void ReadBottomPoint();

  float ActiveValue() const { return _activeValue; }
  float ActiveSpeed() const { return _activeSpeed; }
  float CameraDistance() const { return _cameraDistance; }
  float TotalScrollDistance() const { return _totalScrollDistance; }
  int ItemCount() const { return _itemCount; }

 private:
  engine::Vector3 Bottom() const;
  engine::Vector3 Top() const;
  float Normalized(float z) const;

  float _totalScrollDistance = 0;
  engine::Vector3 _totalScroll;
  engine::Vector3 _livePoint;
  int _tempData = 0;
  float _activeSpeed = 0;
  float _activeValue = 0;
  float _cameraDistance = 0;
  int _itemCount = 0;
  bool _isScrollCalculated = false;
};

}  // namespace pruxa

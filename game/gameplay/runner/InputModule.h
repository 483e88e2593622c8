#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/core/Event.h"
#include "engine/math/Vector2.h"

namespace pruxa {

// Steering input shared by the state switcher, which ticks it once per frame, and the state behaviours, which
// set its sensitivity and read Delta.x. Positions are screen pixels.
class InputModule : public engine::DataAsset {
 public:
  static constexpr float kReferenceWidth = 1080;
  static constexpr float kReferenceHeight = 1920;

  const char* TypeName() const override { return "InputModule"; }

  engine::Event<engine::Vector2> OnMouseDown;
  engine::Event<engine::Vector2> OnMouseHold;
  engine::Event<engine::Vector2> OnMouseUp;
  engine::Vector2 Normalizer = engine::Vector2::One();

  virtual bool IsActive() const { return isActive_; }
  virtual void SetIsActive(bool active) { isActive_ = active; }
  virtual float MaxOffset() const { return maxOffset_; }
  virtual void SetMaxOffset(float maxOffset) { maxOffset_ = maxOffset; }
  virtual float Sensitivity() const { return sensitivity_; }
  virtual void SetSensitivity(float sensitivity) { sensitivity_ = sensitivity; }
  virtual engine::Vector2 Delta() const { return delta_; }
  virtual engine::Vector2 Offset() const { return offset_; }
  virtual engine::Vector2 NormalizedDelta() const { return normalizedDelta_; }
  virtual engine::Vector2 NormalizedOffset() const { return normalizedOffset_; }
  virtual engine::Vector2 DownPosition() const { return downPosition_; }
  virtual engine::Vector2 LastPosition() const { return lastPosition_; }
  // Reads the pointer now and keeps it.
  virtual engine::Vector2 MousePosition();
  virtual bool MouseDown() const;
  // A press that began this frame counts as held even when it also ended this frame.
  virtual bool MouseHold() const;
  virtual bool MouseUp() const;
  virtual void Update() = 0;

  // Scale from this screen's pixels to the 1080 x 1920 reference screen.
  void GetNormalizer();

 protected:
  // The touch update: press, hold and release with their events; Measure fills the values while held.
  void TrackPointer();
  virtual void Measure(engine::Vector2) {}

  bool isActive_ = true;
  float maxOffset_ = 100;
  float sensitivity_ = 1;
  engine::Vector2 delta_;
  engine::Vector2 offset_;
  engine::Vector2 normalizedDelta_;
  engine::Vector2 normalizedOffset_;
  engine::Vector2 downPosition_;
  engine::Vector2 lastPosition_;
  engine::Vector2 mousePosition_;
};

}  // namespace pruxa

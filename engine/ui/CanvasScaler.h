#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// The scale factor of a root overlay canvas: 2^lerp(log2(W/refW), log2(H/refH), match), or a constant.
class CanvasScaler : public Component {
  ENGINE_TYPE(CanvasScaler)
  ScaleMode Mode() const { return mode_; }
  void SetMode(ScaleMode m) { mode_ = m; }
  Vector2 ReferenceResolution() const { return reference_; }
  void SetReferenceResolution(Vector2 r) { reference_ = r; }
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float m) { match_ = m; }
  float ConstantScaleFactor() const { return constant_; }
  void SetConstantScaleFactor(float f) { constant_ = f; }

  // Never zero or non-finite: a bad reference falls back to 1.
  float Factor() const;
  float Factor(float screenWidth, float screenHeight) const;

 private:
  ScaleMode mode_ = ScaleMode::ScaleWithScreenSize;
  Vector2 reference_{1080, 1920};
  float match_ = 0;
  float constant_ = 1;
};

}  // namespace engine

#pragma once
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RawImage.h"

namespace pruxa {

struct ShowroomPaths {
  static constexpr const char* kAnimator = "Animators/ShowroomCharacter";
  static constexpr const char* kPresets = "Camera/RenderCameraPresets";
  static constexpr const char* kRenderTexture = "Showroom/UiRenderTexture";
  static constexpr const char* kTexture1920 = "Camera/ShopTexture1920";
  static constexpr const char* kTexture2436 = "Camera/ShopTexture2436";
  static constexpr const char* kTextureIpad = "Camera/ShopTextureIpad";
};

// Far from the runway, beyond the runway camera's far plane, so neither camera sees the other's scene.
inline constexpr engine::Vector3 kShowroomOrigin{-1000, 0, 0};

// Registers the showroom's animator controller, camera presets, texture configs, materials and render texture.
void RegisterShowroomContent();
// The showroom in the game scene: the second model on her turntable and platform, her backdrops and the render
// camera filming her into the texture the screens show.
void BuildShowroom();
// A picture of the showroom (the render camera's texture) in a screen.
engine::RawImage* AddShowroomView(engine::Transform* parent, engine::Vector2 position, engine::Vector2 size);

}  // namespace pruxa

#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/math/Color.h"
#include "engine/math/LayerMask.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/AssetHandle.h"
#include "engine/render/RenderTexture.h"

namespace engine {

ENGINE_ENUM(CameraClearFlags, int, Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4)

// A perspective view from the object's transform (looking along its forward, +z). Screen points are in pixels
// of the viewport (the target texture, else the screen), origin bottom-left, z the depth along forward.
class Camera : public Component {
  ENGINE_TYPE(Camera)
 public:
  float FieldOfView() const { return fieldOfView_; }  // vertical, degrees
  void SetFieldOfView(float degrees);                 // clamped to [1e-5, 179]
  float NearClipPlane() const { return near_; }
  void SetNearClipPlane(float d) { near_ = d; }
  float FarClipPlane() const { return far_; }
  void SetFarClipPlane(float d) { far_ = d; }
  CameraClearFlags ClearFlags() const { return clearFlags_; }
  void SetClearFlags(CameraClearFlags f) { clearFlags_ = f; }
  Color BackgroundColor() const { return background_; }
  void SetBackgroundColor(Color c) { background_ = c; }
  RenderTexture* TargetTexture() const { return target_.Get(); }
  void SetTargetTexture(AssetHandle<RenderTexture> t) { target_ = std::move(t); }
  bool UsePhysicalProperties() const { return physical_; }
  void SetUsePhysicalProperties(bool on) { physical_ = on; }
  float Depth() const { return depth_; }  // draw order: lower first
  void SetDepth(float d) { depth_ = d; }
  LayerMask CullingMask() const { return cullingMask_; }
  void SetCullingMask(LayerMask m) { cullingMask_ = m; }

  int PixelWidth() const;
  int PixelHeight() const;
  float Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }

  Vector3 WorldToScreenPoint(Vector3 world) const;
  // z is the distance in front of the camera.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // From the near plane through the pixel.
  Ray ScreenPointToRay(Vector2 screen) const;
  Ray ScreenPointToRay(Vector3 screen) const { return ScreenPointToRay(Vector2(screen.x, screen.y)); }

  // For a backend: world to camera space (left-handed, +z forward, no flip) and camera space to clip space.
  Matrix4x4 WorldToCameraMatrix() const;
  Matrix4x4 ProjectionMatrix() const;

  // The first enabled camera (in creation order) on an active object tagged "MainCamera"; null when none.
  static Camera* Main();

  void OnEnable() override;
  void OnDisable() override;

 private:
  float fieldOfView_ = 60.0f;
  float near_ = 0.3f;
  float far_ = 1000.0f;
  CameraClearFlags clearFlags_ = CameraClearFlags::Skybox;
  Color background_{0.19215687f, 0.3019608f, 0.4745098f, 0.0f};
  AssetHandle<RenderTexture> target_;
  bool physical_ = false;
  float depth_ = 0.0f;
  LayerMask cullingMask_ = -1;
};

}  // namespace engine

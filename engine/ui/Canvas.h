#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

namespace engine {

enum class RenderMode { Overlay, WorldSpace };

// The root of a drawn UI tree. A root overlay canvas covers the screen: sized screen / scale factor, centred and
// scaled by the factor, so world positions under it are screen pixels.
class Canvas : public Component {
  ENGINE_TYPE(Canvas)
  RenderMode Mode() const { return mode_; }
  void SetMode(RenderMode m);
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool OverrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool v) { overrideSorting_ = v; }
  Camera* WorldCamera() const { return worldCamera_.Get(); }
  void SetWorldCamera(Camera* c) { worldCamera_ = c; }

  // The root canvas's scaler factor (1 without a scaler or in world space).
  float ScaleFactor() const;
  bool IsRootCanvas() const;
  Canvas* RootCanvas();
  // A root overlay canvas refits to the screen (size, position, scale).
  void Fit();

  void OnEnable() override;

 private:
  RenderMode mode_ = RenderMode::Overlay;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  Ref<Camera> worldCamera_;
};

}  // namespace engine

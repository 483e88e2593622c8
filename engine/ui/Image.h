#pragma once
#include "engine/render/AssetHandle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// A sprite (or a flat colour without one) in its rect. Filled images show FillAmount of it from FillOrigin;
// the painter draws radial fills, the straight ones are cut here (FilledRect).
class Image : public Graphic {
  ENGINE_TYPE(Image)
  Sprite* sprite() const { return sprite_.Get(); }
  void SetSprite(AssetHandle<Sprite> s) { sprite_ = std::move(s); }
  ImageType Type() const { return type_; }
  void SetType(ImageType t) { type_ = t; }
  FillMethod Method() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float v);
  // Horizontal: 0 left, 1 right; vertical: 0 bottom, 1 top; radial: the painter's corner or edge index.
  int FillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int o) { fillOrigin_ = o; }
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool v) { fillClockwise_ = v; }
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool v) { preserveAspect_ = v; }
  // Sizes the rect to the sprite's pixels.
  void SetNativeSize();

  Vector2 PreferredSize() const override;
  // The local rect actually covered: the aspect-fitted rect, cut by a straight fill.
  Rect DrawRect() const;

 private:
  AssetHandle<Sprite> sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
};

}  // namespace engine

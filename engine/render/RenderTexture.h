#pragma once

#include "engine/render/Texture2D.h"

namespace engine {

// A texture a camera draws into. Headless nothing is drawn; ReadPixels sees the clear colour of the camera
// targeting it.
class RenderTexture : public Texture {
  ENGINE_TYPE(RenderTexture)
 public:
  RenderTexture(int width, int height, int depth = 24);
  int Depth() const { return depth_; }

  // Where ReadPixels reads from; null is the screen. Held weakly: a destroyed texture reads as the screen.
  static RenderTexture* Active();
  static void SetActive(RenderTexture* texture);

 private:
  int depth_;
};

}  // namespace engine

#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UiDrawList.h"

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class RectTransform;

// The UI's part of the frame: pointer events open the Update phase; the canvas update fits canvases and safe
// areas to the screen, re-lays out what changed and rebuilds the draw lists.
class UiSystem : public WorldSystem {
 public:
  explicit UiSystem(World& world);

  void UiEvents() override;
  void CanvasUpdate() override;

  // Every graphic under the point that catches rays, topmost first.
  void RaycastAll(Vector2 screenPos, std::vector<RaycastResult>& out);
  // The draw lists of the last canvas update, back to front.
  const std::vector<UiDrawList>& DrawLists() const { return drawLists_; }
  // Builds them now (a painter or a test that cannot wait for the frame end).
  const std::vector<UiDrawList>& BuildDrawLists();

  static UiSystem* Current();

 private:
  struct Node {
    Graphic* graphic;
    bool raycast;  // a candidate: target flag, blocking groups, a raycaster on its nearest canvas
    float alpha;
    bool clipped;
    Rect clip;
    std::vector<const RectTransform*> masks;
  };
  struct Batch {
    Canvas* canvas;
    int order;
    uint32_t creation;
    bool overlay;
    std::vector<Node> nodes;
  };
  struct Walk;
  void Collect(std::vector<Batch>& out);
  void Visit(GameObject& go, Walk w, std::vector<Batch>& out);
  void UpdateTree(GameObject& go, bool screenChanged);

  std::vector<Batch> batches_;
  std::vector<UiDrawList> drawLists_;
  uint64_t screenVersion_ = 0;
};

}  // namespace engine

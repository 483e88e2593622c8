#pragma once
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Canvas;
class CanvasGroup;
class Component;
class ContentSizeFitter;
class GameObject;
class Graphic;
class GraphicRaycaster;
class LayoutElement;
class LayoutGroup;
class Mask;
class RectMask2D;
class RectTransform;
class SafeArea;

// The UI components of one object, found once and kept while its component list stays the same: the UI walks
// run every frame and a type test per component per walk costs more than the rest of the walk.
struct UiParts {
  RectTransform* rect = nullptr;
  Canvas* canvas = nullptr;
  std::vector<CanvasGroup*> groups;
  std::vector<Graphic*> graphics;
  GraphicRaycaster* raycaster = nullptr;
  RectMask2D* rectMask = nullptr;
  Mask* mask = nullptr;
  SafeArea* safeArea = nullptr;
  ContentSizeFitter* fitter = nullptr;
  LayoutGroup* layoutGroup = nullptr;
  LayoutElement* layoutElement = nullptr;

  static const UiParts& Of(const GameObject& go);
  // Whether a part is there, enabled and not on its way out.
  static bool On(const Component* c);

 private:
  std::vector<std::pair<const Component*, uint32_t>> key_;  // the component list it was read from (pointer, id)
  uint64_t seen_ = 0;
  void Read(const GameObject& go);
  bool Matches(const GameObject& go) const;
  friend struct UiPartsCache;
};

}  // namespace engine

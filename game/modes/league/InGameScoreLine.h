#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace pruxa {

// One line of the in-run board: rank, name and score of an entry, placed by the board in its slot and width.
class InGameScoreLine : public engine::Component {
  ENGINE_TYPE(InGameScoreLine)
 public:
  static constexpr float kLayoutDuration = 0.35f;

  int IntScore = 0, IntRank = 0;
  engine::Ref<engine::Text> Name, Score, Rank, IconText;
  engine::Ref<engine::RectTransform> LineRect;
  engine::Ref<engine::Image> BackgroundImage;

  void SetIcon(const std::string& icon);
  // Empty texts, white background and score, no entry.
  void Clean();
  void SetData(const std::string& name, int score, int rank, engine::Color background, engine::Color scoreColor, int id);
  void SetPosition(int y, int width, bool withTween, bool fromOutside);
  void UpdatePoint(int score);
  engine::Tween SetWidth(float duration, int width);
  // Slides out to the right by its width.
  engine::Tween Hide(float duration);
  // Placed its width off to the right of (x, y), then slides in to it.
  engine::Tween ShowAt(float duration, float x, float y);
  engine::Tween Move(float duration, float x, float y);

  int GetId() const { return id_; }
  void SetHide(bool hide) { isHiding_ = hide; }
  bool GetHide() const { return isHiding_; }
  int GetWidth() const { return width_; }
  // Where its last placement or move leaves it, once the queued moves have played.
  engine::Vector2 GetTargetPosition() const { return targetPosition_; }
  engine::Vector2 GetAnchoredPosition() const;

 private:
  engine::RectTransform* Rect() const;

  int id_ = 0;
  engine::Sequence moveTween_;
  int width_ = 0;
  bool isHiding_ = false;
  engine::Vector2 targetPosition_;
};

}  // namespace pruxa

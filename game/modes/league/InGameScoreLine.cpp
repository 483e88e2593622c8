/*
 * Fills one line's texts and colours and moves it between slots. SetPosition runs its own tween,
 * kept in moveTween_, while Hide, ShowAt, Move and SetWidth return a tween for the caller to use.
 * The moves record targetPosition_ at the call, before the line gets there, so GetTargetPosition
 * gives the end and GetAnchoredPosition the present place. Hide and ShowAt slide by width_, so
 * SetPosition or SetWidth has to come first.
 */
#include "game/modes/league/InGameScoreLine.h"

#include "engine/tween/Tweens.h"

namespace pruxa {

// Falls back on the line's own transform when LineRect is unset. The result is null when that is
// no RectTransform, and callers then skip the move.
engine::RectTransform* InGameScoreLine::Rect() const {
  if (engine::RectTransform* rect = LineRect.Get()) return rect;
  return dynamic_cast<engine::RectTransform*>(transform());
}

engine::Vector2 InGameScoreLine::GetAnchoredPosition() const {
  engine::RectTransform* rect = Rect();
  return rect ? rect->AnchoredPosition() : engine::Vector2();
}

void InGameScoreLine::SetIcon(const std::string& icon) {
  if (engine::Text* text = IconText.Get()) text->SetText(icon);
}

void InGameScoreLine::Clean() {
  for (engine::Text* text : {Name.Get(), Score.Get(), Rank.Get()})
    if (text) text->SetText("");
  if (engine::Image* background = BackgroundImage.Get()) background->SetColor(engine::Color::White());
  if (engine::Text* score = Score.Get()) score->SetColor(engine::Color::White());
  id_ = 0;
  IntScore = IntRank = 0;
  isHiding_ = false;
}

void InGameScoreLine::SetData(const std::string& name, int score, int rank, engine::Color background,
                              engine::Color scoreColor, int id) {
  if (engine::Image* image = BackgroundImage.Get()) image->SetColor(background);
  if (engine::Text* text = Score.Get()) text->SetColor(scoreColor);
  if (engine::Text* text = Name.Get()) text->SetText(name);
  if (engine::Text* text = Rank.Get()) text->SetText(std::to_string(rank));
  IntRank = rank;
  id_ = id;
  UpdatePoint(score);
}

void InGameScoreLine::UpdatePoint(int score) {
  // IntScore starts at 0, so the test for an empty text is what lets a first score of 0 be
  // written.
  if (score == IntScore && Score && !Score->text().empty()) return;  // the run calls this every frame
  IntScore = score;
  if (engine::Text* text = Score.Get()) text->SetText(std::to_string(score));
}

void InGameScoreLine::SetPosition(int y, int width, bool withTween, bool fromOutside) {
  engine::RectTransform* rect = Rect();
  if (!rect) return;
  width_ = width;
  const float fy = static_cast<float>(y), fw = static_cast<float>(width);
  targetPosition_ = {0, fy};
  const engine::Vector2 size(fw, rect->SizeDelta().y);
  if (!withTween) {
    moveTween_.Kill();
    rect->SetAnchoredPosition(targetPosition_);
    rect->SetSizeDelta(size);
    return;
  }
  moveTween_.Kill();
  moveTween_ = engine::Tweens::NewSequence();
  // Goes round the side: at width 302 the line slides to x 302 on its old row, changes row there,
  // then comes in to x 0, with 0.35 s for each step.
  if (fromOutside) {
    moveTween_.Append(engine::Tweens::AnchorPos(*rect, {fw, rect->AnchoredPosition().y}, kLayoutDuration));
    moveTween_.Append(engine::Tweens::AnchorPos(*rect, {fw, fy}, kLayoutDuration));
  }
  moveTween_.Append(engine::Tweens::AnchorPos(*rect, targetPosition_, kLayoutDuration));
  // Joined to the last step, so the width changes only while the line slides into its slot.
  moveTween_.Join(engine::Tweens::SizeDelta(*rect, size, kLayoutDuration));
}

engine::Tween InGameScoreLine::SetWidth(float duration, int width) {
  engine::RectTransform* rect = Rect();
  width_ = width;
  if (!rect) return {};
  return engine::Tweens::SizeDelta(*rect, {static_cast<float>(width), rect->SizeDelta().y}, duration);
}

engine::Tween InGameScoreLine::Hide(float duration) {
  moveTween_.Kill();  // a queued move takes over from a running re-layout
  engine::RectTransform* rect = Rect();
  if (!rect) return {};
  // Keeps the row of the last target, not the present height, so a line stopped in mid re-layout
  // still ends level with its slot.
  targetPosition_ = {static_cast<float>(width_), targetPosition_.y};
  return engine::Tweens::AnchorPos(*rect, targetPosition_, duration);
}

engine::Tween InGameScoreLine::ShowAt(float duration, float x, float y) {
  moveTween_.Kill();  // a queued move takes over from a running re-layout
  engine::RectTransform* rect = Rect();
  if (!rect) return {};
  // This jump happens at the call, not when the returned tween plays.
  rect->SetAnchoredPosition({static_cast<float>(width_), y});
  targetPosition_ = {x, y};
  return engine::Tweens::AnchorPos(*rect, targetPosition_, duration);
}

engine::Tween InGameScoreLine::Move(float duration, float x, float y) {
  moveTween_.Kill();  // a queued move takes over from a running re-layout
  engine::RectTransform* rect = Rect();
  if (!rect) return {};
  targetPosition_ = {x, y};
  return engine::Tweens::AnchorPos(*rect, targetPosition_, duration);
}

}  // namespace pruxa

#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/LocalizeTarget.h"
#include "engine/text/RichText.h"
#include "engine/text/TextMetrics.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class TextOverflow { Overflow, Truncate };

// A label. Its runs (rich text parsed, right-to-left lines reversed) and sizes come from the text module's
// metrics, so they are valid as soon as the text is set and the same on every machine headless.
class Text : public Graphic, public LocalizeTarget {
  ENGINE_TYPE(Text)
  Text() = default;
  Text(const Text& o);

  const std::string& text() const { return text_; }
  void SetText(std::string t);
  float FontSize() const { return fontSize_; }
  void SetFontSize(float size);
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  bool RichText() const { return richText_; }
  void SetRichText(bool v);
  bool RightToLeft() const { return rightToLeft_; }
  void SetRightToLeft(bool v);
  TextOverflow Overflow() const { return overflow_; }
  void SetOverflow(TextOverflow o) { overflow_ = o; }
  bool Bold() const { return bold_; }
  void SetBold(bool v);
  const std::string& FontName() const { return fontName_; }
  void SetFontName(std::string n) { fontName_ = std::move(n); }

  float PreferredWidth() const { return Measure().width; }
  float PreferredHeight() const { return Measure().height; }
  Vector2 PreferredSize() const override { return {PreferredWidth(), PreferredHeight()}; }
  // What the painter draws, in order.
  const std::vector<TextRun>& Runs() const;
  // Bumped by every change to what is shown (layouts compare it).
  uint64_t Revision() const { return revision_; }

  void SetLocalizedText(std::string_view text, bool rightToLeft) override;

 private:
  TextStyle BaseStyle() const;
  TextSize Measure() const;
  void Changed();

  std::string text_;
  float fontSize_ = 36;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool richText_ = true;
  bool rightToLeft_ = false;
  bool bold_ = false;
  TextOverflow overflow_ = TextOverflow::Overflow;
  std::string fontName_;
  uint64_t revision_ = 0;
  mutable bool runsValid_ = false;
  mutable std::vector<TextRun> runs_;
  mutable Color runsColor_;
  mutable bool measured_ = false;
  mutable TextMetrics::Mode measuredMode_ = TextMetrics::Mode::Fixed;
  mutable TextSize measuredSize_;
};

}  // namespace engine

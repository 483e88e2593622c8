/*
 * Builds a label's drawable runs and its size on demand. Setters that affect the runs call
 * Changed, which bumps the revision and marks the runs stale; Runs then parses the text again at
 * the next request, and Measure sizes the result. Both caches are mutable so that const readers
 * can fill them.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Str.h"

namespace engine {

// The caches and the revision are left out: a copy starts at revision 0 and builds its own runs
// when first asked.
Text::Text(const Text& o)
    : Graphic(o),
      LocalizeTarget(o),
      text_(o.text_),
      fontSize_(o.fontSize_),
      alignment_(o.alignment_),
      richText_(o.richText_),
      rightToLeft_(o.rightToLeft_),
      bold_(o.bold_),
      overflow_(o.overflow_),
      fontName_(o.fontName_) {}

void Text::Changed() {
  ++revision_;
  runsValid_ = false;
}

void Text::SetText(std::string t) {
  // The same text again keeps the revision, so layouts comparing it see no change.
  if (t == text_) return;
  text_ = std::move(t);
  Changed();
}
void Text::SetFontSize(float size) {
  if (!std::isfinite(size) || size < 0) return;
  fontSize_ = size;
  Changed();
}
void Text::SetRichText(bool v) {
  richText_ = v;
  Changed();
}
void Text::SetRightToLeft(bool v) {
  rightToLeft_ = v;
  Changed();
}
void Text::SetBold(bool v) {
  bold_ = v;
  Changed();
}

void Text::SetLocalizedText(std::string_view text, bool rightToLeft) {
  rightToLeft_ = rightToLeft;
  text_ = std::string(text);
  Changed();
}

TextStyle Text::BaseStyle() const {
  TextStyle s;
  s.size = fontSize_;
  s.color = color();
  s.bold = bold_;
  return s;
}

const std::vector<TextRun>& Text::Runs() const {
  // The colour (a fade) changes without Changed(): runs carry it, so they follow it.
  Color c = color();
  if (runsValid_ && (c.r != runsColor_.r || c.g != runsColor_.g || c.b != runsColor_.b || c.a != runsColor_.a))
    runsValid_ = false;
  if (!runsValid_) {
    runsColor_ = c;
    // The cached size belongs to the old runs and goes with them.
    measured_ = false;
    runs_ = richText_ ? RichText::Parse(text_, BaseStyle()) : RichText::Plain(text_, BaseStyle());
    if (rightToLeft_) {
      // Each line is read from its end: runs reversed between breaks and each run's code points reversed.
      auto begin = runs_.begin();
      // Line breaks keep their places: A, B, break, C becomes B, A, break, C. The end is tested
      // before the iterator is read, because the last line has no break after it.
      for (auto it = runs_.begin();; ++it) {
        if (it == runs_.end() || it->kind == TextRunKind::LineBreak) {
          std::reverse(begin, it);
          if (it == runs_.end()) break;
          begin = it + 1;
        }
      }
      for (TextRun& r : runs_)
        if (r.kind == TextRunKind::Text) r.text = Str::ReverseCodePoints(r.text);
    }
    runsValid_ = true;
  }
  return runs_;
}

TextSize Text::Measure() const {
  const auto& runs = Runs();  // may rebuild, which drops the cached size
  // The metrics mode can change while the text stays the same, so the size is tied to the mode it
  // was measured in.
  if (!measured_ || measuredMode_ != TextMetrics::CurrentMode()) {
    measuredSize_ = TextMetrics::Measure(runs);
    measuredMode_ = TextMetrics::CurrentMode();
    measured_ = true;
  }
  return measuredSize_;
}

}  // namespace engine

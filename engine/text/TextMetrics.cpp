#include "engine/text/TextMetrics.h"

#include <algorithm>

#include "engine/core/Statics.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

std::shared_ptr<TextMeasurer>& Current() {
  static std::shared_ptr<TextMeasurer> measurer;
  return measurer;
}
StaticReset reset([] { Current().reset(); });

}  // namespace

TextMetrics::Mode TextMetrics::CurrentMode() { return Current() ? Mode::Real : Mode::Fixed; }

void TextMetrics::SetMeasurer(std::shared_ptr<TextMeasurer> measurer) { Current() = std::move(measurer); }

float TextMetrics::Advance(char32_t cp, const TextStyle& style) {
  if (Current()) return Current()->Advance(cp, style);
  return (cp < 0x300 ? 0.6f : 1.0f) * style.size;
}

float TextMetrics::LineHeight(const TextStyle& style) {
  if (Current()) return Current()->LineHeight(style);
  return 1.2f * style.size;
}

TextSize TextMetrics::Measure(std::string_view text, const TextStyle& style, bool richText) {
  return Measure(richText ? RichText::Parse(text, style) : RichText::Plain(text, style));
}

TextSize TextMetrics::Measure(const std::vector<TextRun>& runs) {
  TextSize size;
  if (runs.empty()) return size;
  float width = 0, height = 0;
  bool lineOpen = false;
  auto endLine = [&] {
    size.width = std::max(size.width, width);
    size.height += height;
    ++size.lines;
    width = height = 0;
    lineOpen = false;
  };
  for (const TextRun& run : runs) {
    height = std::max(height, LineHeight(run.style));
    switch (run.kind) {
      case TextRunKind::Text: {
        size_t pos = 0;
        char32_t cp;
        while (pos < run.text.size()) {
          Utf8::Next(run.text, pos, cp);
          width += Advance(cp, run.style);
        }
        lineOpen = true;
        break;
      }
      case TextRunKind::Sprite:
        width += run.style.size * run.sprite.aspect;
        lineOpen = true;
        break;
      case TextRunKind::LineBreak:
        endLine();
        // The next line is at least as high as the style in force at the break.
        height = LineHeight(run.style);
        lineOpen = true;
        break;
    }
  }
  if (lineOpen) endLine();
  return size;
}

}  // namespace engine

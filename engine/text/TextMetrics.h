#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/text/RichText.h"

namespace engine {

// Glyph measures of a real font; the SDL2_ttf backend implements it.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  // Pixels the pen moves past the code point in that style (size, bold, italic).
  virtual float Advance(char32_t cp, const TextStyle& style) = 0;
  virtual float LineHeight(const TextStyle& style) = 0;
};

// One laid-out line: its runs in drawing order, its width and its height.
struct TextLine {
  std::vector<TextRun> runs;
  float width = 0;
  float height = 0;
};

struct TextSize {
  float width = 0;   // the widest line
  float height = 0;  // the lines' heights added up
  int lines = 0;     // 0 for empty text
};

// Text measures. Fixed (the default, and what headless runs use) needs no font, so widths are the same on
// every machine: code points below U+0300 advance 0.6 × size, others 1.0 × size, a sprite size × aspect;
// a line is 1.2 × its largest size high. Real asks the installed measurer.
class TextMetrics {
 public:
  enum class Mode { Real, Fixed };
  static Mode CurrentMode();
  // Null goes back to fixed measures.
  static void SetMeasurer(std::shared_ptr<TextMeasurer> measurer);

  static float Advance(char32_t cp, const TextStyle& style);
  static float LineHeight(const TextStyle& style);
  // With a wrap width above 0, lines also break where the next character would pass it: after a space (the
  // spaces at the break are dropped), around characters of scripts written without spaces, and inside a
  // word that is wider than the line.
  static std::vector<TextLine> Layout(const std::vector<TextRun>& runs, float wrapWidth = 0);
  static TextSize Measure(std::string_view text, const TextStyle& style, bool richText = true, float wrapWidth = 0);
  static TextSize Measure(const std::vector<TextRun>& runs, float wrapWidth = 0);
};

}  // namespace engine

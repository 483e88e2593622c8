#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/text/TextMetrics.h"

namespace engine {

class TtfFonts;

// Text measures from the SDL2_ttf font the UI painter draws with, so layouts match what is shown. Widths
// scale with the size from the whole pixel size the glyphs are rasterised at.
class TtfTextMeasurer : public TextMeasurer {
 public:
  explicit TtfTextMeasurer(std::shared_ptr<TtfFonts> fonts);

  float Advance(char32_t cp, const TextStyle& style) override;
  float LineHeight(const TextStyle& style) override;
  // Height of the font's ascent above the baseline at that style.
  float Ascent(const TextStyle& style);

 private:
  std::shared_ptr<TtfFonts> fonts_;
  std::unordered_map<uint64_t, int> advances_;  // by code point, pixel size and style
};

}  // namespace engine

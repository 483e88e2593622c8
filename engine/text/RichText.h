#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/text/TextSprites.h"

namespace engine {

struct TextStyle {
  float size = 36.0f;  // pixels
  Color color = Color::White();
  bool bold = false;
  bool italic = false;
  bool operator==(const TextStyle&) const = default;
};

enum class TextRunKind { Text, Sprite, LineBreak };

// A piece of text in one style, an inline sprite, or the end of a line: what a painter draws in order.
struct TextRun {
  TextRunKind kind = TextRunKind::Text;
  std::string text;   // Text runs
  TextStyle style;    // in force at the run
  TextSprite sprite;  // Sprite runs
};

// Rich text: <b> <i> <color=#RRGGBB[AA]|name> <size=N|N%> (percent of the base size) <br>, the closers
// </b> </i> </color> </size>, and the sprite tags <sprite=N> (default asset), <sprite="asset" index=N>,
// <sprite name="x">. A tag it does not know, or one whose value does not read, shows literally; a closer
// with nothing open is dropped; a sprite that is not found draws nothing and is warned once.
class RichText {
 public:
  static std::vector<TextRun> Parse(std::string_view text, const TextStyle& base);
  // No tags: the text split at its line breaks.
  static std::vector<TextRun> Plain(std::string_view text, const TextStyle& base);
};

}  // namespace engine

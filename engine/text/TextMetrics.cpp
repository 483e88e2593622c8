/*
 * Measures text and breaks it into lines, using the installed measurer or, without one, fixed
 * proportions of the font size. Layout cuts runs into items of one character or sprite and feeds
 * them to a LineBuilder, which wraps and reassembles them into runs per line. Measure adds up the
 * lines Layout returns, so both agree on where lines break. The measurer is shared global state:
 * replacing it changes later results, not lines already laid out.
 */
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
  // At size 10, "a" advances 6 and a CJK character 10.
  return (cp < 0x300 ? 0.6f : 1.0f) * style.size;
}

float TextMetrics::LineHeight(const TextStyle& style) {
  if (Current()) return Current()->LineHeight(style);
  return 1.2f * style.size;
}

TextSize TextMetrics::Measure(std::string_view text, const TextStyle& style, bool richText, float wrapWidth) {
  return Measure(richText ? RichText::Parse(text, style) : RichText::Plain(text, style), wrapWidth);
}

TextSize TextMetrics::Measure(const std::vector<TextRun>& runs, float wrapWidth) {
  // Stays all zero when Layout returns no lines.
  TextSize size;
  for (const TextLine& line : Layout(runs, wrapWidth)) {
    size.width = std::max(size.width, line.width);
    size.height += line.height;
    ++size.lines;
  }
  return size;
}

namespace {

// One character or sprite of a run.
struct Item {
  // Points into the vector given to Layout, which must stay unchanged until the lines are built;
  // the finished lines hold copies.
  const TextRun* run;
  // Both 0 for a sprite.
  size_t begin, end;  // bytes of run->text
  float advance;
  bool space, unspaced;
};

// Scripts written without spaces between words may break between any two characters.
bool Unspaced(char32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
         (cp >= 0xFF00 && cp <= 0xFFEF) || (cp >= 0x20000 && cp <= 0x3FFFF);
}

// Collects items into an open line and emits it when it is full or ended. width_ is kept equal to
// the sum of the open line's advances, spaces included.
class LineBuilder {
 public:
  explicit LineBuilder(float wrapWidth) : wrap_(wrapWidth) {}

  void Add(const Item& item) {
    // A space does not trigger a wrap and may hang past the limit. The test repeats because the
    // word part carried over can still be too wide together with the new item; each successful
    // Wrap takes at least one item off the line, so the loop ends.
    while (wrap_ > 0 && !item.space && !line_.empty() && width_ + item.advance > wrap_)
      if (!Wrap(item)) break;
    line_.push_back(item);
    width_ += item.advance;
  }
  // Ends the open line; an empty one is `emptyHeight` high.
  void End(float emptyHeight) { Emit(line_.size(), emptyHeight), line_.clear(), width_ = 0; }
  std::vector<TextLine> Take() { return std::move(lines_); }

 private:
  // Breaks the open line before `next` at the last opportunity; false when the line was emitted whole.
  bool Wrap(const Item& next) {
    // Position k lies between items k-1 and k, and k equal to the size means just before next.
    // With characters 6 wide and a limit of 29, adding "d" to "ab c" would reach 30: k goes from 4
    // to 3, "ab" is emitted without its space, and "c" stays open for "d".
    size_t k = line_.size();
    auto opportunity = [&](size_t at) {
      const Item& before = line_[at - 1];
      const Item& after = at < line_.size() ? line_[at] : next;
      return before.space || before.unspaced || after.unspaced;
    };
    while (k > 0 && !opportunity(k)) --k;
    if (k == 0) {  // one word wider than the line: break inside it
      // The height argument is unused since the line has items; next then opens a new line, even
      // if it is wider than the limit by itself.
      End(0);
      return false;
    }
    std::vector<Item> tail(line_.begin() + static_cast<std::ptrdiff_t>(k), line_.end());
    size_t head = k;
    while (head > 0 && line_[head - 1].space) --head;
    if (head > 0) Emit(head, 0);  // a line of nothing but spaces is dropped, not shown as an empty line
    size_t lead = 0;
    while (lead < tail.size() && tail[lead].space) ++lead;
    line_.assign(tail.begin() + static_cast<std::ptrdiff_t>(lead), tail.end());
    // Recomputed from the remaining items, because both the head and the dropped spaces leave the
    // line.
    width_ = 0;
    for (const Item& i : line_) width_ += i.advance;
    return true;
  }

  // Rebuilds runs from the first count items without clearing line_, which the callers do.
  void Emit(size_t count, float emptyHeight) {
    TextLine out;
    for (size_t i = 0; i < count; ++i) {
      const Item& item = line_[i];
      out.width += item.advance;
      // The tallest style on the line sets its height; a sprite counts with the line height of its
      // style.
      out.height = std::max(out.height, TextMetrics::LineHeight(item.run->style));
      if (item.run->kind == TextRunKind::Sprite) {
        out.runs.push_back(*item.run);
        continue;
      }
      TextRun* last = out.runs.empty() ? nullptr : &out.runs.back();
      // Only neighbouring bytes of the same source run are joined, so a run that wraps yields one
      // piece per line.
      if (last && i > 0 && line_[i - 1].run == item.run && line_[i - 1].end == item.begin) {
        last->text.append(item.run->text, item.begin, item.end - item.begin);
      } else {
        out.runs.push_back(TextRun{TextRunKind::Text, item.run->text.substr(item.begin, item.end - item.begin),
                                   item.run->style, {}});
      }
    }
    if (count == 0) out.height = emptyHeight;
    lines_.push_back(std::move(out));
  }

  float wrap_;
  std::vector<Item> line_;
  float width_ = 0;
  std::vector<TextLine> lines_;
};

}  // namespace

std::vector<TextLine> TextMetrics::Layout(const std::vector<TextRun>& runs, float wrapWidth) {
  LineBuilder lines(wrapWidth);
  // No runs means no lines, whereas a single line break gives two empty ones.
  if (runs.empty()) return {};
  float emptyHeight = 0;  // an empty line is as high as the style in force at the break before or after it
  for (const TextRun& run : runs) {
    switch (run.kind) {
      case TextRunKind::Text: {
        size_t pos = 0;
        char32_t cp;
        while (pos < run.text.size()) {
          size_t begin = pos;
          Utf8::Next(run.text, pos, cp);
          // Only the ASCII space is a space here; a tab or no-break space neither offers a break
          // nor is dropped at one.
          lines.Add(Item{&run, begin, pos, Advance(cp, run.style), cp == ' ', Unspaced(cp)});
        }
        break;
      }
      case TextRunKind::Sprite:
        // A sprite offers no break of its own, so it stays with adjoining letters like part of a
        // word.
        lines.Add(Item{&run, 0, 0, run.style.size * run.sprite.aspect, false, false});
        break;
      case TextRunKind::LineBreak:
        lines.End(LineHeight(run.style));
        // Remembered for the last line in case nothing follows this break.
        emptyHeight = LineHeight(run.style);
        break;
    }
  }
  // The last line is emitted even when empty, so text ending in a break gets one more line.
  lines.End(emptyHeight);
  return lines.Take();
}

}  // namespace engine

/*
 * Turns marked-up text into a flat list of runs, each carrying the complete style in force, so
 * that layout needs no knowledge of tags. The parser walks the text once and offers each candidate
 * tag to a handler; a handler that returns false has changed nothing, and the "<" is then kept as
 * plain text. Colors and sizes nest on stacks, bold and italic on counters. Sprite tags are looked
 * up during parsing, so sprites must be registered before the text is parsed.
 */
#include "engine/text/RichText.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/text/Culture.h"

namespace engine {
namespace {

std::set<std::string, std::less<>>& WarnedSprites() {
  static std::set<std::string, std::less<>> warned;
  return warned;
}
StaticReset reset([] { WarnedSprites().clear(); });

// Strips one matching pair of quotes; the length test keeps a lone quote from counting as both
// ends.
std::string_view Unquote(std::string_view v) {
  if (v.size() >= 2 && v.front() == '"' && v.back() == '"') return v.substr(1, v.size() - 2);
  return v;
}

bool AllDigits(std::string_view v) {
  if (v.empty()) return false;
  for (char c : v)
    if (c < '0' || c > '9') return false;
  return true;
}

// "key=value" pairs separated by blanks; the first key may be empty ("=value" right after the tag name).
std::optional<std::vector<std::pair<std::string_view, std::string_view>>> Attributes(std::string_view rest) {
  std::vector<std::pair<std::string_view, std::string_view>> out;
  size_t i = 0;
  while (true) {
    while (i < rest.size() && rest[i] == ' ') ++i;
    if (i == rest.size()) return out;
    size_t keyEnd = i;
    while (keyEnd < rest.size() && rest[keyEnd] != '=' && rest[keyEnd] != ' ') ++keyEnd;
    // A word without "=" rejects the whole tag, which then shows literally.
    if (keyEnd == rest.size() || rest[keyEnd] != '=') return std::nullopt;
    std::string_view key = rest.substr(i, keyEnd - i);
    size_t v = keyEnd + 1, vEnd;
    if (v < rest.size() && rest[v] == '"') {
      vEnd = rest.find('"', v + 1);
      if (vEnd == std::string_view::npos) return std::nullopt;
      // The closing quote stays in the value, so that the caller can tell "3" in quotes from a
      // bare 3.
      ++vEnd;
    } else {
      vEnd = v;
      while (vEnd < rest.size() && rest[vEnd] != ' ') ++vEnd;
    }
    // Only a bare value can be empty here; a quoted empty one still has its two quotes.
    if (vEnd == v) return std::nullopt;
    out.emplace_back(key, rest.substr(v, vEnd - v));
    i = vEnd;
  }
}

// Serves one Run, which moves the runs out. The bottom entry of each stack is the base style and
// is not popped, so back() is valid at any time.
class Parser {
 public:
  explicit Parser(const TextStyle& base) : base_(base), colors_{base.color}, sizes_{base.size} {}

  std::vector<TextRun> Run(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
      const char c = text[i];
      if (c == '\n') {
        Break();
        ++i;
        continue;
      }
      if (c == '<') {
        size_t close = text.find('>', i + 1);
        size_t nextOpen = text.find('<', i + 1);
        // A ">" counts only if it comes before the next "<"; when there is no next one, npos is
        // the largest value and the test holds. In "a < <b>x" the first "<" is therefore literal
        // and <b> still works.
        if (close != std::string_view::npos && close < nextOpen && Tag(text.substr(i + 1, close - i - 1))) {
          i = close + 1;
          continue;
        }
        Text("<");
        ++i;
        continue;
      }
      // The character at i is neither "<" nor a line break here, so end is past i and the loop
      // advances.
      size_t end = text.find_first_of("<\n", i);
      if (end == std::string_view::npos) end = text.size();
      Text(text.substr(i, end - i));
      i = end;
    }
    return std::move(runs_);
  }

 private:
  TextStyle Current() const {
    return TextStyle{sizes_.back(), colors_.back(), base_.bold || bold_ > 0, base_.italic || italic_ > 0};
  }

  void Text(std::string_view s) {
    TextStyle style = Current();
    // Merging equal styles joins a literal "<" with its surroundings: "a<q>b" gives one run, not
    // three.
    if (!runs_.empty() && runs_.back().kind == TextRunKind::Text && runs_.back().style == style) {
      runs_.back().text += s;
      return;
    }
    runs_.push_back(TextRun{TextRunKind::Text, std::string(s), style, {}});
  }
  // The break carries the current style because layout takes the height of an empty line from it.
  void Break() { runs_.push_back(TextRun{TextRunKind::LineBreak, {}, Current(), {}}); }

  bool Tag(std::string_view tag) {
    if (tag == "b" || tag == "/b") {
      // A count rather than a flag: in "<b><b>x</b>y</b>" the y is still bold. Clamping at 0 keeps
      // a stray closer from cancelling a later opener.
      bold_ = std::max(0, bold_ + (tag == "b" ? 1 : -1));
      return true;
    }
    if (tag == "i" || tag == "/i") {
      italic_ = std::max(0, italic_ + (tag == "i" ? 1 : -1));
      return true;
    }
    if (tag == "br") {
      Break();
      return true;
    }
    if (tag == "/color" || tag == "/size") {
      if (tag == "/color" && colors_.size() > 1) colors_.pop_back();
      if (tag == "/size" && sizes_.size() > 1) sizes_.pop_back();
      // True even when nothing was popped, so a stray closer disappears instead of showing.
      return true;
    }
    if (tag.starts_with("color=")) {
      std::optional<Color> color = Color::FromHtml(Unquote(tag.substr(6)));
      if (!color) return false;
      colors_.push_back(*color);
      return true;
    }
    if (tag.starts_with("size=")) {
      std::string_view v = Unquote(tag.substr(5));
      const bool percent = v.ends_with('%');
      if (percent) v.remove_suffix(1);
      std::optional<float> n = Culture::ParseFloat(v);
      // Commas and parentheses are refused here whatever ParseFloat makes of them. Zero is a valid
      // size.
      if (!n || !std::isfinite(*n) || *n < 0 || v.find_first_of(",()") != std::string_view::npos) return false;
      // Percentages refer to the base size, not the enclosing one: with base 36, <size=50%> inside
      // <size=72> gives 18.
      const float size = percent ? base_.size * *n / 100.0f : *n;
      if (!std::isfinite(size)) return false;  // a huge percentage overflows the scaled size
      sizes_.push_back(size);
      return true;
    }
    if (tag.starts_with("sprite")) return Sprite(tag);
    return false;
  }

  bool Sprite(std::string_view tag) {
    std::string_view rest = tag.substr(6);
    // Keeps longer words such as "sprites" from being read as a sprite tag.
    if (!rest.empty() && rest[0] != '=' && rest[0] != ' ') return false;
    auto attributes = Attributes(rest);
    if (!attributes || attributes->empty()) return false;
    std::optional<std::string_view> asset, name;
    std::optional<int> index;
    for (size_t k = 0; k < attributes->size(); ++k) {
      auto [key, value] = (*attributes)[k];
      // Only the first attribute may lack a key; "<sprite=3 =4>" is literal.
      if (key.empty() && k > 0) return false;
      // The value still has its quotes, so <sprite=3> is index 3 while <sprite="3"> falls through
      // to the asset named 3.
      if ((key.empty() || key == "index") && AllDigits(value)) {
        std::optional<int32_t> n = Culture::ParseInt(value);
        if (!n) return false;
        index = *n;
      } else if (key.empty()) {
        asset = Unquote(value);
      } else if (key == "name") {
        name = Unquote(value);
      } else {
        return false;
      }
    }
    // A name is looked up across assets, so combining it with an asset or index makes the tag
    // literal.
    if (name && (asset || index)) return false;
    std::optional<TextSprite> sprite;
    if (name) sprite = TextSprites::Find(*name);
    else if (asset) sprite = TextSprites::Get(*asset, index.value_or(0));
    else if (index) sprite = TextSprites::Get(TextSprites::DefaultAsset(), *index);
    else return false;
    if (!sprite) {
      // The set is keyed by the tag's full text, so two spellings of the same missing sprite warn
      // separately. Returning true drops the tag from the output.
      if (WarnedSprites().emplace(tag).second) Log::Warning("Rich text: no sprite for <" + std::string(tag) + ">");
      return true;
    }
    runs_.push_back(TextRun{TextRunKind::Sprite, {}, Current(), std::move(*sprite)});
    return true;
  }

  TextStyle base_;
  std::vector<Color> colors_;
  std::vector<float> sizes_;
  int bold_ = 0, italic_ = 0;
  std::vector<TextRun> runs_;
};

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text, const TextStyle& base) { return Parser(base).Run(text); }

// Empty lines produce no Text run: "a\n\nb" gives Text, LineBreak, LineBreak, Text, and empty text
// gives no runs.
std::vector<TextRun> RichText::Plain(std::string_view text, const TextStyle& base) {
  std::vector<TextRun> runs;
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    std::string_view line = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
    if (!line.empty()) runs.push_back(TextRun{TextRunKind::Text, std::string(line), base, {}});
    if (end == std::string_view::npos) return runs;
    runs.push_back(TextRun{TextRunKind::LineBreak, {}, base, {}});
    start = end + 1;
  }
}

}  // namespace engine

// Rich text of localized terms and player names: tags, sizes, colours and inline sprites.
#include <cmath>
#include <cstdlib>

#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pruxa::fuzz::SetUpOnce();
  const std::string_view text = pruxa::fuzz::Text(data, size);
  const engine::TextStyle base;
  for (const engine::TextRun& run : engine::RichText::Parse(text, base)) {
    // A size tag may scale, never to a size a painter cannot take.
    if (run.kind == engine::TextRunKind::Text && !(std::isfinite(run.style.size) && run.style.size >= 0.0f)) std::abort();
  }
  (void)engine::RichText::Plain(text, base);
  return 0;
}

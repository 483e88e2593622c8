// Composite formatting: localized terms and remote texts are format strings, so any text may arrive there.
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/TimeSpan.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/text/Format.h"
#include "fuzz/FuzzSupport.h"

using engine::Format;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pruxa::fuzz::SetUpOnce();
  pruxa::fuzz::Pieces pieces(data, size);
  const std::string_view format = pieces.Next(), word = pieces.Next();
  const engine::DateTime when = engine::DateTime::FromUnixSeconds(1'700'000'000);
  // One argument of every kind, at the edges of their ranges.
  (void)Format(format, std::numeric_limits<int64_t>::min(), std::numeric_limits<uint64_t>::max(), -0.0,
               std::numeric_limits<double>::infinity(), 3.5f, word, true, 'x', engine::Vector2{1.5f, -2.0f},
               engine::Vector3{1e30f, 0.0f, -1e-30f}, when, engine::TimeSpan::FromSeconds(-90061.5),
               engine::DateTime::MaxValue(), std::numeric_limits<double>::quiet_NaN());
  (void)Format(format);
  (void)Format(format, word);
  // Each argument kind on its own under the whole text as a specifier.
  for (const engine::FormatArg& arg :
       {engine::FormatArg(int64_t{-7}), engine::FormatArg(uint64_t{7}), engine::FormatArg(1.0 / 3.0),
        engine::FormatArg(2.5f), engine::FormatArg(when), engine::FormatArg(engine::TimeSpan::FromHours(-1)),
        engine::FormatArg(engine::Vector3{1, 2, 3}), engine::FormatArg(word)})
    (void)arg.Render(format);
  return 0;
}

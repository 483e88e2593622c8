// Culture-invariant number, truth and date text as remote settings, saves and tables hand it over.
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/text/Culture.h"
#include "engine/text/Str.h"
#include "fuzz/FuzzSupport.h"

using engine::Culture;

namespace {
// Reduces a comparison to -1, 0 or 1, so -5 gives 0 - 1 = -1. The two directions of Compare may
// then differ in size and still agree.
int Sign(int v) { return (v > 0) - (v < 0); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pruxa::fuzz::SetUpOnce();
  pruxa::fuzz::Pieces pieces(data, size);
  // Keeps the count of decimals within 0 to 19: a byte of 47 gives 7.
  const int decimals = pieces.Byte() % 20;
  const std::string_view a = pieces.Next(), b = pieces.Next();

  if (auto i = Culture::ParseInt(a)) {
    // A failed second parse is an empty optional, which differs from the first value, so it aborts
    // as well.
    if (Culture::ParseInt(std::to_string(*i)) != i) std::abort();  // what reads, reads back
  }
  if (auto i = Culture::ParseInt64(a)) {
    if (Culture::ParseInt64(std::to_string(*i)) != i) std::abort();
    (void)Culture::FormatGrouped(*i, decimals);
  }
  if (auto d = Culture::ParseDouble(a)) {
    const std::string shown = Culture::ToString(*d);
    auto again = Culture::ParseDouble(shown);
    // Only being NaN is compared, since NaN never equals itself and the shown text may round the
    // value.
    if (!again || (std::isnan(*d) != std::isnan(*again))) std::abort();  // the shown text reads as a number
    (void)Culture::FormatFixed(*d, decimals);
    (void)Culture::FormatGrouped(*d, decimals);
  }
  if (auto f = Culture::ParseFloat(a)) {
    auto again = Culture::ParseFloat(Culture::ToString(*f));
    if (!again || (std::isnan(*f) != std::isnan(*again))) std::abort();
    (void)Culture::FormatFixed(*f, decimals);
  }
  (void)Culture::ParseBool(a);
  if (auto when = engine::DateTime::ParseInvariant(a)) {
    const std::string shown = when->ToInvariantString();
    auto again = engine::DateTime::ParseInvariant(shown);
    // The texts are compared, not the dates, so only what the invariant form carries has to
    // survive.
    if (!again || again->ToInvariantString() != shown) std::abort();
    (void)when->ToString(b);
  }

  // Collation orders version keys: it must be a consistent order.
  if (Culture::Compare(a, a) != 0) std::abort();
  if (Sign(Culture::Compare(a, b)) != -Sign(Culture::Compare(b, a))) std::abort();
  (void)Culture::ToLowerInvariant(a);
  (void)Culture::ToUpperInvariant(a);
  (void)Culture::EqualsIgnoreCase(a, b);

  (void)engine::Str::Split(a, ';');
  // The text separator is passed on only when it holds something.
  if (!b.empty()) (void)engine::Str::Split(a, b);
  (void)engine::Str::Utf16Length(a);
  (void)engine::Str::ReverseCodePoints(a);
  (void)engine::Str::UrlEscape(a);
  return 0;
}

/*
 * Holds the quality level as one process-wide index into a fixed list of names.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "engine/core/Statics.h"

namespace engine {
namespace {
int g_level = 0;
StaticReset resetQuality([] { g_level = 0; });
}  // namespace

int QualitySettings::Level() { return g_level; }

// With three names, 5 becomes 2 and -1 becomes 0.
void QualitySettings::SetLevel(int level) { g_level = std::clamp(level, 0, static_cast<int>(Names().size()) - 1); }

const std::vector<std::string>& QualitySettings::Names() {
  static const std::vector<std::string> names{"High", "Medium", "Low"};
  return names;
}

}  // namespace engine

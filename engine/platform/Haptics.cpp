/*
 * Appends vibration requests to a process-wide list and holds a switchable flag for amplitude
 * support, which does not change what is recorded.
 */
#include "engine/platform/Haptics.h"

#include <algorithm>

#include "engine/core/Statics.h"

namespace engine {
namespace {
std::vector<Vibration> g_recorded;
bool g_amplitude = true;
StaticReset reset([] { Haptics::Reset(); });
}  // namespace

void Haptics::Vibrate(int milliseconds, int amplitude) {
  // Zero and negative durations are dropped without being recorded.
  if (milliseconds <= 0) return;
  g_recorded.push_back({milliseconds, std::clamp(amplitude, 1, 255)});
}

bool Haptics::HasAmplitudeControl() { return g_amplitude; }
void Haptics::SetAmplitudeControl(bool supported) { g_amplitude = supported; }
const std::vector<Vibration>& Haptics::Recorded() { return g_recorded; }

void Haptics::Reset() {
  g_recorded.clear();
  g_amplitude = true;
}

}  // namespace engine

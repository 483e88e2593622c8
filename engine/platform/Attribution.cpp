/*
 * Records attribution calls in memory: the config, a started flag and event tokens in call order,
 * all held in one State that Reset replaces.
 */
#include "engine/platform/Attribution.h"

#include "engine/core/Statics.h"

namespace engine {
namespace {
struct State {
  AttributionConfig config;
  bool started = false;
  std::vector<std::string> tracked;
};
State g;
StaticReset reset([] { Attribution::Reset(); });
}  // namespace

void Attribution::Configure(AttributionConfig config) { g.config = std::move(config); }
void Attribution::Start() { g.started = true; }
bool Attribution::IsStarted() { return g.started; }
const AttributionConfig& Attribution::Config() { return g.config; }
// Tokens are stored whether or not Start has run, repeats included.
void Attribution::TrackEvent(std::string eventToken) { g.tracked.push_back(std::move(eventToken)); }
const std::vector<std::string>& Attribution::Tracked() { return g.tracked; }
void Attribution::Reset() { g = State(); }

}  // namespace engine

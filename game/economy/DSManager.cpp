#include "game/economy/DSManager.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "game/core/GameConstants.h"

namespace pruxa {

namespace {
std::unique_ptr<DSManager> g_instance;
engine::StaticReset reset([] { g_instance.reset(); });
}  // namespace

DSManager& DSManager::GetInstance() {
  if (!g_instance) {
    g_instance = std::make_unique<DSManager>();
    g_instance->type = GameConstants::DIRECT_SALES_TYPE();
  }
  return *g_instance;
}

void DSManager::SendDsEvent(const std::string& name, const std::string& info) {
  if (!IsActive()) return;
  for (const std::string& s : trackedScreens)
    if (s == name) {
      engine::Log::Info("DIRECT_SALES_SHOWN " + engine::EnumName(type) + " " + name + (info.empty() ? "" : " " + info));
      return;
    }
}

// Campaign-branded levels come with the campaign's own content; until then a start is only counted.
void DSManager::TriggerLevelStart() {
  if (IsActive()) ++levelStarts_;
}

void DSManager::TriggerLevelComplete() {}

}  // namespace pruxa

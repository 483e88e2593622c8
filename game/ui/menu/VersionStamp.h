#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Statics.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"

namespace pruxa {

// The app versions of this and of the previous install, kept in preferences (without the remote prefix) and
// shown on the settings screen.
class VersionStamp : public engine::Component {
  ENGINE_TYPE(VersionStamp)
 public:
  static constexpr const char* CURRENT_VERSION_PREF = "current_version";
  static constexpr const char* PREVIOUS_VERSION_PREF = "previous_version";
  static inline std::string CURRENT_VERSION;
  static inline std::string PREVIOUS_VERSION;
  static inline engine::StaticReset resetVersions_{[] {
    CURRENT_VERSION.clear();
    PREVIOUS_VERSION.clear();
  }};

  engine::Ref<engine::Text> CurrentVersionText;
  engine::Ref<engine::Text> PreviousVersionText;

  // Stamps this start's version, then loads both stored versions.
  static void Initialize();
  static void RefreshVersion();
  void UpdateVersionText();
};

}  // namespace pruxa

#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/CrashReporter.h"

namespace pruxa {

class VurnGameManager;

// The game scene's bootstrap: interface language, crash reporter, attribution, the log filter, and the level
// analytics and attribution milestones from the level manager's events.
class App : public engine::Component {
  ENGINE_TYPE(App)
 public:
  static constexpr const char* kMilestoneSettings[3] = {"attribution_token_level_10", "attribution_token_level_20",
                                                        "attribution_token_level_30"};

  engine::CrashReporterConfig CrashReporterConfiguration{"pruxa", ""};
  engine::CrashReporterConfig CrashReporterConfigurationChina{"pruxa-regional", ""};
  std::shared_ptr<engine::CrashReporter> CrashReporterClient;  // null while the reporter is off

  // The running App's client, null when there is no App or its reporter is off.
  static engine::CrashReporter* GetCrashReporterClient();

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnLevelStart();
  void OnLevelFail();
  void OnLevelComplete();

 private:
  void StartCrashReporter();
  void StartAttribution();
  void OnInitialized();
  void OnOpen(bool gdprRequired);
  void OnRemoteConfigLoaded();
  VurnGameManager* LevelManager();

  engine::Ref<VurnGameManager> vurnGameManager_;
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa

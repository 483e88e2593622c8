/*
 * Declares the component behind a debug console: private handlers for the actions, plus the little
 * state they keep between calls. The static handlers cannot reach the component's fields, while
 * the others can use the panel reference, its shown flag and the target level. Other code sees
 * that state through the two read-only accessors and finds the component through a static
 * reference.
 */
#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// The console's one integer variable.
struct Variables {
  static constexpr const char* TargetLevel = "Level to jump";
  static constexpr int TargetLevelDefault = 4;
};

// Registers the debug console's cheat and inspection actions and its variable, once.
class RegisterConsoleActions : public engine::Component {
  ENGINE_TYPE(RegisterConsoleActions)
 public:
  static inline engine::Ref<RegisterConsoleActions> Instance;
  static constexpr const char* kFpsPanelPath = "UI/FpsPanel";
  // Entries are separated by semicolons, and each is a key, a comma and a number; an added entry
  // must keep that shape.
  static constexpr const char* kDefaultLoggingKeys =
      "BundleOfferProgress,2;FashionWeekProgress,2;ChallengeProgress,2;SHOP_ITEM_EXCLUDE_LIST,2;RewardedProgressData,2";

  std::string FpsPanel = kFpsPanelPath;  // the frame-rate panel's template

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Init();
  void RegisterActions();
  void RegisterVariables();

  // Looks the panel up through the reference on each call, so the result can be null and should
  // not be stored.
  engine::GameObject* FpsPanelInstance() const { return _fpsPanelInstance.Get(); }
  int TargetLevel() const { return _targetLevel; }

 private:
  void CompleteLevel();
  void JumpToLevel();
  void SetOptimizeLevel();
  static void IncreaseAllModelsProgress(int amount);
  static void SetGreenScreen(bool on);
  static void SetPlatformGreenScreen(bool on);
  static void UnlockAllItems();
  static void UnlockAllModels();
  static void LogPlayerPrefs();
  static void LogPref(const std::string& key, int type);
  static void LogShopItems();
  void ToggleFpsPanel();
  static void FreeRewarded();
  static void CopyRemoteData();
  static void OnOffEnvironment();
  static void OnOffAudience();
  static void SetFarRender(float far);
  static void MaxRoomLevel();
  void ClearAllData();

  engine::Ref<engine::GameObject> _fpsPanelInstance;
  bool _fpsShown = false;
  // Starts at 4, the declared default of the console variable.
  int _targetLevel = Variables::TargetLevelDefault;
  bool _initialized = false;
};

}  // namespace pruxa

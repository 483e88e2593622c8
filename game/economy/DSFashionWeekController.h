#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ResRef.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/EnvironmentSet.h"
#include "game/core/LevelRecords.h"
#include "game/economy/DSManager.h"

namespace pruxa {

class FashionWeekProgress;

// A campaign's own fashion-week city.
struct FashionWeekProgressDsTuple {
  pruxa::DSType DSType = pruxa::DSType::None;
  std::shared_ptr<pruxa::FashionWeekProgress> FashionWeekProgress;
  std::string LevelName;  // the fashion-week level it is played on
};

// The campaign's bonus fashion-week level: its record, its ground on the runway, its sky, and the flags that
// use the offer and the menu's bonus button up.
class DSFashionWeekController : public engine::Component {
  ENGINE_TYPE(DSFashionWeekController)
 public:
  static inline engine::Ref<DSFashionWeekController> Instance;

  std::vector<FashionWeekProgressDsTuple> FashionWeekProgressData;
  engine::Ref<engine::GameObject> BonusLevelGroundTexture;
  engine::ResRef<pruxa::EnvironmentSet> EnvironmentSet;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { subscriptions_.Clear(); }
  void OnDestroy() override;

  // Gives each campaign city the layout of its fashion-week level.
  void FillLevels(const SerializedLevelList& weekLevels);
  void CheckDirectSalesBonusLevel(bool isInitialize);
  void SetSkyBox();
  void SetBonusLevelBrandingActivity(bool state);

  static bool IsDirectSalesBonusLevel(std::string_view cityName);
  // The running campaign's city; none without a scene instance or a tuple of that campaign.
  static FashionWeekProgress* GetFashionWeekProgress();
  static bool IsDsButtonAvailable();
  // A campaign runs and its bonus level was not offered yet.
  static bool IsDsOfferAvailable();
  // Marks the bonus level offered, for good.
  static void DisableOffer();
  // Removes the bonus button for good (and the offer with it).
  static void DisableButton();

 private:
  static bool IsOwnLevel();
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa

#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/CustomEventManager.h"

namespace pruxa {

// A fashion-week level as authored, with its city scene object.
struct FashionWeekSo : CustomEventSo {
  engine::Ref<engine::GameObject> City;
};

class FashionWeekProgress : public CustomEventProgress {
 public:
  engine::Ref<engine::GameObject> City;
};

// The fashion weeks: city levels offered at given level indices.
class FashionWeekManager : public CustomEventManager {
  ENGINE_TYPE(FashionWeekManager)
 public:
  static inline engine::Ref<FashionWeekManager> Instance;

  void Awake() override;
  void LoadInitialData();
  static bool IsActive();
  // The fashion week offered at this saved level index, when fashion weeks are on; it becomes the active record.
  // With a campaign's bonus offer open, its own city takes the place of the first regular offer and uses it up.
  FashionWeekProgress* GetFashionWeekWithLevel(int level);
  // Whether the campaign's bonus offer is open and some city, played or not, unlocks at this saved level index.
  bool IsDirectSalesOfferLevel(int level) const;

 protected:
  std::shared_ptr<CustomEventProgress> MakeProgress(const CustomEventSo& so) override;
  // The base's rebuild, every city a bonus level; the rebuilt list is saved at once.
  void LoadProgressData() override;
};

}  // namespace pruxa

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
  FashionWeekProgress* GetFashionWeekWithLevel(int level);

 protected:
  std::shared_ptr<CustomEventProgress> MakeProgress(const CustomEventSo& so) override;
};

}  // namespace pruxa

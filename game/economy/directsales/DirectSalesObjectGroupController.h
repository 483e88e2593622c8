#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscriptions.h"
#include "engine/core/TypeRegistry.h"
#include "game/economy/DSManager.h"

namespace pruxa {

// The branded decorations of a scene (runway, showroom): the running campaign's on normal levels, the `None`
// ones on special levels and without a campaign.
class DirectSalesObjectGroupController : public engine::Component {
  ENGINE_TYPE(DirectSalesObjectGroupController)
 public:
  struct DirectSalesParentHolder {
    pruxa::DSType DSType = pruxa::DSType::None;
    engine::Ref<engine::GameObject> DSObjectParent;
  };

  bool ListenOnLevelInitialized = false;
  bool IsOnStart = true;
  std::vector<DirectSalesParentHolder> ParentHolderList;

  void Start() override;
  void OnDestroy() override { subscriptions_.Clear(); }
  void Initialize() { Initialize(false); }
  void Initialize(bool isAwake);
  // Exactly the holders of `type` shown.
  void SetDSObjectGroups(DSType type);

 private:
  engine::Subscriptions subscriptions_;
};

}  // namespace pruxa

#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace pruxa {

// Dragging the showroom model round (the simplified layout). So far only the calls the showroom makes, logged.
class ShowRoomManuelRotation : public engine::Component {
  ENGINE_TYPE(ShowRoomManuelRotation)
 public:
  static constexpr const char* kTag = "[SHOWROOM_ROTATION] ";
  static inline engine::Ref<ShowRoomManuelRotation> Instance;

  void Awake() override;
  void SetEnable(bool flag);
  // Opens the drag hint of a view: 0 body, 1 item, 2 shoe.
  void SetUI(int index);
  int LastHint() const { return lastHint_; }
  bool IsEnabled() const { return enabled_; }

 private:
  int lastHint_ = -1;
  bool enabled_ = false;
};

}  // namespace pruxa

#pragma once
#include "engine/core/Statics.h"

namespace pruxa {

// The showroom the win screen stages in: told when the player enters and leaves it.
class IShowroomService {
 public:
  virtual ~IShowroomService() = default;
  virtual void OnEnter() = 0;
  virtual void OnExit() = 0;
};

// The active showroom service, or none; whoever registers one clears it before it goes away.
class ShowroomLocator {
 public:
  static IShowroomService* GetShowroom() { return service_; }
  static void SetShowroom(IShowroomService* service) { service_ = service; }

 private:
  static inline IShowroomService* service_ = nullptr;
  static inline engine::StaticReset reset_{[] { service_ = nullptr; }};
};

}  // namespace pruxa

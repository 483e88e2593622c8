#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "game/shop/showroom/IShowroomService.h"

namespace pruxa {

ENGINE_ENUM(ShowroomServiceType, int, NullShowroom = 0, P1Showroom = 1, P2SimplifiedShowroom = 2);

// Chooses the showroom of the layout once, when the scene is created: the standard one, or the simplified one
// with the remote switch on. There is always a service: without a locator it is the logging null one.
class ShowroomLocator : public engine::Component {
  ENGINE_TYPE(ShowroomLocator)
 public:
  ShowroomServiceType ShowroomService = ShowroomServiceType::P1Showroom;

  static IShowroomService& GetShowroom();
  static ShowroomLocator* Locator() { return _instance.Get(); }
  void Provide(std::unique_ptr<IShowroomService> service);
  IShowroomService& GetService();

  void Awake() override;
  static void ResetInstance() { _instance = nullptr; }

 private:
  static inline engine::Ref<ShowroomLocator> _instance;
  std::unique_ptr<IShowroomService> _showroomService;
};

}  // namespace pruxa

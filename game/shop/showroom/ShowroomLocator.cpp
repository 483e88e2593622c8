/*
 * Picks one showroom service from a remote flag when the component wakes and serves it through a
 * static accessor. Awake must win the claim on the shared instance before it builds anything.
 * Callers go through GetShowroom, which asks the claimed locator, or falls back to a null service
 * kept for the whole run when there is none.
 */
#include "game/shop/showroom/ShowroomLocator.h"

#include "engine/core/Statics.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/SceneSingleton.h"
#include "game/shop/showroom/NullShowroom.h"
#include "game/shop/showroom/P1Showroom.h"
#include "game/shop/showroom/P2SimplifiedShowroom.h"

namespace pruxa {

namespace {
engine::StaticReset reset([] { ShowroomLocator::ResetInstance(); });
}  // namespace

void ShowroomLocator::Awake() {
  // A component that loses the claim stops here, without reading the flag or building a service.
  if (!ClaimInstance(this, _instance)) return;
  ShowroomService = RemoteConfigUtility::GetInstance().GetRemoteWithKey(RemoteKey::IS_V2_SIMPLIFIED, false, true)
                        ? ShowroomServiceType::P2SimplifiedShowroom
                        : ShowroomServiceType::P1Showroom;
  switch (ShowroomService) {
    case ShowroomServiceType::P1Showroom: _showroomService = std::make_unique<P1Showroom>(); break;
    case ShowroomServiceType::P2SimplifiedShowroom: _showroomService = std::make_unique<P2SimplifiedShowroom>(); break;
    default: _showroomService = std::make_unique<NullShowroom>(); break;
  }
}

IShowroomService& ShowroomLocator::GetShowroom() {
  if (ShowroomLocator* locator = _instance.Get()) return locator->GetService();
  static NullShowroom none;
  return none;
}

// Destroys the service held until now, so a reference taken from GetShowroom must not be kept
// across this call.
void ShowroomLocator::Provide(std::unique_ptr<IShowroomService> service) { _showroomService = std::move(service); }

IShowroomService& ShowroomLocator::GetService() {
  // Covers a call before Awake has built the service and one after Provide was given null, so the
  // dereference below has an object.
  if (!_showroomService) _showroomService = std::make_unique<NullShowroom>();
  return *_showroomService;
}

}  // namespace pruxa

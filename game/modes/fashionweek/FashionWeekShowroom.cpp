#include "game/modes/fashionweek/FashionWeekShowroom.h"

#include "game/shop/ShowroomLocator.h"

namespace pruxa {

void FashionWeekShowroom::Enter(FashionWeekStage) {
  // The showroom opens its camera with its platform; the stage picks the camera preset and the dressing.
  if (IShowroomService* showroom = ShowroomLocator::GetShowroom()) showroom->OnEnter();
}

void FashionWeekShowroom::Exit() {
  if (IShowroomService* showroom = ShowroomLocator::GetShowroom()) showroom->OnExit();
}

}  // namespace pruxa

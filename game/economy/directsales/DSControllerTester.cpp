/*
 * Hands one campaign to the Apply of each DSController found under this object.
 */
#include "game/economy/directsales/DSControllerTester.h"

#include "game/economy/directsales/DSController.h"

namespace pruxa {

void DSControllerTester::Test(DSType type) {
  for (DSController* skin : GetComponentsInChildren<DSController>(true)) skin->Apply(type);
}

}  // namespace pruxa

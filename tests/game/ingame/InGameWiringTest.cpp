// What the game scene places for the runway's contact effects, offers, podium and the currency burst: every
// piece found where the program builds it and answering the call that reaches it.
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/content/OfferPickupContent.h"
#include "game/gameplay/finish/AudienceController.h"
#include "game/gameplay/finish/BonusFinisher.h"
#include "game/gameplay/runner/CharacterStateController.h"
#include "game/gameplay/effects/IceSparkController.h"
#include "game/gameplay/pet/InGameCollectablePet.h"
#include "game/gameplay/pickups/InGameJewel.h"
#include "game/gameplay/pickups/InGameReward.h"
#include "game/gameplay/obstacles/MagnetDetector.h"
#include "game/gameplay/pet/PetGem.h"
#include "game/gameplay/effects/PipeSparkController.h"
#include "game/gameplay/motion/SplitPolishController.h"
#include "game/services/ClapSoundManager.h"
#include "game/services/ParticleCharacterShoeHandler.h"
#include "game/services/ParticleManager.h"
#include "game/shop/ShopExtension.h"
#include "game/ui/popups/ResourceAnimationController.h"
#include "game/ui/menu/TopBarUiController.h"
#include "game/ui/base/UiLocator.h"
#include "game/shop/wardrobe/JewelExtension.h"
#include "game/economy/CollectableOfferManager.h"
#include "tests/game/ingame/InGameFixture.h"

namespace pruxa::test {
namespace {

using States = CharacterStateController::States;

// Three things must hold: the spawner exists, the particle manager is up, and the spawner's key
// finds a particle there. A spawner whose key the manager can't resolve therefore fails its row
// just as a missing one does.
bool Known(const ParticleSpawner* spawner) {
  return spawner && ParticleManager::Instance && ParticleManager::Instance->GetParticle(spawner->particleKey);
}

// Counts the shop pieces under a pickup whose TypeId is the given type. The caller compares the
// count with 1, so a pickup with no heel fails and so does one dressed twice.
int Models(engine::Component& pickup, ItemType type) {
  int n = 0;
  for (ShopExtension* m : pickup.gameObject()->GetComponentsInChildren<ShopExtension>(true)) n += m->TypeId == type;
  return n;
}

// A trigger is turned down as firmly as a missing collider. The ice and the rails must pass this;
// the clap sound's collider is checked for the opposite, since it has to be a trigger.
bool SolidCollider(engine::Component& c) {
  auto* collider = c.GetComponent<engine::Collider>();
  return collider && !collider->IsTrigger();
}

// One world serves all the rows, and they run in the order listed. Some of them change it: the
// bounce row sets her velocity, the clap row raises state changes and the applause row steps the
// world. A new row has to cope with what the rows above it leave behind.
TEST_F(InGameTest, TheGameScenePlacesEveryRunwayEffectOfferAndTheBurst) {
  std::vector<Placed> parts = Runway();
  // The second number of an entry is the key the rows below go by: 12 is the shoes, 13 the jewel,
  // 10 and 11 the two pet pieces. Those last two share the distance 8 and stand at 1.2 and -1.2,
  // so they sit side by side and not in one another.
  for (Placed p : std::vector<Placed>{{2, 71, 0, 10, ""}, {2, 73, 0, 22, ""}, {3, 12, 0, 4, ""}, {3, 13, 0, 6, ""},
                                      {3, 10, 1.2f, 8, ""}, {3, 11, -1.2f, 8, ""}, {3, 80, 0, 9, ""}})
    parts.push_back(p);
  Boot(parts);
  engine::GameObject* her = Character();
  ASSERT_NE(her, nullptr);
  // The rows search the map, so this stops the test early if another level was loaded; their
  // failures would otherwise point at the wrong cause.
  ASSERT_EQ(Map().Name(), "TestLevel");

  struct Row {
    const char* what;
    // A function and not a plain bool, so a row looks things up only when the loop reaches it, and
    // its own null checks run before it uses what it found.
    std::function<bool()> holds;
  };
  const Row rows[] = {
      {"ice: sparks on a solid surface, with spark, wind and both trail templates",
       [&] {
         auto* ice = InMap<IceSparkController>();
         return ice && SolidCollider(*ice) && Known(ice->_currentSparkParticle.Get()) &&
                Known(ice->WindParticles.Get()) && ice->Trail && ice->ThinTrail;
       }},
      {"rails: a spark on each of the two solid rails",
       [&] {
         auto rails = Map().GetComponentsInChildren<PipeSparkController>(true);
         int ok = 0;
         // Both the number of rails and the number of good ones must be 2: a third rail fails the
         // row even when two are right, and so does one rail without its spark.
         for (PipeSparkController* r : rails) ok += SolidCollider(*r) && Known(r->_sparkParticle.Get());
         return rails.size() == 2 && ok == 2;
       }},
      {"character: her leg bounce answers a rail hit",
       [&] {
         auto* polish = her->GetComponent<SplitPolishController>();
         auto* body = her->GetComponent<engine::Rigidbody>();
         if (!polish || !body) return false;
         // The order is fall, fixed update, hit. The controller gets one fixed update with her
         // dropping at 9 before the rail event is raised, and the bounce is read straight after it
         // with no world step between.
         body->SetVelocity({0, -9, 0});  // as she lands on a rail
         polish->FixedUpdate();
         PipeSparkController::OnCollisionSplit.Raise();
         return polish->IsBouncing();
       }},
      {"character: the clap on a trigger of its own, following her states",
       [&] {
         auto* clap = her->GetComponentInChildren<ClapSoundManager>();
         auto* trigger = clap ? clap->GetComponent<engine::Collider>() : nullptr;
         auto* states = her->GetComponent<CharacterStateController>();
         if (!trigger || !trigger->IsTrigger() || !states) return false;
         states->OnStateChanged.Raise(States::Slide);
         // Kept before the next raise, because the change to Walk is expected to turn the same
         // flag off again. Checking both ways catches a handler that switches on and stays on.
         const bool sliding = clap->OnRails();
         states->OnStateChanged.Raise(States::Walk);
         return sliding && !clap->OnRails();
       }},
      {"character: a glow under each shoe",
       [&] {
         auto shoes = her->GetComponentsInChildren<ParticleCharacterShoeHandler>(true);
         int ok = 0;
         for (ParticleCharacterShoeHandler* s : shoes) ok += Known(s->particleSpawner.Get());
         return shoes.size() == 2 && ok == 2;
       }},
      {"burst: the scene's one, flying gems and tickets to the top bar's totals",
       [&] {
         ResourceAnimationController* burst = ResourceAnimationController::Instance.Get();
         TopBarUiController* bar = UiLocator::GetUi<TopBarUiController>();
         // The gem and ticket targets are compared by identity with the top bar's own objects, so
         // a burst aimed at some other icon fails. The crown's target only has to exist.
         return burst && bar && burst->GemTransform && burst->TicketTransform && burst->CrownTransform &&
                burst->GemTarget.Get() == bar->TotalGemResource->Resource.Get() &&
                burst->TicketTarget.Get() == bar->TotalTicketResource->Resource.Get() && burst->CrownTarget;
       }},
      {"collectable 12: the shoes pickup, a shoe its heel slot dresses in the offered heel",
       [&] {
         auto* shoes = InMap<InGameReward>();
         return shoes && shoes->ScaleParent && Models(*shoes, ItemType::HEELS) == 1;
       }},
      {"collectable 13: the jewel pickup, posed from the jewel offer records with its mirrored side",
       [&] {
         auto* jewel = InMap<InGameJewel>();
         // The pickup is tested before its children are searched, so a missing jewel fails the row
         // and does not crash the test.
         auto* look = jewel ? jewel->GetComponentInChildren<JewelExtension>(true) : nullptr;
         return jewel && jewel->ScaleParent && look && look->GetOtherSide() && CollectableOfferManager::Instance &&
                CollectableOfferManager::Instance->JewelOfferMeshDataList.Get();
       }},
      {"collectables 10 and 11: the collectable pet and the pet gem",
       [&] { return InMap<InGameCollectablePet>() && InMap<PetGem>(); }},
      {"podium: confetti from both sides, tinted for the campaign",
       [&] {
         auto* end = InMap<BonusFinisher>();
         // The count must be exactly 2, one for each side, before the loop below looks at the
         // spawners themselves.
         if (!end || end->ConfettiParticles.size() != 2 || !end->ConfettiColorController) return false;
         for (const auto& c : end->ConfettiParticles)
           if (!Known(c.Get())) return false;
         return true;
       }},
      {"podium: spectators with an animator that takes the applause",
       [&] {
         auto fans = Map().GetComponentsInChildren<AudienceController>(true);
         if (fans.empty()) return false;
         for (AudienceController* fan : fans)
           if (!fan->GetComponent<engine::Animator>()) return false;
         // All the spectators were checked for an animator above, but only the first is asked to
         // clap. The step after the call gives its animator a frame to enter the state that the
         // next line reads by name on layer 0.
         fans.front()->TriggerApplause();
         hw.Step();
         return fans.front()->GetComponent<engine::Animator>()->GetCurrentStateInfo(0).IsName("Applause");
       }},
      {"magnet: the pickup's manager with its aura", [&] {
         auto* magnet = InMap<MagnetDetector>();
         return magnet && magnet->AuraEffect;
       }},
  };
  // EXPECT and not ASSERT, so one broken piece is reported by its description and the rows after
  // it still run.
  for (const Row& row : rows) EXPECT_TRUE(row.holds()) << row.what;
}

}  // namespace
}  // namespace pruxa::test

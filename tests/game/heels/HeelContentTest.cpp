/*
 * Loads the character template, instantiates it and checks that the parts the heel code needs are
 * wired in: two columns with parent and piece template, the feet rig and the particle controller.
 * It then adds height and follows the effect through to the animator parameters.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "game/content/CharacterContent.h"
#include "game/gameplay/finish/FinishManager.h"
#include "game/gameplay/heels/HeelController.h"
#include "game/gameplay/heels/HeelEffectController.h"
#include "game/gameplay/heels/HeelParticleController.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa {
namespace {

TEST(HeelContent, TheCharacterCarriesTwoUsableColumnsAndAFeetRig) {
  engine::test::HeadlessWorld hw;
  RegisterCharacterContent();
  const auto* tpl = engine::Resources::Load<engine::Template>(CharacterPaths::kCharacter);
  ASSERT_NE(tpl, nullptr);
  engine::GameObject* character = engine::Instantiate(*tpl);
  auto* effect = character->GetComponent<HeelEffectController>();
  ASSERT_NE(effect, nullptr);
  EXPECT_GT(effect->HeelOpeningMultiplier, 0) << "divides the stack height";
  EXPECT_TRUE(effect->FeetOpeningRig);
  ASSERT_EQ(effect->StackableHeels.size(), 2u);
  for (const Stackable& column : effect->StackableHeels) {
    EXPECT_TRUE(column.StackableParent);
    EXPECT_NE(column.StackableTemplate, nullptr);
  }
  EXPECT_NE(character->GetComponent<HeelParticleController>(), nullptr);
  hw.Step();
  character->GetComponent<HeelController>()->AddHeight(2);
  // Both columns gain two pieces, yet the count is 2 and not 4: it stands for steps of height, not
  // for the pieces of both columns together.
  EXPECT_EQ(effect->PieceCount(), 2);
  EXPECT_EQ(effect->StackableHeels[1].Stack.size(), 2u);
  // The animator values are read after a further frame, since the weight follows the new height in
  // the per-frame update.
  hw.Step();
  auto* animator = character->GetComponent<engine::Animator>();
  EXPECT_GT(effect->IkWeight(), 0);
  EXPECT_FLOAT_EQ(animator->GetFloat("Height"), effect->IkWeight());
  EXPECT_EQ(animator->GetBool("NewFinish"), FinishManager::IsNewPodium());
}

}  // namespace
}  // namespace pruxa

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/storage/JsonUtility.h"
#include "game/content/LevelContent.h"
#include "game/core/LevelRecords.h"
#include "game/gameplay/pickups/ISaver.h"
#include "tests/game/runway/RunwayFixture.h"

using namespace pruxa;
using namespace pruxa::test;

namespace {

// Places a level of the shipped list as the map builder does: each object's template at its pose, its
// level-data string to the first saver.
void BuildLevel(const std::string& name) {
  RegisterLevelContent();
  const auto* text = engine::Resources::Load<engine::TextAsset>("Levels/LevelList");
  ASSERT_NE(text, nullptr);
  auto list = engine::JsonUtility::FromJson<SerializedLevelList>(text->Text());
  ASSERT_TRUE(list);
  for (const SerializedLevel& level : list->Levels) {
    if (level.lName != name) continue;
    for (const ObjectSerializable& o : level.Objects) {
      const char* path = nullptr;
      for (const LevelPart& part : LevelParts())
        if (part.type == o.Type && part.key == o.Key) path = part.path;
      ASSERT_NE(path, nullptr) << name << " names an unknown part " << o.Key;
      const auto* tpl = engine::Resources::Load<engine::Template>(path);
      engine::GameObject* go = engine::Instantiate(*tpl, o.Transform.position, o.Transform.rotation);
      if (!o.ObjectData.empty())
        if (auto* saver = go->GetComponentInChildren<ISaver>()) saver->LoadData(o.ObjectData);
    }
    return;
  }
  FAIL() << name << " is not in the level list";
}

TEST(RunwayLevel, AShippedLevelWithStepsIsPlayedThroughWithTheHeelsItHands) {
  RunwayScene s;
  FailCounter fails;
  BuildLevel("Level_25");
  s.Spawn();
  s.StartLevel();
  // Two heels at the centre, a step of one, two heels to the right, a step of two, a wall.
  ASSERT_TRUE(s.hw.StepUntil([&] { return s.Position().z > 28; }, 600));
  s.hw.Drag({540, 900}, {600, 900}, 6);
  ASSERT_TRUE(s.hw.StepUntil([&] { return s.Position().z > 78 || !s.game->IsPlaying; }, 900));
  EXPECT_EQ(fails.fails, 0);
  EXPECT_EQ(s.Heels()->CollectCounter, 4);
  EXPECT_EQ(s.Heels()->LoseCounter, 4) << "the wall of one costs a heel";
  EXPECT_EQ(s.Heels()->Height, 0);
}

}  // namespace

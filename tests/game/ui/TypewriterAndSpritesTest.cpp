/*
 * Checks typing a sentence into a label over time and finding the sprite for a kind in a list
 * asset. The typing tests start with Type, whose callbacks record line breaks and endings in the
 * fixture, and step frames with Watch or the world to see what the label shows. The sprite test
 * registers sprites under paths, writes JSON assets that name those paths, and compares the
 * pointers that the manager returns. Both components are also created twice to show that the first
 * stays the shared instance.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/base/SpriteManager.h"
#include "game/ui/base/TypeText.h"
#include "tests/game/ui/AssetFolder.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

using engine::GameObject;

struct Shown {
  float at;
  std::string text;
};

class TypeTextTest : public ::testing::Test {
 protected:
  // Millisecond frames, so that each wait overshoots by at most a millisecond.
  TypeTextTest() {
    hw.SetFrameTime(0.001f);
    typer = GameObject::Create("Typer")->AddComponent<TypeText>();
    label = GameObject::CreateUi("Label")->AddComponent<engine::Text>();
    // A known text tells a label that was never touched from one that was cleared or typed into.
    label->SetText("old");
  }
  // Steps `seconds` and returns every text the label showed at the end of a frame, when it changed.
  std::vector<Shown> Watch(float seconds) {
    std::vector<Shown> seen;
    // Starts from the text already there, so only later changes are recorded.
    std::string last = label->text();
    const float end = engine::Time::Now() + seconds;
    while (engine::Time::Now() < end) {
      hw.Step();
      // The assignment inside the braces stores the new text and updates the value for the next
      // comparison in one go.
      if (label->text() != last) seen.push_back({engine::Time::Now(), last = label->text()});
    }
    return seen;
  }
  void Type(const std::string& sentence, float delay, bool withLineBreaks = true) {
    // The break callback keeps the line number and what the label shows at that very moment.
    // Without it the typewriter gets a null callback, a case with its own timing.
    typer->SetText(
        *label, sentence, delay,
        withLineBreaks ? TypeText::LineBreak([this](int line) { breaks.push_back({line, label->text()}); }) : nullptr,
        [this] {
          ++ends;
          endedAt = engine::Time::Now();
        });
  }

  engine::test::HeadlessWorld hw;
  TypeText* typer = nullptr;
  engine::Text* label = nullptr;
  std::vector<std::pair<int, std::string>> breaks;
  // Neither this count nor the list of breaks is reset by Type, so a test that types several times
  // clears them or expects running totals.
  int ends = 0;
  float endedAt = -1;
};

TEST_F(TypeTextTest, LettersOneByOneAndATagPairInOneStep) {
  const float started = engine::Time::Now();
  Type("中<b>xy</b>z", 0.5f);  // a letter of several bytes shows whole
  const std::vector<Shown> seen = Watch(1.5f);
  ASSERT_EQ(seen.size(), 3u) << "no half tag is ever shown";
  EXPECT_EQ(seen[0].text, "中");
  EXPECT_EQ(seen[1].text, "中<b>xy</b>");
  EXPECT_EQ(seen[2].text, "中<b>xy</b>z");
  // Two frames are 0.002 s, well below the shortest gap measured here, 0.025 s.
  const float frame = 2 * hw.FrameTime();
  EXPECT_NEAR(seen[0].at - started, 0.5f, frame);
  EXPECT_NEAR(seen[1].at - seen[0].at, 0.025f, frame);
  EXPECT_NEAR(seen[2].at - seen[1].at, 0.4f, frame);
  EXPECT_EQ(ends, 1);
  EXPECT_GE(endedAt, seen[2].at);
}

TEST_F(TypeTextTest, LineBreaksPauseOnlyWhenSomeoneListens) {
  // "ab\ncd\ne": seven characters of 0.025 s each, and 0.6 s before each of the two breaks when listened to.
  struct Case {
    bool listen;
    float typingTime;
    int waits;
  };
  // Listened to, the sentence takes 0.175 + 1.2 = 1.375 s; otherwise 0.175 s. Each wait may
  // overshoot by a frame, so the tolerance grows with their number: 11 frames for 10 waits, 9
  // frames for 8.
  for (const Case& c : {Case{true, 7 * 0.025f + 2 * 0.6f, 10}, Case{false, 7 * 0.025f, 8}}) {
    SCOPED_TRACE(c.listen);
    // Both cases run on the same fixture, so the records of the first must go.
    breaks.clear();
    ends = 0;
    const float started = engine::Time::Now();
    Type("ab\ncd\ne", 0, c.listen);
    Watch(2.0f);
    EXPECT_EQ(label->text(), "ab\ncd\ne");
    EXPECT_EQ(ends, 1);
    EXPECT_NEAR(endedAt - started, c.typingTime, (c.waits + 1) * hw.FrameTime());
    using Breaks = std::vector<std::pair<int, std::string>>;
    // While typing, the callback comes before the line break is written: the first one sees "ab"
    // without its newline.
    EXPECT_EQ(breaks, c.listen ? (Breaks{{0, "ab"}, {1, "ab\ncd"}}) : Breaks{});
  }
}

TEST_F(TypeTextTest, StopShowsTheWholeSentenceAndReplaysTheCallbacks) {
  const std::string sentence = "hi\nyou";
  typer->OnStop();  // nothing was ever typed
  EXPECT_EQ(label->text(), "old");

  Type(sentence, 1.0f);
  hw.StepSeconds(0.5f);
  typer->OnStop();  // still waiting for its delay: there is no target yet
  EXPECT_EQ(label->text(), "old");
  // A stop during the delay calls no end callback either.
  EXPECT_EQ(ends, 0);
  hw.StepSeconds(1.0f);
  EXPECT_EQ(label->text(), "old") << "a stopped typing never starts";

  Type(sentence, 0);
  hw.Step(2);
  ASSERT_EQ(label->text(), "h");
  // Only "h" is out, so the stop has to write the rest and also report the break that typing had
  // not reached.
  typer->OnStop();
  EXPECT_EQ(label->text(), sentence);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(breaks.size(), 1u);
  // The full typing needs 6 x 0.025 s plus one pause of 0.6 s, 0.75 s in all. A routine still
  // running would therefore end within this second and raise the count to 2.
  hw.StepSeconds(1.0f);
  EXPECT_EQ(label->text(), sentence);
  EXPECT_EQ(ends, 1) << "the typing routine ended with the stop";

  Type(sentence, 0);
  hw.StepSeconds(1.5f);
  ASSERT_EQ(ends, 2);
  // The label is changed so that rewriting the sentence can be seen, and the breaks recorded so
  // far are cleared so that only the replay counts.
  label->SetText("changed");
  breaks.clear();
  typer->OnStop();
  EXPECT_EQ(label->text(), sentence) << "a finished typing is written again";
  EXPECT_EQ(ends, 3);
  // The replay reports the break with the newline included, "hi\n", unlike live typing, which
  // reports the text before it.
  EXPECT_EQ(breaks, (std::vector<std::pair<int, std::string>>{{0, "hi\n"}})) << "counted from 0 again";
}

TEST_F(TypeTextTest, ADestroyedTargetTakesNothingAndTheTypingStillEnds) {
  // The sentence has no line break, so the fixture's break callback, which reads the label, does
  // not run once the label is gone.
  Type("abc", 0);
  hw.Step(2);
  engine::Destroy(*label->gameObject());
  hw.StepSeconds(0.5f);
  EXPECT_EQ(ends, 1);
  typer->OnStop();
  // With its target gone, a stop after the end does not replay the end callback.
  EXPECT_EQ(ends, 1);
}

TEST_F(TypeTextTest, ASecondTypewriterLeavesTheFirstAsInstance) {
  engine::Ref<TypeText> second = GameObject::Create("Second")->AddComponent<TypeText>();
  hw.Step();
  EXPECT_EQ(TypeText::Instance.Get(), typer);
  // The reference reads as null once its component has been destroyed; a plain pointer would be
  // left dangling.
  EXPECT_EQ(second.Get(), nullptr);
}

class SpriteManagerTest : public ::testing::Test {
 protected:
  // Only the identity of the sprite matters, so it has no texture. Loading it by path gives the
  // pointer that the manager must return later.
  static engine::Sprite* RegisteredSprite(const std::string& path) {
    engine::Resources::RegisterAsset<engine::Sprite>(path, [] {
      return std::make_unique<engine::Sprite>(nullptr, engine::Rect(0, 0, 8, 8));
    });
    return engine::Resources::Load<engine::Sprite>(path);
  }
  // The entry names its sprite by path and its kind by the enum's number.
  static std::string Entry(const char* sprite, SpriteType type) {
    return std::string(R"({"$type": "TypeToSpriteSO", "Sprite": ")") + sprite +
           R"(", "Type": )" + std::to_string(static_cast<int>(type)) + "}";
  }

  engine::test::HeadlessWorld hw;
  AssetFolder folder{"sprite_types"};
};

TEST_F(SpriteManagerTest, FirstEntryOfTheKindElseTheDefault) {
  engine::Sprite* gem = RegisteredSprite("TestSprites/Gem");
  engine::Sprite* otherGem = RegisteredSprite("TestSprites/OtherGem");
  engine::Sprite* ticket = RegisteredSprite("TestSprites/Ticket");
  engine::Sprite* model = RegisteredSprite("TestSprites/Zephrine");
  engine::Sprite* fallback = RegisteredSprite("TestSprites/Default");
  folder.Write("Types/Gem.json", Entry("TestSprites/Gem", SpriteType::GemSprite));
  folder.Write("Types/OtherGem.json", Entry("TestSprites/OtherGem", SpriteType::GemSprite));
  folder.Write("Types/Ticket.json", Entry("TestSprites/Ticket", SpriteType::Ticket));
  folder.Write("Types/Zephrine.json", Entry("TestSprites/Zephrine", SpriteType::ZephrineSprite));
  // Both gem entries are listed, with Gem ahead of OtherGem, so a lookup that took the last match
  // would fail. TripleTicket has no entry and must fall back to the default.
  folder.Write("Types/List.json", R"({"$type": "TypeToSpriteSOList", "SpriteSOList":
      ["Types/Gem", "Types/Ticket", "Types/OtherGem", "Types/Zephrine"]})");

  auto* manager = GameObject::Create("Sprites")->AddComponent<SpriteManager>();
  EXPECT_EQ(manager->GetSprite(SpriteType::GemSprite), nullptr) << "no list and no default yet";
  // The paths are set after a lookup that found nothing, so that empty answer must not stick.
  manager->SpriteSOList.SetPath("Types/List");
  manager->DefaultSprite.SetPath("TestSprites/Default");
  struct Case {
    SpriteType type;
    engine::Sprite* expected;
  };
  for (const Case& c : {Case{SpriteType::GemSprite, gem}, Case{SpriteType::Ticket, ticket},
                        Case{SpriteType::ZephrineSprite, model}, Case{SpriteType::TripleTicket, fallback},
                        Case{static_cast<SpriteType>(99), fallback}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    EXPECT_EQ(manager->GetSprite(c.type), c.expected);
  }
  // Two distinct gem sprites are needed for the gem case to prove which entry was taken.
  EXPECT_NE(otherGem, gem);

  engine::Ref<SpriteManager> second = GameObject::Create("Second")->AddComponent<SpriteManager>();
  hw.Step();
  EXPECT_EQ(SpriteManager::Instance.Get(), manager);
  EXPECT_EQ(second.Get(), nullptr);
}

}  // namespace
}  // namespace pruxa::test

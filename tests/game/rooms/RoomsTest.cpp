// Rooms on the assembled game scene over the fake address loader and a stepped clock: levels switched with and
// without tweens, stale and shared template loads, the fog, and the model's idle moves in her room.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/assets/AddressLoader.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/SubtractiveRandom.h"
#include "game/economy/InventoryIds.h"
#include "game/economy/InventoryManager.h"
#include "game/economy/ModelSerializable.h"
#include "game/services/AudioType.h"
#include "game/services/ParticleSpawner.h"
#include "game/shop/rooms/RoomAnimationController.h"
#include "game/shop/rooms/RoomFog.h"
#include "game/shop/rooms/RoomItem.h"
#include "game/shop/rooms/RoomManager.h"
#include "game/shop/showroom/RenderCameraController.h"
#include "game/shop/wardrobe/BoneHolder.h"
#include "game/ui/levelend/P2SimplifiedWinUiDecorator.h"
#include "tests/game/wardrobe/WardrobeFixture.h"

namespace pruxa::test {
namespace {

using Names = std::set<std::string>;

// Helpers for reading the room view. They are static because they go through the room manager's
// single instance, so they are valid only while a scene stands.
struct RoomScene : WardrobeScene {
  // With no pairs the config carries no switch, so a test gets the standard scene unless it asks
  // for the simplified one.
  explicit RoomScene(bool simplified = false)
      : WardrobeScene(simplified ? std::vector<std::pair<RemoteKey, std::string>>{{RemoteKey::IS_V2_SIMPLIFIED, "true"}}
                                 : std::vector<std::pair<RemoteKey, std::string>>{}) {}

  static RoomManager& Rooms() { return *RoomManager::Instance; }
  // Null until a first template has loaded. The helpers below that read items use it unchecked, so
  // a test must have a room showing before it calls them.
  static RoomController* Active() { return Rooms().GetActiveRoom(); }

  // Asks for the room and steps until its template has loaded and it shows.
  RoomController* Show(RoomId id, int level, bool isUpgrade = false, bool loadInstant = false) {
    Rooms().SetRoom(id, level, isUpgrade, loadInstant);
    // When the limit runs out, the result is whatever room is active then, perhaps none or the one
    // before. Tests that use the result check it first.
    hw.StepUntil([&] { return Active() && Active()->RoomId == id; }, 30);
    return Active();
  }

  // The identifiers of the items shown now.
  static Names Shown() {
    Names names;
    // Takes the whole parent chain into account, so a piece under a switched-off parent counts as
    // hidden.
    for (const auto& ref : Active()->Items())
      if (ref && ref->gameObject()->ActiveInHierarchy()) names.insert(ref->ItemIdentifier);
    return names;
  }
  static RoomItem& ItemOf(const std::string& id) {
    // Finds hidden items too, which lets a test look at a piece after it has gone.
    for (const auto& ref : Active()->Items())
      if (ref && ref->ItemIdentifier == id) return *ref.Get();
    // The function returns a reference and has no null to give back, so a wrong identifier ends
    // the test here.
    throw std::runtime_error("no item " + id);
  }
  static int Plays(AudioType type) {
    int n = 0;
    // Counts every matching play recorded so far; to see what one call adds, a test takes the
    // number before it and subtracts.
    for (const auto& e : engine::AudioSystem::Recorded())
      if (e.clip == engine::EnumName(type) && e.action == "play") ++n;
    return n;
  }
  // Appear bursts playing under the room's items.
  static int Bursts() {
    // Bursts are recognised by part of the name of an object sitting directly under an item, and
    // are counted once per object.
    int n = 0;
    for (const auto& ref : Active()->Items())
      if (ref)
        for (engine::Transform* child : ref->transform()->Children())
          if (child->gameObject()->Name().find("HeelCollect") != std::string::npos) ++n;
    return n;
  }
};

// The pieces expected at level n, each level adding to those before it. Level(3) joins the first
// three groups: Floor, BackWall and Rug, then Sofa and Lamp, then Plant and Frame, seven names.
// The table has five groups, so n must not go above 5.
Names Level(int n) {
  const Names all[] = {{"Floor", "BackWall", "Rug"}, {"Sofa", "Lamp"}, {"Plant", "Frame"}, {"Shelf", "Mirror"},
                       {"Chandelier", "Sign"}};
  Names names;
  for (int i = 0; i < n; ++i) names.insert(all[i].begin(), all[i].end());
  return names;
}

// Each step runs on the room the step before left, so the table follows one session in the room view.
TEST(Rooms, LevelsSwitchAtOnceOnLoadAndWithTweensOnceShown) {
  RoomScene s;
  RoomController* first = s.Show(RoomId::Room_Emma, 2);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(RoomScene::Shown(), Level(2)) << "a fresh room shows its level at once";
  EXPECT_EQ(RoomScene::Plays(AudioType::ItemAppear), 0);
  EXPECT_EQ(RoomScene::Bursts(), 0);
  EXPECT_EQ(RoomScene::Rooms().GetRoomLevelCount(RoomId::Room_Emma), 5);
  // An identifier that no room has gives -1, not zero and not an error.
  EXPECT_EQ(RoomScene::Rooms().GetRoomLevelCount(static_cast<RoomId>(77)), -1);

  // Bursts count items and sounds count the pieces they are made of. From level 3 to the highest
  // come Shelf, Mirror, Chandelier and Sign: four bursts, but nine sounds. The rows depend on
  // their order, since each starts from the level the row before reached.
  const struct {
    const char* name;
    int level;
    bool isUpgrade, loadInstant;
    Names shown;
    int sounds, bursts;  // new in this step
    const char* log;
  } steps[] = {
      {"same room, a new level: only the new pieces grow", 3, false, false, Level(3), 4, 2, nullptr},
      {"the same level with an upgrade changes nothing", 3, true, false, Level(3), 0, 0, nullptr},
      {"a level above the count shows the highest", 9, false, false, Level(5), 9, 4, "Room Max Level Loaded: Room_Emma:9"},
      {"a model sharing the room switches instantly", 2, false, true, Level(2), 0, 0, nullptr},
  };
  for (const auto& st : steps) {
    SCOPED_TRACE(st.name);
    // Both counters keep growing over the session, so they are noted just before the call.
    const int sounds = RoomScene::Plays(AudioType::ItemAppear), bursts = RoomScene::Bursts();
    RoomScene::Rooms().SetRoom(RoomId::Room_Emma, st.level, st.isUpgrade, st.loadInstant);
    // The clock has not moved since the call: for a room already loaded, the new level's sounds
    // and bursts start inside SetRoom itself.
    EXPECT_EQ(RoomScene::Active(), first) << "the instance is kept";
    EXPECT_EQ(RoomScene::Plays(AudioType::ItemAppear) - sounds, st.sounds);
    EXPECT_EQ(RoomScene::Bursts() - bursts, st.bursts);
    if (st.log) s.hw.ExpectLog(engine::LogLevel::Error, st.log);
    // Pieces are compared only once the tween time and a small margin are over, since those on
    // their way out may still be active before that.
    s.hw.StepSeconds(RoomScene::Rooms().TweenTime + 0.1f);
    EXPECT_EQ(RoomScene::Shown(), st.shown);
    // An item can be active while its children are still scaled to nothing, so the scale is
    // checked as well.
    for (const std::string& id : st.shown)
      for (engine::Transform* child : RoomScene::ItemOf(id).transform()->Children())
        EXPECT_GT(child->LocalScale().x, 0.0f) << id << " is back to its size";
  }

  // Another room replaces the shown one; its pieces come at once.
  const int sounds = RoomScene::Plays(AudioType::ItemAppear);
  RoomController* other = s.Show(RoomId::Room_Anna, 4);
  ASSERT_NE(other, nullptr);
  EXPECT_NE(other, first);
  EXPECT_EQ(RoomScene::Shown(), Level(4));
  EXPECT_EQ(RoomScene::Plays(AudioType::ItemAppear), sounds);
  // The old instance and its hold on the template are checked one step after the swap.
  s.hw.Step();
  EXPECT_EQ(engine::AddressLoader::RefCount("Rooms/Room_Emma"), 0) << "the old room's template is let go";
  EXPECT_EQ(RoomScene::Rooms().transform()->Find("Room_Emma"), nullptr);
}

TEST(Rooms, InstantItemsAndMeshlessParentsFollowTheirFlags) {
  RoomScene s;
  RoomController* room = s.Show(RoomId::Room_Nova, 5);
  ASSERT_NE(room, nullptr);
  // A level without the walls (instant) and without the sofa (its own object has no mesh).
  RoomLevelSerializable bare{{"Rug", "Lamp", "Plant", "Frame", "Shelf", "Mirror", "Chandelier", "Sign"}, 6};
  const int sounds = RoomScene::Plays(AudioType::ItemAppear);
  // Calls the room directly, with hand-made levels. Going through the manager, 6 and 7 would be
  // cut to the room's highest level.
  room->SetLevel(&bare, 0.5f, false, false);
  // Checked before the clock moves, so the walls cannot have had any tween.
  EXPECT_FALSE(RoomScene::ItemOf("Floor").gameObject()->ActiveSelf()) << "an instant item goes at once";
  EXPECT_FALSE(RoomScene::ItemOf("BackWall").gameObject()->ActiveSelf());
  RoomItem& sofa = RoomScene::ItemOf("Sofa");
  // Switching the parent off now would hide the children in the middle of their tween.
  EXPECT_TRUE(sofa.gameObject()->ActiveSelf()) << "a meshless parent waits for its children";
  s.hw.StepSeconds(0.6f);
  EXPECT_FALSE(sofa.gameObject()->ActiveSelf()) << "and goes with them";
  // The children get their size back even though the sofa is off, so the next appearance has a
  // proper size to grow to.
  for (engine::Transform* child : sofa.transform()->Children()) EXPECT_GT(child->LocalScale().x, 0.0f) << "scale restored";

  // Back: the walls come without sound, the sofa's three pieces grow with one sound each.
  const Names all = Level(5);
  RoomLevelSerializable full{std::vector<std::string>(all.begin(), all.end()), 7};
  room->SetLevel(&full, 0.5f, false, false);
  EXPECT_TRUE(RoomScene::ItemOf("Floor").gameObject()->ActiveSelf());
  // The count runs from before the removal, so it covers both calls: none for the pieces leaving,
  // none for the walls, three for the sofa.
  EXPECT_EQ(RoomScene::Plays(AudioType::ItemAppear) - sounds, 3);
  // An absolute count works here because the room was first shown at once, without bursts.
  EXPECT_EQ(RoomScene::Bursts(), 1) << "only the sofa bursts";
}

TEST(Rooms, StaleAndSharedTemplateLoads) {
  RoomScene s;
  // Room A, then room B before A has loaded: only B appears and A's template goes back.
  RoomScene::Rooms().SetRoom(RoomId::Room_Amy, 1, false, false);
  // No step lies between the two requests, so the first load is still open when the second
  // replaces it.
  RoomScene::Rooms().SetRoom(RoomId::Room_Liz, 1, false, false);
  s.hw.Step(10);
  ASSERT_NE(RoomScene::Active(), nullptr);
  EXPECT_EQ(RoomScene::Active()->RoomId, RoomId::Room_Liz);
  EXPECT_EQ(RoomScene::Rooms().GetComponentsInChildren<RoomController>(true).size(), 1u);
  EXPECT_EQ(engine::AddressLoader::RefCount("Rooms/Room_Amy"), 0);
  // One reference for the one room shown; the abandoned load above has kept none.
  EXPECT_EQ(engine::AddressLoader::RefCount("Rooms/Room_Liz"), 1);

  // Two ids on one template: the second is shown, from a fresh load of the same template.
  RoomSOList& list = *RoomScene::Rooms().RoomSoList.Get();
  // Points one room's entry at another's template inside the live list, which the manager reads on
  // the next request.
  for (RoomSO& so : list.RoomSOAssetReferences)
    if (so.RoomId == RoomId::Room_Hella) so.RoomController = list.Find(RoomId::Room_Liz)->RoomController;
  RoomScene::Rooms().SetRoom(RoomId::Room_Hella, 2, false, false);
  s.hw.Step(10);
  ASSERT_NE(RoomScene::Active(), nullptr);
  EXPECT_TRUE(RoomScene::Active()->gameObject()->ActiveInHierarchy());
  EXPECT_EQ(RoomScene::Shown(), Level(2));
  // The new room takes a reference and the replaced one gives its own back, so the count is one
  // again and not two.
  EXPECT_EQ(engine::AddressLoader::RefCount("Rooms/Room_Liz"), 1);
}

TEST(Rooms, WithoutATemplateOrAFallbackLevelTheShownRoomStays) {
  const struct {
    const char* name;
    bool dropTemplate;
    const char* log;
  } cases[] = {
      {"room missing from the list", true, "Room: Room_Chen has no template in the room list"},
      {"its highest level is missing", false, "Room: Room_Chen has no level 2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case alters the room list or the configuration, so each needs a scene of its own.
    RoomScene s;
    RoomController* shown = s.Show(RoomId::Room_Swan, 3);
    ASSERT_NE(shown, nullptr);
    if (c.dropTemplate) {
      std::erase_if(RoomScene::Rooms().RoomSoList.Get()->RoomSOAssetReferences,
                    [](const RoomSO& so) { return so.RoomId == RoomId::Room_Chen; });
    } else {
      // Two levels numbered 1 and 3: the count is 2, so a request for 9 falls back to level 2,
      // which the list does not have.
      for (RoomIdSerializable& room : RoomScene::Rooms().Configuration().roomSerializableList)
        if (room.roomId == RoomId::Room_Chen) room.levelSerializable = {{{"Floor"}, 1}, {{"Floor"}, 3}};
    }
    RoomScene::Rooms().SetRoom(RoomId::Room_Chen, 9, false, false);
    s.hw.ExpectLog(engine::LogLevel::Error, c.log);
    s.hw.Step(5);
    // The same instance at the same level: the failed request must not have cleared the room
    // before finding out that it had nothing to show.
    EXPECT_EQ(RoomScene::Active(), shown);
    EXPECT_EQ(RoomScene::Shown(), Level(3));
  }
}

TEST(Rooms, FogTogglesFasterThanItsMovesEndOnTheLastRequest) {
  RoomScene s;
  ASSERT_NE(s.Show(RoomId::Room_Tanya, 1), nullptr);
  RoomFog* fog = RoomScene::Active()->Fog();
  ASSERT_NE(fog, nullptr);
  EXPECT_FALSE(fog->gameObject()->ActiveSelf());
  RoomScene::Rooms().SetRoomFog(true);
  s.hw.StepSeconds(0.3f);
  RoomScene::Rooms().SetRoomFog(false);
  s.hw.StepSeconds(0.2f);
  RoomScene::Rooms().SetRoomFog(true);
  // This check comes 0.7 s after the hide request, and a hide is over within 0.5 s. Had the
  // interrupted hide kept running, it would have switched the fog off by now.
  s.hw.StepSeconds(0.5f);
  EXPECT_TRUE(fog->gameObject()->ActiveSelf()) << "the stopped hide never switches it off";
  s.hw.StepSeconds(0.4f);
  EXPECT_NEAR(fog->transform()->LocalPosition().y, fog->ShowPosition.y, 1e-3f);
  RoomScene::Rooms().SetRoomFog(false);
  RoomScene::Rooms().SetRoomFog(false);  // already hiding: nothing new
  s.hw.StepSeconds(0.5f);
  EXPECT_FALSE(fog->gameObject()->ActiveSelf());
  EXPECT_NEAR(fog->transform()->LocalPosition().y, fog->HidePosition.y, 1e-3f);
}

// The first seed from `from` on whose pick is `animation`.
int SeedFor(RoomAnimationController::RoomAnimations animation, int from = 1) {
  // There is no upper limit, so the move asked for must be one that the draw can give, or the loop
  // does not end.
  for (int seed = from;; ++seed) {
    engine::SubtractiveRandom random(seed);
    // Has to match the controller's own draw, both the range and its being the first number from
    // the seed; otherwise the seeds found here lead to other moves.
    if (random.Next(1, 9) == static_cast<int>(animation)) return seed;
  }
}

TEST(Rooms, IdleMovesComeAfterTenSecondsAndTheSelfiePhoneOnlyWhileStillOn) {
  using A = RoomAnimationController::RoomAnimations;
  RoomScene s(true);
  RoomAnimationController* moves = RoomAnimationController::Instance.Get();
  ASSERT_NE(moves, nullptr);
  engine::GameObject* phone = moves->Phone.Get();
  ASSERT_NE(phone, nullptr);

  int seed = SeedFor(A::RoomTexting);
  // Captures the variable by reference, so a new value assigned later decides the next move
  // without setting the function again.
  moves->Seed = [&seed] { return seed; };
  moves->SetEnable(true);
  s.hw.StepSeconds(9.9f);
  EXPECT_FALSE(phone->ActiveSelf()) << "nothing before ten seconds";
  // The total is now 10.1 s, just past the limit. A restarted timer therefore reads about 0.1,
  // while one that ran on would read over ten.
  s.hw.StepSeconds(0.2f);
  EXPECT_TRUE(phone->ActiveSelf()) << "texting shows the phone at once";
  EXPECT_LT(moves->Elapsed(), 0.2f) << "the timer starts again";
  EXPECT_NEAR((phone->transform()->Position() - moves->TextPos->Position()).Magnitude(), 0.0f, 1e-4f);

  // A selfie shows the phone half a second on, and not at all when the moves stop before.
  for (bool stopEarly : {false, true}) {
    SCOPED_TRACE(stopEarly ? "stopped before" : "still on");
    moves->SetEnable(true);
    // The seed has to be in place before the ten seconds are up, because the move is drawn then.
    seed = SeedFor(A::RoomSelfie);
    // Just past the limit: the selfie has begun, but its half second is not over. Stopping here
    // falls inside that wait, and the next 0.5 s carries the other round past it.
    s.hw.StepSeconds(10.05f);
    EXPECT_FALSE(phone->ActiveSelf());
    if (stopEarly) moves->SetEnable(false);
    s.hw.StepSeconds(0.5f);
    EXPECT_EQ(phone->ActiveSelf(), !stopEarly);
  }
  // Off, the clock holds still.
  s.hw.StepSeconds(12);
  EXPECT_EQ(moves->Elapsed(), 0.0f);
  EXPECT_FALSE(phone->ActiveSelf());
}

// Corvelle's own prop (her holders tagged "CustomItem") is put away while her room moves run; nobody else's is.
TEST(Rooms, OnlyCorvellesCustomItemsHideDuringTheRoomMoves) {
  // Emma gets the same tagged prop as a control: it has to stay although tag and component are
  // equal.
  for (ModelId id : {ModelId::Corvelle, ModelId::Emma}) {
    SCOPED_TRACE(engine::EnumName(id));
    RoomScene s(true);
    RoomAnimationController* moves = RoomAnimationController::Instance.Get();
    ASSERT_NE(moves, nullptr);
    // The props hang under the animation controller and exist before the moves are enabled, so
    // they are there when it looks for them.
    engine::GameObject* prop = engine::GameObject::Create("Mic", moves->transform());
    prop->AddComponent<BoneHolder>();
    prop->SetTag("CustomItem");
    engine::GameObject* plain = engine::GameObject::Create("Plain", moves->transform());
    // A holder without the tag, to show that the tag decides and not the component.
    plain->AddComponent<BoneHolder>();
    ModelSerializable* model = InventoryManager::Instance->GetModel(id);
    ASSERT_NE(model, nullptr);
    model->Unlock(true, false, false);
    // The choice goes by the selected model, so the selection has to come before the moves start.
    InventoryManager::Instance->SelectModel(*model);
    moves->SetEnable(true);
    EXPECT_EQ(prop->ActiveSelf(), id != ModelId::Corvelle);
    EXPECT_TRUE(plain->ActiveSelf());
    moves->SetEnable(false);
    EXPECT_TRUE(prop->ActiveSelf());
  }
}

// The upgrade event comes only for the shown room at a level it has not stored; then she poses, the confetti
// sounds and the bursts around her play.
TEST(Rooms, TheUpgradeEffectFollowsTheEventAsRaised) {
  RoomScene s(true);
  ASSERT_NE(s.Show(RoomId::Room_Nina, 2), nullptr);
  // The order matters: the third row stores level 3, which is why the identical fourth row stays
  // silent.
  const struct {
    const char* name;
    RoomId id;
    int level;
    bool plays;
  } cases[] = {
      {"the stored level", RoomId::Room_Nina, 2, false},
      {"another room", RoomId::Room_Amy, 3, false},
      {"a new level of the shown room", RoomId::Room_Nina, 3, true},
      {"that level again", RoomId::Room_Nina, 3, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = RoomScene::Plays(AudioType::Confetti);
    // The item list is empty since only the room and the level number decide whether the event
    // comes.
    RoomScene::Rooms().SetRoomLevel(c.id, RoomLevelSerializable{{}, c.level});
    EXPECT_EQ(RoomScene::Plays(AudioType::Confetti) - before, c.plays ? 1 : 0);
  }
  int bursts = 0;
  for (ParticleSpawner* spawner : RoomScene::Rooms().GetComponentsInChildren<ParticleSpawner>())
    bursts += spawner->Effect() && spawner->Effect()->IsPlaying();
  EXPECT_EQ(bursts, 2);
}

// The simplified win lifts the worn model once per opening, after her room has loaded, until her room's top.
TEST(Rooms, SimplifiedWinRaisesTheWornModelOncePerOpeningUntilHerMaximum) {
  RoomScene s(true);
  ModelSerializable* model = InventoryManager::Instance->GetSelectedModel();
  ASSERT_NE(model, nullptr);
  // One below the top of five, which leaves room for a single raise.
  model->SetModelLevel(4, true);
  P2SimplifiedWinUiDecorator decorator;
  for (int opening : {1, 2}) {
    SCOPED_TRACE(opening);
    // The group, the callback and both layouts are null, leaving the raise of the model's level as
    // the thing under test.
    decorator.OnShow(nullptr, nullptr, nullptr, nullptr, false);
    // The first opening starts at 4 + 0 = 4 and goes up to 5; the second starts at 4 + 1 = 5 and
    // has to stay there.
    EXPECT_EQ(model->GetModelLevel(), 4 + (opening - 1)) << "nothing before her room is there and 0.3 s on";
    s.hw.StepSeconds(1);
    EXPECT_EQ(model->GetModelLevel(), 5) << "five room levels and no skins to win";
    EXPECT_EQ(RoomScene::Shown(), Level(5));
    decorator.OnHide();
  }
  decorator.OnShow(nullptr, nullptr, nullptr, nullptr, true);
  s.hw.StepSeconds(1);
  EXPECT_EQ(model->GetModelLevel(), 5);
}

}  // namespace
}  // namespace pruxa::test

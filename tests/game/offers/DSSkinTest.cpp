// The campaign skins: colour, position, sprite and object-group looks at creation and when a screen switches
// them, the screen-wide applier, the chest room's states, the swaying decorations, the branded scene groups,
// the scenery bands and the bonus-level flags.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/content/SpriteContent.h"
#include "game/core/RemoteConfig.h"
#include "game/core/RemoteConfigUtility.h"
#include "game/core/VurnPrefAdapter.h"
#include "game/economy/DSFashionWeekController.h"
#include "game/economy/DSManager.h"
#include "game/economy/directsales/DSAnimationController.h"
#include "game/economy/directsales/DSChestController.h"
#include "game/economy/directsales/DSColorController.h"
#include "game/economy/directsales/DSControllerTester.h"
#include "game/economy/directsales/DSEnvironmentController.h"
#include "game/economy/directsales/DSLookList.h"
#include "game/economy/directsales/DSObjectGroupController.h"
#include "game/economy/directsales/DSPositionController.h"
#include "game/economy/directsales/DSSpriteController.h"
#include "game/economy/directsales/DirectSalesObjectGroupController.h"
#include "tests/support/HeadlessWorld.h"

namespace pruxa::test {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// The three colours differ from each other and from the white and black used below, so an equality
// check tells which entry of a list was applied.
const Color kOrange{1, 0.5f, 0.1f, 1}, kTeal{0.1f, 0.8f, 0.7f, 1}, kGrey{0.3f, 0.3f, 0.3f, 1};

// Builds a config document with one key and one value at the same index of two parallel arrays and
// hands its text to the config singleton. The key comes from GetQuilmKey, so the stored name
// follows the key table instead of being spelled out here. The value stays in the singleton until
// Clear.
void StoreCampaign(const char* type) {
  nlohmann::json doc = {{"data", {{"keys", nlohmann::json::array()}, {"values", nlohmann::json::array()}}}};
  doc["data"]["keys"].push_back(RemoteConfigUtility::GetInstance().GetQuilmKey(RemoteKey::DIRECT_SALES_TYPE, true));
  doc["data"]["values"].push_back(type);
  RemoteConfig::GetInstance().Init(doc.dump());
}

// Gives each test its own headless world. The remote config is a singleton and would carry a
// stored campaign into the next test, so TearDown empties it.
struct Skins : ::testing::Test {
  engine::test::HeadlessWorld hw;
  void TearDown() override { RemoteConfig::GetInstance().Clear(); }
  // Components made inside one build, so their fields are set before they wake.
  template <class F>
  void Build(F&& make) {
    // The callable runs between the two calls, so it can create objects and fill in their lists
    // before any of them wakes. Once Build returns the skins have been applied, which is why the
    // tests check colours and positions straight after it without a step.
    hw.world().BeginBuild();
    make();
    hw.world().EndBuild();
  }
  // Sets the running type directly on the manager, without a config document. It has to come
  // before Build where a test checks the look at creation, because a skin reads the type as it
  // wakes.
  static void Campaign(DSType type) { DSManager::GetInstance().type = type; }
};

// At creation a colour skin takes the running campaign's colour, white when it has none for it; a later Apply of a
// campaign without an entry leaves the colour alone. Positions behave alike, with zero in place of white.
TEST_F(Skins, ColourAndPositionAtCreationAndInApply) {
  // The running type decides the look at creation, and the applied type is then passed to Apply by
  // hand. The column afterApply is read only when the applied campaign has a colour entry.
  struct Row {
    const char* what;
    DSType running, applied;
    Color atCreation, afterApply;
    Vector2 placedAt, placedAfter;
  };
  // The last row tells the two skins apart. KC has no entry in either list, so creation gives
  // white and {0, 0}. FantasyIsland then has a colour but no position, so the image turns teal
  // while the place stays at {0, 0}. In the row before it Progressive is in neither list, so white
  // and {0, 0} both survive the Apply.
  const Row rows[] = {
      {"no campaign", DSType::None, DSType::Halloween, kGrey, kOrange, {0, 100}, {0, 300}},
      {"the campaign it dresses", DSType::Halloween, DSType::None, kOrange, kGrey, {0, 300}, {0, 100}},
      {"a campaign it has no look for", DSType::KC, DSType::Progressive, Color::White(), Color::White(), {0, 0}, {0, 0}},
      {"back from one it has no look for", DSType::KC, DSType::FantasyIsland, Color::White(), kTeal, {0, 0}, {0, 0}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Campaign(r.running);
    DSColorController* colour = nullptr;
    DSPositionController* place = nullptr;
    engine::Image* image = nullptr;
    engine::RectTransform* rect = nullptr;
    Build([&] {
      GameObject* go = GameObject::CreateUi("Band");
      rect = static_cast<engine::RectTransform*>(go->transform());
      // Position, size and colour start at values that no row expects, so a skin that did nothing
      // at creation would fail the checks instead of passing by luck.
      rect->SetAnchoredPosition({55, 55});
      rect->SetSizeDelta({77, 77});
      image = go->AddComponent<engine::Image>();
      image->SetColor(Color::Black());
      colour = go->AddComponent<DSColorController>();
      colour->Image = image;
      // Halloween is listed twice on purpose: a lookup that took the last match would give black,
      // while the first entry gives orange. FantasyIsland appears here but not in the position
      // list below, which the last row relies on.
      colour->SerializableList = {{DSType::None, kGrey}, {DSType::Halloween, kOrange}, {DSType::FantasyIsland, kTeal},
                                  {DSType::Halloween, Color::Black()}};
      place = go->AddComponent<DSPositionController>();
      place->ObjectTransform = rect;
      place->SerializableList = {{DSType::None, {0, 100}, {10, 10}}, {DSType::Halloween, {0, 300}, {20, 20}}};
    });
    EXPECT_EQ(image->color(), r.atCreation);
    EXPECT_EQ(rect->AnchoredPosition(), r.placedAt);
    colour->Apply(r.applied);
    place->Apply(r.applied);
    // Among the applied campaigns only Progressive lacks a colour entry. For that row the image
    // must still show its colour from creation, so the comparison falls back to atCreation.
    const bool hasColour = r.applied != DSType::KC && r.applied != DSType::Progressive;
    EXPECT_EQ(image->color(), hasColour ? r.afterApply : r.atCreation);
    EXPECT_EQ(rect->AnchoredPosition(), r.placedAfter);
    EXPECT_EQ(colour->GetColor(DSType::Halloween), kOrange) << "the first entry of a campaign";
    EXPECT_EQ(rect->SizeDelta(), Vector2(77, 77)) << "the recorded size is not applied";
  }
}

// A sprite skin moves and sizes its image only for an entry with a sprite; the chest reads its looks without an
// image of its own.
TEST_F(Skins, SpriteLooksNeedASprite) {
  // The sprites have no texture and are told apart by address alone. The checks below compare
  // these loaded pointers with what the skin finds by path, so loading a path again must give the
  // same object.
  for (const char* path : {"Tests/Banner", "Tests/Tile"})
    engine::Resources::RegisterAsset<engine::Sprite>(
        path, [] { return std::make_unique<engine::Sprite>(nullptr, engine::Rect{0, 0, 8, 8}); });
  engine::Sprite* banner = engine::Resources::Load<engine::Sprite>("Tests/Banner");
  engine::Sprite* tile = engine::Resources::Load<engine::Sprite>("Tests/Tile");
  // If both paths gave the same sprite, the later checks could not tell a switched look from an
  // unchanged one, so the test stops here.
  ASSERT_NE(banner, tile);
  Campaign(DSType::Halloween);
  DSSpriteController* skin = nullptr;
  DSSpriteController* holder = nullptr;
  engine::Image* image = nullptr;
  Build([&] {
    GameObject* go = GameObject::CreateUi("Top");
    static_cast<engine::RectTransform*>(go->transform())->SetSizeDelta({50, 50});
    image = go->AddComponent<engine::Image>();
    skin = go->AddComponent<DSSpriteController>();
    skin->Image = image;
    // The FantasyIsland entry has a position and size but no sprite. Its {9, 9} values match
    // nothing else in the test, so they would show up if the skin applied a part of the entry.
    skin->SpriteSerializableList = {{DSType::None, "Tests/Tile", {0, 0}, {300, 300}},
                                    {DSType::Halloween, "Tests/Banner", {0, -40}, {1080, 400}},
                                    {DSType::FantasyIsland, "", {9, 9}, {9, 9}}};
    // The second skin sits on the same object but is given no Image. It still wakes with a
    // campaign running, so both waking and Apply have to cope with the missing image.
    holder = go->AddComponent<DSSpriteController>();
    holder->SpriteSerializableList = skin->SpriteSerializableList;
  });
  auto* rect = static_cast<engine::RectTransform*>(image->transform());
  EXPECT_EQ(image->sprite(), banner) << "the campaign's look at creation";
  EXPECT_EQ(rect->AnchoredPosition(), Vector2(0, -40));
  EXPECT_EQ(rect->SizeDelta(), Vector2(1080, 400));
  // The entry without a sprite is applied while the banner shows, so sprite and size must both
  // stay as they were: the banner at 1080 by 400. The None entry afterwards shows that the skin
  // still switches when a sprite is present.
  skin->Apply(DSType::FantasyIsland);
  EXPECT_EQ(image->sprite(), banner) << "an entry without a sprite changes nothing";
  EXPECT_EQ(rect->SizeDelta(), Vector2(1080, 400));
  skin->Apply(DSType::None);
  EXPECT_EQ(image->sprite(), tile);
  EXPECT_EQ(rect->SizeDelta(), Vector2(300, 300));
  // Without an argument GetSprite looks up the running campaign, Halloween here. A campaign that
  // is not in the list gives null and not the default look.
  EXPECT_EQ(holder->GetSprite(), banner);
  EXPECT_EQ(holder->GetSprite(DSType::KC), nullptr);
  holder->Apply(DSType::None);  // no image: nothing to dress
}

// Every entry of the shown campaign is shown, so an object listed under two campaigns ends shown with either; the
// applier reaches skins under hidden objects.
TEST_F(Skins, ObjectGroupsAndTheScreenApplier) {
  Campaign(DSType::Halloween);
  GameObject *shared = nullptr, *bats = nullptr, *plain = nullptr, *hiddenBand = nullptr;
  DSObjectGroupController* groups = nullptr;
  DSControllerTester* tester = nullptr;
  DSColorController* hiddenColour = nullptr;
  Build([&] {
    GameObject* root = GameObject::Create("Screen");
    tester = root->AddComponent<DSControllerTester>();
    shared = GameObject::Create("Shared", root->transform());
    bats = GameObject::Create("Bats", root->transform());
    plain = GameObject::Create("Plain", root->transform());
    groups = root->AddComponent<DSObjectGroupController>();
    // The shared object is listed under None and again in a second Halloween entry. A campaign may
    // have several entries, so the search cannot stop at the first match: that would show the bats
    // and leave the shared object to its None entry.
    groups->SerializableList = {{DSType::None, {plain, shared}}, {DSType::Halloween, {bats}},
                                {DSType::Halloween, {shared}}};
    hiddenBand = GameObject::CreateUi("HiddenBand", root->transform());
    auto* image = hiddenBand->AddComponent<engine::Image>();
    hiddenColour = hiddenBand->AddComponent<DSColorController>();
    hiddenColour->Image = image;
    hiddenColour->SerializableList = {{DSType::None, kGrey}, {DSType::Halloween, kOrange}};
    // Switched off before the build ends, so the applier has to search inactive children as well
    // to reach this skin.
    hiddenBand->SetActive(false);
  });
  EXPECT_TRUE(bats->ActiveSelf());
  EXPECT_TRUE(shared->ActiveSelf()) << "listed in a hidden and in a shown entry";
  EXPECT_FALSE(plain->ActiveSelf());
  // This direction depends on order. One pass through the list would show the shared object for
  // the None entry and hide it again at the last Halloween entry. It stays visible only if the
  // entries of the shown campaign win over the hidden ones.
  tester->Test(DSType::None);
  EXPECT_FALSE(bats->ActiveSelf());
  EXPECT_TRUE(shared->ActiveSelf());
  EXPECT_TRUE(plain->ActiveSelf());
  EXPECT_EQ(hiddenColour->Image->color(), kGrey) << "a skin under a hidden object is switched too";
  // Takes no campaign and goes by the running one. That is still Halloween although the tester has
  // just switched the screen to None, so the bats return and the plain object goes.
  groups->ShowDirectSalesItems();
  EXPECT_TRUE(bats->ActiveSelf());
  EXPECT_FALSE(plain->ActiveSelf());
  groups->HideDirectSalesItems();
  EXPECT_FALSE(bats->ActiveSelf());

  DSObjectGroupController* late = nullptr;
  GameObject* stays = nullptr;
  Build([&] {
    stays = GameObject::Create("Stays");
    // The running campaign matches the only entry, so an automatic application would switch the
    // object on. It starts inactive, and staying so proves that clearing TriggerOnAwake held the
    // group back.
    late = GameObject::Create("Late")->AddComponent<DSObjectGroupController>();
    late->TriggerOnAwake = false;
    late->SerializableList = {{DSType::Halloween, {stays}}};
    stays->SetActive(false);
  });
  EXPECT_FALSE(stays->ActiveSelf()) << "not applied at creation";
}

// The room's skins go back to the default look, then the running campaign dresses the state's list only.
TEST_F(Skins, TheChestRoomDressesOneStateList) {
  // The stored type and the manager's type name the same campaign, so the result does not depend
  // on which of the two the room reads.
  StoreCampaign("Halloween");
  Campaign(DSType::Halloween);
  DSChestController* room = nullptr;
  std::vector<engine::Image*> images;
  Build([&] {
    GameObject* root = GameObject::Create("Room");
    room = root->AddComponent<DSChestController>();
    // The order of this array fixes the order of the images, and so the order of the colours in
    // each row below. Reordering one means reordering the other.
    std::vector<engine::Ref<DSController>>* lists[] = {&room->StandardState, &room->CustomDirectSalesState,
                                                       &room->DirectSalesState};
    for (auto* list : lists) {
      GameObject* go = GameObject::CreateUi("Part", root->transform());
      auto* image = go->AddComponent<engine::Image>();
      auto* skin = go->AddComponent<DSColorController>();
      skin->Image = image;
      skin->SerializableList = {{DSType::None, kGrey}, {DSType::Halloween, kOrange}};
      list->push_back(skin);
      images.push_back(image);
    }
  });
  using S = DSChestController::DSState;
  // The rows run on the same room, so each also checks the reset before it. Standard turns the
  // first image orange. Contains must bring that image back to grey and colour the second, and
  // NotContains must do the same for the second and third.
  const struct {
    S state;
    std::vector<Color> colours;  // standard, custom, direct-sales
  } rows[] = {{S::Standard, {kOrange, kGrey, kGrey}},
              {S::Contains, {kGrey, kOrange, kGrey}},
              {S::NotContains, {kGrey, kGrey, kOrange}}};
  for (const auto& r : rows) {
    room->SetupState(r.state);
    for (size_t i = 0; i < images.size(); ++i) EXPECT_EQ(images[i]->color(), r.colours[i]) << static_cast<int>(r.state) << " " << i;
  }
  // The value 7 is none of the three states used above. An unknown state has to throw rather than
  // leave the room half dressed without notice.
  EXPECT_THROW(room->SetupState(static_cast<S>(7)), std::out_of_range);
}

// The decorations sway back and forth to their targets until killed, which leaves them at the end of the swing;
// the killed sways stay listed and a second kill is harmless.
TEST_F(Skins, DecorationsSwayUntilKilled) {
  DSAnimationController* sway = nullptr;
  engine::Transform *bat = nullptr, *wing = nullptr;
  Build([&] {
    GameObject* root = GameObject::Create("Decorations");
    sway = root->AddComponent<DSAnimationController>();
    bat = GameObject::Create("Bat", root->transform())->transform();
    GameObject* target = GameObject::Create("Target", root->transform());
    target->transform()->SetLocalPosition({0, 4, 0});
    wing = GameObject::Create("Wing", root->transform())->transform();
    // The first entry keeps the default MoveType and travels to the position of its target object.
    // The second is set to Rotation and takes its goal from TargetRot, so it needs no target
    // object.
    DSAnimationController::DirectSalesMovableObject move, turn;
    move.Movable = bat;
    move.TargetPos = target->transform();
    move._duration = 1;
    turn.MoveType = DSAnimationController::MoveType::Rotation;
    turn.Movable = wing;
    turn.TargetRot = {0, 0, 30};
    turn._duration = 1;
    sway->MovableList = {move, turn};
  });
  sway->PlayMovable();
  // The bat goes from y 0 to y 4 in one second, so after half a second it is near the middle,
  // between 1 and 3. After 1.5 seconds in all it is half a second into the way back and must have
  // dropped below 3.5. The wide limits leave room for easing.
  hw.StepSeconds(0.5f);
  EXPECT_GT(bat->LocalPosition().y, 1.0f);
  EXPECT_LT(bat->LocalPosition().y, 3.0f);
  hw.StepSeconds(1.0f);
  EXPECT_LT(bat->LocalPosition().y, 3.5f) << "on its way back";
  sway->KillSequence();
  // Read after the kill, since the kill itself may move the bat to the end of its swing. What is
  // tested is that it no longer moves from there.
  const float stopped = bat->LocalPosition().y;
  hw.StepSeconds(0.5f);
  EXPECT_EQ(bat->LocalPosition().y, stopped) << "killed";
  // One sequence is counted for each entry of MovableList. The killed ones are not taken out, so
  // playing again adds two more and gives 2 + 2 = 4. The count tells how many were started, not
  // how many are running.
  EXPECT_EQ(sway->SequenceCount(), 2u);
  sway->KillSequence();
  sway->PlayMovable();
  EXPECT_EQ(sway->SequenceCount(), 4u);
}

// Scene groups: the running campaign's holders on a normal level, the default ones without a campaign.
TEST_F(Skins, SceneGroupsFollowTheCampaign) {
  for (const char* type : {"Halloween", ""}) {
    SCOPED_TRACE(type);
    // Each pass gets a world of its own, so the holders of the first campaign do not reach the
    // second. The fixture's Build works on the other world, which is why the build is opened and
    // closed by hand here.
    engine::test::HeadlessWorld fresh;
    StoreCampaign(type);
    DirectSalesObjectGroupController* groups = nullptr;
    GameObject *plain = nullptr, *pumpkins = nullptr, *island = nullptr;
    fresh.world().BeginBuild();
    groups = GameObject::Create("Props")->AddComponent<DirectSalesObjectGroupController>();
    plain = GameObject::Create("Plain");
    pumpkins = GameObject::Create("Pumpkins");
    island = GameObject::Create("Island");
    groups->ParentHolderList = {{DSType::None, plain}, {DSType::Halloween, pumpkins}, {DSType::FantasyIsland, island}};
    fresh.world().EndBuild();
    // The groups are checked after one step, unlike the skins above, which are checked straight
    // after the build.
    fresh.Step();
    const bool campaign = std::string(type) == "Halloween";
    EXPECT_EQ(pumpkins->ActiveSelf(), campaign);
    EXPECT_EQ(plain->ActiveSelf(), !campaign);
    EXPECT_FALSE(island->ActiveSelf());
    // An explicit campaign overrides the running one. FantasyIsland is the running campaign in
    // neither pass, so its holder must come on and whichever was showing must go off.
    groups->SetDSObjectGroups(DSType::FantasyIsland);
    EXPECT_TRUE(island->ActiveSelf());
    EXPECT_FALSE(pumpkins->ActiveSelf());
    EXPECT_FALSE(plain->ActiveSelf());
    // TearDown runs only once after both passes, so the stored campaign is cleared here before the
    // next pass stores its own.
    RemoteConfig::GetInstance().Clear();
  }
}

// Three environments ten levels apart: levels 1-9 the first, 10-19 the second, 20-29 the third, 30 the first
// again; a gap of 0 always the first; a set without environments places nothing.
TEST(DSEnvironment, BandsOfLevels) {
  DSEnvironmentSo three;
  three.Environments.resize(3);
  // The rows fit level / 10 modulo 3 with whole-number division: 41 / 10 is 4 and 4 modulo 3 is 1,
  // while 30 / 10 is 3 and wraps to 0. The first band is one level shorter because levels count
  // from 1.
  const struct {
    int level;
    int index;
  } rows[] = {{1, 0}, {9, 0}, {10, 1}, {19, 1}, {20, 2}, {29, 2}, {30, 0}, {41, 1}};
  for (const auto& r : rows)
    EXPECT_EQ(DSEnvironmentController::GetEnvironment(three, r.level), &three.Environments[static_cast<size_t>(r.index)])
        << r.level;
  // The result points into the set that was passed in, so the copy is compared with its own first
  // environment. It is also valid only as long as that set lives. A gap of 0 must be handled
  // before any division by it.
  DSEnvironmentSo noGap = three;
  noGap.LevelGap = 0;
  for (int level : {1, 10, 25}) EXPECT_EQ(DSEnvironmentController::GetEnvironment(noGap, level), &noGap.Environments[0]);
  DSEnvironmentSo empty;
  // With no environments there is nothing to wrap around, so null must come back before the count
  // is used as a divisor. Callers have to check for it.
  EXPECT_EQ(DSEnvironmentController::GetEnvironment(empty, 5), nullptr);
  EXPECT_EQ(DSEnvironmentController::GetEnvironment(empty, 0), nullptr);
}

// Playing the bonus level also uses its offer up; neither returns. The bonus city is "Halloween" in any case,
// never a longer name.
TEST_F(Skins, TheBonusFlagsAndTheCityName) {
  Campaign(DSType::Halloween);
  EXPECT_TRUE(DSFashionWeekController::IsDsOfferAvailable());
  EXPECT_TRUE(DSFashionWeekController::IsDsButtonAvailable());
  // One call writes two saved flags, both prefixed with the campaign's name. The offer was
  // available just before, so its loss comes from this call alone. The reads below default to 0,
  // so a 1 proves that the flag was written.
  DSFashionWeekController::DisableButton();
  EXPECT_FALSE(DSFashionWeekController::IsDsButtonAvailable());
  EXPECT_FALSE(DSFashionWeekController::IsDsOfferAvailable());
  EXPECT_EQ(VurnPrefAdapter::GetInt("Halloween_offered", 0), 1);
  EXPECT_EQ(VurnPrefAdapter::GetInt("Halloween_played", 0), 1);
  Campaign(DSType::None);
  EXPECT_FALSE(DSFashionWeekController::IsDsOfferAvailable());
  EXPECT_FALSE(DSFashionWeekController::IsDsButtonAvailable());
  for (const char* name : {"Halloween", "HALLOWEEN", "halloWEEN"}) EXPECT_TRUE(DSFashionWeekController::IsDirectSalesBonusLevel(name)) << name;
  // The whole name has to match. "Halloween2" and the trailing space would pass a test of the
  // beginning only, and "Hallowee" would pass one that stops at the shorter name.
  for (const char* name : {"Halloween2", "Halloween ", "Hallowee", "", "Paris"})
    EXPECT_FALSE(DSFashionWeekController::IsDirectSalesBonusLevel(name)) << name;
}

// Every skinned element of the shipped looks has its default look, and the Halloween campaign dresses some.
TEST(DSLooks, TheShippedLooksHaveADefaultForEveryElement) {
  engine::test::HeadlessWorld hw;
  // The sprite content and the list's data type are both registered before the list is loaded. The
  // sprite entries are then resolved by path in the loop.
  RegisterSpriteContent();
  engine::Resources::RegisterDataType<DSLookList>();
  const DSLookList* list = engine::Resources::Load<DSLookList>(DSLookList::kPath);
  ASSERT_NE(list, nullptr);
  ASSERT_FALSE(list->Looks.empty());
  int halloween = 0;
  for (const DSLook& look : list->Looks) {
    const bool colours = !look.Colors.empty(), sprites = !look.Sprites.empty(), places = !look.Positions.empty();
    EXPECT_TRUE(colours || sprites || places) << look.Element;
    // Reads as "if it has colours, it has a default one", so an element without colours passes.
    // The default matters because the skins go back to the None entry when a campaign ends.
    EXPECT_TRUE(!colours || FindLook(look.Colors, DSType::None)) << look.Element;
    if (sprites) {
      EXPECT_NE(FindLook(look.Sprites, DSType::None), nullptr) << look.Element;
      // Loads every sprite of every campaign, not just the default, so a mistyped path in a
      // seasonal look is found here and reported with its element.
      for (const DSSpriteSerializable& entry : look.Sprites)
        EXPECT_NE(entry.Sprite.Get(), nullptr) << look.Element << " " << entry.Sprite.Path();
    }
    EXPECT_TRUE(!places || FindLook(look.Positions, DSType::None)) << look.Element;
    // Adds one for each element with a Halloween colour or sprite, even if it has both. An element
    // that only moves for the campaign is not counted. The final check needs at least six.
    halloween += FindLook(look.Colors, DSType::Halloween) || FindLook(look.Sprites, DSType::Halloween);
  }
  EXPECT_GT(halloween, 5);
}

}  // namespace
}  // namespace pruxa::test

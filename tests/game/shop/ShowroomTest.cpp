/*
 * Checks how the showroom dresses, poses and frames the character for each use case and item type,
 * and which showroom service the settings select. ShowroomScene puts recording parts beside the
 * character's own wardrobe, so each dressing lands in one ordered list. Tests send a request
 * through the dresser or a showroom service, step the world so the animator can change state, then
 * compare that list, the state, the camera position and the log lines. Item and model lookups need
 * a ShopInventory made beforehand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/content/ShowroomContent.h"
#include "game/shop/rooms/RoomManager.h"
#include "game/shop/ShopExtension.h"
#include "game/shop/showroom/CharacterAnimationStateHelper.h"
#include "game/shop/showroom/NullShowroom.h"
#include "game/shop/showroom/P1Showroom.h"
#include "game/shop/showroom/P2SimplifiedShowroom.h"
#include "game/shop/showroom/RenderCameraController.h"
#include "game/shop/showroom/ShopShowRoomCharacterManager.h"
#include "game/shop/showroom/ShopShowroomPetManager.h"
#include "game/shop/showroom/ShowroomLocator.h"
#include "game/shop/wardrobe/ShopExtensionController.h"
#include "tests/game/shop/ShopFixture.h"

namespace pruxa::test {
namespace {

using engine::LogLevel;
using engine::Vector3;
using UseCase = ShopShowRoomCharacterManager::UseCase;
using Dressed = std::vector<std::pair<ItemType, ItemId>>;

// A wardrobe part that records what it was asked to show, in the order asked.
class RecordingExtension : public ShopExtension {
  ENGINE_TYPE(RecordingExtension)
 public:
  // Borrowed from the scene and used without a null check, so it must be set before the first
  // dressing.
  Dressed* log = nullptr;
  // Records the part's own slot beside the id it was given, so an id sent to the wrong slot shows
  // up. The parameter type carries its namespace because ShopExtension has a member that is also
  // called ItemId.
  void CheckItemId(pruxa::ItemId itemId) override { log->emplace_back(TypeId, itemId); }
};

// These must cover the slots used in Outfit(). An outfit entry without a recorder would be missing
// from the list and fail the comparison with AsDressed.
const ItemType kSlots[] = {ItemType::SKIN, ItemType::HEELS, ItemType::BAGS, ItemType::NECKLACE,
                           ItemType::BRACELETS, ItemType::HATS, ItemType::PET};

// The showroom as the game scene builds it, with a room stand-in and a recording part per outfit slot.
struct ShowroomScene {
  engine::test::HeadlessWorld hw;
  // The recorders keep the address of this list, so a scene has to stay where it was constructed
  // and must not be copied or moved.
  Dressed dressed;
  ShopShowRoomCharacterManager* dresser = nullptr;
  RenderCameraController* camera = nullptr;
  engine::Animator* animator = nullptr;

  // The settings come first because the layout is chosen when the showroom is created. An empty
  // list gives the standard layout.
  explicit ShowroomScene(std::vector<std::pair<std::string, std::string>> remote = {}) {
    StoreRemote(remote);
    engine::GameObject::Create("RoomManager")->AddComponent<RoomManager>();
    BuildShowroom();
    dresser = ShopShowRoomCharacterManager::Instance.Get();
    camera = RenderCameraController::Instance.Get();
    animator = dresser->ShowRoomCharacter->GetComponent<engine::Animator>();
    for (ItemType slot : kSlots) {
      // The character carries several components of this one class, told apart only by TypeId.
      auto* part = dresser->ShowRoomCharacter->AddComponent<RecordingExtension>();
      part->TypeId = slot;
      part->log = &dressed;
    }
    // A controller made after the recorders gathers them with the wardrobe's own parts.
    dresser->ShowRoomShopExtensionController = dresser->ShowRoomCharacter->AddComponent<ShopExtensionController>();
    hw.Step();
  }
  // Looks at animator layer 0 only. A pose just requested shows here after the next step, so tests
  // step before asking.
  bool In(const char* state) const { return animator->GetCurrentStateInfo(0).IsName(state); }
  Vector3 CameraAt() const { return camera->transform()->Position(); }
};

// One entry for each recorded slot. The order matters: dressing is compared in sequence, and the
// preview test below changes the heels through index 1.
UserActiveGameState Outfit() {
  UserActiveGameState s;
  s.itemInfoList = {{ItemType::SKIN, ItemId::Emma},           {ItemType::HEELS, ItemId::ShopItem_14},
                    {ItemType::BAGS, ItemId::ShopItem_19},    {ItemType::NECKLACE, ItemId::ShopItem_302},
                    {ItemType::BRACELETS, ItemId::EmptyBracelet}, {ItemType::HATS, ItemId::ShopItem_000},
                    {ItemType::PET, ItemId::DogBlack}};
  return s;
}

// Turns an outfit into the form the recorders write. Comparing whole lists catches a missing slot,
// a slot dressed twice and a changed order alike.
Dressed AsDressed(const UserActiveGameState& s) {
  Dressed d;
  for (const ItemInfo& e : s.itemInfoList) d.emplace_back(e.itemType, e.itemId);
  return d;
}

TEST(ShowroomTest, UseCaseByItemTypeDressesPosesAndFramesThenClearsTheRequest) {
  // A marker position for the camera. Rows without a preset must leave it here, which shows that
  // the use case made no camera move at all.
  const Vector3 kUntouched{-1000, 50, 50};
  const struct {
    // Kept as a plain number so that the table can also hold 10, which the dresser rejects.
    int useCase;
    ItemType type;
    const char* state;  // the pose she is in a frame later
    // A pointer to a member, resolved against the camera's own presets at the check. HEELS under
    // use case 7 expects ShoePosition, while HEELS under 6 expects CollectableItemShoesPosition,
    // though both end in the same pose.
    Vector3 RenderCameraPresets::*preset;  // where the camera went, none: left where it was
  } cases[] = {
      {1, ItemType::SKIN, "ShopBody", nullptr},
      {1, ItemType::HEELS, "ShopShoe", nullptr},
      {1, ItemType::NECKLACE, "ShopItem", nullptr},
      {1, ItemType::PET, "ShopItem", nullptr},
      {2, ItemType::SKIN, "ShopBody", nullptr},
      {3, ItemType::SKIN, "ShopBody", nullptr},
      {4, ItemType::SKIN, "FashionWeek", nullptr},
      {5, ItemType::SKIN, "RewardedBody", &RenderCameraPresets::BodyPosition},
      {5, ItemType::HEELS, "RewardedShoe", &RenderCameraPresets::ShoePosition},
      {5, ItemType::HATS, "Idle", &RenderCameraPresets::ShopPosition},
      {7, ItemType::HEELS, "RewardedShoe", &RenderCameraPresets::ShoePosition},
      {6, ItemType::HEELS, "RewardedShoe", &RenderCameraPresets::CollectableItemShoesPosition},
      {8, ItemType::EMPTY, "GemBonus", &RenderCameraPresets::BonusLevelPosition},
      {9, ItemType::PET, "RewardedPet", &RenderCameraPresets::CollectablePetPosition},
      {11, ItemType::NECKLACE, "Idle", &RenderCameraPresets::CollectableItemJewelPosition},
      {10, ItemType::SKIN, "Idle", nullptr},  // no such use case
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.useCase) + " " + engine::EnumName(c.type));
    // Each row gets a new scene, so no pose, camera position, recorded dressing or log line
    // carries over from the row before.
    ShowroomScene s;
    s.hw.StepSeconds(2.1f);  // past the gap between two shop poses
    s.camera->transform()->SetPosition(kUntouched);
    const UserActiveGameState outfit = Outfit();
    if (c.useCase == 10) {
      // The checks after this branch hold for the rejected use case too. The outfit is put on
      // before the throw, and the request is cleared although the call fails, so a bad use case
      // leaves no stale request behind.
      EXPECT_THROW(s.dresser->SetExtension(outfit, static_cast<UseCase>(c.useCase), c.type), engine::ArgumentOutOfRange);
    } else {
      s.dresser->SetExtension(outfit, static_cast<UseCase>(c.useCase), c.type);
    }
    EXPECT_EQ(s.dresser->GetUserActiveGameStateRequest(), nullptr);
    EXPECT_EQ(s.dressed, AsDressed(outfit)) << "every slot, in the outfit's order";
    s.hw.ExpectLog(LogLevel::Info, "[SHOWROOM_PET] SetExtension DogBlack " + std::to_string(c.useCase));
    s.hw.Step();
    EXPECT_TRUE(s.In(c.state));
    EXPECT_EQ(s.CameraAt(), c.preset ? s.camera->Presets.*c.preset : kUntouched);
  }
}

TEST(ShowroomTest, ShopPreviewsWithinTwoSecondsPlayOnePoseButASkinAlwaysPoses) {
  ShowroomScene s;
  s.hw.StepSeconds(2.1f);
  UserActiveGameState outfit = Outfit();
  s.dresser->SetExtension(outfit, UseCase::Shop, ItemType::NECKLACE);
  s.hw.Step();
  EXPECT_TRUE(s.In("ShopItem"));
  // The heels come one frame after the necklace pose and the bag about 0.5 s later, both inside
  // the two-second gap. They are worn but bring no new pose.
  for (ItemType type : {ItemType::HEELS, ItemType::BAGS}) {
    s.dressed.clear();
    // Both rounds change the heels entry, so the expected list differs each time. The pose follows
    // the type argument and not the entry that changed.
    outfit.itemInfoList[1].itemId = type == ItemType::HEELS ? ItemId::ShopItem_15 : ItemId::ShopItem_14;
    s.dresser->SetExtension(outfit, UseCase::Shop, type);
    s.hw.StepSeconds(0.5f);
    EXPECT_EQ(s.dressed, AsDressed(outfit)) << "worn at once all the same";
    EXPECT_FALSE(s.In("ShopShoe"));
  }
  // This comes only about 1 s after the necklace pose, so it would be held back too if skins were
  // not exempt from the gap.
  s.dresser->SetExtension(outfit, UseCase::Shop, ItemType::SKIN);
  s.hw.Step();
  EXPECT_TRUE(s.In("ShopBody"));
}

TEST(ShowroomTest, RewardedBodyFreezesAfterTwoSecondsUnlessAnotherPoseComesFirst) {
  ShowroomScene s;
  ShowRoomAnimationManager* poses = s.dresser->AnimationController.Get();
  poses->SetAnimationState(ShowRoomAnimationManager::RewardedAnimState::Body);
  s.hw.Step();
  EXPECT_TRUE(s.In("RewardedBody"));
  // normalizedTime is a fraction of the clip, so multiplying by its length gives seconds: 0.5 of
  // an 8 s clip is 4 s. Reaching 4 s after a single frame means that the pose starts part way into
  // the clip.
  EXPECT_GE(s.animator->GetCurrentStateInfo(0).normalizedTime * s.animator->GetCurrentStateInfo(0).length, 4.0f);
  s.hw.StepSeconds(1.5f);
  EXPECT_FLOAT_EQ(s.animator->Speed(), 1);
  // With the first frame and the 1.5 s before it, this passes 2.1 s, just beyond the freeze at 2
  // s.
  s.hw.StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(s.animator->Speed(), 0) << "frozen after 2 s";

  poses->SetAnimationState(ShowRoomAnimationManager::RewardedAnimState::Body);
  s.hw.StepSeconds(1);
  poses->SetAnimationState(ShowRoomAnimationManager::RewardedAnimState::Shoe);
  // Now 3 s have passed since the body pose. A freeze left over from it would have struck 1 s into
  // the shoe pose and left the speed at 0.
  s.hw.StepSeconds(2);
  EXPECT_FLOAT_EQ(s.animator->Speed(), 1) << "the new pose cancelled the freeze";
  // The shoe pose may have run out and fallen back to Idle within those 2 s, so either state is
  // accepted.
  EXPECT_TRUE(s.In("RewardedShoe") || s.In("Idle"));

  // Out of the table: no camera move, an error naming the state.
  const Vector3 before = s.CameraAt();
  EXPECT_THROW(poses->SetAnimationState(ShowRoomAnimationManager::RewardedAnimState::RoomUpgrade), engine::ArgumentOutOfRange);
  EXPECT_EQ(s.CameraAt(), before);
}

TEST(ShowroomTest, PreviewOfOneItemEmptiesTheOtherAccessorySlots) {
  ShowroomScene s;
  ShopItems items;
  items.items = {{ItemId::Emma, ItemType::SKIN, RareType::CUTE, "gem_0", true, 0, ModelId::Emma},
                 {ItemId::ShopItem_13, ItemType::HEELS, RareType::CUTE, "gem_0"},
                 {ItemId::ShopItem_000, ItemType::HATS, RareType::CUTE, "gem_0"},
                 {ItemId::EmptyBag, ItemType::BAGS, RareType::CUTE, "gem_0"},
                 {ItemId::EmptyNecklace, ItemType::NECKLACE, RareType::CUTE, "gem_0"},
                 {ItemId::EmptyBracelet, ItemType::BRACELETS, RareType::CUTE, "gem_0"},
                 {ItemId::DefaultPet, ItemType::PET, RareType::CUTE, "gem_0"},
                 {ItemId::ShopItem_302, ItemType::NECKLACE, RareType::CUTE, "gem_600"}};
  // The inventory is not passed to the dresser, yet the preview takes its item types and slot
  // defaults from it. It must be made before the call and live through it.
  ShopInventory inv(items, {});
  s.dresser->SetExtensionWithShopId(ItemId::ShopItem_302, UseCase::UnlockUi);
  // Gives the last id sent to a slot, because a later dressing replaces an earlier one. A slot
  // that was not dressed gives EMPTY, which differs from the ids expected below.
  const auto worn = [&s](ItemType type) {
    ItemId last = ItemId::EMPTY;
    for (const auto& [t, id] : s.dressed)
      if (t == type) last = id;
    return last;
  };
  // The catalogue also holds EmptyNecklace for this slot, so the previewed item has to win over
  // the slot's default.
  EXPECT_EQ(worn(ItemType::NECKLACE), ItemId::ShopItem_302);
  EXPECT_EQ(worn(ItemType::HATS), ItemId::ShopItem_000);
  EXPECT_EQ(worn(ItemType::BAGS), ItemId::EmptyBag);
  EXPECT_EQ(worn(ItemType::BRACELETS), ItemId::EmptyBracelet);
  EXPECT_EQ(worn(ItemType::SKIN), ItemId::Emma);
  EXPECT_EQ(s.dresser->GetUserActiveGameStateRequest(), nullptr);
}

TEST(ShowroomTest, JewelViewWithoutAJewelPickupIsSkippedWithAWarning) {
  ShowroomScene s;
  ShopItems items;
  items.items = {{ItemId::ShopItem_302, ItemType::NECKLACE, RareType::CUTE, "gem_600"}};
  ShopInventory inv(items, {});
  EXPECT_NO_THROW(s.dresser->SetJewelExtension(ItemId::ShopItem_302, UseCase::CollectableJewelOfferUi));
  s.hw.ExpectLog(LogLevel::Warning, "jewel view of ShopItem_302 skipped");
  // The skip comes before any slot is touched, so she keeps what she wore instead of ending up
  // half dressed.
  EXPECT_TRUE(s.dressed.empty());
}

TEST(ShowroomTest, SimplifiedRoomLoadsAtOnceOnlyForAnotherModelInTheSameRoom) {
  ShowroomScene s;  // no progression: every room at level 0
  ShopItems items;
  items.models = {{ModelId::Emma, RoomId::Room_Emma}, {ModelId::Zoey, RoomId::Room_Emma}, {ModelId::Anna, RoomId::Room_Anna}};
  items.items = {{ItemId::Emma, ItemType::SKIN, RareType::CUTE, "gem_0", true, 0, ModelId::Emma},
                 {ItemId::Zoey, ItemType::SKIN, RareType::CUTE, "gem_0", true, 0, ModelId::Zoey},
                 {ItemId::Anna, ItemType::SKIN, RareType::CUTE, "gem_0", true, 0, ModelId::Anna}};
  ShopInventory inv(items, {});
  P2SimplifiedShowroom room;
  // Sets nothing but the model, since the room is found from the model's entry in the catalogue.
  // The same showroom object serves each call, because it must remember the model shown before.
  const auto show = [&](ModelId model) {
    UserActiveGameState state;
    state.modelId = model;
    room.SetRoom(state);
  };
  show(ModelId::Emma);
  s.hw.ExpectLog(LogLevel::Info, "[ROOM_MANAGER] SetRoom Room_Emma 0 false false");  // the first room of the game
  show(ModelId::Zoey);
  s.hw.ExpectLog(LogLevel::Info, "[ROOM_MANAGER] SetRoom Room_Emma 0 false true");  // another model, same room
  show(ModelId::Anna);
  s.hw.ExpectLog(LogLevel::Info, "[ROOM_MANAGER] SetRoom Room_Anna 0 false false");  // another room
  show(ModelId::Anna);
  // The first Anna call already logged this very line, so finding it once proves nothing. Two
  // lines show that the repeat was sent as well, still with a false last flag because the model
  // did not change.
  EXPECT_EQ(s.hw.log().Count(LogLevel::Info, "[ROOM_MANAGER] SetRoom Room_Anna 0 false false"), 2) << "the same model again";
}

TEST(ShowroomTest, LocatorPicksTheLayoutOnceAndAlwaysHasAService) {
  {
    engine::test::HeadlessWorld hw;
    ShowroomLocator::GetShowroom().OnEnter();
    hw.ExpectLog(LogLevel::Info, "[NULL_SHOWROOM] OnEnter");
  }
  {
    ShowroomScene s;
    EXPECT_NE(dynamic_cast<P1Showroom*>(&ShowroomLocator::GetShowroom()), nullptr);
    // Pet tabs of the standard layout only mark the pet section.
    ShowroomLocator::GetShowroom().OnPageButton(ItemType::PET);
    ShowroomLocator::GetShowroom().OnSectionButton(ItemType::PET, RareType::CUTE);
    EXPECT_TRUE(ShopShowroomPetManager::Instance->IsPetSection);
  }
  {
    ShowroomScene s(std::vector<std::pair<std::string, std::string>>{{"is_v2_simplified", "true"}});
    EXPECT_NE(dynamic_cast<P2SimplifiedShowroom*>(&ShowroomLocator::GetShowroom()), nullptr);
    // Changing the setting after the scene exists must not swap the service, or a screen could
    // enter one layout and leave through the other.
    StoreRemote({{"is_v2_simplified", "false"}});
    EXPECT_NE(dynamic_cast<P2SimplifiedShowroom*>(&ShowroomLocator::GetShowroom()), nullptr) << "chosen at creation";
  }
}

TEST(ShowroomTest, PoseOfEachItemType) {
  using S = ShowRoomAnimationManager::RewardedAnimState;
  // The four accessory types share the Jewel pose. EMPTY has a state of its own, while PET, HAIR
  // and ROOM fall back to Idle, so a type without a pose gives a usable state and no error.
  const std::pair<ItemType, S> cases[] = {{ItemType::SKIN, S::Body},      {ItemType::HEELS, S::Shoe},
                                          {ItemType::BRACELETS, S::Jewel}, {ItemType::HATS, S::Jewel},
                                          {ItemType::BAGS, S::Jewel},      {ItemType::NECKLACE, S::Jewel},
                                          {ItemType::EMPTY, S::Empty},     {ItemType::PET, S::Idle},
                                          {ItemType::HAIR, S::Idle},       {ItemType::ROOM, S::Idle}};
  for (const auto& [type, state] : cases) EXPECT_EQ(CharacterAnimationStateHelper::GetAnimationState(type), state) << engine::EnumName(type);
}

}  // namespace
}  // namespace pruxa::test

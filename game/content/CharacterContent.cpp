#include "game/content/CharacterContent.h"

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/Rig.h"
#include "engine/anim/RigConstraints.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "game/content/CameraContent.h"
#include "game/content/HeelPieceContent.h"
#include "game/content/MotionContent.h"
#include "game/content/ParticleContent.h"
#include "game/content/PickupSensors.h"
#include "game/content/MaterialPalette.h"
#include "game/content/PrimitivePart.h"
#include "game/content/RunwayLayers.h"
#include "game/gameplay/runner/AnimatorEventListener.h"
#include "game/gameplay/motion/BalanceBehavior.h"
#include "game/gameplay/runner/CharacterController.h"
#include "game/gameplay/runner/CharacterStateController.h"
#include "game/gameplay/pickups/Collector.h"
#include "game/gameplay/heels/HeelBreaker.h"
#include "game/gameplay/heels/HeelController.h"
#include "game/gameplay/heels/HeelEffectController.h"
#include "game/gameplay/heels/HeelParticleController.h"
#include "game/gameplay/motion/IceWalkBehavior.h"
#include "game/gameplay/pickups/Interactor.h"
#include "game/gameplay/runner/JumpBehavior.h"
#include "game/gameplay/runner/LockedTouchInputModule.h"
#include "game/gameplay/heels/ModelHeightController.h"
#include "game/gameplay/motion/PathFollower.h"
#include "game/gameplay/pet/PetTarget.h"
#include "game/gameplay/runner/Ragdoll.h"
#include "game/gameplay/motion/RollerBehavior.h"
#include "game/gameplay/motion/SplitBehavior.h"
#include "game/gameplay/motion/SplitController.h"
#include "game/gameplay/motion/SplitPolishController.h"
#include "game/gameplay/runner/TurnBehaviour.h"
#include "game/gameplay/runner/WalkBehavior.h"
#include "game/gameplay/runner/WinBehavior.h"
#include "game/gameplay/runner/WinWalkBehavior.h"
#include "game/gameplay/motion/ZiplineBehavior.h"
#include "game/services/ClapSoundManager.h"
#include "game/services/ParticleCharacterShoeHandler.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game/content/WardrobeContent.h"
#include "game/shop/ShopHeelExtension.h"
#include "game/shop/wardrobe/HairHolder.h"
#include "game/shop/wardrobe/HeelPositionSwitcher.h"
#include "game/shop/wardrobe/ShopBodyExtension.h"
#include "game/shop/wardrobe/ShopBoneExtension.h"
#include "game/shop/wardrobe/ShopExtensionController.h"
#include "game/shop/wardrobe/ShopHairExtension.h"

namespace pruxa {

using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Resources;
using engine::Vector3;
using States = CharacterStateController::States;

namespace {

constexpr float kRunwayCorridor = 3.2f;  // the runway is 4 wide; the body keeps clear of the edges

// Plain materials of these templates; their colours are in assets/Palettes/Character.json.
const char* const kMaterials[] = {
    "Materials/Character/Skin", "Materials/Character/Hair", "Materials/Character/Dress", "Materials/Character/Top",
    "Materials/Character/Shoe", "Materials/Character/Heel",
};

const char kSkin[] = "Materials/Character/Skin";

// All movement states share one rule: the body never tips over while the runner drives it.
constexpr uint32_t kUpright = engine::kFreezeRotation;

template <class B>
B& Behave(AnimatorController& c, const char* state) {
  B& b = c.AddBehaviour<B>(0, state);
  b.Constraints = {kUpright};
  return b;
}

void BuildController(AnimatorController& c) {
  for (States s : engine::EnumValues<States>()) c.AddParameter(engine::EnumName(s), AnimatorParameterType::Trigger);
  for (const char* t : {CharacterStateController::kTrip, CharacterStateController::kDance, CharacterStateController::kTurn})
    c.AddParameter(t, AnimatorParameterType::Trigger);
  c.AddParameter(CharacterStateController::kRandomNumber, AnimatorParameterType::Float);
  c.AddParameter("Height", AnimatorParameterType::Float);
  c.AddParameter("FeetOpening", AnimatorParameterType::Float);
  c.AddParameter("HandOpening", AnimatorParameterType::Float);
  for (const char* b : {WalkBehavior::kFreeFall, WalkBehavior::kEndFall, "NewFinish"})
    c.AddParameter(b, AnimatorParameterType::Bool);

  const int base = c.AddLayer("Base", 1);
  c.AddState(base, "Idle", 2.0f);
  for (States s : engine::EnumValues<States>())
    if (s != States::None && s != States::Idle) c.AddState(base, engine::EnumName(s), 1.0f, s != States::Fail);
  c.AddState(base, "Trip", 0.8f, false);
  c.AddState(base, "Dance", 2.5f, false);
  c.AddState(base, "Turn", 1.0f, false);
  c.SetDefaultState(base, "Idle");
  for (States s : engine::EnumValues<States>()) {
    const std::string name = engine::EnumName(s);
    c.AddTransition(base, AnimatorController::AnyState, s == States::None ? "Idle" : name).If(name);
  }
  for (const char* t : {CharacterStateController::kTrip, CharacterStateController::kDance, CharacterStateController::kTurn})
    c.AddTransition(base, AnimatorController::AnyState, t).If(t);
  c.AddTransition(base, "Trip", "Walk").ExitTime(1);
  c.AddTransition(base, "Dance", "Idle").ExitTime(1);

  Behave<WalkBehavior>(c, "Walk").SnapSpeed = 0.2f;
  Behave<JumpBehavior>(c, "ShortJump").SnapSpeed = 0.2f;
  Behave<JumpBehavior>(c, "LongJump").SnapSpeed = 0.2f;
  Behave<WinBehavior>(c, "Win");
  Behave<WinWalkBehavior>(c, "WinWalk");
  Behave<TurnBehaviour>(c, "Turn");
  Behave<BalanceBehavior>(c, "Balance");
  Behave<IceWalkBehavior>(c, "IceWalk");
  Behave<RollerBehavior>(c, "Roller");
  Behave<SplitBehavior>(c, "Slide");
  Behave<ZiplineBehavior>(c, "Zipline").ZiplineConfig = Resources::Load<NewCameraConfig>(MotionPaths::kZiplineCamera);

  // Blended in by the balance state, and the landing after a jump.
  c.AddState(c.AddLayer("Balance", 0), "BalanceArms");
  c.AddState(c.AddLayer("Landing", 0), "Land");
}

// A ragdoll limb: a kinematic body pinned to the root at its top, switched off until the fail.
GameObject* Limb(GameObject& parent, const char* name, PrimitiveType type, Vector3 position, Vector3 scale,
                 const char* material, engine::Rigidbody& root) {
  GameObject* limb = AddPart(parent, name, type, position, scale, material);
  limb->SetLayer(RunwayLayers::kRagdoll);
  limb->AddComponent<engine::BoxCollider>();
  auto* body = limb->AddComponent<engine::Rigidbody>();
  body->SetIsKinematic(true);
  body->SetMass(0.2f);
  auto* joint = limb->AddComponent<engine::Joint>();
  joint->SetConnectedBody(&root);
  joint->SetAnchor({0, 0.5f, 0});
  joint->SetEnabled(false);  // a pin to the driven body would hold it still; the ragdoll pins the limbs on a fail
  return limb;
}

// A slot on a bone for one accessory type; skinned slots take blend-shaped meshes.
BoneHolder* Holder(GameObject& bone, const char* name, ItemType type, Direction side, Part part, bool parent,
                   bool skinned = false) {
  GameObject* go = GameObject::Create(name, bone.transform());
  if (skinned) {
    go->AddComponent<engine::SkinnedMeshRenderer>();
  } else {
    go->AddComponent<engine::MeshFilter>();
    go->AddComponent<engine::MeshRenderer>();
  }
  auto* holder = type == ItemType::HAIR ? go->AddComponent<HairHolder>() : go->AddComponent<BoneHolder>();
  holder->Type = type;
  holder->BoneSide = side;
  holder->BonePart = part;
  holder->Parent = parent;
  return holder;
}

// A shoe mesh of one side and part, dressed by the worn heel.
ShopHeelExtension* ShoePart(GameObject& parent, const char* name, Direction side, Part part, Vector3 at, Vector3 size,
                            HeelPositionSwitcher* switcher) {
  GameObject* go = AddPart(parent, name, PrimitiveType::Cube, at, size, "Materials/Character/Shoe");
  auto* shoe = go->AddComponent<ShopHeelExtension>();
  shoe->HeelDirection = side;
  shoe->HeelPart = part;
  shoe->Switcher = switcher;
  return shoe;
}

// The look: shoes at the model's local y 0, so the heel columns hang below them. The body, the shoes, the
// accessories and the hair are wardrobe slots the outfit dresses.
GameObject* BuildModel(GameObject& root, engine::Rigidbody& body) {
  GameObject* model = GameObject::Create("Model", root.transform());
  model->transform()->SetLocalPosition({0, -0.5f, 0});
  auto* switcher = root.AddComponent<HeelPositionSwitcher>();
  for (float side : {-1.0f, 1.0f}) {
    const bool left = side < 0;
    const Direction dir = left ? Direction::Left : Direction::Right;
    const Vector3 legAt{side * 0.09f, 0.5f, 0}, legSize{0.12f, 0.82f, 0.12f};
    GameObject* leg = Limb(*model, left ? "LegL" : "LegR", PrimitiveType::Cube, legAt, legSize, kSkin, body);
    // The shoe hangs on its leg, so it goes where the leg swings in the fail pose. In the leg's scaled space: the
    // model's (x, 0.05, 0.05) and size (0.14, 0.1, 0.28).
    const Vector3 shoeAt{0, (0.05f - legAt.y) / legSize.y, 0.05f / legSize.z};
    const Vector3 shoeSize{0.14f / legSize.x, 0.1f / legSize.y, 0.28f / legSize.z};
    ShoePart(*leg, left ? "ShoeL" : "ShoeR", dir, Part::Shoe, shoeAt, shoeSize, switcher);
    // The heel and the bare foot sit on the parent a flat heel moves.
    GameObject* heelParent = GameObject::Create(left ? "HeelParentL" : "HeelParentR", leg->transform());
    (left ? switcher->LeftHeelParent : switcher->RightHeelParent) = heelParent->transform();
    ShoePart(*heelParent, left ? "HeelL" : "HeelR", dir, Part::Heel,
             {0, (0.09f - legAt.y) / legSize.y, -0.06f / legSize.z}, {0.1f / legSize.x, 0.06f / legSize.y, 0.1f / legSize.z},
             nullptr);
    ShoePart(*heelParent, left ? "FootL" : "FootR", dir, Part::ReferenceShoe, shoeAt, shoeSize, nullptr);
  }
  // A soft glow rising from each shoe from the level start to its end, clear of the heel pieces below.
  for (const char* shoe : {"LegL/ShoeL", "LegR/ShoeR"}) {
    GameObject* go = model->transform()->Find(shoe)->gameObject();
    go->AddComponent<ParticleCharacterShoeHandler>()->particleSpawner =
        AddParticleSpawner(*go, ParticleKeys::ShoeGlow, {0, 0.5f, 0});
  }
  GameObject* spine = GameObject::Create("Spine", model->transform());
  spine->transform()->SetLocalPosition({0, 1.05f, 0});
  // The flat-heel pose lowers this parent; it carries no part of the body of its own.
  switcher->CharacterParent = GameObject::Create("CharacterParent", model->transform())->transform();
  GameObject* dress = GameObject::Create("Body", spine->transform());
  dress->AddComponent<engine::SkinnedMeshRenderer>();
  auto* bodyPart = dress->AddComponent<ShopBodyExtension>();
  bodyPart->TypeId = ItemType::SKIN;
  for (float side : {-1.0f, 1.0f})
    Limb(*spine, side < 0 ? "ArmL" : "ArmR", PrimitiveType::Cube, {side * 0.22f, 0.18f, 0}, {0.08f, 0.52f, 0.08f},
         kSkin, body);
  AddPart(*spine, "Neck", PrimitiveType::Cylinder, {0, 0.5f, 0}, {0.08f, 0.05f, 0.08f}, kSkin);
  // Part of the upper body, not a loose limb: a head swinging on a pin would leave the neck.
  AddPart(*spine, "Head", PrimitiveType::Sphere, {0, 0.66f, 0}, {0.24f, 0.27f, 0.24f}, kSkin);

  // Accessory slots in the spine's space; each item's pose on this body puts it where it belongs.
  auto* accessories = model->AddComponent<ShopBoneExtension>();
  accessories->TypeId = ItemType::BAGS;
  accessories->TypesOfItems = {ItemType::BAGS, ItemType::NECKLACE, ItemType::BRACELETS, ItemType::HATS};
  accessories->EmptyItems = {{ItemType::BAGS, ItemId::EmptyBag},
                             {ItemType::NECKLACE, ItemId::EmptyNecklace},
                             {ItemType::BRACELETS, ItemId::EmptyBracelet},
                             {ItemType::HATS, ItemId::ShopItem_000}};
  GameObject* slots = GameObject::Create("Holders", spine->transform());
  Holder(*slots, "Bag", ItemType::BAGS, Direction::Right, Part::RightHand, false);
  Holder(*slots, "Necklace", ItemType::NECKLACE, Direction::Middle, Part::Spine3, false);
  Holder(*slots, "NecklaceShaped", ItemType::NECKLACE, Direction::Middle, Part::Spine3, false, true);
  Holder(*slots, "BraceletL", ItemType::BRACELETS, Direction::Left, Part::ForeArm, false);
  Holder(*slots, "BraceletR", ItemType::BRACELETS, Direction::Right, Part::ForeArm, false);
  Holder(*slots, "Hat", ItemType::HATS, Direction::Middle, Part::Head, false);
  Holder(*slots, "Face", ItemType::HATS, Direction::Middle, Part::Head, true);  // the body's own head

  // The hair slot at the head: one parent holder the hair style is made under.
  GameObject* hairRoot = GameObject::Create("HairRoot", spine->transform());
  hairRoot->transform()->SetLocalPosition({0, 0.66f, 0});
  auto* hair = hairRoot->AddComponent<ShopHairExtension>();
  Holder(*hairRoot, "HairHolder", ItemType::HAIR, Direction::Middle, Part::Head, true);
  bodyPart->HairExtension = hair;
  bodyPart->CharacterAnimator = root.GetComponent<engine::Animator>();

  GameObject* rig = GameObject::Create("Rig", spine->transform());
  root.GetComponent<engine::RigBuilder>()->AddLayer(rig->AddComponent<engine::Rig>());
  return model;
}

// The split of the rails and the roller: a rig swapping the walking leg constraints for split ones, the wider
// body box, and the leg bounce on rail hits.
void AddSplitPose(GameObject& root, GameObject& model, CharacterController& runner, engine::BoxCollider& box) {
  auto* split = root.AddComponent<SplitController>();
  split->controller = &runner;
  split->heelController = root.GetComponent<HeelController>();
  split->boxCollider = &box;
  GameObject* splitRig = GameObject::Create("SplitRig", model.transform());
  split->rig.splitRig = splitRig->AddComponent<engine::Rig>();
  split->rig.splitRig->SetWeight(0);
  root.GetComponent<engine::RigBuilder>()->AddLayer(split->rig.splitRig.Get());
  split->rig.spineConstraint = model.transform()->Find("Spine")->gameObject()->AddComponent<engine::OverrideTransform>();
  split->rig.spineConstraint->SetWeight(0);
  auto* polish = root.AddComponent<SplitPolishController>();
  polish->ModelToMove = model.transform();
  polish->AnimationCurveToPolish = Resources::Load<AnimationCurveAsset>(MotionPaths::kPolishCurve);
  for (float side : {-1.0f, 1.0f}) {
    const bool left = side < 0;
    engine::Transform* leg = model.transform()->Find(left ? "LegL" : "LegR");
    auto* walkIk = leg->gameObject()->AddComponent<engine::TwoBoneIKConstraint>();
    split->rig.ikConstraints.push_back(walkIk);
    GameObject* target = GameObject::Create(left ? "SplitTargetL" : "SplitTargetR", splitRig->transform());
    target->transform()->SetLocalPosition({side * 0.7f, 0.05f, 0});
    auto* splitIk = target->AddComponent<engine::TwoBoneIKConstraint>();
    splitIk->SetTarget(target->transform());
    splitIk->SetWeight(0);
    split->rig.splitConstraints.push_back(splitIk);
    (left ? polish->LeftLegTargetTransform : polish->RightLegTargetTransform) = target->transform();
  }
}

// Trigger boxes riding on the body: the interaction sensor and the wider pickup sensor.
void BuildSensors(GameObject& root) {
  struct Sensor {
    const char* name;
    Vector3 center, size;
  };
  for (const Sensor& s : {Sensor{"Interactor", {0, 0.4f, 0}, {0.5f, 1.8f, 0.5f}},
                          Sensor{"Collector", {0, 0.5f, 0}, {1.2f, 2.0f, 1.0f}}}) {
    GameObject* go = GameObject::Create(s.name, root.transform());
    go->SetLayer(RunwayLayers::kCharacter);
    go->SetTag(Ragdoll::kLiveTag);
    auto* box = go->AddComponent<engine::BoxCollider>();
    box->SetCenter(s.center);
    box->SetSize(s.size);
    box->SetIsTrigger(true);
    if (s.name == std::string("Interactor"))
      go->AddComponent<Interactor>();
    else
      go->AddComponent<Collector>();
  }
}

void BuildCharacter(GameObject& root) {
  root.SetLayer(RunwayLayers::kCharacter);
  root.SetTag(Ragdoll::kLiveTag);
  auto* box = root.AddComponent<engine::BoxCollider>();
  box->SetCenter({0, 0.35f, 0});  // bottom 0.5 below the body: the body stands 0.5 above the surface
  box->SetSize({0.4f, 1.7f, 0.3f});
  auto* body = root.AddComponent<engine::Rigidbody>();
  body->SetConstraints(kUpright);
  root.AddComponent<engine::RigBuilder>();
  root.AddComponent<engine::Animator>(AnimatorController::Load(CharacterPaths::kAnimator));

  GameObject* model = BuildModel(root, *body);
  auto* runner = root.AddComponent<CharacterController>();
  runner->SetStepLayers(RunwayLayers::kStepMask, RunwayLayers::kOverpassMask);
  // Half a unit between the two casts' bands, so a step exactly as high as the stack is never on the seam.
  runner->ModelHeight = 0.5f;
  runner->Bounds = CharacterBounds({0, 0, 0}, engine::Quaternion::Identity(), {kRunwayCorridor, engine::Mathf::Infinity});
  runner->SpineRotate = model->transform()->Find("Spine");
  GameObject* pet = GameObject::Create("PetParent", root.transform());
  pet->transform()->SetLocalPosition({0.45f, 0.9f, 0});
  runner->PetParent = pet->transform();
  GameObject* petTarget = GameObject::Create("PetTarget", root.transform());
  petTarget->transform()->SetLocalPosition({0.8f, -0.5f, 0.8f});  // at her feet, beside and ahead of her
  petTarget->AddComponent<PetTarget>();

  root.AddComponent<HeelController>();
  root.AddComponent<HeelBreaker>();  // before the model height: the model reads the reduced stack on a step
  root.AddComponent<ModelHeightController>()->Model = model->transform();
  auto* heels = root.AddComponent<HeelEffectController>();
  for (float side : {-1.0f, 1.0f}) {
    GameObject* column = GameObject::Create(side < 0 ? "HeelColumnL" : "HeelColumnR", model->transform());
    column->transform()->SetLocalPosition({side * 0.09f, 0, -0.06f});
    Stackable stackable;
    stackable.StackableParent = column->transform();
    stackable.StackableTemplate = &HeelPieceTemplate(side < 0 ? Direction::Left : Direction::Right);
    heels->StackableHeels.push_back(std::move(stackable));
  }
  heels->FeetOpeningRig = GameObject::Create("FeetOpeningRig", model->transform())->AddComponent<engine::Rig>();
  root.GetComponent<engine::RigBuilder>()->AddLayer(heels->FeetOpeningRig.Get());
  GameObject* particles = GameObject::Create("HeelParticles", model->transform());
  root.AddComponent<HeelParticleController>()->Particles.push_back(particles->transform());
  root.AddComponent<CharacterStateController>()->SetInputModule(
      Resources::Load<InputModule>(CharacterPaths::kSteeringInput));
  AddSplitPose(root, *model, *runner, *box);
  root.GetComponent<HeelPositionSwitcher>()->SplitController = root.GetComponent<SplitController>();
  model->transform()->Find("Spine/Body")->GetComponent<ShopBodyExtension>()->CharacterStateController =
      root.GetComponent<CharacterStateController>();
  root.AddComponent<ShopExtensionController>();  // last: it gathers every wardrobe slot above
  root.AddComponent<PathFollower>();
  root.AddComponent<Ragdoll>()->LimbLayer = RunwayLayers::kRagdoll;
  root.AddComponent<AnimatorEventListener>();
  BuildSensors(root);
  // The crowd claps as her split passes the rails' clap marks: a trigger as wide as the split at her feet.
  GameObject* clap = GameObject::Create("ClapSensor", root.transform());
  clap->SetLayer(RunwayLayers::kCharacter);
  AddBox(*clap, {0, -0.35f, 0}, {3.6f, 0.3f, 0.6f}, true);
  clap->AddComponent<ClapSoundManager>();
  AddPickupSensors(root);
  AddCameraMarkers(root);  // the rig follows and tracks these
}

}  // namespace

void RegisterCharacterContent() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  RegisterWardrobeContent();  // the records, meshes and hair styles she is dressed in
  RegisterMotionContent();  // the zipline camera preset and the bounce curve the character refers to
  engine::LayerMask::SetLayerName(RunwayLayers::kStep, "Step");
  engine::LayerMask::SetLayerName(RunwayLayers::kOverpass, "Overpass");
  engine::LayerMask::SetLayerName(RunwayLayers::kCharacter, "Character");
  MaterialPalette::Register("Palettes/Character", kMaterials);
  RegisterParticleContent();  // the shoe glow
  Resources::RegisterAsset<InputModule>(CharacterPaths::kSteeringInput, [] {
    auto input = std::make_unique<LockedTouchInputModule>();
    input->SetMaxOffset(200);
    return std::unique_ptr<InputModule>(std::move(input));
  });
  AnimatorController::Register(CharacterPaths::kAnimator, BuildController);
  Resources::RegisterTemplate(CharacterPaths::kCharacter, BuildCharacter);
}

}  // namespace pruxa

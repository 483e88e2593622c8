/*
 * Builds the pets from primitive shapes and code-made state machines, all driven by the kPets
 * table. RegisterPetContent registers the materials, the animator controllers and three templates;
 * the builders then refer to materials and controllers by path. A pet has two levels of animation:
 * the brain on the root decides what it does, while an animator on the model poses the figure. The
 * collectable pet nests a complete pet template on a pedestal, and the showroom reuses the same
 * models with its own controller, offer pose and voice.
 */
#include "game/content/PetContent.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/content/ParticleContent.h"
#include "game/content/PrimitivePart.h"
#include "game/content/RunwayLayers.h"
#include "game/gameplay/pickups/Gem.h"
#include "game/gameplay/pet/InGameCollectablePet.h"
#include "game/gameplay/pet/PetAnimationController.h"
#include "game/gameplay/pet/PetBehaviors.h"
#include "game/gameplay/pet/PetCollectableDetector.h"
#include "game/gameplay/pet/PetGem.h"
#include "game/gameplay/pet/PetMovementController.h"
#include "game/gameplay/pet/PetSoundController.h"
#include "game/services/ParticleSpawner.h"
#include "game/shop/ShopExtension.h"

namespace pruxa {

using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Resources;
using engine::Vector3;

namespace {

// Selects the ears, horn or antlers, the leg length, the tail and the showroom voice.
enum class Kind { Dog, Cat, Unicorn, Fox, Deer };

// The fur colour covers the body, legs and head. The detail colour goes on the nose and on the
// collar, horn, antlers or fox tail.
struct PetLook {
  ItemId id;
  Kind kind;
  Color fur, detail;
};
// One row per pet. Materials, the models inside the pet and the showroom models are all made by
// walking this table, so a new pet of an existing kind needs just a row. Ids must be unique,
// because material paths and model names are derived from them.
const PetLook kPets[] = {
    {ItemId::DogBlack, Kind::Dog, {0.12f, 0.11f, 0.12f}, {0.9f, 0.2f, 0.3f}},
    {ItemId::DogWhite, Kind::Dog, {0.95f, 0.95f, 0.93f}, {0.3f, 0.5f, 0.95f}},
    {ItemId::DogBrown, Kind::Dog, {0.55f, 0.35f, 0.2f}, {0.95f, 0.8f, 0.3f}},
    {ItemId::CatBlack, Kind::Cat, {0.1f, 0.1f, 0.12f}, {0.95f, 0.85f, 0.2f}},
    {ItemId::CatWhite, Kind::Cat, {0.97f, 0.96f, 0.95f}, {0.95f, 0.6f, 0.7f}},
    {ItemId::CatOrange, Kind::Cat, {0.95f, 0.55f, 0.15f}, {1.0f, 0.95f, 0.85f}},
    {ItemId::CatGray, Kind::Cat, {0.55f, 0.56f, 0.6f}, {0.95f, 0.6f, 0.7f}},
    {ItemId::UnicornPink, Kind::Unicorn, {1.0f, 0.75f, 0.85f}, {0.95f, 0.85f, 0.3f}},
    {ItemId::UnicornPurple, Kind::Unicorn, {0.7f, 0.55f, 0.95f}, {0.95f, 0.85f, 0.3f}},
    {ItemId::FoxOrange, Kind::Fox, {0.95f, 0.45f, 0.1f}, {1.0f, 1.0f, 1.0f}},
    {ItemId::FoxPink, Kind::Fox, {1.0f, 0.55f, 0.7f}, {1.0f, 1.0f, 1.0f}},
    {ItemId::DeerOrange, Kind::Deer, {0.8f, 0.5f, 0.25f}, {0.45f, 0.3f, 0.15f}},
    {ItemId::DeerPurple, Kind::Deer, {0.6f, 0.45f, 0.8f}, {0.95f, 0.9f, 0.95f}},
    {ItemId::HalloweenCat, Kind::Cat, {0.2f, 0.1f, 0.25f}, {1.0f, 0.5f, 0.05f}},
};

const char kPetGemMaterial[] = "Materials/PetGem";
const char kPedestalMaterial[] = "Materials/PetPedestal";

// The path holds the numeric id, so id 7 would give "Materials/Pet/7/Fur". Registration and
// BuildModel both go through these helpers, which keeps the two sides in step.
std::string FurPath(ItemId id) { return "Materials/Pet/" + std::to_string(static_cast<int>(id)) + "/Fur"; }
std::string DetailPath(ItemId id) { return "Materials/Pet/" + std::to_string(static_cast<int>(id)) + "/Detail"; }

// Every PetStates value becomes a trigger and a state of the same name, with a transition from any
// state on that trigger. Setting the trigger "Jump" therefore enters Jump whatever the pet was
// doing.
void BuildBrain(AnimatorController& c) {
  for (PetStates s : engine::EnumValues<PetStates>()) c.AddParameter(engine::EnumName(s), AnimatorParameterType::Trigger);
  const int base = c.AddLayer("Base", 1);
  for (PetStates s : engine::EnumValues<PetStates>()) c.AddState(base, engine::EnumName(s));
  c.SetDefaultState(base, "Idle");
  for (PetStates s : engine::EnumValues<PetStates>())
    c.AddTransition(base, AnimatorController::AnyState, engine::EnumName(s)).If(engine::EnumName(s));
  // Behaviours are attached by state name, so these strings must match the enumerator names. A new
  // PetStates value gets its state and trigger from the loops above, but needs a line here to do
  // anything in that state.
  c.AddBehaviour<PetIdleBehavior>(base, "Idle");
  c.AddBehaviour<PetFollowCharacterBehavior>(base, "Follow");
  c.AddBehaviour<PetCollectGemBehavior>(base, "Collect");
  c.AddBehaviour<PetCarryBehavior>(base, "Carry");
  c.AddBehaviour<PetJumpBehavior>(base, "Jump");
  c.AddBehaviour<PetFailBehavior>(base, "Fail");
  c.AddBehaviour<PetWinBehavior>(base, "Win");
  c.AddBehaviour<PetPodiumBehavior>(base, "Podium");
}

// The run poses are bools and the end poses are triggers. A pose transition tests only the bool of
// its target, so no more than one pose bool should be true at a time: with Idle and Running both
// set, the model would keep switching between them. The loop over pose pairs compares pointers,
// which works because both lists name the same constants.
void BuildModelAnimator(AnimatorController& c) {
  using A = PetAnimationController;
  for (const char* pose : {A::kIdle, A::kRunning, A::kCarry, A::kJump}) c.AddParameter(pose, AnimatorParameterType::Bool);
  c.AddParameter(A::kSpeed, AnimatorParameterType::Float);
  for (const char* t : {A::kWin, A::kFail}) c.AddParameter(t, AnimatorParameterType::Trigger);
  const int base = c.AddLayer("Base", 1);
  for (const char* state : {A::kIdle, A::kRunning, A::kCarry, A::kJump}) c.AddState(base, state);
  c.AddState(base, A::kWin, 1.5f);
  c.AddState(base, A::kFail, 1.5f, false);
  c.SetDefaultState(base, A::kIdle);
  // Win and Fail can be entered from anywhere, but no pose bool leads out of them. Going back to
  // the run poses takes more than setting a bool.
  for (const char* t : {A::kWin, A::kFail}) c.AddTransition(base, AnimatorController::AnyState, t).If(t);
  // The end poses hold: only the run poses switch among themselves.
  for (const char* from : {A::kIdle, A::kRunning, A::kCarry, A::kJump})
    for (const char* pose : {A::kIdle, A::kRunning, A::kCarry, A::kJump})
      if (from != pose) c.AddTransition(base, from, pose).If(pose);
}

// A small four-legged figure facing +z, its feet at the origin.
GameObject* BuildModel(GameObject& parent, const PetLook& look, const char* animator = PetPaths::kModelAnimator) {
  // The model carries its item type and id in the ShopExtension, so it can be matched to a shop
  // item without relying on its position among the models.
  GameObject* model = GameObject::Create("Pet_" + std::to_string(static_cast<int>(look.id)), parent.transform());
  auto* extension = model->AddComponent<ShopExtension>();
  extension->TypeId = ItemType::PET;
  extension->ItemId = look.id;
  model->AddComponent<engine::Animator>(AnimatorController::Load(animator));
  // Kept in locals so the strings outlive the c_str() pointers handed to AddPart.
  const std::string fur = FurPath(look.id), detail = DetailPath(look.id);
  const bool tall = look.kind == Kind::Unicorn || look.kind == Kind::Deer;
  // Other heights are measured from the leg length, so the figure stays joined when it changes:
  // the body centre sits at 0.42 on tall pets and 0.30 on the others, the head at 0.58 and 0.46.
  const float legs = tall ? 0.3f : 0.18f;
  // A capsule stands along y, so the quarter turn about x lays it along the z axis the pet faces.
  AddPart(*model, "Body", PrimitiveType::Capsule, {0, legs + 0.12f, 0}, {0.26f, 0.22f, 0.26f}, fur.c_str())
      ->transform()
      ->SetLocalEulerAngles({90, 0, 0});
  // Each leg is centred at half its height, which puts its lower end at y 0.
  for (float x : {-0.08f, 0.08f})
    for (float z : {-0.14f, 0.14f})
      AddPart(*model, "Leg", PrimitiveType::Cube, {x, legs / 2, z}, {0.06f, legs, 0.06f}, fur.c_str());
  GameObject* head =
      AddPart(*model, "Head", PrimitiveType::Sphere, {0, legs + 0.28f, 0.24f}, {0.22f, 0.2f, 0.22f}, fur.c_str());
  // Parts hung on the head are placed in the head's scaled space: z 0.5 is half the head's depth
  // of 0.22, so the nose sits 0.11 in front of its centre.
  AddPart(*head, "Nose", PrimitiveType::Sphere, {0, -0.1f, 0.5f}, {0.25f, 0.25f, 0.25f}, detail.c_str());
  switch (look.kind) {
    case Kind::Dog:
      for (float x : {-0.5f, 0.5f})
        AddPart(*head, "Ear", PrimitiveType::Cube, {x, -0.1f, 0}, {0.15f, 0.6f, 0.35f}, fur.c_str());
      AddPart(*model, "Collar", PrimitiveType::Cylinder, {0, legs + 0.2f, 0.17f}, {0.16f, 0.02f, 0.16f}, detail.c_str());
      break;
    // Cats and foxes share the upright ears; the tail tells them apart.
    case Kind::Cat:
    case Kind::Fox:
      for (float x : {-0.3f, 0.3f})
        AddPart(*head, "Ear", PrimitiveType::Cube, {x, 0.55f, 0}, {0.25f, 0.4f, 0.12f}, fur.c_str());
      break;
    case Kind::Unicorn:
      AddPart(*head, "Horn", PrimitiveType::Cylinder, {0, 0.6f, 0.25f}, {0.08f, 0.3f, 0.08f}, detail.c_str());
      break;
    case Kind::Deer:
      for (float x : {-0.3f, 0.3f})
        AddPart(*head, "Antler", PrimitiveType::Cube, {x, 0.7f, 0}, {0.06f, 0.6f, 0.06f}, detail.c_str());
      break;
  }
  // Foxes and unicorns get the thick tail, but only the fox's takes the detail colour.
  const bool bushy = look.kind == Kind::Fox || look.kind == Kind::Unicorn;
  AddPart(*model, "Tail", PrimitiveType::Capsule, {0, legs + 0.2f, -0.22f},
          bushy ? Vector3{0.12f, 0.14f, 0.12f} : Vector3{0.04f, 0.12f, 0.04f},
          (look.kind == Kind::Fox ? detail : fur).c_str())
      ->transform()
      ->SetLocalEulerAngles({-45, 0, 0});
  model->SetActive(false);  // the spawn shows the worn one
  return model;
}

AudioType Voice(Kind kind) {
  switch (kind) {
    case Kind::Dog: return AudioType::Bark;
    case Kind::Cat: return AudioType::Meow;
    case Kind::Unicorn: return AudioType::UnicornSound;
    case Kind::Fox: return AudioType::FoxSound;
    case Kind::Deer: return AudioType::DeerSound;
  }
  // Every Kind returns above; this covers a value outside the enum.
  return AudioType::Bark;
}

// The showroom pet holds still in the offer, stands idle in the shop and hops once when newly chosen.
void BuildShowroomPetAnimator(AnimatorController& c) {
  // All three poses can be entered from any state by their trigger. Hold and Idle then stay until
  // another trigger arrives.
  for (const char* t : {"Hold", "Idle", "Excited"}) c.AddParameter(t, AnimatorParameterType::Trigger);
  const int base = c.AddLayer("Base", 1);
  c.AddState(base, "Idle");
  c.AddState(base, "Hold");
  c.AddState(base, "Excited", 1, false);
  c.SetDefaultState(base, "Idle");
  for (const char* t : {"Hold", "Idle", "Excited"}) c.AddTransition(base, AnimatorController::AnyState, t).If(t);
  // Excited needs no trigger to end: once it has played through, it falls back to Idle.
  c.AddTransition(base, "Excited", "Idle").ExitTime(1);
}

// Assembles the playable pet: body and brain on the root, the models under "Model", and the pickup
// sensor and voice on children of their own.
void BuildPet(GameObject& root) {
  root.SetLayer(PetManager::kPetLayer);
  auto* box = root.AddComponent<engine::BoxCollider>();
  // With a height of 0.6 centred at 0.3, the box reaches from the feet up to 0.6.
  box->SetCenter({0, 0.3f, 0});
  box->SetSize({0.3f, 0.6f, 0.5f});
  auto* body = root.AddComponent<engine::Rigidbody>();
  // Collisions can push the pet but not tip it over.
  body->SetConstraints(engine::kFreezeRotation);
  body->SetMass(0.5f);
  root.AddComponent<engine::Animator>(AnimatorController::Load(PetPaths::kBrain));
  auto* movement = root.AddComponent<PetMovementController>();
  // This is a bit mask, not a layer number: bit 0 is layer 0, and the overpass bits are added to
  // it.
  movement->JumpLayer = 1 | RunwayLayers::kOverpassMask;
  movement->RayStartOffset = {0, 0.15f, 0};
  movement->JumpHeightOffset = 0.1f;

  GameObject* model = GameObject::Create("Model", root.transform());
  // Every pet's model is created up front and left inactive, so changing pets is a matter of
  // switching models on and off.
  for (const PetLook& look : kPets) BuildModel(*model, look);
  auto* animation = root.AddComponent<PetAnimationController>();
  animation->Model = model->transform();

  GameObject* sensor = GameObject::Create("Detector", root.transform());
  sensor->SetLayer(PetManager::kPetLayer);
  // The sensor is a separate trigger on a child, so its reach of 3 units does not enlarge the
  // solid box on the root.
  auto* trigger = sensor->AddComponent<engine::SphereCollider>();
  trigger->SetRadius(3);
  trigger->SetIsTrigger(true);
  trigger->SetEnabled(false);  // open from the level start to its end
  sensor->AddComponent<PetCollectableDetector>()->Collider = trigger;

  root.AddComponent<PetController>();
  GameObject* voice = GameObject::Create("Voice", root.transform());
  auto* sound = voice->AddComponent<PetSoundController>();
  sound->AudioType = AudioType::Bark;
  sound->AudioVolume = 0.6f;
}

// The pedestal, the trigger box and the sparkle belong to this root, while the pet itself is a
// full instance of the pet template, with its own body, brain and models.
void BuildCollectablePet(GameObject& root) {
  AddPart(root, "Pedestal", PrimitiveType::Cylinder, {0, 0.02f, 0}, {1.1f, 0.02f, 1.1f}, kPedestalMaterial);
  auto* box = root.AddComponent<engine::BoxCollider>();
  // The box spans y 0 to 1.2, starting at the ground, and as a trigger it lets the character pass
  // through.
  box->SetCenter({0, 0.6f, 0});
  box->SetSize({1.2f, 1.2f, 1.2f});
  box->SetIsTrigger(true);
  auto* spawner = GameObject::Create("Sparkle", root.transform())->AddComponent<ParticleSpawner>();
  spawner->transform()->SetLocalPosition({0, 0.5f, 0});
  spawner->particleKey = ParticleKeys::PetCollect;
  spawner->SpawnOnEnable = true;
  // The loaded template is dereferenced directly, so kPet must be registered before this builder
  // runs. RegisterPetContent registers it ahead of this template.
  GameObject* pet = engine::Instantiate(*Resources::Load<engine::Template>(PetPaths::kPet), root.transform());
  pet->transform()->SetLocalEulerAngles({0, 180, 0});  // facing the character coming down the runway
  auto* collectable = root.AddComponent<InGameCollectablePet>();
  collectable->PetController = pet->GetComponent<PetController>();
  collectable->Collider = box;
  collectable->Particle = spawner;
}

// Has the Gem component, wired to its box and burst, with PetGem added on the same object.
void BuildPetGem(GameObject& root) {
  AddPart(root, "Gem", PrimitiveType::Sphere, {0, 0.5f, 0}, {0.45f, 0.6f, 0.45f}, kPetGemMaterial);
  auto* box = root.AddComponent<engine::BoxCollider>();
  box->SetCenter({0, 0.5f, 0});
  box->SetSize({0.6f, 0.8f, 0.6f});
  box->SetIsTrigger(true);
  auto* gem = root.AddComponent<Gem>();
  gem->collider = box;
  auto* burst = GameObject::Create("Burst", root.transform())->AddComponent<ParticleSpawner>();
  burst->transform()->SetLocalPosition({0, 0.6f, 0});
  // Must match ParticleKeys::GemCollect; a change to that key has to be repeated here.
  burst->particleKey = "GemCollect";
  gem->particle = burst;
  root.AddComponent<PetGem>();
}

}  // namespace

void BuildShowroomPetModels(GameObject& parent) {
  // BuildModel uses the materials and the showroom controller by path, so they have to be
  // registered first.
  RegisterPetContent();
  for (const PetLook& look : kPets) {
    GameObject* model = BuildModel(parent, look, PetPaths::kShowroomAnimator);
    auto* extension = model->GetComponent<ShopExtension>();
    // The offer view brings the pet forward and turns it a little towards the camera; the tall ones stand smaller.
    const bool tall = look.kind == Kind::Unicorn || look.kind == Kind::Deer;
    extension->OfferPos = {0, 0, 0.1f};
    extension->OfferRot = {0, -20, 0};
    // Unicorns and deer are shown at 0.8 of their size, the others at full size.
    extension->OfferScale = Vector3::One() * (tall ? 0.8f : 1.0f);
    auto* voice = model->AddComponent<PetSoundController>();
    voice->AudioType = Voice(look.kind);
    voice->SetEnabled(false);  // only its voice is read here: the showroom plays it on the pet page
  }
}

void RegisterPetContent() {
  static bool registered = false;
  // The showroom builder calls this on each run, so later calls return before registering anything
  // twice.
  if (registered) return;
  registered = true;
  RegisterColorMaterial(kPetGemMaterial, "PetGem", {0.75f, 0.55f, 0.98f});
  RegisterColorMaterial(kPedestalMaterial, "PetPedestal", {1.0f, 0.85f, 0.95f});
  // Two materials per pet, stored under the same id-based paths that BuildModel asks for.
  for (const PetLook& look : kPets) {
    const std::string id = std::to_string(static_cast<int>(look.id));
    RegisterColorMaterial(FurPath(look.id), "Pet " + id, look.fur);
    RegisterColorMaterial(DetailPath(look.id), "Pet detail " + id, look.detail);
  }
  // Controllers come before the templates whose builders load them.
  AnimatorController::Register(PetPaths::kBrain, BuildBrain);
  AnimatorController::Register(PetPaths::kModelAnimator, BuildModelAnimator);
  AnimatorController::Register(PetPaths::kShowroomAnimator, BuildShowroomPetAnimator);
  Resources::RegisterTemplate(PetPaths::kPet, BuildPet);
  Resources::RegisterTemplate(PetPaths::kCollectablePet, BuildCollectablePet);
  Resources::RegisterTemplate(PetPaths::kPetGem, BuildPetGem);
}

}  // namespace pruxa

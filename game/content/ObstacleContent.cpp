/*
 * Registers the obstacle templates of the level: each builder fills an empty root with primitive
 * parts, colliders and the component that drives them, and sets starting values.
 * RegisterObstacleContent does its work once, setting up the camera presets, then the materials,
 * door colours and curve, then the templates. Builders and asset factories find what they need by
 * path through Resources, so those registrations have to be in place before a template is built.
 * The door puzzle refers to the door, button and barricade templates in the same way, and
 * CreateScaledObstacleManager shares the pulse material with the pulse templates.
 */
#include "game/content/ObstacleContent.h"

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/content/CameraContent.h"
#include "game/content/MaterialPalette.h"
#include "game/content/PrimitivePart.h"
#include "game/core/AnimationCurveAsset.h"
#include "game/gameplay/obstacles/BallObstacleManager.h"
#include "game/gameplay/obstacles/DoorButtonController.h"
#include "game/gameplay/obstacles/DoorColor.h"
#include "game/gameplay/obstacles/DoorController.h"
#include "game/gameplay/obstacles/DoorPuzzleManager.h"
#include "game/gameplay/obstacles/EdgeSaver.h"
#include "game/gameplay/obstacles/Jumper.h"
#include "game/gameplay/obstacles/MovingCylinderTrigger.h"
#include "game/gameplay/obstacles/ObstacleDataSavers.h"
#include "game/gameplay/obstacles/ObstacleMover.h"
#include "game/gameplay/obstacles/ObstacleScaler.h"
#include "game/gameplay/motion/RailController.h"
#include "game/gameplay/obstacles/RotatingObstacle.h"
#include "game/gameplay/obstacles/ScaledObstacleManager.h"
#include "game/gameplay/obstacles/Seesaw.h"

namespace pruxa {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Resources;
using engine::Vector3;
using P = ObstaclePaths;

namespace {

// Plain materials of these templates; their colours are in assets/Palettes/Obstacle.json.
const char* const kMaterials[] = {
    "Materials/Mover", "Materials/MoverRail", "Materials/Turntable", "Materials/Ramp", "Materials/Launcher",
    "Materials/Ball", "Materials/Figure", "Materials/Plank", "Materials/Barricade",
};

// The door colours, in table order: door material, button material.
struct DoorPaint {
  // Part of the material paths and of the "Doors/" asset path. BuildDoor and BuildButton spell out
  // the Red paths, so renaming that row means changing them too.
  const char* name;
  Color door;
  Color button;
};
// The row order becomes the order of the colour table made in RegisterAssets, so a row inserted in
// the middle shifts the index of those after it.
const DoorPaint kDoorPaints[] = {
    {"Red", {0.85f, 0.15f, 0.2f}, {1.0f, 0.3f, 0.35f}},
    {"Blue", {0.15f, 0.35f, 0.9f}, {0.3f, 0.5f, 1.0f}},
    {"Green", {0.15f, 0.7f, 0.3f}, {0.3f, 0.9f, 0.45f}},
    {"Yellow", {0.95f, 0.8f, 0.1f}, {1.0f, 0.9f, 0.3f}},
};

// For the Red row this gives "Materials/Door/Red", or "Materials/Door/RedButton" for the button.
// Registration and lookup both go through here, which keeps their paths equal.
std::string DoorMaterialPath(const DoorPaint& p, bool button) {
  return std::string("Materials/Door/") + p.name + (button ? "Button" : "");
}

// A kinematic body takes part in collisions but is moved by code, so hits and gravity do not push
// the obstacle off its course.
engine::Rigidbody* AddKinematicBody(GameObject& go) {
  auto* body = go.AddComponent<engine::Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  return body;
}

// A block sliding across the runway on a visible rail; the level sets the distance and speed.
void BuildSlider(GameObject& root) {
  // The bed is centred at half of the default targetOffset of 3 and is 4 long, so it spans x -0.5
  // to 3.5. That just holds the block at both ends: about -0.5 to 0.5 at the start and 2.5 to 3.5
  // at offset 3. Another default offset needs a new centre and length here and on the visible
  // rail.
  AddBox(root, {1.5f, 0.01f, 0}, {4, 0.02f, 0.3f}, false);  // the rail bed
  GameObject* rail = AddPart(root, "Rail", PrimitiveType::Cube, {1.5f, 0.02f, 0}, {4, 0.04f, 0.3f}, "Materials/MoverRail");
  GameObject* body = GameObject::Create("Body", root.transform());
  // At 0.99 instead of 1, blocks placed one unit apart keep a gap of 0.01 and do not touch.
  AddPart(*body, "Block", PrimitiveType::Cube, {0, 0.5f, 0}, {0.99f, 0.99f, 0.99f}, "Materials/Mover");
  AddBox(*body, {0, 0.5f, 0}, {0.99f, 0.99f, 0.99f}, false);
  AddKinematicBody(*body);
  auto* mover = body->AddComponent<ObstacleMover>();
  mover->rail = rail->transform();
  mover->targetOffset = 3;
  mover->speed = 2;
}

// A disc turning under the character with two bars on it; gems and obstacles it touches turn with it.
void BuildTurntable(GameObject& root) {
  AddBox(root, {0, -0.01f, 0}, {4, 0.02f, 4}, false);
  GameObject* disc = GameObject::Create("Cylinder", root.transform());
  // A cylinder part is 2 high at scale 1, so its y scale is half its height: 0.02 here makes a
  // disc 0.04 thick, resting on the floor at y 0.
  AddPart(*disc, "Disc", PrimitiveType::Cylinder, {0, 0.02f, 0}, {4, 0.02f, 4}, "Materials/Turntable");
  // Each bar is 1.4 long around x -1 or 1, so it reaches from 0.3 to 1.7 off the centre: a gap of
  // 0.6 stays open in the middle and 0.3 at the rim. As children of the disc they turn with it.
  for (float side : {-1.0f, 1.0f}) {
    GameObject* bar = AddPart(*disc, "Bar", PrimitiveType::Cube, {side, 0.2f, 0}, {1.4f, 0.4f, 0.25f},
                              "Materials/Obstacle");
    bar->SetTag(MovingCylinderTrigger::_obstacleHolder);
    // A unit box, because the part's own scale already stretches it to 1.4 by 0.4 by 0.25. The
    // other boxes of size 1 added to a scaled part work the same way; real sizes there would be
    // scaled twice.
    AddBox(*bar, {}, {1, 1, 1}, false);
  }
  auto* cylinder = root.AddComponent<MovingPlatformCylinder>();
  cylinder->CylinderTransform = disc->transform();
  cylinder->rotationSide = MovingRotation::Right;
  cylinder->degreePerSecond = 45;
  GameObject* gems = GameObject::Create("Gems", root.transform());
  auto* catcher = root.AddComponent<MovingCylinderTrigger>();
  catcher->CylinderTransform = disc->transform();
  catcher->GemsTransform = gems->transform();
  // The trigger fills the space from y 0 to 1 over the whole disc. It sits on the root, next to
  // the catcher, and so does not turn.
  AddBox(root, {0, 0.5f, 0}, {4, 1, 4}, true);
}

// A post with a sweeping arm, one layer high and one unit deep until the level asks for more.
void BuildWiper(GameObject& root) {
  AddBox(root, {0, 0.25f, 0}, {0.5f, 0.5f, 0.5f}, false);  // the post
  GameObject* post = GameObject::Create("Post", root.transform());
  GameObject* postLayer = AddPart(*post, "PostLayer", PrimitiveType::Cylinder, {0, 0, 0}, {0.5f, 0.5f, 0.5f},
                                  "Materials/MoverRail");
  GameObject* arm = GameObject::Create("Arm", root.transform());
  // Centred at half its length, the arm runs from x 0 to 2.5. Its inner end lies on the axis of
  // the parent that gets turned, so it sweeps around the post instead of spinning about its own
  // middle.
  GameObject* armLayer = AddPart(*arm, "ArmLayer", PrimitiveType::Cube, {1.25f, 0.5f, 0}, {2.5f, 0.5f, 1},
                                 "Materials/Obstacle");
  AddBox(*armLayer, {}, {1, 1, 1}, false);
  auto* wiper = root.AddComponent<RotatingObstacle>();
  wiper->CylinderTransform = arm->transform();
  wiper->CylinderHolderTransform = post->transform();
  wiper->Cube = armLayer;
  wiper->Cylinder = postLayer;
  wiper->rotationSide = MovingRotation::Right;
  wiper->degreePerSecond = 50;
  wiper->RotationDegreeLimit = 90;
  root.AddComponent<WiperDataSaver>();
}

// A gate swinging out to its angle and back.
void BuildSwingGate(GameObject& root) {
  AddBox(root, {-2, 0.7f, 0}, {0.3f, 1.4f, 0.3f}, false);  // the hinge post
  GameObject* hinge = GameObject::Create("Hinge", root.transform());
  // The hinge stands at the gate's left end and is what turns. The gate is 3 long and centred 1.5
  // from it, so when closed it covers x -2 to 1 and leaves the last unit of a runway 4 wide open.
  hinge->transform()->SetLocalPosition({-2, 0, 0});
  GameObject* gate = AddPart(*hinge, "Gate", PrimitiveType::Cube, {1.5f, 0.6f, 0}, {3, 1.2f, 0.3f},
                             "Materials/Obstacle");
  AddBox(*gate, {}, {1, 1, 1}, false);
  AddPart(root, "HingePost", PrimitiveType::Cylinder, {-2, 0.7f, 0}, {0.3f, 0.7f, 0.3f}, "Materials/MoverRail");
  auto* swing = root.AddComponent<RotatingObstacle>();
  swing->CylinderTransform = hinge->transform();
  swing->rotationSide = MovingRotation::HalfTour;
  swing->HalfTourAngle = 90;
  swing->RotationSpeeds = {60, 40};
  swing->degreePerSecond = 60;
  root.AddComponent<ObstacleBoxDataSaver>();
}

// A wall piece that widens and narrows in step with every other of the same pulse.
void BuildPulse(GameObject& root, bool doubleSided) {
  // The single-sided piece is anchored at x -1.5, the double-sided one at the centre.
  AddBox(root, {doubleSided ? 0.0f : -1.5f, 0.01f, 0}, {0.3f, 0.02f, 1}, false);  // the fixed foot
  GameObject* body = GameObject::Create("Body", root.transform());
  body->transform()->SetLocalPosition({doubleSided ? 0.0f : -1.5f, 0, 0});
  // The block's offset decides which way it grows when the body is scaled in x. Offset 0.5 puts
  // the left face almost on the body's origin, so at scale 2 the block covers about 0 to 2 and
  // grows to the right alone; offset 0 makes it grow equally to both sides.
  GameObject* block = AddPart(*body, "Block", PrimitiveType::Cube, {doubleSided ? 0.0f : 0.5f, 0.5f, 0},
                              {0.99f, 0.99f, 0.99f}, P::kPulseMaterial);
  AddBox(*block, {}, {1, 1, 1}, false);
  auto* scaler = body->AddComponent<ObstacleScaler>();
  scaler->data = {2.5f, 2.5f};
  scaler->Renderer = block->GetComponent<engine::MeshRenderer>();
  scaler->doubleSided = doubleSided;
}

// A plank on a pivot that tips to the other side when stepped on.
void BuildSeesaw(GameObject& root) {
  AddBox(root, {0, 0.25f, 0}, {0.6f, 0.5f, 0.6f}, false);  // the base
  AddPart(root, "Base", PrimitiveType::Cube, {0, 0.25f, 0}, {0.6f, 0.5f, 0.6f}, "Materials/MoverRail");
  GameObject* pivot = GameObject::Create("Pivot", root.transform());
  pivot->transform()->SetLocalPosition({0, 0.5f, 0});
  pivot->transform()->SetLocalEulerAngles({-15, 0, 0});
  AddPart(*pivot, "Plank", PrimitiveType::Cube, {0, 0.05f, 0}, {3, 0.1f, 8}, "Materials/Plank");
  // Collider and rigidbody sit on the pivot, not on the root, so the surface she stands on tilts
  // together with the visible plank.
  AddBox(*pivot, {0, 0.05f, 0}, {3, 0.1f, 8}, false);
  auto* plank = AddKinematicBody(*pivot);
  GameObject* anchor = GameObject::Create("Anchor", pivot->transform());
  auto* seesaw = root.AddComponent<Seesaw>();
  seesaw->seesaw = plank;
  seesaw->anchor = anchor->transform();
  seesaw->rotateDuration = 0.6f;
  seesaw->ease = Resources::Load<AnimationCurveAsset>(P::kSeesawCurve);
  // This trigger is on the root and stays level while the plank tips. It is 1 deep around the
  // pivot, so it is met in the middle of the plank's 8 units, not at its near end.
  AddBox(root, {0, 1, 0}, {3, 2, 1}, true);
}

// Two rails with a trigger box over each, set apart by the level.
void BuildRails(GameObject& root) {
  AddBox(root, {0, -0.01f, 5}, {4, 0.02f, 10}, false);
  auto* rails = root.AddComponent<RailController>();
  // Index 0 is the right rail with the entry trigger at z 0, index 1 the left rail with the exit
  // trigger at z 10. The controller's two arrays are filled in that order.
  for (int i = 0; i < 2; ++i) {
    GameObject* rail = GameObject::Create(i == 0 ? "RailRight" : "RailLeft", root.transform());
    // Turned 90 degrees about x, the upright cylinder lies along z; its y scale of 5 makes it 10
    // long, from z 0 to 10 around its centre at 5.
    AddPart(*rail, "Bar", PrimitiveType::Cylinder, {0, 0.3f, 5}, {0.15f, 5, 0.15f}, "Materials/MoverRail")
        ->transform()
        ->SetLocalEulerAngles({90, 0, 0});
    rails->rails[i] = rail->transform();
    GameObject* trigger = GameObject::Create(i == 0 ? "EnterTrigger" : "ExitTrigger", root.transform());
    trigger->transform()->SetLocalPosition({0, 0.5f, i == 0 ? 0.0f : 10.0f});
    rails->triggers[i] = AddBox(*trigger, {}, {4, 1, 0.5f}, true);
  }
  rails->space = 1;
  // Called last, once both rails and the space are set: the bars are built at x 0 and nothing else
  // here moves them apart.
  rails->UpdateRailOpening();
}

// Side edges of a runway piece, each shown by the level.
void BuildEdges(GameObject& root) {
  AddBox(root, {0, -0.01f, 5}, {4, 0.02f, 10}, false);
  auto* edges = root.AddComponent<EdgeSaver>();
  for (float side : {-1.0f, 1.0f}) {
    GameObject* edge = GameObject::Create(side < 0 ? "LeftEdge" : "RightEdge", root.transform());
    // With a width of 0.2, a centre at 2.1 puts the edge from 2.0 to 2.2, just outside the floor's
    // half width of 2.
    edge->transform()->SetLocalPosition({side * 2.1f, 0, 0});
    AddPart(*edge, "Edge", PrimitiveType::Cube, {0, 0.05f, 5}, {0.2f, 0.3f, 10}, "Materials/EdgeMaterial");
    (side < 0 ? edges->leftEdge : edges->rightEdge) = edge->transform();
  }
}

// A ramp with a spring plate, a trigger at its lip and a landing target ahead.
void BuildJumpRamp(GameObject& root) {
  // The collider is a level box with its top at y 0.5; the tilt below applies to the visible ramp
  // alone.
  AddBox(root, {0, 0.25f, 1}, {4, 0.5f, 2}, false);  // the ramp
  AddPart(root, "Ramp", PrimitiveType::Cube, {0, 0.25f, 1}, {4, 0.5f, 2}, "Materials/Ramp")
      ->transform()
      ->SetLocalEulerAngles({-12, 0, 0});
  GameObject* spring = AddPart(root, "Spring", PrimitiveType::Cube, {0, 0.55f, 1.8f}, {3, 0.08f, 0.4f},
                               "Materials/StartLine");
  auto* pop = spring->AddComponent<engine::Animation>();
  engine::AnimationClip clip;
  clip.name = "Pop";
  clip.length = 0.4f;
  // Both ends hold the spring's resting height of 0.55, so the plate finishes where it started.
  // Moving the spring part in y means changing these two values as well.
  clip.SetCurve("", "localPosition.y", engine::AnimationCurve::Linear(0, 0.55f, 0.4f, 0.55f));
  // Adds the peak to the curve just set: up to 0.9 at 0.15 seconds, a rise of 0.35, then back down
  // by 0.4. It relies on that curve being the last in the clip, so it must follow SetCurve
  // directly.
  clip.curves.back().curve.AddKey(0.15f, 0.9f);
  pop->AddClip(clip);
  pop->SetPlayAutomatically(false);
  GameObject* target = GameObject::Create("Target", root.transform());
  target->transform()->SetLocalPosition({0, 0, 15});
  AddPart(*target, "Mark", PrimitiveType::Cylinder, {0, 0.01f, 0}, {1.5f, 0.01f, 1.5f}, "Materials/Ramp");
  auto* jumper = root.AddComponent<Jumper>();
  jumper->TargetObject = target->transform();
  jumper->JumpAnimations.push_back(pop);
  jumper->DefaultCameraConfig = Resources::Load<NewCameraConfig>(CameraPaths::kGameplay);
  jumper->JumperCameraConfig = Resources::Load<NewCameraConfig>(P::kJumpCamera);
  // Spans z 1.75 to 2.25, around the ramp's far end at z 2.
  AddBox(root, {0, 1, 2}, {4, 2, 0.5f}, true);
}

// One thrown object per campaign, each hidden under the hole until the launcher picks it.
void AddThrown(GameObject& hole, BallObstacleManager& launcher, DSType type, bool figure) {
  GameObject* holder = GameObject::Create("Obstacle_" + engine::EnumName(type), hole.transform());
  // The inactive holder is what hides the object. Position alone would not: with the object at y
  // -1, a ball 1.2 across still reaches 0.2 above the hole's origin.
  holder->SetActive(false);
  GameObject* thrown = GameObject::Create("Thrown", holder->transform());
  thrown->transform()->SetLocalPosition({0, -1, 0});
  if (figure) {
    AddPart(*thrown, "Body", PrimitiveType::Capsule, {0, 0.9f, 0}, {0.6f, 0.9f, 0.6f}, "Materials/Figure");
    AddPart(*thrown, "Head", PrimitiveType::Sphere, {0, 2.0f, 0}, {0.5f, 0.5f, 0.5f}, "Materials/Figure");
    AddBox(*thrown, {0, 1, 0}, {0.8f, 2, 0.8f}, false);
  } else {
    AddPart(*thrown, "Ball", PrimitiveType::Sphere, {0, 0.6f, 0}, {1.2f, 1.2f, 1.2f}, "Materials/Ball");
    thrown->AddComponent<engine::SphereCollider>()->SetCenter({0, 0.6f, 0});
  }
  auto* body = thrown->AddComponent<engine::Rigidbody>();
  // Unlike the movers' bodies this one is not kinematic, so velocity and hits move it; without
  // gravity it is not pulled down in flight.
  body->SetUseGravity(false);
  launcher.Obstacles.push_back({type, body, figure});
}

// A hatch in the runway that opens and sends a ball (or the campaign's figure) at the character.
void BuildBallLauncher(GameObject& root) {
  auto* launcher = root.AddComponent<BallObstacleManager>();
  GameObject* marker = AddPart(root, "Marker", PrimitiveType::Cube, {0, 1, 0}, {1, 2, 1}, "Materials/Launcher");
  launcher->Renderer = marker->GetComponent<engine::MeshRenderer>();
  GameObject* hole = GameObject::Create("Hole", root.transform());
  AddPart(*hole, "Rim", PrimitiveType::Cylinder, {0, 0.01f, 0}, {1.6f, 0.01f, 1.6f}, "Materials/Launcher");
  GameObject* cap = GameObject::Create("Cap", hole->transform());
  // The cap's origin lies on the rim's far edge, at the rim's radius of 0.8, and the lid is set
  // back by the same 0.8 to cover the hole. Turning the cap therefore swings the lid open about
  // that edge; the two offsets must stay equal and opposite.
  cap->transform()->SetLocalPosition({0, 0.02f, 0.8f});
  AddPart(*cap, "Lid", PrimitiveType::Cube, {0, 0, -0.8f}, {1.6f, 0.04f, 1.6f}, "Materials/Launcher");
  GameObject* mask = AddPart(*hole, "Mask", PrimitiveType::Cylinder, {0, 0.005f, 0}, {1.5f, 0.005f, 1.5f},
                             "Materials/MoverRail");
  mask->SetActive(false);
  launcher->Cap = cap->transform();
  launcher->Hole = hole->transform();
  launcher->Mask = mask;
  launcher->BallSpeed = 8;
  // Every value of DSType gets an entry, so a newly added one throws a ball unless it is named
  // here as a figure.
  for (DSType type : engine::EnumValues<DSType>())
    AddThrown(*hole, *launcher, type, type == DSType::FantasyIsland || type == DSType::Halloween);
  // Lies 8 units before the hatch, so the launcher is triggered while she is still on her way to
  // it.
  AddBox(root, {0, 1, -8}, {4, 2, 0.5f}, true);
}

// A panel 2 wide, centred one unit from a hinge at x -1, so it closes x -1 to 1 and swings about
// its left edge. The collider is on the root and does not swing with the panel; the controller
// holds a reference to it.
void BuildDoor(GameObject& root) {
  GameObject* hinge = GameObject::Create("Hinge", root.transform());
  hinge->transform()->SetLocalPosition({-1, 0, 0});
  GameObject* panel = AddPart(*hinge, "Panel", PrimitiveType::Cube, {1, 1.25f, 0}, {2, 2.5f, 0.2f},
                              "Materials/Door/Red");
  auto* door = root.AddComponent<DoorController>();
  door->renderer = panel->GetComponent<engine::MeshRenderer>();
  door->door = hinge->transform();
  door->collider = AddBox(root, {0, 1.25f, 0}, {2, 2.5f, 0.2f}, false);
}

// A floor button. The base is 0.04 high and the plate spans y 0.04 to 0.16, so the plate rests
// exactly on it.
void BuildButton(GameObject& root) {
  AddPart(root, "Base", PrimitiveType::Cylinder, {0, 0.02f, 0}, {1.2f, 0.02f, 1.2f}, "Materials/MoverRail");
  GameObject* plate = AddPart(root, "Plate", PrimitiveType::Cylinder, {0, 0.1f, 0}, {1, 0.06f, 1},
                              "Materials/Door/RedButton");
  GameObject* sparkle = GameObject::Create("Sparkle", root.transform());
  auto* burst = sparkle->AddComponent<engine::ParticleSystem>();
  // The burst waits to be played and runs once: 50 particles a second for 0.4 seconds gives about
  // 20, the last of them gone after roughly 0.9 seconds.
  burst->Main().playOnAwake = false;
  burst->Main().loop = false;
  burst->Main().duration = 0.4f;
  burst->Main().startLifetime = 0.5f;
  burst->Emission().rateOverTime = 50.0f;
  auto* button = root.AddComponent<DoorButtonController>();
  button->button = plate->GetComponent<engine::MeshRenderer>();
  button->particle = burst;
  button->buttonPressOffset = 0.03f;
  AddBox(root, {0, 0.5f, 0}, {1, 1, 1}, true);
}

// One box stands in for bar and legs. It is 0.8 high and 0.3 deep, slightly more than the visible
// parts, and also closes the space under the bar.
void BuildBarricade(GameObject& root) {
  AddPart(root, "Bar", PrimitiveType::Cube, {0, 0.6f, 0}, {1.5f, 0.3f, 0.2f}, "Materials/Barricade");
  for (float side : {-1.0f, 1.0f})
    AddPart(root, "Leg", PrimitiveType::Cube, {side * 0.6f, 0.35f, 0}, {0.1f, 0.7f, 0.1f}, "Materials/MoverRail");
  AddBox(root, {0, 0.4f, 0}, {1.5f, 0.8f, 0.3f}, false);
}

// The puzzle itself: its templates, the colour table and a pusher block the level may show.
void BuildDoorPuzzle(GameObject& root) {
  AddBox(root, {0, 0.01f, 0}, {4, 0.02f, 0.3f}, false);  // the sill
  auto* puzzle = root.AddComponent<DoorPuzzleManager>();
  puzzle->colorSerializer = Resources::Load<DoorColorSerializer>(P::kDoorColors);
  // These are handed over as templates, not as built objects, so a puzzle starts with no doors,
  // buttons or barricades of its own.
  puzzle->doorTemplate = Resources::Load<engine::Template>(P::kDoor);
  puzzle->buttonTemplate = Resources::Load<engine::Template>(P::kButton);
  puzzle->barricadeTemplate = Resources::Load<engine::Template>(P::kBarricade);
  GameObject* pusher = AddPart(root, "Pusher", PrimitiveType::Cube, {1.5f, 0.5f, 0}, {1, 1, 1}, "Materials/Mover");
  AddBox(*pusher, {}, {1, 1, 1}, false);
  // Built in every puzzle but switched off; the manager's reference is the way to reach it and
  // turn it on.
  pusher->SetActive(false);
  puzzle->pusher = pusher;
}

// The factories run on load, not here, and they chain: the colour table loads each "Doors/" asset,
// which loads its two materials. The paths built here and inside the factories must therefore
// match.
void RegisterAssets() {
  MaterialPalette::Register("Palettes/Obstacle", kMaterials);
  RegisterColorMaterial(P::kPulseMaterial, "PulsingObstacle", {0.9f, 0.2f, 0.45f});
  for (const DoorPaint& p : kDoorPaints) {
    RegisterColorMaterial(DoorMaterialPath(p, false), std::string("Door") + p.name, p.door);
    RegisterColorMaterial(DoorMaterialPath(p, true), std::string("Button") + p.name, p.button);
    Resources::RegisterAsset<DoorColor>(std::string("Doors/") + p.name, [p] {
      auto color = std::make_unique<DoorColor>();
      color->SetName(p.name);
      color->DoorMaterial = Resources::Load<engine::Material>(DoorMaterialPath(p, false));
      color->ButtonMaterial = Resources::Load<engine::Material>(DoorMaterialPath(p, true));
      return color;
    });
  }
  Resources::RegisterAsset<DoorColorSerializer>(P::kDoorColors, [] {
    auto table = std::make_unique<DoorColorSerializer>();
    for (const DoorPaint& p : kDoorPaints) table->colors.push_back(Resources::Load<DoorColor>(std::string("Doors/") + p.name));
    return table;
  });
  Resources::RegisterAsset<AnimationCurveAsset>(P::kSeesawCurve, [] {
    auto curve = std::make_unique<AnimationCurveAsset>();
    // Runs from 0 to 1 over a time of 0 to 1 with a soft start and end; the seesaw sets its
    // duration separately.
    curve->Curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    return curve;
  });
}

}  // namespace

void RegisterObstacleContent() {
  static bool registered = false;
  if (registered) return;
  // Set before the work starts, so a call that comes back here during registration returns at
  // once.
  registered = true;
  RegisterCameraContent();  // the jump's camera preset is a camera data asset
  RegisterAssets();
  Resources::RegisterTemplate(P::kSlider, BuildSlider);
  Resources::RegisterTemplate(P::kTurntable, BuildTurntable);
  Resources::RegisterTemplate(P::kWiper, BuildWiper);
  Resources::RegisterTemplate(P::kSwingGate, BuildSwingGate);
  // A template builder takes just the root, so the lambdas fix which of the two pulse shapes is
  // built.
  Resources::RegisterTemplate(P::kPulse, [](GameObject& r) { BuildPulse(r, false); });
  Resources::RegisterTemplate(P::kPulseDoubleSided, [](GameObject& r) { BuildPulse(r, true); });
  Resources::RegisterTemplate(P::kSeesaw, BuildSeesaw);
  Resources::RegisterTemplate(P::kRails, BuildRails);
  Resources::RegisterTemplate(P::kEdges, BuildEdges);
  Resources::RegisterTemplate(P::kJumpRamp, BuildJumpRamp);
  Resources::RegisterTemplate(P::kBallLauncher, BuildBallLauncher);
  Resources::RegisterTemplate(P::kDoor, BuildDoor);
  Resources::RegisterTemplate(P::kButton, BuildButton);
  Resources::RegisterTemplate(P::kBarricade, BuildBarricade);
  Resources::RegisterTemplate(P::kDoorPuzzle, BuildDoorPuzzle);
}

GameObject* CreateScaledObstacleManager() {
  // Makes the pulse material loadable even when this is the first call into the content; later
  // calls return at once.
  RegisterObstacleContent();
  GameObject* go = GameObject::Create("ScaledObstacleManager");
  // The same material the pulse blocks are built with; keep the two paths the same.
  go->AddComponent<ScaledObstacleManager>()->baseMaterial = Resources::Load<engine::Material>(P::kPulseMaterial);
  return go;
}

}  // namespace pruxa

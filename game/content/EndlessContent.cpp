/*
 * Builds the gate and the rival marker of the endless run out of primitive parts and sets up a
 * manager's object for such a run. The two builder functions are registered under paths, and the
 * setup loads the templates back by those same paths, so registration has to come first. While
 * assembling its object, a builder also fills the lists of the component on the root with the
 * parts that component works with. The setup then adds the map, difficulty and speed components to
 * the manager's object and hands the manager what it refers to.
 */
#include "game/content/EndlessContent.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/content/ParticleContent.h"
#include "game/content/ScreenParts.h"
#include "game/content/PrimitivePart.h"
#include "game/core/AnimationCurveAsset.h"
#include "game/modes/EndlessManager.h"
#include "game/modes/endless/DifficultySetter.h"
#include "game/modes/endless/EndlessMapManager.h"
#include "game/modes/endless/EndlessRunCheckpoint.h"
#include "game/modes/endless/EndlessSegmentLists.h"
#include "game/modes/endless/EndlessSpeedController.h"
#include "game/modes/endless/ScoreCheckPoint.h"
#include "game/modes/endless/SerializedSegment.h"

namespace pruxa {

using engine::GameObject;
using engine::PrimitiveType;

namespace {

constexpr float kWidth = 4;  // the runway's

// An arch across the runway with a trigger the width of the runway, two heart panels edge-on until opened and a
// lamp on a holder at each post, its light off until the gate opens.
void BuildEndlessCheckpoint(GameObject& root) {
  // The box is centred at height 1 and is 2 high, so it reaches from the ground to y = 2, below
  // the arch at 2.9.
  AddBox(root, {0, 1.0f, 0}, {kWidth, 2, 0.5f}, true);
  auto* gate = root.AddComponent<endless::EndlessRunCheckpoint>();
  AddPart(root, "Arch", PrimitiveType::Cube, {0, 2.9f, 0}, {kWidth + 0.4f, 0.25f, 0.25f}, "Materials/Effects/Gate");
  AddPart(root, "Banner", PrimitiveType::Cube, {0, 3.25f, 0}, {2.2f, 0.45f, 0.08f}, "Materials/Effects/Heart");
  for (float side : {-1.0f, 1.0f}) {
    // Half the width plus 0.15 puts the posts at x = -2.15 and 2.15. Being 0.25 wide, their inner
    // faces are at 2.025, just outside the runway's edge at 2.
    AddPart(root, side < 0 ? "PostL" : "PostR", PrimitiveType::Cube, {side * (kWidth / 2 + 0.15f), 1.45f, 0},
            {0.25f, 2.9f, 0.25f}, "Materials/Effects/Gate");
    GameObject* holder = GameObject::Create(side < 0 ? "HolderL" : "HolderR", root.transform());
    holder->transform()->SetLocalPosition({side * (kWidth / 2 + 0.15f), 3.05f, 0});
    GameObject* lamp =
        AddPart(*holder, "Lamp", PrimitiveType::Sphere, {0, 0.25f, 0}, {0.35f, 0.35f, 0.35f}, "Materials/Effects/Gate");
    GameObject* light = GameObject::Create("Light", lamp->transform());
    light->AddComponent<engine::Light>()->SetIntensity(0.9f);
    light->SetActive(false);
    // The list takes the lamp rather than its light, so the hidden light has to be reached as the
    // lamp's child.
    gate->_lambList.push_back(lamp->transform());
    for (float y : {1.2f, 2.2f}) {
      GameObject* panel = AddPart(root, side < 0 ? "HeartL" : "HeartR", PrimitiveType::Cube,
                                  {side * 1.25f, y, 0}, {0.7f, 0.7f, 0.05f}, "Materials/Effects/Heart");
      // The quarter turn points the 0.05 thin side along the runway's width, so the panel leaves
      // the way through open.
      panel->transform()->SetLocalEulerAngles({0, 90, 0});
      // The left side is built first and the lower panel before the upper, so entries 0 and 1 are
      // the left pair and 2 and 3 the right.
      gate->_heartPanelList.push_back(panel->transform());
    }
  }
}

// A rival's marker across the runway: two posts and a banner, with her name and score on a world-space board
// over it.
void BuildScoreCheckPoint(GameObject& root) {
  auto* point = root.AddComponent<endless::ScoreCheckPoint>();
  for (float side : {-1.0f, 1.0f})
    AddPart(root, side < 0 ? "PostL" : "PostR", PrimitiveType::Cube, {side * (kWidth / 2 + 0.1f), 1.6f, 0},
            {0.12f, 3.2f, 0.12f}, "Materials/Effects/Gate");
  AddPart(root, "Banner", PrimitiveType::Cube, {0, 3.0f, 0}, {kWidth + 0.2f, 0.5f, 0.04f}, "Materials/Effects/Heart");
  AddPart(root, "Line", PrimitiveType::Cube, {0, 0.01f, 0}, {kWidth, 0.02f, 0.15f}, "Materials/Effects/Heart");
  GameObject* board = GameObject::CreateUi("Board", root.transform());
  board->AddComponent<engine::Canvas>()->SetMode(engine::RenderMode::WorldSpace);
  // The cast holds only for an object whose transform is a RectTransform, which is why the board
  // comes from CreateUi and not from Create.
  auto* rect = static_cast<engine::RectTransform*>(board->transform());
  rect->SetSizeDelta({420, 100});
  // The banner is 0.04 thick, so its front face is at z = -0.02. The board sits 0.03 in front of
  // that and is not buried in it.
  rect->SetLocalPosition({0, 3.0f, -0.05f});
  // Scales interface units down to world units: 420 by 100 becomes 4.2 by 1, as wide as the
  // banner.
  rect->SetLocalScale({0.01f, 0.01f, 0.01f});
  point->NameList.push_back(screen_parts::TextNode("Name", board->transform(), {0, 22}, {420, 50}, 36, engine::Color::White()));
  point->ScoreList.push_back(screen_parts::TextNode("Score", board->transform(), {0, -26}, {420, 44}, 30, engine::Color::White()));
}

}  // namespace

void RegisterEndlessContent() {
  static bool registered = false;
  // The flag makes a second call return at once, so ConfigureEndlessRun can call this without
  // checking whether it has already run.
  if (registered) return;
  registered = true;
  engine::Resources::RegisterDataType<AnimationCurveAsset>();
  engine::Resources::RegisterDataType<endless::SerializedSegment>();
  engine::Resources::RegisterDataType<endless::EndlessSegmentLists>();
  engine::Resources::RegisterTemplate(EndlessPaths::kCheckpoint, BuildEndlessCheckpoint);
  engine::Resources::RegisterTemplate(EndlessPaths::kScoreCheckPoint, BuildScoreCheckPoint);
}

void ConfigureEndlessRun(EndlessManager& manager) {
  RegisterEndlessContent();
  GameObject& host = *manager.gameObject();
  auto* map = host.AddComponent<endless::EndlessMapManager>();
  map->EndlessCheckpoint = engine::Resources::Load<engine::Template>(EndlessPaths::kCheckpoint);
  // When the table does not load, both segment lists stay as the component was created and the
  // rest of the setup still goes on.
  if (auto* lists = engine::Resources::Load<endless::EndlessSegmentLists>(EndlessPaths::kSegmentLists)) {
    map->_startingSegments = lists->StartingSegments;
    map->_segments = lists->Segments;
  } else {
    engine::Log::Error("The endless run's segment table is missing; a run lays an empty runway");
  }
  host.AddComponent<endless::DifficultySetter>();
  auto* speed = host.AddComponent<endless::EndlessSpeedController>();
  // The curve is passed on as a path, unlike the checkpoint templates, which are loaded here.
  speed->SpeedCurve = EndlessPaths::kSpeedCurve;
  // The wind blows from a little ahead of her start; the run moves it along with her.
  speed->WindParticleTemplate = AddParticleSpawner(host, ParticleKeys::Wind, {0, 1.0f, 6.0f});
  manager.EndlessSpeedController = speed;
  manager.ScoreCheckPointTemplate = engine::Resources::Load<engine::Template>(EndlessPaths::kScoreCheckPoint);
}

}  // namespace pruxa

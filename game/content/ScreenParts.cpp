/*
 * Supplies the building blocks from which UI screen templates are put together. Node creates and
 * places an object, and the other helpers add components to it: TextNode joins Node and Label,
 * while ButtonNode stacks Node, Picture and TextNode. They return plain pointers to what they
 * made, so a builder can adjust it or store it in a controller. RegisterScreen passes a finished
 * build function to the resources under its path.
 */
#include "game/content/ScreenParts.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/text/Localize.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "game/content/InterfacePalette.h"
#include "game/content/SpriteContent.h"
#include "game/services/ButtonAnimator.h"

namespace pruxa::screen_parts {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// A missing palette and a size of zero or less both end in the fallback. The data type is
// registered before the load on each call, so callers need no setup.
float TypeSize(const char* name, float fallback) {
  engine::Resources::RegisterDataType<InterfacePalette>();
  const auto* palette = engine::Resources::Load<InterfacePalette>(InterfacePalette::kPath);
  const float size = palette ? palette->SizeOf(name) : 0;
  return size > 0 ? size : fallback;
}

GameObject* Node(const char* name, engine::Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
  GameObject* go = GameObject::CreateUi(name, parent);
  auto* rt = static_cast<engine::RectTransform*>(go->transform());
  rt->SetAnchors(anchor, anchor);
  rt->SetPivot({0.5f, 0.5f});
  rt->SetSizeDelta(size);
  rt->SetAnchoredPosition(pos);
  return go;
}

engine::Image* Fill(GameObject& go, Color color) {
  auto* image = go.AddComponent<engine::Image>();
  image->SetColor(color);
  return image;
}

engine::Image* Picture(GameObject& go, const char* sprite, Color tint) {
  auto* image = go.AddComponent<engine::Image>();
  image->SetSprite(LoadSprite(sprite));
  image->SetColor(tint);
  return image;
}

engine::Text* Label(GameObject& go, float size, Color color, const char* term) {
  auto* text = go.AddComponent<engine::Text>();
  text->SetFontSize(size);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetBold(true);
  text->SetColor(color);
  if (term) go.AddComponent<engine::Localize>()->SetTerm(term);
  return text;
}

engine::Text* TextNode(const char* name, engine::Transform* parent, Vector2 pos, Vector2 size, float fontSize,
                       Color color, const char* term) {
  return Label(*Node(name, parent, {0.5f, 0.5f}, pos, size), fontSize, color, term);
}

engine::Button* ButtonNode(const char* name, engine::Transform* parent, Vector2 pos, Vector2 size, Color color,
                           const char* term, engine::Text** label) {
  GameObject* go = Node(name, parent, {0.5f, 0.5f}, pos, size);
  // The colour only picks the sprite; Picture then draws it with the default white tint. A colour
  // equal to none of the three constants gives orange.
  const char* sprite = color == kPink    ? SpritePaths::kButtonPink
                       : color == kGreen ? SpritePaths::kButtonGreen
                       : color == kGrey  ? SpritePaths::kButtonGray
                                         : SpritePaths::kButtonOrange;
  Picture(*go, sprite);
  go->AddComponent<engine::CanvasGroup>();
  engine::Text* text = TextNode("Text", go->transform(), {0, 0}, size, TypeSize("Button", 60), Color::White(), term);
  // Keeps the label, which is as large as the button, from taking the pointer hits meant for the
  // button.
  text->SetRaycastTarget(false);
  if (label) *label = text;
  auto* button = go->AddComponent<engine::Button>();
  go->AddComponent<ButtonAnimator>();  // the press: shrinks while held, bounces back
  return button;
}

void AdBadge(engine::Button& button) {
  auto* rt = static_cast<engine::RectTransform*>(button.gameObject()->transform());
  // Needs the button's final height. At 84 high the side is 67.2 and the centre lies 51.6 in,
  // leaving 18 free at the left; from 137.5 up the side stays at 110.
  const float side = std::min(110.0f, rt->GetRect().height * 0.8f);
  GameObject* badge = Node("AdBadge", rt, {0, 0.5f}, {side * 0.5f + 18, 0}, {side, side});
  Picture(*badge, SpritePaths::kAdBadge)->SetRaycastTarget(false);
}

void ScreenRoot(GameObject& root) {
  auto* rt = static_cast<engine::RectTransform*>(root.transform());
  // Anchors on opposite corners with no size delta make the root take its parent's size.
  rt->SetAnchors({0, 0}, {1, 1});
  rt->SetSizeDelta({0, 0});
  rt->SetAnchoredPosition({0, 0});
  root.AddComponent<engine::Canvas>();
  root.AddComponent<engine::CanvasGroup>();
  root.AddComponent<engine::GraphicRaycaster>();
}

void RegisterScreen(const std::string& path, std::function<void(GameObject&)> build) {
  // Must precede the load, which looks up the same path and whose result is used directly.
  engine::Resources::RegisterTemplate(path, std::move(build));
  engine::Resources::Load<engine::Template>(path)->rootTransform = engine::UiTemplate(path, nullptr).rootTransform;
}

}  // namespace pruxa::screen_parts

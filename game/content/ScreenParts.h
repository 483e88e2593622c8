#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace pruxa::screen_parts {

// The screens' palette.
inline const engine::Color kDim{0.05f, 0.02f, 0.08f, 0.78f};    // behind a modal panel
inline const engine::Color kPanel{0.98f, 0.93f, 0.97f, 1.0f};
inline const engine::Color kTile{0.16f, 0.05f, 0.12f, 0.72f};   // a dark band over the game view
inline const engine::Color kPink{0.933f, 0.271f, 0.565f, 1.0f};
inline const engine::Color kGreen{0.22f, 0.75f, 0.42f, 1.0f};
inline const engine::Color kGrey{0.45f, 0.42f, 0.5f, 1.0f};
inline const engine::Color kInk{0.25f, 0.08f, 0.2f, 1.0f};

// A size of the palette's type scale (assets/Palettes/Interface.json); `fallback` when it has none of that name.
float TypeSize(const char* name, float fallback);
// A UI child anchored at one point of its parent, centred on `pos`, of `size`.
engine::GameObject* Node(const char* name, engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 pos,
                         engine::Vector2 size);
engine::Image* Fill(engine::GameObject& go, engine::Color color);
// An image showing a sprite of the sprite table in its own colours (`tint` multiplies them).
engine::Image* Picture(engine::GameObject& go, const char* sprite, engine::Color tint = engine::Color::White());
// A bold centred text filling its node; with a term, the term's translation stays on it.
engine::Text* Label(engine::GameObject& go, float size, engine::Color color, const char* term = nullptr);
engine::Text* TextNode(const char* name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size,
                       float fontSize, engine::Color color, const char* term = nullptr);
// A button drawn in the sprite of its colour (pink, green, grey, else orange) with a faded group and its label as
// the first child.
engine::Button* ButtonNode(const char* name, engine::Transform* parent, engine::Vector2 pos, engine::Vector2 size,
                           engine::Color color, const char* term, engine::Text** label = nullptr);
// Marks a button that plays a rewarded ad: the ad badge at its left end.
void AdBadge(engine::Button& button);
// A full-screen root with its canvas, group and raycaster, as every screen has.
void ScreenRoot(engine::GameObject& root);
// Registers a template whose root is a UI object.
void RegisterScreen(const std::string& path, std::function<void(engine::GameObject&)> build);

}  // namespace pruxa::screen_parts

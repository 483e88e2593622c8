/*
 * Acts on two named animation events. One detaches the tagged props and gives them physics, the
 * other strips scripts, joints, colliders and bodies from the hierarchy and leaves the parts for
 * look and animation. Both gather their targets before they change anything, so the search does
 * not run over a hierarchy being altered.
 */
#include "game/gameplay/runner/AnimatorEventListener.h"

#include <vector>

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Rig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "game/core/GameManager.h"

namespace pruxa {

namespace {
// Engine parts of the look and the animation; every other component is a game script.
bool IsScript(engine::Component& c) {
  // Joints, colliders and bodies are ruled out here as well, although RemoveUnnecessaryComponents
  // sorts them out before it asks.
  return !dynamic_cast<engine::Transform*>(&c) && !dynamic_cast<engine::Renderer*>(&c) &&
         !dynamic_cast<engine::MeshFilter*>(&c) && !dynamic_cast<engine::Animator*>(&c) &&
         !dynamic_cast<engine::Rig*>(&c) && !dynamic_cast<engine::RigBuilder*>(&c) &&
         !dynamic_cast<engine::Collider*>(&c) && !dynamic_cast<engine::Rigidbody*>(&c) &&
         !dynamic_cast<engine::Joint*>(&c);
}
}  // namespace

bool AnimatorEventListener::OnAnimationEvent(const engine::AnimationEvent& event) {
  if (event.functionName == "DropTheMic") {
    DropTheMic();
    return true;
  }
  if (event.functionName == "RemoveUnnecessaryComponents") {
    RemoveUnnecessaryComponents();
    return true;
  }
  return false;
}

void AnimatorEventListener::DropTheMic() {
  // The tag is the enum member's own name, "CustomItem", so renaming the member changes which
  // objects are dropped.
  const std::string tag = engine::EnumName(CustomTag::CustomItem);
  // Without a GameManager the parent is null, and the props are still detached from the character.
  engine::Transform* parent = GameManager::Instance ? GameManager::Instance->DefaultParent.Get() : nullptr;
  std::vector<engine::GameObject*> props;
  for (auto* t : GetComponentsInChildren<engine::Transform>())
    if (t->gameObject() != gameObject() && t->gameObject()->CompareTag(tag)) props.push_back(t->gameObject());
  for (auto* prop : props) {
    prop->transform()->SetParent(parent, true);
    prop->AddComponent<engine::Rigidbody>();
    prop->AddComponent<engine::BoxCollider>();
  }
}

void AnimatorEventListener::RemoveUnnecessaryComponents() {
  // Held as Ref, not as raw pointers, so that a component destroyed along with an earlier one
  // tests false in the loop below.
  std::vector<engine::Ref<engine::Component>> scripts, joints, colliders, bodies;
  for (auto* c : GetComponentsInChildren<engine::Component>()) {
    if (dynamic_cast<engine::Joint*>(c))
      joints.emplace_back(c);
    else if (dynamic_cast<engine::Collider*>(c))
      colliders.emplace_back(c);
    else if (dynamic_cast<engine::Rigidbody*>(c))
      bodies.emplace_back(c);
    else if (IsScript(*c))
      scripts.emplace_back(c);
  }
  // The order matters: scripts may depend on the physics parts and a joint needs its rigid body,
  // so bodies go last. This listener counts as a script too and goes with the first group, so the
  // code from here on may use locals but no members.
  for (auto* group : {&scripts, &joints, &colliders, &bodies})
    for (auto& c : *group)
      if (c) engine::DestroyImmediate(*c);  // a removal may already have taken others with it
}

}  // namespace pruxa

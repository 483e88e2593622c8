/*
 * Builds small physics scenes and turns the callbacks they produce into text that a test can
 * compare. PhysicsScene owns the headless world, and its static helpers create objects through
 * GameObject::Create without touching hw, so a PhysicsScene has to be alive before they are
 * called. Journal components write into a vector owned by the test, and several of them can share
 * it to show the order of events across objects.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/HeadlessWorld.h"

namespace engine::test {

// A headless world stepping exactly one physics step per frame.
struct PhysicsScene {
  HeadlessWorld hw;
  PhysicsScene() { hw.SetFrameTime(0.02f); }

  // The size is given in full edge lengths, not half extents: a height of 1 centred on y = -0.5
  // has its top at 0.
  static BoxCollider* Box(const std::string& name, Vector3 position, Vector3 size, int layer = 0,
                          bool trigger = false) {
    auto* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(position);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
  }
  static Rigidbody* Ball(const std::string& name, Vector3 position, float radius = 0.5f) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(position);
    go->AddComponent<SphereCollider>()->SetRadius(radius);
    return go->AddComponent<Rigidbody>();
  }
  // A 20 x 1 x 20 floor whose top is at y = 0.
  static BoxCollider* Floor() { return Box("Floor", {0, -0.5f, 0}, {20, 1, 20}); }
};

// Writes each physics callback it receives as "Hook:Other" into a shared journal.
struct Journal : Component {
  // Borrowed, not owned: the vector must outlive the component, because each callback appends
  // through this pointer.
  std::vector<std::string>* lines;
  explicit Journal(std::vector<std::string>* out) : lines(out) {}
  void Write(const char* hook, const Collider& other) {
    // The line starts with the receiving object's name, so a ball landing gives
    // "Ball.CollisionEnter:Floor".
    lines->push_back(gameObject()->Name() + "." + hook + ":" + other.gameObject()->Name());
  }
  void OnTriggerEnter(Collider& o) override { Write("TriggerEnter", o); }
  void OnTriggerStay(Collider& o) override { Write("TriggerStay", o); }
  void OnTriggerExit(Collider& o) override { Write("TriggerExit", o); }
  void OnCollisionEnter(const Collision& c) override {
    Write("CollisionEnter", *c.collider);
    entered.push_back(c);
  }
  void OnCollisionStay(const Collision& c) override { Write("CollisionStay", *c.collider); }
  void OnCollisionExit(const Collision& c) override { Write("CollisionExit", *c.collider); }
  // Copies of the collisions passed to the enter callback; stay and exit leave only a text line.
  std::vector<Collision> entered;
};

}  // namespace engine::test

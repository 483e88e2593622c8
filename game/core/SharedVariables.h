/*
 * Wraps single values in data assets, so that components pointing at the same asset work on the
 * same value. Each value class is paired with an ENGINE_JSON line naming the fields its JSON
 * carries, so a new field has to be added there too. The sprite, material and mesh classes can
 * also push their resource into a renderer, and the event class carries handlers instead of data.
 */
#pragma once
#include <functional>

#include "engine/assets/DataAsset.h"
#include "engine/assets/ResRef.h"
#include "engine/core/Event.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/storage/JsonUtility.h"

namespace pruxa {

// Editor values shared by reference between components, each a data asset holding one `Value`.
class BoolVar : public engine::DataAsset {
  ENGINE_TYPE(BoolVar)
 public:
  bool Value = false;
};
ENGINE_JSON(BoolVar, Value)

class IntVar : public engine::DataAsset {
  ENGINE_TYPE(IntVar)
 public:
  int Value = 0;
};
ENGINE_JSON(IntVar, Value)

class FloatVar : public engine::DataAsset {
  ENGINE_TYPE(FloatVar)
 public:
  float Value = 0.0f;
};
ENGINE_JSON(FloatVar, Value)

class ColorVar : public engine::DataAsset {
  ENGINE_TYPE(ColorVar)
 public:
  engine::Color Value;
};
ENGINE_JSON(ColorVar, Value)

class Vector3Var : public engine::DataAsset {
  ENGINE_TYPE(Vector3Var)
 public:
  engine::Vector3 Value;
};
ENGINE_JSON(Vector3Var, Value)

class SceneObjectVar : public engine::DataAsset {
  ENGINE_TYPE(SceneObjectVar)
 public:
  engine::ResRef<engine::Template> Value;
};
ENGINE_JSON(SceneObjectVar, Value)

class SpriteVar : public engine::DataAsset {
  ENGINE_TYPE(SpriteVar)
 public:
  engine::ResRef<engine::Sprite> Value;
  // Passes on the sprite held at the moment of the call; after a change of Value, Init has to run
  // again.
  void Init(engine::SpriteRenderer& renderer) const { renderer.SetSprite(Value.Get()); }
};
ENGINE_JSON(SpriteVar, Value)

class MaterialVar : public engine::DataAsset {
  ENGINE_TYPE(MaterialVar)
 public:
  engine::ResRef<engine::Material> Value;
  void Init(engine::Renderer& renderer) const { renderer.SetSharedMaterial(Value.Get()); }
};
ENGINE_JSON(MaterialVar, Value)

class MeshVar : public engine::DataAsset {
  ENGINE_TYPE(MeshVar)
 public:
  engine::ResRef<engine::Mesh> Value;
  engine::ResRef<MaterialVar> Mat;
  // The mesh goes to the filter and the material to the renderer. Mat is optional: without it the
  // renderer keeps the material it has.
  void Init(engine::MeshFilter& filter, engine::Renderer& renderer) const {
    filter.SetSharedMesh(Value.Get());
    if (const MaterialVar* mat = Mat.Get()) mat->Init(renderer);
  }
};
ENGINE_JSON(MeshVar, Value, Mat)

// A parameterless event shared through an asset; its file holds no values.
class EventVar : public engine::DataAsset {
  ENGINE_TYPE(EventVar)
 public:
  engine::Event<> Value;

  // Keep the returned subscription: a std::function cannot be compared with another, so
  // RemoveListener needs this handle to find the handler.
  engine::Subscription AddListener(std::function<void()> action) { return Value.Add(std::move(action)); }
  void RemoveListener(engine::Subscription subscription) { Value.Remove(subscription); }
  // The asset outlives scene objects: a component's handler drops once the component is gone.
  template <class T>
  void AddListener(T* owner, void (T::*method)()) {
    Value.Add(owner, method);
  }
  template <class T>
  void RemoveListener(T* owner, void (T::*method)()) {
    // Takes the same owner and method pair that was given to AddListener, so no handle has to be
    // kept.
    Value.Remove(owner, method);
  }
  void Invoke() { Value.Raise(); }
  void Clear() { Value.Clear(); }
};

// Makes the shared variables, curves, camera settings, address lists and flags loadable from JSON files.
void RegisterCommonDataTypes();

}  // namespace pruxa

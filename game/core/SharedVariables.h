#pragma once
#include "engine/assets/DataAsset.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/storage/JsonUtility.h"

namespace pruxa {

// Editor values shared by reference between components, each a data asset holding one `Value`.
class FloatVar : public engine::DataAsset {
  ENGINE_TYPE(FloatVar)
 public:
  float Value = 0.0f;
};
ENGINE_JSON(FloatVar, Value)

class Vector3Var : public engine::DataAsset {
  ENGINE_TYPE(Vector3Var)
 public:
  engine::Vector3 Value;
};
ENGINE_JSON(Vector3Var, Value)

}  // namespace pruxa

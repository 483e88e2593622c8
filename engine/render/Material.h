#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Color.h"
#include "engine/render/AssetHandle.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Surface parameters by property id (Shader::PropertyToID). Every material has "_Color" (white) and "_MainTex";
// other properties exist once set. Shared by its users; a renderer's GetMaterial() makes the renderer's own copy.
class Material : public Object {
  ENGINE_TYPE(Material)
 public:
  static constexpr int kDefaultQueue = 2000;
  static constexpr int kTransparentQueue = 3000;

  explicit Material(std::string name = "New Material", std::string shaderName = "Standard");
  Material(const Material& other) = default;  // a new object with the same name and values

  const std::string& ShaderName() const { return shaderName_; }
  void SetShaderName(std::string name) { shaderName_ = std::move(name); }
  int RenderQueue() const { return renderQueue_; }
  void SetRenderQueue(int queue) { renderQueue_ = queue; }

  Color GetColor() const { return GetColor(ColorId()); }
  void SetColor(Color c) { SetColor(ColorId(), c); }
  Texture* MainTexture() const { return GetTexture(MainTexId()); }
  void SetMainTexture(AssetHandle<Texture> t) { SetTexture(MainTexId(), std::move(t)); }

  // An unset colour reads transparent black, an unset float 0, an unset texture null.
  Color GetColor(std::string_view name) const;
  Color GetColor(int id) const;
  void SetColor(std::string_view name, Color c);
  void SetColor(int id, Color c);
  float GetFloat(std::string_view name) const;
  float GetFloat(int id) const;
  void SetFloat(std::string_view name, float v);
  void SetFloat(int id, float v);
  Texture* GetTexture(std::string_view name) const;
  Texture* GetTexture(int id) const;
  void SetTexture(std::string_view name, AssetHandle<Texture> t);
  void SetTexture(int id, AssetHandle<Texture> t);
  bool HasProperty(std::string_view name) const;
  bool HasProperty(int id) const;

  // Drawn after the opaque pass: a transparent queue or a colour with alpha below 1.
  bool IsTransparent() const { return renderQueue_ >= kTransparentQueue || GetColor().a < 1.0f; }

  static int ColorId();
  static int MainTexId();

 private:
  std::string shaderName_;
  int renderQueue_ = kDefaultQueue;
  std::unordered_map<int, Color> colors_;
  std::unordered_map<int, float> floats_;
  std::unordered_map<int, AssetHandle<Texture>> textures_;
};

}  // namespace engine

/*
 * Keeps colours, floats and textures in three maps keyed by integer property id. Overloads that
 * take a name turn it into an id through Shader::PropertyToID and forward, so both forms reach the
 * same entry. Reads use find and never insert, so asking for an unset property does not create it.
 */
#include "engine/render/Material.h"

#include "engine/render/Shader.h"

namespace engine {

// Looked up on the first call and then kept for the life of the process.
int Material::ColorId() {
  static const int id = Shader::PropertyToID("_Color");
  return id;
}

int Material::MainTexId() {
  static const int id = Shader::PropertyToID("_MainTex");
  return id;
}

Material::Material(std::string name, std::string shaderName) : shaderName_(std::move(shaderName)) {
  SetName(std::move(name));
  // Stored explicitly because an unset colour reads with alpha 0, which would make IsTransparent()
  // true for a new material.
  colors_[ColorId()] = Color::White();
}

Color Material::GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
Color Material::GetColor(int id) const {
  auto it = colors_.find(id);
  return it == colors_.end() ? Color::Clear() : it->second;
}
void Material::SetColor(std::string_view name, Color c) { SetColor(Shader::PropertyToID(name), c); }
void Material::SetColor(int id, Color c) { colors_[id] = c; }

float Material::GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
float Material::GetFloat(int id) const {
  auto it = floats_.find(id);
  return it == floats_.end() ? 0.0f : it->second;
}
void Material::SetFloat(std::string_view name, float v) { SetFloat(Shader::PropertyToID(name), v); }
void Material::SetFloat(int id, float v) { floats_[id] = v; }

Texture* Material::GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }
Texture* Material::GetTexture(int id) const {
  auto it = textures_.find(id);
  return it == textures_.end() ? nullptr : it->second.Get();
}
void Material::SetTexture(std::string_view name, AssetHandle<Texture> t) {
  SetTexture(Shader::PropertyToID(name), std::move(t));
}
void Material::SetTexture(int id, AssetHandle<Texture> t) { textures_[id] = std::move(t); }

bool Material::HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
// The two standard ids count as present without an entry: a new material has "_MainTex" although
// its texture reads null.
bool Material::HasProperty(int id) const {
  return id == ColorId() || id == MainTexId() || colors_.count(id) || floats_.count(id) || textures_.count(id);
}

}  // namespace engine

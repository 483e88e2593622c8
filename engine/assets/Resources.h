#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "engine/assets/DataAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Result.h"
#include "engine/core/World.h"
#include "engine/storage/JsonUtility.h"

namespace engine {

class GameObject;

// Assets by path under the assets folder, without extension ("Levels/LevelList"). Load<T> looks first at the
// templates and assets registered in code, then at files: <path>.json or <path>.txt as TextAsset, <path>.json
// as a data-asset type (the one its "$type" names, or T), other extensions through registered file types. A loaded object is cached until UnloadAsset or the
// next Statics::ResetAll; a miss returns null with an error naming the path and is not cached.
// A data file that does not parse is an error naming the file. Registrations are program content: they
// survive Statics::ResetAll.
class Resources {
 public:
  // Fills a record from a data file's JSON text; by default the record's ENGINE_JSON binding.
  template <class T>
  using Fill = std::function<Result<void>(std::string_view json, T& record)>;

  template <class T>
  static T* Load(std::string_view path);

  static void RegisterTemplate(const std::string& path, std::function<void(GameObject& root)> build);
  template <class T>
  static void RegisterAsset(const std::string& path, std::function<std::unique_ptr<T>()> factory);
  // T's JSON files become T records; "$type" in a file names the type by T::StaticTypeName().
  template <class T>
  static void RegisterDataType(Fill<T> fill = &JsonUtility::FromJsonOverwrite<T>);

  // Load<T> of exactly this T also looks for <path>.<extension> (no dot: "png") and reads it with `load`, which
  // gets the full file path and returns null for a file it cannot read (and logs why).
  template <class T>
  static void RegisterFileType(std::string extension, std::function<std::unique_ptr<T>(const std::string& file)> load);

  // Drops a cached asset: its Refs read empty, the next Load reads it again.
  static void UnloadAsset(Object& asset);

  static void SetRoot(std::string folder);
  static const std::string& Root();

  // For loads that read the file themselves: a data file's text as the registered data-asset type named
  // `type` (or the one its "$type" names), uncached; null when it cannot be read as such.
  static bool IsDataType(std::string_view type);
  // A whole file's bytes; false when it cannot be opened. Safe on any thread.
  static bool ReadFile(const std::string& file, std::string& out);
  static std::unique_ptr<Object> ReadDataAsset(std::string_view type, const std::string& file, const std::string& text);

 private:
  using IsA = bool (*)(Object*);
  using Make = std::function<std::unique_ptr<Object>()>;
  using FillErased = std::function<Result<void>(std::string_view, Object&)>;

  static Template* FindTemplate(std::string_view path);
  static Object* LoadObject(std::string_view path, const std::type_info& type, IsA isA);
  static void AddFactory(const std::string& path, Make make);
  static void AddDataType(std::string name, const std::type_info& type, Make make, FillErased fill);
  static void AddFileType(std::string extension, const std::type_info& type,
                          std::function<std::unique_ptr<Object>(const std::string&)> load);
};

template <class T>
T* Resources::Load(std::string_view path) {
  if constexpr (std::is_same_v<T, Template>) {
    return FindTemplate(path);
  } else {
    static_assert(std::is_base_of_v<Object, T>);
    return static_cast<T*>(LoadObject(path, typeid(T), [](Object* o) { return dynamic_cast<T*>(o) != nullptr; }));
  }
}

template <class T>
void Resources::RegisterAsset(const std::string& path, std::function<std::unique_ptr<T>()> factory) {
  static_assert(std::is_base_of_v<Object, T>);
  AddFactory(path, [factory = std::move(factory)]() -> std::unique_ptr<Object> { return factory(); });
}

template <class T>
void Resources::RegisterFileType(std::string extension,
                                 std::function<std::unique_ptr<T>(const std::string& file)> load) {
  static_assert(std::is_base_of_v<Object, T>);
  AddFileType(std::move(extension), typeid(T),
              [load = std::move(load)](const std::string& file) -> std::unique_ptr<Object> { return load(file); });
}

template <class T>
void Resources::RegisterDataType(Fill<T> fill) {
  static_assert(std::is_base_of_v<DataAsset, T>);
  AddDataType(
      T::StaticTypeName(), typeid(T), [] { return std::unique_ptr<Object>(std::make_unique<T>()); },
      [fill = std::move(fill)](std::string_view json, Object& o) { return fill(json, static_cast<T&>(o)); });
}

}  // namespace engine

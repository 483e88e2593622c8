/*
 * Serves assets by path from a cache that owns them and is filled on demand. LoadObject looks at
 * cached objects first, then at a registered factory, then at files under the root, where JSON
 * becomes a record through the registered data types and other extensions go to their own loaders.
 * Keep stores the result and hands out a raw pointer, good until the asset is unloaded or the
 * statics are reset. Registrations live apart from the cache, so a reset leaves them in place.
 */
#include "engine/assets/Resources.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

struct DataType {
  std::string name;
  const std::type_info* type;
  std::function<std::unique_ptr<Object>()> make;
  std::function<Result<void>(std::string_view, Object&)> fill;
};

struct FileType {
  std::string extension;
  const std::type_info* type;
  std::function<std::unique_ptr<Object>(const std::string&)> load;
};

// Map nodes stay put when others are added, so a Template pointer from FindTemplate outlasts later
// registrations.
struct Registry {
  std::map<std::string, Template, std::less<>> templates;
  std::vector<FileType> fileTypes;
  std::map<std::string, std::function<std::unique_ptr<Object>()>, std::less<>> factories;
  std::vector<DataType> dataTypes;
};

// A path maps to a list because a record and the text of the same file can both be loaded.
struct Cache {
  std::string root = Files::ShippedAssetsPath();
  std::map<std::string, std::vector<std::unique_ptr<Object>>, std::less<>> loaded;
};

Registry& Reg() {
  static Registry r;
  return r;
}
Cache& C() {
  // The object table must outlive the cached objects, whose destructors release their slots in it.
  static bool tableFirst = (ObjectTable::LiveCount(), true);
  (void)tableFirst;
  static Cache c;
  return c;
}
// Destroys the cached objects and returns the root to its default, so raw pointers from earlier
// loads dangle afterwards.
StaticReset reset([] { C() = Cache{}; });

// "ui/icons/coin" gives "coin"; a path without a slash comes back whole.
std::string LastSegment(std::string_view path) {
  size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The result points into a vector, so a registration that grows it can leave the pointer dangling;
// use it at once.
const DataType* FindDataType(const std::type_info& type) {
  for (auto& d : Reg().dataTypes)
    if (*d.type == type) return &d;
  return nullptr;
}
const DataType* FindDataType(std::string_view name) {
  for (auto& d : Reg().dataTypes)
    if (d.name == name) return &d;
  return nullptr;
}

Object* Keep(std::string_view path, std::unique_ptr<Object> object) {
  Object* raw = object.get();
  auto it = C().loaded.find(path);
  if (it == C().loaded.end()) it = C().loaded.emplace(std::string(path), std::vector<std::unique_ptr<Object>>{}).first;
  it->second.push_back(std::move(object));
  return raw;
}

// A data file read as the type its "$type" names, else as the requested type. Null when it is neither.
std::unique_ptr<Object> ReadData(const std::string& file, const std::string& text, const std::type_info& type) {
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {  // a number out of range is no parse_error
    Log::Error("Malformed JSON in data asset " + file + ": " + e.what());
    return nullptr;
  }
  const DataType* dt = nullptr;
  // A "$type" string wins over the requested type, so the record can be of a type the caller did
  // not ask for; LoadObject tests it with isA afterwards.
  if (doc.is_object() && doc.contains("$type") && doc["$type"].is_string()) {
    const std::string& name = doc["$type"].get_ref<const std::string&>();
    dt = FindDataType(name);
    if (!dt) {
      Log::Error("Data asset " + file + " names an unknown type \"" + name + "\"");
      return nullptr;
    }
  } else {
    dt = FindDataType(type);
  }
  if (!dt) return nullptr;
  std::unique_ptr<Object> record = dt->make();
  // The record is filled from the raw text, not from `doc`, which serves only to find the type. A
  // failed fill discards the half-read record.
  if (Result<void> r = dt->fill(text, *record); !r) {
    Log::Error("Data asset " + file + " could not be read: " + r.error().message);
    return nullptr;
  }
  return record;
}

}  // namespace

void Resources::RegisterTemplate(const std::string& path, std::function<void(GameObject&)> build) {
  // Assigned in place, so pointers handed out earlier see the new builder.
  Template& t = Reg().templates[path];
  t.name = LastSegment(path);
  t.build = std::move(build);
}

// A second factory for a path replaces the first, but an object already made stays cached and is
// still served.
void Resources::AddFactory(const std::string& path, Make make) { Reg().factories[path] = std::move(make); }

void Resources::AddDataType(std::string name, const std::type_info& type, Make make, FillErased fill) {
  // Sharing either the type or the name is enough to replace an entry in place.
  for (auto& d : Reg().dataTypes)
    if (*d.type == type || d.name == name) {
      d = DataType{std::move(name), &type, std::move(make), std::move(fill)};
      return;
    }
  Reg().dataTypes.push_back(DataType{std::move(name), &type, std::move(make), std::move(fill)});
}

void Resources::AddFileType(std::string extension, const std::type_info& type,
                            std::function<std::unique_ptr<Object>(const std::string&)> load) {
  // Extension and type together form the key, so one extension can serve several types and one
  // type several extensions.
  for (auto& f : Reg().fileTypes)
    if (f.extension == extension && *f.type == type) {
      f.load = std::move(load);
      return;
    }
  Reg().fileTypes.push_back(FileType{std::move(extension), &type, std::move(load)});
}

Template* Resources::FindTemplate(std::string_view path) {
  auto it = Reg().templates.find(path);
  if (it != Reg().templates.end()) return &it->second;
  Log::Error("Template not found: " + std::string(path));
  return nullptr;
}

Object* Resources::LoadObject(std::string_view path, const std::type_info& type, IsA isA) {
  // A path holds one record (registered or read), plus possibly its text; a record of another type is a miss.
  bool haveRecord = false;
  if (auto it = C().loaded.find(path); it != C().loaded.end())
    for (auto& o : it->second) {
      if (isA(o.get())) return o.get();
      haveRecord = haveRecord || !dynamic_cast<TextAsset*>(o.get());
    }
  // Without this return, asking for a cached record as the wrong type would search again on each
  // call. Text is exempt: with "a/b" cached as a record, a TextAsset request still goes on to read
  // the file's text.
  if (haveRecord && type != typeid(TextAsset)) return nullptr;

  // Factories come before files, so a path that has both is served by the factory as long as its
  // object passes isA; a null product falls through to the files.
  if (auto f = Reg().factories.find(path); f != Reg().factories.end()) {
    if (std::unique_ptr<Object> made = f->second()) {
      made->SetName(LastSegment(path));
      Object* raw = Keep(path, std::move(made));
      if (isA(raw)) return raw;
    }
  }

  const std::string base = C().root + "/" + std::string(path);
  std::string text;
  std::unique_ptr<Object> loaded;
  if (type == typeid(TextAsset)) {
    if (ReadFile(base + ".json", text) || ReadFile(base + ".txt", text)) loaded = std::make_unique<TextAsset>(text);
  } else if (ReadFile(base + ".json", text)) {
    loaded = ReadData(base + ".json", text, type);
  } else {
    // Reached only when there is no .json file. Registration order decides between extensions, and
    // the first file that exists ends the search even if its loader returns null.
    for (auto& f : Reg().fileTypes) {
      const std::string file = base + "." + f.extension;
      if (*f.type == type && std::filesystem::exists(file)) {
        loaded = f.load(file);
        break;
      }
    }
  }
  if (!loaded) {
    if (text.empty()) Log::Error("Asset not found: " + std::string(path));  // a file that did not parse said so already
    return nullptr;
  }
  loaded->SetName(LastSegment(path));
  Object* raw = Keep(path, std::move(loaded));
  // The object is kept before this test, so a record of another type stays cached and a later
  // request for its real type finds it without reading the file again.
  return isA(raw) ? raw : nullptr;
}

// Finds the asset by its address in memory and destroys it; an object the cache does not hold is
// ignored. Erasing invalidates the iterators in use, hence the immediate return.
void Resources::UnloadAsset(Object& asset) {
  for (auto it = C().loaded.begin(); it != C().loaded.end(); ++it) {
    auto& list = it->second;
    for (auto o = list.begin(); o != list.end(); ++o)
      if (o->get() == &asset) {
        list.erase(o);
        if (list.empty()) C().loaded.erase(it);
        return;
      }
  }
}

bool Resources::IsDataType(std::string_view type) { return FindDataType(type) != nullptr; }

// The record belongs to the caller and is neither cached nor named here. `type` is a fallback: a
// "$type" in the text still decides.
std::unique_ptr<Object> Resources::ReadDataAsset(std::string_view type, const std::string& file,
                                                 const std::string& text) {
  const DataType* dt = FindDataType(type);
  return dt ? ReadData(file, text, *dt->type) : nullptr;
}

// Binary mode keeps line endings as they are in the file. `out` is untouched when the file does
// not open, which lets callers try several names with one string.
bool Resources::ReadFile(const std::string& file, std::string& out) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

// Affects later file reads only; objects already cached under the old root are still served.
void Resources::SetRoot(std::string folder) { C().root = std::move(folder); }
const std::string& Resources::Root() { return C().root; }

}  // namespace engine

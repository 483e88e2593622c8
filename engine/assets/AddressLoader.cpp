/*
 * Loads assets by address and shares each one between the operations that ask for it. Start
 * resolves the address through a catalogue, joins or creates an entry and begins a read, either on
 * the asset worker or through a fake that counts dispatcher drains. The bytes come back through
 * the dispatcher to Decoded, which makes the object, and Finish then settles the waiting
 * operations. Each operation holds one reference on its entry, and the last release unloads the
 * asset. Read numbers and an epoch let late results be recognised and dropped.
 */
#include "engine/assets/AddressLoader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetWorker.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/JsonNesting.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace engine {

namespace detail {
// One address being read or loaded, shared by every operation holding a reference on it.
struct AddressEntry {
  std::string address, path, type;
  bool loaded = false;
  // Counts the operations holding this entry, whether they are still waiting or already settled.
  int refs = 0;
  uint64_t read = 0;  // tells this entry's read from an earlier, abandoned one of the same address
  std::unique_ptr<Object> object;
  std::unique_ptr<Template> tpl;
  std::vector<std::shared_ptr<AsyncOpState>> waiting;
};
}  // namespace detail

namespace {
using detail::AddressEntry;
using detail::AsyncOpState;

struct Target {
  std::string path, type;
};
struct FileKind {
  std::vector<std::string> extensions;
  AddressLoader::Decode decode;
};

// Types decoded from file bytes. The order of extensions matters: for a TextAsset the .json file
// is tried before the .txt one.
std::map<std::string, FileKind, std::less<>>& Kinds() {
  static std::map<std::string, FileKind, std::less<>> kinds = [] {
    std::map<std::string, FileKind, std::less<>> k;
    k["TextAsset"] = {{"json", "txt"}, [](const std::string& bytes, const std::string&) {
                        return std::unique_ptr<Object>(std::make_unique<TextAsset>(bytes));
                      }};
    return k;
  }();
  return kinds;
}

// A type whose objects are made from the path without reading a file here. has tells whether the
// type claims an address that the catalogue lacks.
struct MadeKind {
  std::string type;
  std::function<bool(std::string_view)> has;
  std::function<std::unique_ptr<Object>(const std::string&)> make;
};
std::vector<MadeKind>& Made() {
  static std::vector<MadeKind> made;
  return made;
}
const MadeKind* MadeOf(std::string_view type) {
  for (const MadeKind& m : Made())
    if (m.type == type) return &m;
  return nullptr;
}

struct Loader {
  std::string catalogueRoot;  // the assets folder the catalogue was read from
  bool catalogueRead = false;
  std::map<std::string, Target, std::less<>> catalogue;
  // Holds entries being read as well as loaded ones; a failed or fully released entry is taken
  // out.
  std::map<std::string, std::shared_ptr<AddressEntry>, std::less<>> entries;
  uint64_t nextRead = 1;
  uint64_t epoch = 1;  // moves on at each reset, so reads started before it are dropped
  bool fake = false;
  // Drains a fake read waits for. 0 counts as 1, and a negative value means the read never
  // finishes by itself, only through Complete or Fail.
  int latency = 1;
};
Loader& L() {
  // Entries own objects, whose destructors release their slots in the object table.
  static bool tableFirst = (ObjectTable::LiveCount(), true);
  (void)tableFirst;
  static Loader l;
  return l;
}
StaticReset reset([] {
  const uint64_t epoch = L().epoch + 1, nextRead = L().nextRead;
  // A load still waiting holds its entry and the entry holds it: break the pair so neither outlives the reset.
  for (auto& [address, entry] : L().entries) entry->waiting.clear();
  L() = Loader{};
  // Both counters carry on across the reset. If they restarted, a read begun before it could match
  // an entry made afterwards.
  L().epoch = epoch;
  L().nextRead = nextRead;
});

const Target* Find(std::string_view address) {
  Loader& l = L();
  // Reads the address list again whenever the assets root changes. A list that is absent leaves
  // the catalogue empty without an error.
  if (!l.catalogueRead || l.catalogueRoot != Resources::Root()) {
    l.catalogue.clear();
    l.catalogueRead = true;
    l.catalogueRoot = Resources::Root();
    const std::string file = l.catalogueRoot + "/addresses.json";
    std::ifstream in(file);
    if (in) {
      try {
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Text nested too deep is never parsed; an empty object stands in for it, so it adds no
        // addresses.
        nlohmann::json doc = JsonNestingWithin(text) ? nlohmann::json::parse(text) : nlohmann::json::object();
        if (!JsonNestingWithin(text)) Log::Error("Malformed address list " + file + ": nested too deep");
        // A bad item is logged and skipped, and the others are still taken.
        for (auto& [addr, v] : doc.items())
          if (v.is_object() && v.contains("path") && v["path"].is_string() && v.contains("type") && v["type"].is_string())
            l.catalogue[addr] = {v["path"].get<std::string>(), v["type"].get<std::string>()};
          else
            Log::Error("Address " + addr + " in " + file + " needs a \"path\" and a \"type\"");
      } catch (const nlohmann::json::exception& e) {
        Log::Error("Malformed address list " + file + ": " + e.what());
      }
    }
  }
  auto it = l.catalogue.find(address);
  // Addresses not in the list are offered to the made types. The answer is stored in the
  // catalogue, and since emplace does not overwrite, the first registered type that claims an
  // address keeps it.
  if (it == l.catalogue.end())
    for (const MadeKind& m : Made())
      if (m.has(address)) it = l.catalogue.emplace(std::string(address), Target{std::string(address), m.type}).first;
  return it == l.catalogue.end() ? nullptr : &it->second;
}

std::vector<std::string> Extensions(const std::string& type) {
  if (MadeOf(type)) return {};  // nothing to read
  if (auto k = Kinds().find(type); k != Kinds().end()) return k->second.extensions;
  return {"json"};  // a data-asset type
}

// The first of the files that reads; an empty name when none does. Safe on any thread.
std::string ReadFirst(const std::vector<std::string>& files, std::string& bytes) {
  for (auto& f : files)
    if (Resources::ReadFile(f, bytes)) return f;
  return {};
}

void Settle(AsyncOpState& op, AsyncStatus status, std::string error) {
  op.status = status;
  op.error = std::move(error);
  // Moved out before running, so each callback runs once and may add to or clear the operation's
  // list without disturbing this loop. Status and error are set first, so callbacks see the final
  // result.
  auto callbacks = std::move(op.callbacks);
  op.callbacks.clear();
  for (auto& fn : callbacks) detail::RunGuarded(fn);
}

void Unload(AddressEntry& entry) {
  auto it = L().entries.find(entry.address);
  // Compares identity as well as address: after a reset, an old operation may release its old
  // entry while a new one stands under the same address.
  if (it != L().entries.end() && it->second.get() == &entry) L().entries.erase(it);
}

// Drops an operation's hold on its entry; the last one unloads the asset.
void Drop(AsyncOpState& op) {
  std::shared_ptr<AddressEntry> entry = std::move(op.entry);
  op.entry.reset();
  op.object = nullptr;
  op.tpl = nullptr;
  if (!entry) return;
  std::erase_if(entry->waiting, [&](const std::shared_ptr<AsyncOpState>& w) { return w.get() == &op; });
  // With two operations on one address, the first release takes refs from 2 to 1 and the asset
  // stays; the second reaches 0 and destroys it. If the read is still under way, Reading then
  // finds no entry and its result is dropped.
  if (--entry->refs == 0) {
    Unload(*entry);
    entry->object.reset();
    entry->tpl.reset();
  }
}

void Succeed(const std::shared_ptr<AsyncOpState>& op) {
  AddressEntry& e = *op->entry;
  // Operations wanting different types can share one entry, so the fit is judged for each
  // operation and not once for the entry.
  const bool fits = op->wantsTemplate ? e.tpl != nullptr : (e.object && op->isA(e.object.get()));
  if (!fits) {
    Drop(*op);
    Settle(*op, AsyncStatus::Failed, "Address " + op->address + " holds a " + e.type);
    return;
  }
  op->object = e.object.get();
  op->tpl = e.tpl.get();
  Settle(*op, AsyncStatus::Succeeded, {});
}

// Completes every operation waiting on the read, in request order.
void Finish(const std::shared_ptr<AddressEntry>& entry, std::string error) {
  auto waiting = std::move(entry->waiting);
  entry->waiting.clear();
  if (!error.empty()) {
    // Taken out before any callback runs, so a callback that asks for the address again gets a
    // fresh entry and a new read.
    Unload(*entry);
    for (auto& op : waiting) {
      op->entry.reset();
      Settle(*op, AsyncStatus::Failed, error);
    }
    return;
  }
  // Set before the callbacks, so a Start made inside one is posted as already loaded and does not
  // join a list that nobody will finish.
  entry->loaded = true;
  for (auto& op : waiting)
    if (op->valid && op->entry == entry) Succeed(op);
}

// The entry whose read `read` of `address` is still wanted, or null.
std::shared_ptr<AddressEntry> Reading(std::string_view address, uint64_t read) {
  auto it = L().entries.find(address);
  // A loaded entry or a different read number means that this result came too late, for instance
  // after a release and a new request.
  if (it == L().entries.end() || it->second->loaded || it->second->read != read) return nullptr;
  return it->second;
}

// Main thread: turns the bytes read from `file` (empty: none found) into the entry's object.
void Decoded(const std::string& address, uint64_t read, const std::string& file, const std::string& bytes) {
  std::shared_ptr<AddressEntry> e = Reading(address, read);
  if (!e) return;
  if (e->type == "Template") {
    Template* t = Resources::Load<Template>(e->path);
    if (!t) return Finish(e, "Asset not found for address " + address + ": " + e->path);
    // The entry owns a copy of its own, so unloading it leaves the one from Resources alone.
    e->tpl = std::make_unique<Template>(*t);
    return Finish(e, {});
  }
  if (const MadeKind* made = MadeOf(e->type)) {
    e->object = made->make(e->path);
    if (!e->object) return Finish(e, "Asset not found for address " + address + ": " + e->path);
    // The name is the last part of the path: "ui/icons/star" gives "star". With no slash, rfind
    // gives npos, adding 1 wraps to 0, and the whole path is used.
    e->object->SetName(e->path.substr(e->path.rfind('/') + 1));
    return Finish(e, {});
  }
  auto kind = Kinds().find(e->type);
  // A registered file kind wins over a data-asset type of the same name.
  const bool data = kind == Kinds().end() && Resources::IsDataType(e->type);
  if (kind == Kinds().end() && !data) return Finish(e, "Unknown asset type \"" + e->type + "\" for address " + address);
  if (file.empty()) return Finish(e, "Asset not found for address " + address + ": " + e->path);
  e->object = data ? Resources::ReadDataAsset(e->type, file, bytes) : kind->second.decode(bytes, file);
  if (!e->object) return Finish(e, "Could not read " + file + " as " + e->type);
  e->object->SetName(e->path.substr(e->path.rfind('/') + 1));
  Finish(e, {});
}

// Path "text/intro" of type TextAsset gives text/intro.json and then text/intro.txt under the
// root. Templates and made types give an empty list, as Decoded gets them without bytes.
std::vector<std::string> FilesOf(const AddressEntry& e) {
  std::vector<std::string> files;
  if (e.type == "Template") return files;
  for (auto& ext : Extensions(e.type)) files.push_back(Resources::Root() + "/" + e.path + "." + ext);
  return files;
}

void FakeRead(const std::string& address, uint64_t read) {
  std::shared_ptr<AddressEntry> e = Reading(address, read);
  if (!e) return;
  std::string bytes;
  std::string file = ReadFirst(FilesOf(*e), bytes);
  Decoded(address, read, file, bytes);
}

// One dispatcher drain per frame of latency.
void FakeCountdown(std::string address, uint64_t read, int frames) {
  // With 3 frames the posted calls carry 3, 2 and 1, and the last one does the read.
  Dispatcher::Post([address = std::move(address), read, frames]() mutable {
    if (frames > 1)
      FakeCountdown(std::move(address), read, frames - 1);
    else
      FakeRead(address, read);
  });
}

void StartRead(AddressEntry& e) {
  // A new number for every read, fake or not, is what lets Reading tell it from earlier reads of
  // the address.
  e.read = L().nextRead++;
  if (L().fake) {
    if (L().latency >= 0) FakeCountdown(e.address, e.read, std::max(1, L().latency));
    return;
  }
  std::string address = e.address;
  const uint64_t read = e.read, epoch = L().epoch;
  // The file list is worked out before the hand-over, because it uses the type tables; the worker
  // gets only copies and touches no entry.
  AssetWorker::Instance().Submit([files = FilesOf(e), address, read, epoch] {
    std::string bytes;
    std::string file = ReadFirst(files, bytes);
    Dispatcher::Post([address, read, epoch, file = std::move(file), bytes = std::move(bytes)] {
      // Drops results of reads started before a reset.
      if (epoch == L().epoch) Decoded(address, read, file, bytes);
    });
  });
}

}  // namespace

namespace detail {
// Logs an exception from one callback so that the remaining ones still run.
void RunGuarded(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Exception(e, "AddressLoader");
  }
}
}  // namespace detail

const std::string& AsyncOpBase::Error() const {
  // Gives the returned reference something lasting to refer to when there is no state.
  static const std::string none;
  return state_ ? state_->error : none;
}

WaitAwaiter Wait::For(const AsyncOpBase& op) {
  // Captures the shared state and not the operation, which may be gone before the wait ends. A
  // release ends the wait too, since a released operation may never settle.
  return Wait::Until([s = op.State()] {
    return !s || !s->valid || s->status == AsyncStatus::Succeeded || s->status == AsyncStatus::Failed;
  });
}

// Settling is left to posted work even for a bad address or an asset already loaded, so callers
// can treat each result the same way and attach callbacks after the call.
std::shared_ptr<AsyncOpState> AddressLoader::Start(const std::string& address, bool wantsTemplate,
                                                   bool (*isA)(Object*)) {
  auto op = std::make_shared<AsyncOpState>();
  op->address = address;
  op->wantsTemplate = wantsTemplate;
  op->isA = isA;
  const Target* target = address.empty() ? nullptr : Find(address);
  if (!target) {
    Dispatcher::Post([op] {
      if (op->valid) Settle(*op, AsyncStatus::Failed, "Invalid address: " + op->address);
    });
    return op;
  }
  // Creates an empty slot for an unknown address; only then is a read started, and later requests
  // join it.
  auto& slot = L().entries[address];
  if (!slot) {
    slot = std::make_shared<AddressEntry>();
    slot->address = address;
    slot->path = target->path;
    slot->type = target->type;
    StartRead(*slot);
  }
  std::shared_ptr<AddressEntry> entry = slot;
  ++entry->refs;
  op->entry = entry;
  if (entry->loaded)
    Dispatcher::Post([op] {
      // The operation may have been released between the post and this call.
      if (op->valid && op->entry && op->status == AsyncStatus::Pending) Succeed(op);
    });
  else
    entry->waiting.push_back(op);
  return op;
}

void AddressLoader::ReleaseOp(const std::shared_ptr<AsyncOpState>& op) {
  if (!op || !op->valid) {
    Log::Warning("Release of an asset load that is not valid" + (op ? ": " + op->address : std::string()));
    return;
  }
  // Marked invalid and stripped of callbacks before the hold is dropped, so posted work skips it
  // and its callbacks never run. A second release only warns.
  op->valid = false;
  op->callbacks.clear();
  Drop(*op);
}

int AddressLoader::RefCount(std::string_view address) {
  auto it = L().entries.find(address);
  return it == L().entries.end() ? 0 : it->second->refs;
}

void AddressLoader::AddType(std::string type, std::vector<std::string> extensions, Decode decode) {
  Kinds()[std::move(type)] = FileKind{std::move(extensions), std::move(decode)};
}

void AddressLoader::RegisterMade(std::string type, std::function<bool(std::string_view)> has,
                                 std::function<std::unique_ptr<Object>(const std::string&)> make) {
  for (MadeKind& m : Made())
    if (m.type == type) {
      // Replaced in place, so the type keeps its turn when addresses are offered to the made
      // types.
      m = MadeKind{std::move(type), std::move(has), std::move(make)};
      return;
    }
  Made().push_back(MadeKind{std::move(type), std::move(has), std::move(make)});
}

// The choice is read when a read starts, so those already under way carry on as they began.
void AddressLoader::UseWorker() { L().fake = false; }
void AddressLoader::UseFake() { L().fake = true; }
void AddressLoader::SetLatency(int frames) { L().latency = frames; }

bool AddressLoader::Complete(std::string_view address) {
  auto it = L().entries.find(address);
  if (it == L().entries.end() || it->second->loaded || !L().fake) return false;
  // Finishes the read now, whatever latency is left. A countdown that runs out later finds the
  // entry loaded, gone or under another read number, and does nothing.
  Dispatcher::Post([address = it->second->address, read = it->second->read] { FakeRead(address, read); });
  return true;
}

bool AddressLoader::Fail(std::string_view address, std::string message) {
  auto it = L().entries.find(address);
  if (it == L().entries.end() || it->second->loaded || !L().fake) return false;
  if (message.empty()) message = "Load failed: " + it->second->address;  // an empty error would read as success
  Dispatcher::Post([address = it->second->address, read = it->second->read, message = std::move(message)] {
    if (std::shared_ptr<AddressEntry> e = Reading(address, read)) Finish(e, message);
  });
  return true;
}

int AddressLoader::CheckCatalogue() {
  Find("");  // reads the table of the current root
  int missing = 0;
  // With an error code, is_regular_file does not throw; a path it cannot examine counts as absent.
  std::error_code ec;
  for (const auto& [address, target] : L().catalogue) {
    if (target.type == "Template") continue;
    AddressEntry entry;
    entry.path = target.path;
    entry.type = target.type;
    const std::vector<std::string> files = FilesOf(entry);
    // One existing file is enough, since a read takes the first that opens.
    if (std::any_of(files.begin(), files.end(), [&](const std::string& f) { return std::filesystem::is_regular_file(f, ec); }))
      continue;
    ++missing;
    Log::Error("Address " + address + " in " + Resources::Root() + "/addresses.json names " + target.path +
               ", and no such file is there; what shows it stays empty");
  }
  return missing;
}

}  // namespace engine

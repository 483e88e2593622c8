/*
 * Text lives in an in-process string until a backend is installed; Set and Get then go through its
 * functions, and the string keeps what it last held until Reset.
 */
#include "engine/platform/Clipboard.h"

#include "engine/core/Statics.h"

namespace engine {
namespace {
std::string g_text;
std::function<void(const std::string&)> g_set;
std::function<std::string()> g_get;
StaticReset reset([] { Clipboard::Reset(); });
}  // namespace

void Clipboard::Set(std::string text) {
  if (g_set)
    g_set(text);
  else
    g_text = std::move(text);
}

std::string Clipboard::Get() { return g_get ? g_get() : g_text; }

void Clipboard::SetBackend(std::function<void(const std::string&)> set, std::function<std::string()> get) {
  g_set = std::move(set);
  g_get = std::move(get);
}

void Clipboard::Reset() {
  g_text.clear();
  g_set = nullptr;
  g_get = nullptr;
}

}  // namespace engine
